#include "GuiTestSupport.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/Twips.h"

#include <QFontInfo>
#include <QImage>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }

    void fontsResolveToDebiansChineseFonts_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体 9 pt") << SongFont(9) << "AR PL UMing CN";
        QTest::newRow("宋体 12 pt bold") << SongFont(12, true) << "AR PL UMing CN";
        QTest::newRow("楷体_GB2312 14.25 pt italic") << KaiFont(14.25, true) << "AR PL UKai CN";
    }
    void fontsResolveToDebiansChineseFonts()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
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
        ModalDriver driver;
        ShowMessage(nullptr, QStringLiteral("EI不能等于零！"), MessageIcon(icon));
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(driver.messages[0].text, QStringLiteral("EI不能等于零！"));
        QCOMPARE(driver.messages[0].buttonText, QStringLiteral("确定"));
        QCOMPARE(int(driver.messages[0].icon), expectedIcon);
    }

    void twipsBecomePixels()
    {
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
        QCOMPARE(w.geometry(), QRect(84, 134, 633, 396));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w.windowIcon().isNull());
    }

    void programIconHasSixteenColoursAtMost()
    {
        const QImage image = ProgramIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.size() >= 3);
    }

    void painterSurfaceDrawsInTwips()
    {
        QImage image(100, 60, QImage::Format_RGB32);
        {
            PainterSurface s(&image, SongFont(9), Qt::white, Qt::black);
            s.Clear();
            s.Box(150, 300, 1350, 315, { 0, 0, 0 });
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
        QCOMPARE(image.pixelColor(50, 19), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 22), QColor(Qt::white));
        QCOMPARE(image.pixelColor(91, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(9, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 30), QColor(50, 50, 255));
        QCOMPARE(image.pixelColor(5, 40), QColor(50, 50, 255));
        int dark = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 10; x < 80; ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
        QVERIFY(dark > 20); // the text is there
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
