/*
 * Tests the platform layer in a running QApplication: the platform choice before start-up, which
 * fonts the Chinese font requests resolve to, the program's message boxes, whether the windows'
 * characters are in their fonts, twip-to-pixel conversion and window placement, the icons, and
 * drawing in twips on a PainterSurface. initTestCase sets up the application as the program does.
 * cleanup resets the shared Beam after each test, since several tests set it. Each data-driven
 * test pairs a _data slot that adds rows with a slot that fetches one row's columns.
 */
#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "compute/ModuleCompute.h"
#include "windows/common/Icon.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/StartUp.h"
#include "windows/common/Twips.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Program ends are counted instead of leaving the event loop, so later tests can keep opening
    // and closing windows.
    void initTestCase() { SetUpTestApplication(); }

    // Under Wayland the windows keep their places only through XWayland;
    // a platform the user chose is left alone.
    void waylandSessionRunsThroughX_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("preferred");
        // Qt tries a semicolon-separated platform list in order: xcb through XWayland first,
        // Wayland if that fails.
        const QByteArray x = "xcb;wayland";
        QTest::newRow("Wayland with XWayland")
            << QStringList { "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0" } << QStringList() << x;
        QTest::newRow("Wayland session type")
            << QStringList { "XDG_SESSION_TYPE=wayland", "DISPLAY=:1" } << QStringList() << x;
        // Without DISPLAY there is no X server to run through, so nothing is preferred even in a
        // Wayland session.
        QTest::newRow("Wayland without an X server")
            << QStringList { "WAYLAND_DISPLAY=wayland-0" } << QStringList() << QByteArray();
        QTest::newRow("an X session") << QStringList { "XDG_SESSION_TYPE=x11", "DISPLAY=:0" }
                                      << QStringList() << QByteArray();
        QTest::newRow("platform chosen in the environment")
            << QStringList { "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland" }
            << QStringList() << QByteArray();
        // Each spelling is given as its own argument, followed by its value.
        for (const char *option : { "-platform", "--platform" })
            QTest::addRow("platform chosen with %s", option)
                << QStringList { "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0" }
                << QStringList { option, "wayland" } << QByteArray();
    }
    void waylandSessionRunsThroughX()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, preferred);
        // The lookup reads the row's NAME=value pairs rather than the process environment. A name
        // not listed gives an empty QByteArray, as qgetenv does for an unset variable.
        const auto env = [&](const char *name) {
            // The '=' in the prefix keeps a name from matching a longer one that begins with it,
            // such as DISPLAY against DISPLAY_X.
            const QString prefix = QLatin1String(name) + QLatin1Char('=');
            for (const QString &e : environment)
                if (e.startsWith(prefix))
                    return e.mid(prefix.size()).toUtf8();
            return QByteArray();
        };
        // storage owns the argument bytes while argv points into them. The program name comes
        // first, which PlatformToPrefer skips.
        std::vector<QByteArray> storage { "zorvik" };
        for (const QString &a : arguments)
            storage.push_back(a.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &a : storage)
            argv.push_back(a.data());
        QCOMPARE(PlatformToPrefer(env, int(argv.size()), argv.data()), preferred);
    }
    // Several tests call SetBeam or change Beam.CurrentI. Resetting after each test keeps one
    // test's spans out of the next.
    void cleanup() { ResetBeam(); }

    void fontsResolveToDebiansChineseFonts_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        // The requested size, weight and slant must not change the family: both Song requests
        // expect UMing, and the Kai request expects UKai.
        QTest::newRow("宋体 9 pt") << SongFont(9) << "AR PL UMing CN";
        QTest::newRow("宋体 12 pt bold") << SongFont(12, true) << "AR PL UMing CN";
        QTest::newRow("楷体_GB2312 14.25 pt italic") << KaiFont(14.25, true) << "AR PL UKai CN";
    }
    void fontsResolveToDebiansChineseFonts()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        // QFontInfo reports the family actually matched rather than the one asked for, so this
        // checks the substitution.
        QCOMPARE(QFontInfo(font).family(), family);
    }

    void messageBoxIsTitledAndReadsChinese_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expectedIcon");
        QTest::newRow("warning") << int(MessageIcon::Warning) << int(QMessageBox::Warning);
        QTest::newRow("no icon") << int(MessageIcon::None) << int(QMessageBox::NoIcon);
    }
    void messageBoxIsTitledAndReadsChinese()
    {
        QFETCH(int, icon);
        QFETCH(int, expectedIcon);
        // The driver exists before ShowMessage, so its 10 ms timer is already polling when the box
        // opens. It records the box and clicks its first button.
        ModalDriver driver;
        ShowMessage(nullptr, QStringLiteral("EI不能等于零！"), MessageIcon(icon));
        QCOMPARE(driver.messages.size(), std::size_t(1));
        // The title does not depend on the icon; only the icon differs between the rows.
        QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(driver.messages[0].text, QStringLiteral("EI不能等于零！"));
        QCOMPARE(driver.messages[0].buttonText, QStringLiteral("确定"));
        QCOMPARE(int(driver.messages[0].icon), expectedIcon);
    }

    // The program's fonts look up no fallback fonts: every character a window
    // or a message shows must be in the substituted UMing or UKai.
    void everyTextIsInItsFont_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
            { "frmStart", "frmInput", "frmSubInput", "frmCompute", "frmDrawM", "messages" })
            QTest::newRow(window) << window;
    }
    void everyTextIsInItsFont()
    {
        QFETCH(QString, window);
        // A live load: the results list and the diagram show the envelope.
        SetBeam(true, false,
            { Point(6, 20, 0.25, 2), SpanDef { 1, 4, { Live(UniformLoad(10, 0.5)) } } });
        // The computation runs before any window is made, so frmCompute and frmDrawM have results
        // and an envelope to show.
        ModuleCompute::RunComputation();
        std::vector<std::pair<QString, QFont>> texts;
        std::unique_ptr<QWidget> w;
        if (window == QStringLiteral("frmStart")) {
            w = std::make_unique<frmStart>();
        } else if (window == QStringLiteral("frmInput")) {
            const std::vector spans { Point(6, 20, 0.25, 2), Uniform(4, 10, 0.5), Unloaded(3) };
            SetBeam(true, false, spans);
            auto *table = new frmInput(); // opens on an empty beam of as many spans
            // frmInput opens on an empty beam with the same span count, so the spans are set again
            // after it exists. Rewriting rows 1 to 3 then makes all three spans show.
            SetBeam(true, false, spans);
            for (int k = 1; k <= 3; ++k)
                table->RewriteRow(k);
            w.reset(table);
        } else if (window == QStringLiteral("frmSubInput")) {
            // frmSubInput opens on span 2.
            Beam.CurrentI = 2;
            w = std::make_unique<frmSubInput>();
        } else if (window == QStringLiteral("frmCompute")) {
            w = std::make_unique<frmCompute>();
        } else if (window == QStringLiteral("frmDrawM")) {
            w = std::make_unique<frmDrawM>();
            // frmDrawM paints these texts rather than holding them in widgets, so they are listed
            // by hand in the window's font.
            texts.push_back({ QStringLiteral("-0123456789.kNmEI"), w->font() }); // drawn labels
            texts.push_back({ QStringLiteral("包络 1.3G+1.5Q，活载最不利布置"), w->font() });
        } else {
            // Message texts, together with the title and button words, are checked in the
            // application's font.
            for (const char *message : { "错误", "EI不能等于零！",
                     "EI0的绝对值不能超过1000000000000！", "跨数必须大于零！", "跨数不能超过1000！",
                     "请选择“是”或“否”！", "只有第1跨!", "请选择第1跨到第1000跨!", "第 12跨未定义!",
                     "EI必须大于零!", "L必须大于零!", "荷载必须大于零!", "a必须在0-1之间!",
                     "a不能小于1E-06!", "EI必须在1E-06到1000000之间!", "L必须在0.001到10000之间!",
                     "荷载必须在1E-06到1000000之间!", "刚度矩阵不对称！",
                     "请选择“设计值”、“恒载”或“活载”！",
                     "粘贴的第2行，工况：“风”不是工况，请写 设计值、恒载 或 活载", "确定" })
                texts.push_back({ QString::fromUtf8(message), QApplication::font() });
        }
        // Each kind of widget text is gathered with the font it is drawn in. Combo box and list
        // entries are added one row at a time.
        if (w) {
            for (QLabel *l : w->findChildren<QLabel *>())
                texts.push_back({ l->text(), l->font() });
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                texts.push_back({ b->text(), b->font() });
            for (QGroupBox *g : w->findChildren<QGroupBox *>())
                texts.push_back({ g->title(), g->font() });
            for (QLineEdit *e : w->findChildren<QLineEdit *>())
                texts.push_back({ e->text(), e->font() });
            for (QComboBox *c : w->findChildren<QComboBox *>())
                for (int i = 0; i < c->count(); ++i)
                    texts.push_back({ c->itemText(i), c->font() });
            for (QListWidget *list : w->findChildren<QListWidget *>())
                for (int i = 0; i < list->count(); ++i)
                    texts.push_back({ list->item(i)->text(), list->font() });
        }
        // Without any texts, the loop below would pass without checking a character.
        QVERIFY(!texts.empty());
        for (const auto &[text, font] : texts) {
            const QFontMetrics metrics(font);
            // toUcs4 joins surrogate pairs, so a character outside the BMP is checked as one code
            // point. A space passes even if the font lacks it.
            for (const char32_t c : text.toUcs4())
                QVERIFY2(c == U' ' || metrics.inFontUcs4(c),
                    qPrintable(QStringLiteral("%1 in \"%2\" (%3)")
                                   .arg(QString::fromUcs4(&c, 1), text, QFontInfo(font).family())));
        }
    }

    void twipsBecomePixels()
    {
        // 4125/15 = 275, 2700/15 = 180, 4245/15 = 283 and 3675/15 = 245. 14 twips is about 0.93
        // px, which lround takes to 1.
        QCOMPARE(ToPixels({ 4125, 2700, 4245, 3675 }), QRect(275, 180, 283, 245));
        QCOMPARE(TwipsToPixels(14), 1);
    }

    void windowOpensWithItsClientAreaAtItsPlace()
    {
        QWidget w;
        SetUpWindow(
            &w, QStringLiteral("弯矩图"), { 1260, 2010, 9495, 5940 }, Border::Sizable, true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 1260/15 = 84, 2010/15 = 134, 9495/15 = 633 and 5940/15 = 396. The geometry is the client
        // area, not the frame.
        QCOMPARE(w.geometry(), QRect(84, 134, 633, 396));
        // Border::Sizable gives a minimise button but no maximise button.
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w.windowIcon().isNull());
    }

    void programIconHasSixteenColoursAtMost()
    {
        // The icon's pixels are collected as distinct colours: at most 16, and at least 3 so that
        // it is not nearly blank.
        const QImage image = ProgramIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.size() >= 3);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255); // the window's icon is opaque
    }

    // The desktop's icons: the same picture, on a transparent ground.
    void desktopIconsHaveATransparentGround_data()
    {
        QTest::addColumn<int>("size");
        for (int size : { 16, 32, 48, 64, 128, 256 })
            QTest::addRow("%d px", size) << size;
    }
    void desktopIconsHaveATransparentGround()
    {
        QFETCH(int, size);
        const QImage desktop = ProgramIconImage(size, IconGround::Transparent);
        // With no ground argument, ProgramIconImage gives the window's opaque picture, which is
        // compared pixel by pixel with the desktop version.
        const QImage window = ProgramIconImage(size);
        QCOMPARE(desktop.size(), QSize(size, size));
        int transparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb d = desktop.pixel(x, y), w = window.pixel(x, y);
                if (qAlpha(d) == 0) {
                    ++transparent;
                    QCOMPARE(w, QColor(192, 192, 192).rgb()); // only the ground
                } else {
                    QCOMPARE(d, w); // the picture itself is unchanged
                }
            }
        // The ground must reach three of the corners and cover more than a quarter of the area,
        // but not all of it.
        for (QPoint corner : { QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1) })
            QCOMPARE(qAlpha(desktop.pixel(corner)), 0);
        QVERIFY(transparent > size * size / 4);
        QVERIFY(transparent < size * size);
    }

    void painterSurfaceDrawsInTwips()
    {
        // 100 by 60 pixels is 1500 by 900 twips at 15 twips a pixel.
        QImage image(100, 60, QImage::Format_RGB32);
        {
            PainterSurface s(&image, SongFont(9), Qt::white, Qt::black);
            s.Clear();
            // In pixels: 150/15 = 10, 1350/15 = 90, 300/15 = 20 and 315/15 = 21.
            s.Box(150, 300, 1350, 315, { 0, 0, 0 });
            // Row 450/15 = 30, from column 20 to column 80.
            s.Line(300, 450, 1200, 450, Rgb { 50, 50, 255 });
            s.Line(
                -1e30f, 600, 1e30f, 600, Rgb { 50, 50, 255 }); // far beyond: clipped, still drawn
            s.CurrentX = 150;
            s.CurrentY = 0;
            s.Print("1.00000kNm");
        }
        // The box covers the pixels of both corners: rows 20 and 21, columns 10 to 90.
        for (int y : { 20, 21 })
            for (int x : { 10, 50, 90 })
                QCOMPARE(image.pixelColor(x, y), QColor(0, 0, 0));
        // The pixels just above, below, right and left of the box stay white.
        QCOMPARE(image.pixelColor(50, 19), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 22), QColor(Qt::white));
        QCOMPARE(image.pixelColor(91, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(9, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 30), QColor(50, 50, 255));
        // Column 5 lies outside the unclipped line at row 30. It is blue only because the clipped
        // line at 600/15 = 40 spans the whole width.
        QCOMPARE(image.pixelColor(5, 40), QColor(50, 50, 255));
        // The text starts at column 10 (150 twips) on the top rows. More than 20 dark pixels in
        // rows 0 to 13 show that it was drawn.
        int dark = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 10; x < 80; ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
        QVERIFY(dark > 20); // the text is there
    }
};

// QTEST_MAIN makes the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
