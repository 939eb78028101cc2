/*
 * Qt Test suite for the output windows: the hidden results list (frmCompute), the moment diagram
 * (frmDrawM) and the preview (frmPreview), driven through a beam set up with SetBeam. Most tests
 * rebuild what "计算" leaves through AfterCompute, then click, press keys or read accessibility text
 * and compare the shown strings with hand-worked beam results. The windows share the global Beam,
 * the frmCompute::Current() instance and the ProgramEnds() counter, so cleanup has to close every
 * window and reset the beam after each test. Clipboard, focus and context-menu tests need the
 * window active before they send keys.
 */
#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "model/NumberText.h"
#include "windows/common/Twips.h"
#include "windows/input/frmStart.h"
#include "windows/output/DrawingText.h"
#include "windows/output/DrawingValues.h"
#include "windows/output/ResultsText.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// What "计算" in the span table leaves: the results hidden, the diagram shown.
frmDrawM *AfterCompute(bool flag0, bool flagN, const std::vector<SpanDef> &spans)
{
    SetBeam(flag0, flagN, spans);
    // Built hidden and left unowned here; tests find it again through frmCompute::Current() and
    // cleanup's CloseEverything disposes of it.
    new frmCompute();
    auto *diagram = new frmDrawM();
    diagram->show();
    return diagram;
}

// Opens the widget's context menu as a right click does, and picks the entry
// named `entry`; returns the entries the menu showed.
QStringList PickFromContextMenu(QWidget *widget, const QString &entry)
{
    QStringList shown;
    // sendEvent below only returns once the menu closes, so the timer is what acts on the open
    // popup: 50 ms later it records the entries, makes the named one active and presses Return to
    // trigger it.
    QTimer::singleShot(50, widget, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Every entry is collected before any is chosen, so the caller can check that the menu
        // offered nothing but the expected entries.
        for (QAction *action : menu->actions())
            shown << action->text();
        for (QAction *action : menu->actions())
            if (action->text() == entry)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // A right click on a list reaches its viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    // Widgets that are not scroll areas get the event themselves.
    QWidget *clicked = area ? area->viewport() : widget;
    const QPoint inside = clicked->rect().center();
    // Sent straight to the widget at its centre, so no real mouse or window manager is involved.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, clicked->mapToGlobal(inside));
    QApplication::sendEvent(clicked, &event);
    return shown;
}

} // namespace

class OutputWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void cleanup()
    {
        // Taken before CloseEverything destroys the windows, and compared only after ResetBeam, so
        // a stray dialog fails the test without leaving state behind for the next one.
        const QString unparented = TakeModalsWithoutParent();
        CloseEverything();
        ResetBeam();
        QCOMPARE(unparented, QString()); // every dialog stands over its window
    }

    void resultsListTheNodeMoments_data()
    {
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<bool>("flagN");
        QTest::addColumn<QStringList>("lines");
        // Fixed ends, q = 12 over L = 1 m: each end moment is qL²/12 = 12·1/12 = 1.
        QTest::newRow("one fixed span, q = 12 over 1 m")
            << std::vector { Uniform(1, 12) } << true << true
            << QStringList { "结点 1: 1", "结点 2: 1" };
        // Pinned at both ends; the three-moment equation gives 2·M2·(2 + 4) = −(12·2³/4 + 12·4³/4)
        // = −216, so node 2 carries 18 of hogging.
        QTest::newRow("two spans 2 m and 4 m, pinned")
            << std::vector { Uniform(2, 12), Uniform(4, 12) } << false << false
            << QStringList { "结点 1: 0", "结点 2: 18", "结点 3: 0" };
        // The expected strings show the number format: no leading zero (".5") and no space before
        // a negative value ("结点 3:-.25").
        QTest::newRow("point load, fixed ends")
            << std::vector { Point(1, 8, 0.5), Unloaded(1) } << true << true
            << QStringList { "结点 1: 1.25", "结点 2: .5", "结点 3:-.25" };
    }
    void resultsListTheNodeMoments()
    {
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(bool, flag0);
        QFETCH(bool, flagN);
        QFETCH(QStringList, lines);
        // flag0 and flagN pick the end conditions; a true flag gives the fixed-end moment seen in
        // the rows above.
        SetBeam(flag0, flagN, spans);
        frmCompute results;
        QVERIFY(!results.isVisible()); // created hidden
        // NodeLines takes only the node-moment rows, so the later sections of the list do not
        // affect this comparison.
        QCOMPARE(NodeLines(results.List1), lines);
    }

    // After the node lines, reactions, shears, sagging and deflections, each
    // under its heading; a reader hears each value row with its section.
    void resultsListTheSections_data()
    {
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<double>("ei0");
        QTest::addColumn<QStringList>("lines");
        const QStringList headings { "支座反力 (kN，向上为正)", "剪力 (kN，顺时针为正)",
            "跨内最大下部受拉弯矩 (kNm，上部受拉为正)", "最大挠度 (mm，向下为正)" };
        // Simply supported, L = 4, q = 6: reactions qL/2 = 12, end shears ±12, and the largest
        // sagging qL²/8 = 12 at midspan, listed as −12 because hogging counts as positive.
        QTest::newRow("simple span 4 m, q = 6")
            << std::vector { Uniform(4, 6) } << false << 1.0
            << QStringList { "结点 1: 0", "结点 2: 0", headings[0], "结点 1: 12", "结点 2: 12",
                   headings[1], "第1跨: 左端 12，右端 -12", headings[2], "第1跨: -12，x = 2 m",
                   headings[3], "第1跨: .02，x = 2 m" };
        // Fixed at node 1, pinned at node 2, L = 8, q = 10: fixed-end moment qL²/8 = 80, reactions
        // 5qL/8 = 50 and 3qL/8 = 30; shear is zero 3 m from the pinned end, so x = 5 m and the sag
        // is 50·5 − 10·5²/2 = 45. A negative EI0 swaps the deflection rows for one notice line.
        QTest::newRow("propped span 8 m, q = 10, EI0 < 0")
            << std::vector { Uniform(8, 10) } << true << -1.0
            << QStringList { "结点 1: 80", "结点 2: 0", headings[0], "结点 1: 50", "结点 2: 30",
                   headings[1], "第1跨: 左端 50，右端 -30", headings[2], "第1跨: -45，x = 5 m",
                   headings[3], "EI0 为负，不计算挠度" };
    }
    void resultsListTheSections()
    {
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(bool, flag0);
        QFETCH(double, ei0);
        QFETCH(QStringList, lines);
        // Only the left end varies; the right end is pinned in both rows.
        SetBeam(flag0, false, spans, ei0);
        frmCompute results;
        QCOMPARE(ListLines(results.List1), lines);
        // Item 2 is the first heading, right after the two node rows shared by both data rows.
        QVERIFY(results.List1->item(2)->font().bold()); // a heading
        QVERIFY(!results.List1->item(3)->font().bold());
        // The accessible text puts the section name in front of each value row, so a reader moving
        // row by row still hears which table it is in.
        QCOMPARE(results.List1->item(3)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("支座反力，") + lines[3]);
        QCOMPARE(results.List1->item(lines.size() - 1)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("最大挠度，") + lines.last());
        // The horizontal bar appears only when needed, so long rows stay reachable without
        // truncation.
        QCOMPARE(results.List1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // A beam with dead and live loads: its results are those of every live
    // load on, under headings that say so, and the envelope over every
    // arrangement follows in five sections, each row heard with its section
    // and copied at full precision. Three equal spans of 6 m, g = q = 10
    // kN/m: the textbooks' coefficients, 1.3 and 1.5 times.
    void resultsListTheEnvelope_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("row"); // the section's second row, as listed
        QTest::addColumn<QString>("spoken"); // the section's name, heard before it
        QTest::addColumn<QString>("columns"); // as copied
        QTest::addColumn<QStringList>("copied"); // the second row's values
        // All live load on, factored: 1.3·10 + 1.5·10 = 28 kN/m; an inner support of three equal
        // spans takes 1.1·wL = 1.1·28·6 = 184.8.
        QTest::newRow("all on") << "支座反力 (kN，向上为正，1.3G+1.5Q，活载满布)"
                                << "结点 2: 184.8"
                                << "支座反力"
                                << "结点\tR (kN)" << QStringList { "184.8" };
        // Dead load alone gives 0.1·13·36 = 46.8 at node 2; live on spans 1 and 2 adds 7/60·15·36
        // = 63, giving 109.8, while live on span 3 alone takes away 1/60·15·36 = 9, giving 37.8.
        QTest::newRow("node moments")
            << "结点弯矩包络 (kNm，上部受拉为正，1.3G+1.5Q)"
            << "结点 2: 最大 109.8，最小 37.8"
            << "结点弯矩包络"
            << "结点\t最大 M (kNm)\t最小 M (kNm)" << QStringList { "MMax", "MMin" };
        // The middle span sags most with live load on it alone: 0.025·13·36 + 0.075·15·36 = 11.7 +
        // 40.5 = 52.2, at its centre, x = 3 m.
        QTest::newRow("sagging") << "跨内最大下部受拉弯矩包络 (kNm，上部受拉为正，1.3G+1.5Q)"
                                 << "第2跨: -52.2，x = 3 m"
                                 << "跨内最大下部受拉弯矩包络"
                                 << "跨\tM (kNm)\tx (m)" << QStringList { "MSag", "XSag" };
        QTest::newRow("reactions")
            << "支座反力包络 (kN，向上为正，1.3G+1.5Q)"
            << "结点 2: 最大 193.8，最小 76.8"
            << "支座反力包络"
            << "结点\t最大 R (kN)\t最小 R (kN)" << QStringList { "RMax", "RMin" };
        QTest::newRow("shears")
            << "剪力包络 (kN，顺时针为正，1.3G+1.5Q)"
            << "第2跨: 左端 最大 91.5，最小 31.5；右端 最大 -31.5，最小 -91.5"
            << "剪力包络"
            << "跨\t左端最大 V (kN)\t左端最小 V (kN)\t右端最大 V (kN)\t右端最小 V (kN)"
            << QStringList { "VLeftMax", "VLeftMin", "VRightMax", "VRightMin" };
        // Deflections use the unfactored G+Q, as the heading says, not the 1.3/1.5 factors.
        QTest::newRow("deflections") << "挠度包络 (mm，向下为正，G+Q)"
                                     << "第2跨: .0945，x = 3 m"
                                     << "挠度包络"
                                     << "跨\tw (mm)\tx (m)" << QStringList { "W", "XW" };
    }
    void resultsListTheEnvelope()
    {
        QFETCH(QString, heading);
        QFETCH(QString, row);
        QFETCH(QString, spoken);
        QFETCH(QString, columns);
        QFETCH(QStringList, copied);
        // Each span carries the same dead and live uniform load, so the envelope comes from
        // switching the live load span by span.
        const SpanDef span { 1, 6, { Dead(UniformLoad(10)), Live(UniformLoad(10)) } };
        SetBeam(false, false, { span, span, span });
        frmCompute results;
        const QStringList lines = ListLines(results.List1);
        // A result above 0 means the heading was found and is not the list's first line, which
        // holds the node moments.
        const int at = int(lines.indexOf(heading));
        QVERIFY2(at > 0, qPrintable(lines.join('|')));
        QVERIFY(results.List1->item(at)->font().bold());
        // at + 1 is the section's first row, at + 2 its second, which names node 2 or span 2.
        QCOMPARE(lines[at + 2], row);
        QCOMPARE(results.List1->item(at + 2)->data(Qt::AccessibleTextRole).toString(),
            spoken + QStringLiteral("，") + row);
        // Copied: the heading, the columns, then each row; the envelope's
        // values as stored, to the last digit.
        const BeamModel::Envelope &e = Beam.Env;
        // Lets each data row name envelope fields by text; a name that is not a key here, such as
        // "184.8", is copied as it stands.
        const std::map<QString, const Array1<double> *> arrays { { "MMax", &e.MMax },
            { "MMin", &e.MMin }, { "MSag", &e.MSag }, { "XSag", &e.XSag }, { "RMax", &e.RMax },
            { "RMin", &e.RMin }, { "VLeftMax", &e.VLeftMax }, { "VLeftMin", &e.VLeftMin },
            { "VRightMax", &e.VRightMax }, { "VRightMin", &e.VRightMin }, { "W", &e.W },
            { "XW", &e.XW } };
        // Copied rows drop the listed row's space before the node number, unlike the list ("结点
        // 2").
        QString second = row.startsWith(QStringLiteral("结点")) ? "结点2" : "第2跨";
        for (const QString &value : copied)
            second += '\t'
                + (arrays.count(value) ? QString::fromStdString(FullText((*arrays.at(value))(2)))
                                       : value);
        const QStringList text = ResultsAsText().split('\n');
        const int copiedAt = int(text.indexOf(heading));
        QVERIFY2(copiedAt > 0, qPrintable(text.join('|')));
        // In the copied text, the heading is followed by its column row, then data rows, so
        // copiedAt + 3 is the second data row.
        QCOMPARE(text[copiedAt + 1], columns);
        QCOMPARE(text[copiedAt + 3], second);
    }

    // A list longer and wider than its box shows both scroll bars, also
    // when it is shown after the diagram, as "计算" does.
    void theResultsListScrolls()
    {
        // Three spans carrying uneven loads give more rows and wider ones than the list box holds,
        // so both bars are needed.
        SetBeam(true, false, { Uniform(4, 10), Point(6, 30, 0.4, 2), Uniform(5, 8, 0.6, 1.5) });
        frmCompute results;
        frmDrawM diagram;
        // Shown first, so the results list appears over an already exposed diagram, the order "计算"
        // then "显示结果" produces.
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        Settle();
        const QImage list = results.List1->grab().toImage();
        const QColor base = results.List1->palette().color(QPalette::Base);
        // A pixel counts as scroll bar when its colour differs from the list's background colour.
        const auto drawnOver = [&](int x, int y) { return QColor(list.pixel(x, y)) != base; };
        // Down the vertical bar's middle, and along the horizontal bar's.
        const int right = list.width() - 1 - results.List1->frameWidth()
            - results.List1->verticalScrollBar()->width() / 2;
        const int bottom = list.height() - 1 - results.List1->frameWidth()
            - results.List1->horizontalScrollBar()->height() / 2;
        // Only the middle half of each bar is sampled, which skips the arrow buttons and the
        // corner where the bars meet.
        for (int y = list.height() / 4; y < list.height() * 3 / 4; ++y)
            QVERIFY2(drawnOver(right, y), qPrintable(QStringLiteral("row %1").arg(y)));
        for (int x = list.width() / 4; x < list.width() * 3 / 4; ++x)
            QVERIFY2(drawnOver(x, bottom), qPrintable(QStringLiteral("column %1").arg(x)));
    }

    void aSpanThatNeverSagsSaysSo()
    {
        // Span 1 alone loaded: 2·M2·8 = −6·4³/4 gives 6 of hogging at node 2, the left reaction is
        // 12 − 6/4 = 10.5, shear is zero at x = 10.5/6 = 1.75 and the sag there is 10.5·1.75 −
        // 3·1.75² = 9.1875.
        SetBeam(false, false, { Uniform(4, 6), Unloaded(4) });
        frmCompute results;
        const QStringList lines = ListLines(results.List1);
        QVERIFY(lines.contains(QStringLiteral("第1跨: -9.1875，x = 1.75 m")));
        // A positive shear has one blank before it, as a negative has none.
        QVERIFY(lines.contains(QStringLiteral("第2跨: 左端 1.5，右端 1.5")));
        // The unloaded span's moment runs from 6 hogging down to 0 at its end, so it never sags
        // and the line says "无"; its constant shear is 6/4 = 1.5.
        QVERIFY(lines.contains(QStringLiteral("第2跨: 无")));
    }

    void windowsOpenAtTheirPlacesWithTheirTexts()
    {
        SetBeam(true, true, { Uniform(1, 12) });
        frmCompute results;
        // ToPixels converts a twips rectangle, so the layout is written in the same units as the
        // windows' own sizes.
        QCOMPARE(results.geometry(), ToPixels({ 3840, 2370, 4380, 5205 }));
        QVERIFY(results.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(results.Frame1->title(), QStringLiteral("文字计算结果"));
        QCOMPARE(results.Frame1->CaptionColour(), QColor(0, 0, 255));
        // Checks the pixels, not just the stored colour, because a caption colour set but not
        // painted would pass the line above.
        QVERIFY(CaptionIsDrawnIn(results.Frame1, QColor(0, 0, 255)));
        QVERIFY(results.Label1->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
        QCOMPARE(QFontInfo(results.Frame1->font()).family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(results.Frame1->font().pointSizeF(), 12.0);
        QCOMPARE(results.btnNew->font().pointSizeF(), 10.5);
        QCOMPARE(results.Command1->text(), QStringLiteral("退 出"));
        QCOMPARE(results.btnDrawM->text(), QStringLiteral("返 回"));
        // The list uses the tooltip background rather than the usual base colour.
        QCOMPARE(results.List1->palette().color(QPalette::Base),
            results.List1->palette().color(QPalette::ToolTipBase));
        QCOMPARE(results.btnDrawM->geometry(), ToPixels({ 2880, 4320, 855, 435 }));

        frmDrawM diagram;
        QCOMPARE(diagram.geometry(), ToPixels({ 1260, 2010, 9495, 5940 }));
        QCOMPARE(diagram.windowTitle(), QStringLiteral("弯矩图"));
        QCOMPARE(diagram.Label1->text(), QStringLiteral("弯矩图 (kNm,上部受拉为正)"));
        QCOMPARE(diagram.btnReturn->geometry(), ToPixels({ 6960, 5160, 915, 435 }));
        // A maximum width above the current one means the diagram can still be widened.
        QVERIFY(diagram.maximumWidth() > diagram.width()); // resizable
    }

    void showResultsThenBackKeepsTheProgramAlive()
    {
        QPointer<frmDrawM> diagram = AfterCompute(true, true, { Uniform(1, 12) });
        // The results exist but stay hidden until 显示结果 is pressed.
        QPointer<frmCompute> hidden = frmCompute::Current();
        QVERIFY(hidden && !hidden->isVisible());

        diagram->btnReturn->click();
        Settle();
        QVERIFY(!diagram); // closed and gone
        // Comparing with the saved pointer proves the hidden window was reused rather than built
        // again.
        QCOMPARE(OnlyVisible<frmCompute>(), hidden.data()); // shown, not created anew
        QCOMPARE(NodeLines(hidden->List1), (QStringList { "结点 1: 1", "结点 2: 1" }));
        // Focus lands on btnNew, where Return would start a new computation.
        QCOMPARE(QApplication::focusWidget(), hidden->btnNew);
        QCOMPARE(ProgramEnds(), 0);

        hidden->btnDrawM->click();
        Settle();
        // 返 回 destroys the results window itself, not just hides it, and Current() is cleared with
        // it.
        QVERIFY(!hidden);
        QVERIFY(!frmCompute::Current());
        auto *again = OnlyVisible<frmDrawM>();
        QVERIFY(again);
        QCOMPARE(ProgramEnds(), 0);

        // The results are gone now: showing them creates them anew.
        Beam.Loads(1).front().q = 24;
        again->btnReturn->click();
        Settle();
        auto *recomputed = OnlyVisible<frmCompute>();
        QVERIFY(recomputed);
        QCOMPARE(NodeLines(recomputed->List1), (QStringList { "结点 1: 2", "结点 2: 2" }));
        QCOMPARE(ProgramEnds(), 0);
    }

    void closingTheFirstDiagramEndsTheProgram()
    {
        QPointer<frmDrawM> diagram = AfterCompute(true, true, { Uniform(1, 12) });
        QPointer<frmCompute> hidden = frmCompute::Current();
        // This diagram is the first one AfterCompute shows, not one opened later from the results.
        diagram->close(); // its close box
        Settle();
        // One end call; the hidden results window goes with it.
        QCOMPARE(ProgramEnds(), 1);
        QVERIFY(!hidden);
        QVERIFY(VisibleWindows().empty());
    }

    void quitButtonsEndTheProgram()
    {
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(2, 12) });
        diagram->Command2->click();
        Settle();
        QCOMPARE(ProgramEnds(), 1);
        QVERIFY(VisibleWindows().empty());
        QVERIFY(!frmCompute::Current());

        // The counter is zeroed between the two halves so the second QCOMPARE counts only
        // Command1's end.
        ProgramEnds() = 0;
        // Back to the results first, since Command1 is the results window's own quit button.
        AfterCompute(false, false, { Uniform(2, 12) })->btnReturn->click();
        Settle();
        frmCompute::Current()->Command1->click();
        Settle();
        QCOMPARE(ProgramEnds(), 1);
        QVERIFY(VisibleWindows().empty());
    }

    void recomputeOpensAFreshStartWindow()
    {
        AfterCompute(false, false, { Uniform(2, 12) })->btnReturn->click();
        Settle();
        // btnNew closes the results and opens a new frmStart without ending the program.
        frmCompute::Current()->btnNew->click();
        Settle();
        QVERIFY(OnlyVisible<frmStart>());
        QVERIFY(!frmCompute::Current());
        QCOMPARE(ProgramEnds(), 0);
    }

    // In the running program, as the user goes: Qt's own end rule must not
    // end it when the diagram hands over to the results list.
    void theRunningProgramLivesThroughShowResults()
    {
        // Unlike the other tests, the handler also stops the event loop, so exec below returns
        // once EndProgram runs.
        SetProgramEndHandler([] {
            ++ProgramEnds();
            QCoreApplication::quit();
        });
        // Static so that the nested, non-capturing lambdas can set it; it is reset because the
        // test function can run more than once.
        static bool resultsShown;
        resultsShown = false;
        // Posted with a 0 ms delay so the windows open inside the real event loop, where Qt's
        // quit-on-last-window-closed rule applies.
        QTimer::singleShot(0, qApp, [] {
            AfterCompute(true, true, { Uniform(1, 12) })->btnReturn->click();
            // 200 ms gives the handover from diagram to results time to finish before the check
            // and the end.
            QTimer::singleShot(200, qApp, [] {
                resultsShown = OnlyVisible<frmCompute>() != nullptr;
                EndProgram();
            });
        });
        QCoreApplication::exec();
        // Restores the counting-only handler, so later tests that end the program do not stop a
        // loop they never started.
        SetProgramEndHandler([] { ++ProgramEnds(); });
        QVERIFY(resultsShown);
        // Exactly one end: had Qt quit while the diagram closed, exec would have returned early
        // and resultsShown would stay false.
        QCOMPARE(ProgramEnds(), 1);
    }

    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("follows");
        // Each row names the button by object name and, in the second column, the window WhereNow
        // should report after Return, or "end" when the program has ended.
        QTest::newRow("显示结果") << "btnReturn"
                                  << "frmCompute";
        QTest::newRow("返 回") << "btnDrawM"
                               << "frmDrawM";
        QTest::newRow("退出程序") << "Command2"
                                  << "end";
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, follows);
        frmDrawM *diagram = AfterCompute(true, true, { Uniform(1, 12) });
        QWidget *window = diagram;
        // btnDrawM belongs to the results window, so that row first moves there.
        if (button == QStringLiteral("btnDrawM")) {
            diagram->btnReturn->click();
            Settle();
            window = frmCompute::Current();
        }
        // Return goes to the focused button, which checks that the keyboard alone can drive each
        // step.
        PressReturn(window->findChild<QPushButton *>(button));
        Settle();
        QCOMPARE(WhereNow(), follows);
    }

    void outputIsNamedForScreenReaders_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("results window") << "frmCompute"
                                        << "计算结果";
        QTest::newRow("results list") << "frmCompute/List1"
                                      << "各结点弯矩:(kNm,上部受拉为正)";
        QTest::newRow("diagram window") << "frmDrawM"
                                        << "弯矩图";
        QTest::newRow("显示结果") << "frmDrawM/btnReturn"
                                  << "显示结果";
        QTest::newRow("preview window") << "frmPreview"
                                        << "预览";
    }
    void outputIsNamedForScreenReaders()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(2, 12), Uniform(4, 12) });
        frmPreview preview;
        // Controls prefixed "frmDrawM" use the diagram, "frmPreview" uses the preview, and
        // anything else the hidden results window.
        QWidget *window = control.startsWith(QStringLiteral("frmDrawM"))
            ? static_cast<QWidget *>(diagram)
            : control == QStringLiteral("frmPreview") ? static_cast<QWidget *>(&preview)
                                                      : frmCompute::Current();
        // ControlAt follows the "window/child" path given in the data row to find the widget.
        QWidget *target = ControlAt(window, control);
        QCOMPARE(QAccessible::queryAccessibleInterface(target)->text(QAccessible::Name), name);
    }

    // A reader cannot see the drawings: each window's description gives a
    // summary when it opens (every value too for a short beam), and the list
    // after its buttons every value, as the labels write it.
    void drawingsAreReadAsText_data()
    {
        QTest::addColumn<bool>("diagram"); // else the preview
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("values");
        // Node 2 hogs 18 (see the node-moment test); span 2's left shear is 24 + 18/4 = 28.5, zero
        // at x = 28.5/12 = 2.375, where the sag is −18 + 28.5·2.375 − 6·2.375² = 15.84375, more
        // than the 15 shown at the midpoint label.
        const std::vector twoSpans { Uniform(2, 12), Uniform(4, 12) };
        // The largest sagging is found along the whole line, not only where
        // the labels stand.
        QTest::newRow("diagram, two pinned spans")
            << true << twoSpans
            << "弯矩图，单位 kNm，上部受拉为正。共2跨。上部受拉最大 18.00000kNm，在结点2。"
               "下部受拉最大 -15.84375kNm，在第2跨 x = 2.375 m 处。各值：结点1：0.00000kNm；"
               "第1跨均布荷载中点：3.00000kNm；第1跨下部受拉最大： -0.37500kNm，x = .25 m；"
               "结点2：18.00000kNm；第2跨均布荷载中点： -15.00000kNm；"
               "第2跨下部受拉最大： -15.84375kNm，x = 2.375 m；结点3：0.00000kNm。"
            << QStringList { "结点1：0.00000kNm", "第1跨均布荷载中点：3.00000kNm",
                   "第1跨下部受拉最大：-0.37500kNm，x = .25 m", "结点2：18.00000kNm",
                   "第2跨均布荷载中点：-15.00000kNm",
                   "第2跨下部受拉最大：-15.84375kNm，x = 2.375 m", "结点3：0.00000kNm" };
        // A central P = 10 over 4 m gives PL/4 = 10 under the load at x = 2.
        QTest::newRow("diagram, central point load")
            << true << std::vector { Point(4, 10, 0.5) }
            << "弯矩图，单位 kNm，上部受拉为正。共1跨。下部受拉最大 -10.00000kNm，"
               "在第1跨 x = 2 m 处。各值：结点1：0.00000kNm；第1跨集中荷载处： -10.00000kNm；"
               "第1跨下部受拉最大： -10.00000kNm，x = 2 m；结点2：0.00000kNm。"
            << QStringList { "结点1：0.00000kNm", "第1跨集中荷载处：-10.00000kNm",
                   "第1跨下部受拉最大：-10.00000kNm，x = 2 m", "结点2：0.00000kNm" };
        // A load at a/L = 1 stands on node 3 and goes straight into the support, so neither span
        // bends and both sagging lines say "无".
        QTest::newRow("diagram, a point load on the support carries nothing")
            << true << std::vector { Unloaded(4), Point(4, 10, 1) }
            << "弯矩图，单位 kNm，上部受拉为正。共2跨。各值：结点1：0.00000kNm；"
               "第1跨下部受拉最大：无；结点2：0.00000kNm；第2跨下部受拉最大：无；结点3：0."
               "00000kNm。"
            << QStringList { "结点1：0.00000kNm", "第1跨下部受拉最大：无", "结点2：0.00000kNm",
                   "第2跨下部受拉最大：无", "结点3：0.00000kNm" };
        // Of several loads, the moment under each point load is given.
        QTest::newRow("diagram, point loads at the quarter points")
            << true << std::vector { Point(8, 4, 0.25).With(PointLoad(4, 0.75)) }
            << "弯矩图，单位 kNm，上部受拉为正。共1跨。下部受拉最大 -8.00000kNm，在第1跨 x = 2 m "
               "处。各值：结点1：0.00000kNm；第1跨第1个荷载处： -8.00000kNm；第1跨第2个荷载处："
               " -8.00000kNm；第1跨下部受拉最大： -8.00000kNm，x = 2 m；结点2：0.00000kNm。"
            << QStringList { "结点1：0.00000kNm", "第1跨第1个荷载处：-8.00000kNm",
                   "第1跨第2个荷载处：-8.00000kNm", "第1跨下部受拉最大：-8.00000kNm，x = 2 m",
                   "结点2：0.00000kNm" };
        // The preview writes every length and load with two decimals, unlike the diagram's five.
        QTest::newRow("preview, two spans")
            << false << twoSpans
            << "共2跨，总长 6.00 m。第1跨：EI 1.00 EI0，L 2.00 m，均布荷载 q 12.00 kN/m，a/L "
               "1.00；第2跨：EI 1.00 EI0，L 4.00 m，均布荷载 q 12.00 kN/m，a/L 1.00。"
            << QStringList { "第1跨：EI 1.00 EI0，L 2.00 m，均布荷载 q 12.00 kN/m，a/L 1.00",
                   "第2跨：EI 1.00 EI0，L 4.00 m，均布荷载 q 12.00 kN/m，a/L 1.00" };
        QTest::newRow("preview, several loads and none")
            << false << std::vector { Uniform(7.2, 12).With(PointLoad(85, 0.25)), Unloaded(4) }
            << "共2跨，总长 11.20 m。第1跨：EI 1.00 EI0，L 7.20 m，2个荷载，均布荷载 q 12.00 "
               "kN/m，a/L 1.00，集中荷载 P 85.00 kN，a/L 0.25；第2跨：EI 1.00 EI0，L 4.00 "
               "m，无荷载。"
            << QStringList { "第1跨：EI 1.00 EI0，L 7.20 m，2个荷载，均布荷载 q 12.00 kN/m，a/L "
                             "1.00，集中荷载 P 85.00 kN，a/L 0.25",
                   "第2跨：EI 1.00 EI0，L 4.00 m，无荷载" };
    }
    void drawingsAreReadAsText()
    {
        QFETCH(bool, diagram);
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(QString, description);
        QFETCH(QStringList, values);
        // Both drawings are built in every row; `diagram` only picks which one is read.
        frmDrawM *moments = AfterCompute(false, false, spans);
        frmPreview preview;
        QWidget *window = diagram ? static_cast<QWidget *>(moments) : &preview;
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description),
            description);
        auto *list = window->findChild<DrawingValues *>("ListValues");
        QCOMPARE(ListLines(list), values);
        // The heard text puts a blank between "：" and a minus sign, while the shown text, compared
        // above, has none.
        for (int i = 0; i < list->count(); ++i) // heard with a blank before a sign
            QCOMPARE(list->item(i)->data(Qt::AccessibleTextRole).toString(),
                QString(values[i]).replace(QStringLiteral("：-"), QStringLiteral("： -")));
        QPushButton *last = diagram ? moments->Command2 : preview.Command1;
        // The values list follows the window's last button in tab order, so it is reached after
        // every control.
        QCOMPARE(last->nextInFocusChain(), list);
    }

    // Of equal hogging moments, the description names the first.
    void ofEqualHoggingMomentsTheFirstIsNamed()
    {
        frmDrawM *diagram = AfterCompute(true, true, { Uniform(1, 12) });
        // With fixed ends and one span both nodes carry 1, and the tie goes to node 1.
        QVERIFY(QAccessible::queryAccessibleInterface(diagram)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("上部受拉最大 1.00000kNm，在结点1。")));
    }

    // A long beam does not flood: its diagram opens with a summary, and every
    // value waits in the list, which the summary counts.
    void aLongBeamIsSummed_data()
    {
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<int>("values"); // nodes, span labels, sagging lines
        // Every node, every span's load label and every span's sagging line: 1001 + 1000 + 1000.
        QTest::newRow("1000 equal spans")
            << std::vector(1000, Uniform(6, 10)) << 1001 + 1000 + 1000;
        std::vector<SpanDef> eight;
        for (int k = 0; k < 8; ++k)
            eight.push_back(k % 2 ? Unloaded(4) : Uniform(6, 10));
        // Only the four loaded spans get a load label, so 9 nodes + 4 + 8 sagging lines = 21.
        QTest::newRow("8 spans, every other loaded") << eight << 9 + 4 + 8;
    }
    void aLongBeamIsSummed()
    {
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(int, values);
        frmDrawM *diagram = AfterCompute(true, true, spans);
        const QString description
            = QAccessible::queryAccessibleInterface(diagram)->text(QAccessible::Description);
        // The summary stays short however many spans there are; the values themselves are in the
        // list.
        QVERIFY2(description.size() < 200, qPrintable(description));
        QVERIFY(description.contains(QStringLiteral("上部受拉最大")));
        QVERIFY(description.contains(QStringLiteral("下部受拉最大")));
        QVERIFY(description.contains(QStringLiteral("全部%1个值在弯矩值列表中").arg(values)));
        QCOMPARE(diagram->ListValues->count(), values);
        const int last = int(spans.size()) + 1;
        // The last row is the last node's moment, written by MomentText as the diagram labels
        // write it.
        QCOMPARE(diagram->ListValues->item(values - 1)->text(),
            QStringLiteral("结点%1：").arg(last)
                + QString::fromStdString(MomentText(Beam.M(last))));
    }

    // The list shows nothing but the current value, and that only while it
    // has the focus: the diagram looks as it always does.
    void theValuesListShowsOnlyWhenFocused()
    {
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(6, 10) });
        diagram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        const QImage unfocused = diagram->grab().toImage();
        // Focus alone shows nothing yet; moving down to row 1 gives the list a current value to
        // display.
        diagram->ListValues->setFocus();
        QTest::keyClick(diagram->ListValues, Qt::Key_Down);
        QCOMPARE(diagram->ListValues->currentRow(), 1);
        const QImage focused = diagram->grab().toImage();
        QVERIFY(focused != unfocused);
        diagram->btnReturn->setFocus();
        // With focus on a button again the picture matches the unfocused one pixel for pixel, so
        // the list leaves no trace.
        QCOMPARE(diagram->grab().toImage(), unfocused);
    }

    // The buttons keep their distance from the bottom-right corner, and the
    // window does not shrink below the size that keeps them and the diagram
    // apart.
    void diagramButtonsStayUsableAtEverySize_data()
    {
        QTest::addColumn<QSize>("size"); // asked for, in pixels
        // 633 × 396 is the window's opening size, the cap the width check below measures against.
        QTest::newRow("opening size") << QSize(633, 396);
        QTest::newRow("large") << QSize(1200, 800);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("wide and flat") << QSize(1200, 2);
        QTest::newRow("narrow and tall") << QSize(2, 800);
    }
    void diagramButtonsStayUsableAtEverySize()
    {
        QFETCH(QSize, size);
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(6, 10), Uniform(6, 30) });
        // Distance from the window's bottom-right corner to a button's, which must stay fixed
        // through any resize.
        const auto fromCorner = [diagram](QPushButton *button) {
            return QPoint(diagram->width(), diagram->height()) - button->geometry().bottomRight();
        };
        const QPoint returnFromCorner = fromCorner(diagram->btnReturn);
        const QPoint quitFromCorner = fromCorner(diagram->Command2);
        diagram->resize(size);
        Settle();
        const QSize shown = diagram->size();
        QCOMPARE(fromCorner(diagram->btnReturn), returnFromCorner);
        QCOMPARE(fromCorner(diagram->Command2), quitFromCorner);
        // The width either reaches what was asked (at most 633, with one pixel of rounding) or
        // stops at the window's minimum width.
        QVERIFY(shown.width() >= std::min(size.width(), 633) - 1
            || shown.width() == diagram->minimumWidth());
        for (QPushButton *button : { diagram->btnReturn, diagram->Command2 }) {
            QVERIFY(diagram->rect().contains(button->geometry()));
            QVERIFY(!button->geometry().intersects(diagram->Label1->geometry()));
        }
        // The band of 2000 twips either side of the axis clears both buttons.
        const int axis = int(std::nearbyint(shown.height() * 15.0 / 2 - 200));
        QVERIFY((axis + 2000) / 15 < diagram->btnReturn->geometry().top());
        QVERIFY((axis - 2000) / 15 >= diagram->Label1->geometry().bottom());
        // The values list, when shown, keeps a gap of 120 twips before them.
        QCOMPARE(diagram->ListValues->geometry().right() + 1 + 120 / 15,
            diagram->btnReturn->geometry().left());
        // A real mouse click, so a button clipped or covered at this size would fail here.
        QTest::mouseClick(diagram->btnReturn, Qt::LeftButton);
        Settle();
        QVERIFY(OnlyVisible<frmCompute>());
    }

    // Ctrl+C or "复制" copies every result, whichever row is selected: each
    // section's heading on a line of its own, then its values separated by
    // tabs, as listed. The diagram adds its picture at the window's size.
    void copyPutsTheResultsOnTheClipboard_data()
    {
        QTest::addColumn<bool>("fromDiagram"); // else the results list
        QTest::addColumn<bool>("byMenu"); // else Ctrl+C
        QTest::addColumn<QString>("focus"); // in the results window
        QTest::newRow("results list, Ctrl+C") << false << false << "List1";
        QTest::newRow("results list, 复制") << false << true << "List1";
        // Where the results window opens: nothing to do with the list.
        QTest::newRow("results window, Ctrl+C on 重新计算") << false << false << "btnNew";
        QTest::newRow("diagram, Ctrl+C") << true << false << "";
        QTest::newRow("diagram, 复制") << true << true << "";
    }
    void copyPutsTheResultsOnTheClipboard()
    {
        QFETCH(bool, fromDiagram);
        QFETCH(bool, byMenu);
        QFETCH(QString, focus);
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(4, 6) });
        QWidget *window = diagram, *target = diagram;
        if (fromDiagram) {
            // The picture must follow this size, checked against the copied image below.
            diagram->resize(700, 450);
        } else {
            diagram->btnReturn->click();
            Settle();
            window = frmCompute::Current();
            target = window->findChild<QWidget *>(focus);
            // Select some row, so the copy is checked to ignore which row is current.
            frmCompute::Current()->List1->setCurrentRow(1);
        }
        // Cleared first, so stale clipboard content cannot pass the checks.
        QGuiApplication::clipboard()->clear();
        window->activateWindow();
        // Shortcuts and focus only take effect in the active window.
        QVERIFY(QTest::qWaitForWindowActive(window));
        target->setFocus();
        if (byMenu)
            QCOMPARE(PickFromContextMenu(target, QStringLiteral("复制")), QStringList { "复制" });
        else
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // Each section's heading, a row naming its columns, then its rows.
        const QStringList expected { "各结点弯矩:(kNm,上部受拉为正)", "结点1\t0", "结点2\t0",
            "支座反力 (kN，向上为正)", "结点\tR (kN)", "结点1\t12", "结点2\t12",
            "剪力 (kN，顺时针为正)", "跨\t左端 V (kN)\t右端 V (kN)", "第1跨\t12\t-12",
            "跨内最大下部受拉弯矩 (kNm，上部受拉为正)", "跨\tM (kNm)\tx (m)", "第1跨\t-12\t2",
            "最大挠度 (mm，向下为正)", "跨\tw (mm)\tx (m)", "第1跨\t.02\t2" };
        // The text ends with a newline after the last row.
        QCOMPARE(copied->text(), expected.join('\n') + '\n');
        QCOMPARE(copied->hasImage(), fromDiagram);
        if (fromDiagram) {
            const QImage picture = qvariant_cast<QImage>(copied->imageData());
            QCOMPARE(picture.size(), QSize(700, 450));
            // The copied image must equal what Picture() draws now, so the clipboard holds the
            // diagram as it looks at 700 × 450.
            QCOMPARE(picture, diagram->Picture());
        }
    }

    // The diagram opens with the focus on 显示结果: Ctrl+C copies from there.
    void copyFromTheDiagramAsItOpens()
    {
        frmDrawM *diagram = AfterCompute(false, false, { Uniform(4, 6) });
        diagram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(diagram));
        QCOMPARE(QApplication::focusWidget(), diagram->btnReturn);
        QGuiApplication::clipboard()->clear();
        // Ctrl+C sent to the button itself: the copy works from the diagram's opening focus
        // without pressing the button.
        QTest::keyClick(diagram->btnReturn, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QStringLiteral("各结点弯矩:(kNm,上部受拉为正)\n结点1\t0\n")));
        // Still only the diagram: Ctrl+C did not press 显示结果.
        QVERIFY(OnlyVisible<frmDrawM>()); // copied, nothing pressed
    }

    void shrinkingTheDiagramNeverHangs_data()
    {
        QTest::addColumn<QSize>("size");
        // Narrower than the 2000-twip band the diagram keeps either side of its axis, and so
        // degenerate drawing sizes.
        QTest::newRow("narrower than 2000 twips") << QSize(120, 300);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("wide and flat") << QSize(1200, 2);
    }
    void shrinkingTheDiagramNeverHangs()
    {
        QFETCH(QSize, size);
        // The right end is left free (flagN false) and the spans mix uniform, part-span and point
        // loads, so drawing covers several shapes.
        frmDrawM *diagram = AfterCompute(true, false, { Uniform(3, 12, 0.5), Point(2, 30, 0.25) });
        diagram->resize(size);
        // grab forces a full paint at the degenerate size; finishing at all is the check, the null
        // test only confirms something came back.
        const QImage image = diagram->grab().toImage();
        QVERIFY(!image.isNull());
    }
};

// Builds the QApplication the GUI tests need and runs each slot, data-driven ones once per row.
QTEST_MAIN(OutputWindowsTest)
#include "OutputWindowsTest.moc"
