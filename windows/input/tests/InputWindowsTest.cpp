/*
 * Drives the input windows as a user would, with mouse clicks, keys and typed text, and checks
 * what they show, which messages they raise and what lands in the global Beam. The helpers at the
 * top open the start window, the span table or a span dialog alone, and fill a span. Most tests
 * give a modal span dialog its work through the ModalDriver's OnNextDialog before pressing the
 * button that opens it, then read back the messages the driver recorded. Every test shares Beam,
 * so cleanup() closes the windows and resets it after each one. Each _data function feeds its
 * rows, column by column, to the test of the same name.
 */
#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "model/NumberText.h"
#include "windows/common/NumberBox.h"
#include "windows/common/Twips.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <map>

using namespace zorvik;
using namespace zorvik::testing;

namespace zorvik::testing {

// Every double is compared exactly, and the round-trip tests rely on it: two spans whose values
// differ in the last bit are unequal. The loads compare as whole vectors, in order, through Load's
// own equality.
bool operator==(const SpanDef &a, const SpanDef &b)
{
    return a.ei == b.ei && a.l == b.l && a.loads == b.loads;
}

// When QCOMPARE fails on two SpanDef values, it prints both through this. Each load shows its
// type, q and a; its case is not printed.
char *toString(const SpanDef &s)
{
    QString text = QStringLiteral("EI %1, L %2").arg(s.ei).arg(s.l);
    for (const Load &load : s.loads)
        text += QStringLiteral("; type %1, q %2, a %3").arg(load.type).arg(load.q).arg(load.a);
    // QTest::toString gives back a newly allocated char array, which the test framework frees
    // after printing it.
    return QTest::toString(text);
}

} // namespace zorvik::testing

namespace {

// Focusing the box first takes the focus from whatever had it, so the box left then is checked,
// and a refusal can appear here, before the new text is typed. clear() followed by keyClicks
// replaces the whole text with keystrokes, as a user would.
void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

// Keystrokes into a widget, Chinese ones too, which QTest::keyClicks cannot send.
void TypeText(QWidget *w, const QString &text)
{
    // Each character is sent as Key_unknown with the character as the event's text. A line edit
    // inserts the text whatever the key code, so characters with no key of their own still arrive.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// A click near an option's left edge: its middle can miss a short text.
void ClickOption(QRadioButton *option)
{
    // The click lands 4 px from the option's left edge, halfway down, which hits an option of any
    // text width.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
}

// A start window with no parent; it stays open for cleanup() to close.
frmStart *OpenStart()
{
    auto *start = new frmStart();
    start->show();
    start->activateWindow();
    // A window that never becomes active only warns: the test goes on and fails later, where the
    // focus matters, with its own message.
    if (!QTest::qWaitForWindowActive(start))
        qWarning("start window not active");
    return start;
}

// Next in a start window with the given span count, flags and EI0.
frmInput *OpenTable(int spans, bool flag0, bool flagN, double ei0 = 1)
{
    // The span count goes into the combo's edit text, so a count beyond the list's entries works
    // as typed. EI0 is written with 17 significant digits so that the double reads back unchanged.
    frmStart *start = OpenStart();
    start->txtN->setEditText(QString::number(spans));
    start->txtEI0->setText(QString::number(ei0, 'g', 17));
    // Entry 0 is 是 and entry 1 is 否, as kYes and kNo give in frmStart.
    start->cmbFlag0->setCurrentIndex(flag0 ? 0 : 1);
    start->cmbFlagN->setCurrentIndex(flagN ? 0 : 1);
    // click() presses 下一步 without moving the focus, so the press itself must check both
    // end-condition boxes.
    start->btnConfirm->click();
    // The span table is looked for once the click's events have run; a refused start leaves none,
    // and the null pointer is returned.
    Settle();
    auto *table = OnlyVisible<frmInput>();
    if (table) {
        // The table is made active so that key clicks sent to its controls arrive.
        table->activateWindow();
        if (!QTest::qWaitForWindowActive(table))
            qWarning("span table not active");
    }
    return table;
}

QString Cell(const SpanColumn *column, int row)
{
    // Each SpanColumn shows one column of the table's model; the text of row `row` in its column 0
    // is the cell as shown.
    return column->model()->index(row, 0).data().toString();
}

QStringList Row(const frmInput *t, int row)
{
    // The six cells in the order of the table's header: span, EI, L, load type, q and a/L.
    QStringList cells;
    for (const SpanColumn *column : { t->ListI, t->ListEI, t->ListL, t->ListC, t->ListQ, t->ListA })
        cells << Cell(column, row);
    return cells;
}

// Fills an open span dialog as a user would and presses OK.
void FillSpan(frmSubInput *d, const SpanDef &s)
{
    // Each Type leaves the box typed before it, so EI is checked when L takes the focus, L when
    // the option is clicked, and so on. 17 significant digits carry each double exactly.
    Type(d->txtEI, QString::number(s.ei, 'g', 17));
    Type(d->txtL, QString::number(s.l, 'g', 17));
    // Only the span's first load is typed. A span of several loads needs the row of loads, which
    // this helper does not use.
    const std::int16_t type = s.loads.empty() ? kNoLoad : s.loads.front().type;
    ClickOption(type == kUniformLoad ? d->optQ : type == kPointLoad ? d->optP : d->optNone);
    // Under 无 the load boxes are hidden, so nothing is typed into them.
    if (type != kNoLoad) {
        Type(d->txtQ, QString::number(s.loads.front().q, 'g', 17));
        Type(d->txtPosA, QString::number(s.loads.front().a, 'g', 17));
    }
    // The mouse press moves the focus from the last box to 确定, which checks that box. 确定 then
    // checks again every box it stores.
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    if (d->isVisible()) // refused: leave, so the test fails instead of waiting
        d->reject();
}

// Picks span in the table's selector with the arrow keys.
void SelectSpan(frmInput *table, int span)
{
    // span counts from 1 and the selector's index from 0, so span 3 is index 2. Arrow keys are
    // used rather than setCurrentIndex, so the selector's own key handling and signals run as they
    // would for a user.
    table->cmbN->setFocus();
    while (table->cmbN->currentIndex() != span - 1)
        QTest::keyClick(
            table->cmbN, table->cmbN->currentIndex() < span - 1 ? Qt::Key_Down : Qt::Key_Up);
}

// "定义" on a span, with what the user then does in the span dialog.
void OnSpan(ModalDriver &driver, frmInput *table, int span, std::function<void(frmSubInput *)> act)
{
    // The dialog's work is registered first because the dialog opens during the 定义 click. The
    // callback receives the dialog cast to frmSubInput.
    SelectSpan(table, span);
    driver.OnNextDialog([act](QWidget *w) { act(qobject_cast<frmSubInput *>(w)); });
    table->Command2->click();
}

void DefineSpan(ModalDriver &driver, frmInput *table, int span, const SpanDef &s)
{
    OnSpan(driver, table, span, [s](frmSubInput *d) { FillSpan(d, s); });
}

// "计算", then "显示结果": the node lines of the results list.
QStringList ComputeAndList(frmInput *table)
{
    // 计算 opens the moment diagram, and the diagram's return button then shows the results list. A
    // window that does not appear gives a one-line list naming it, so the comparison fails with
    // that text instead of dereferencing null.
    table->Command1->click();
    Settle();
    auto *diagram = OnlyVisible<frmDrawM>();
    if (!diagram)
        return { "no diagram" };
    diagram->btnReturn->click();
    Settle();
    auto *results = OnlyVisible<frmCompute>();
    if (!results)
        return { "no results" };
    return NodeLines(results->List1);
}

SpanDef Stored(int k)
{
    // The span as Beam holds it, in the form of a SpanDef, for comparing with the test data.
    return { Beam.EI(k), Beam.L(k), Beam.Loads(k) };
}

// What either end-condition box says when its text names neither entry.
const QString kFlagMessage = QStringLiteral("请选择“是”或“否”！");

// How a span dialog is opened in the box-check table.
enum Opening : int { kStoredPoint, kNewUniform, kNewPoint };

// A span dialog opened on span i of a beam, shown and active.
// The span dialog alone, over a stand-in for the span table.
std::unique_ptr<frmSubInput> OpenDialog(int i)
{
    // The constructor reads Beam.CurrentI, so it is set before the dialog is made.
    Beam.CurrentI = static_cast<std::int16_t>(i);
    // One owner serves every dialog opened this way; it is made once and kept. Each dialog then
    // has a window to stand over, which cleanup() checks, and deleting the dialog through the
    // unique_ptr leaves the owner alone.
    static QWidget *owner = new QWidget;
    owner->show();
    auto d = std::make_unique<frmSubInput>(owner);
    d->show();
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d.get()))
        qWarning("dialog not active");
    return d;
}

} // namespace

class InputWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Sets up the application once, before the first test.
    void initTestCase() { SetUpTestApplication(); }
    // Runs after every test, whether it passed or failed. The comparison comes last, so a failure
    // still leaves the windows closed and the beam reset for the next test.
    void cleanup()
    {
        const QString unparented = TakeModalsWithoutParent();
        CloseEverything();
        ResetBeam();
        QCOMPARE(unparented, QString()); // every dialog stands over its window
    }

    // With no beam yet, flags set to false beforehand still show 是 in both boxes: a fresh start
    // window shows its defaults, not stale flags. It opens with one span, EI0 1, its place given
    // in twips, and the focus on 下一步.
    void startWindowOpensFresh()
    {
        Beam.Flag0 = Beam.FlagN = false;
        frmStart *start = OpenStart();
        QCOMPARE(start->windowTitle(), QStringLiteral("Zorvik v2002.08.31"));
        QCOMPARE(start->geometry(), ToPixels({ 4125, 2700, 4245, 3675 }));
        QCOMPARE(start->txtN->currentText(), QStringLiteral("1"));
        // The span-count list has seven entries; larger counts are typed (see the row for 9
        // below).
        QCOMPARE(start->txtN->count(), 7);
        QCOMPARE(start->txtEI0->text(), QStringLiteral("1"));
        QCOMPARE(start->cmbFlag0->currentText(), QStringLiteral("是"));
        QCOMPARE(start->cmbFlagN->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), start->btnConfirm);
        // Label2 has its own font: italic, 14.25 pt, drawn in red.
        QCOMPARE(QFontInfo(start->Label2->font()).family(), QStringLiteral("AR PL UKai CN"));
        QVERIFY(start->Label2->font().italic());
        QCOMPARE(start->Label2->font().pointSizeF(), 14.25);
        QCOMPARE(start->Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Every control's own font; the window's 12 pt bold shows in none.
        QCOMPARE(start->font(), SongFont(12, true));
        // The boxes and their labels use 10.5 pt; the end-condition boxes, 下一步 and Label1 use 9
        // pt.
        for (QWidget *w : std::initializer_list<QWidget *> {
                 start->Label3, start->txtN, start->Label5, start->txtEI0, start->Label6 })
            QCOMPARE(w->font(), SongFont(10.5, true));
        for (QWidget *w : std::initializer_list<QWidget *> {
                 start->cmbFlag0, start->cmbFlagN, start->btnConfirm, start->Label1 })
            QCOMPARE(w->font(), SongFont(9, true));
        QCOMPARE(start->Label5->toolTip(), QStringLiteral("此值甚至可不填，它实际上是个相对值"));
        QCOMPARE(start->Command2->text(), QStringLiteral("退 出"));
        // The window has a fixed size, with no maximize button.
        QVERIFY(!(start->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Each row makes one box bad and leaves the other good. An EI0 of 1e-7 counts as zero, and
    // 1e400, which overflows a double, gets the same bound message as 1e300. Span counts below or
    // above the 16-bit range get the same messages as 0.4 and 1001, not those of a wrapped value.
    void startRefusesBadInput_data()
    {
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("ei0");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty EI0") << "1"
                                   << ""
                                   << "EI不能等于零！";
        QTest::newRow("tiny EI0") << "1"
                                  << "1e-7"
                                  << "EI不能等于零！";
        QTest::newRow("EI0 too large for a double") << "1"
                                                    << "1e400"
                                                    << "EI0的绝对值不能超过1000000000000！";
        QTest::newRow("EI0 beyond its bound") << "1"
                                              << "1e300"
                                              << "EI0的绝对值不能超过1000000000000！";
        QTest::newRow("negative EI0 beyond its bound") << "2"
                                                       << "-1.5e12"
                                                       << "EI0的绝对值不能超过1000000000000！";
        QTest::newRow("0.4 spans") << "0.4"
                                   << "1"
                                   << "跨数必须大于零！";
        QTest::newRow("no spans typed") << "abc"
                                        << "1"
                                        << "“abc”不是一个数，请输入如 3 的数";
        QTest::newRow("a span count with its unit") << "3跨"
                                                    << "1"
                                                    << "“3跨”不是一个数，请输入如 3 的数";
        QTest::newRow("EI0 with a decimal comma") << "1"
                                                  << "1,5"
                                                  << "“1,5”不是一个数，请输入如 1.5 的数";
        QTest::newRow("two numbers in EI0") << "1"
                                            << "1 2"
                                            << "“1 2”不是一个数，请输入如 1.5 的数";
        QTest::newRow("below the 16-bit range") << "-1e9"
                                                << "1"
                                                << "跨数必须大于零！";
        QTest::newRow("more than 1000 spans") << "1001"
                                              << "1"
                                              << "跨数不能超过1000！";
        QTest::newRow("beyond the 16-bit range") << "1e9"
                                                 << "1"
                                                 << "跨数不能超过1000！";
        // Not taken silently as 2 spans.
        QTest::newRow("2.5 spans") << "2.5"
                                   << "1"
                                   << "跨数必须是整数！";
        QTest::newRow("1000.5 spans") << "1000.5"
                                      << "1"
                                      << "跨数必须是整数！";
    }
    // The count is set as edit text and EI0 is typed. 下一步 is then clicked without the focus
    // leaving the EI0 box, so the press itself has to check both boxes.
    void startRefusesBadInput()
    {
        QFETCH(QString, spans);
        QFETCH(QString, ei0);
        QFETCH(QString, message);
        ModalDriver driver;
        frmStart *start = OpenStart();
        start->txtN->setEditText(spans);
        Type(start->txtEI0, ei0);
        start->btnConfirm->click();
        Settle();
        // Exactly one message is expected, a warning titled 错误. The window stays open and nothing
        // is stored.
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, message);
        QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(driver.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(OnlyVisible<frmStart>(), start); // stays open, nothing else opens
        QCOMPARE(Beam.EI.Count(), 0);
        QCOMPARE(Beam.EI0, 0.0); // a refused value changes nothing
        QCOMPARE(int(Beam.SpanCount), 0);
        // The focus is on the refused box, where the correction goes; a text
        // that is no number is replaced by the box's value.
        const bool countRefused = message.startsWith(QStringLiteral("跨数"))
            || message.contains(QStringLiteral("如 3 "));
        // The refused box is read from the message. Count messages begin with 跨数, and a count that
        // is no number asks for an example like 3, while EI0 asks for one like 1.5.
        QWidget *refused = countRefused ? static_cast<QWidget *>(start->txtN) : start->txtEI0;
        QCOMPARE(start->focusWidget(), refused);
        const QString shown = countRefused ? start->txtN->currentText() : start->txtEI0->text();
        // The expected text: a non-number is replaced by the box's value, so abc becomes 1. Any
        // other refused text stays as typed, so an empty EI0 stays empty and 0.4 stays 0.4.
        QCOMPARE(shown,
            message.contains(QStringLiteral("不是一个数")) ? QStringLiteral("1")
                : countRefused                             ? spans
                                                           : ei0);
    }

    // Accepted counts: 2.0 is whole, blanks and tabs before a count are skipped, 9 is typed past
    // the list's seven entries, and 1000 is the largest. EI0 may be negative (-2) or have blanks
    // before it.
    void startAcceptsAWholeSpanCount_data()
    {
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("ei0");
        QTest::addColumn<int>("count");
        QTest::newRow("2.0, a whole number") << "2.0"
                                             << "-2" << 2;
        QTest::newRow("blanks and tabs before it") << "\t\t 3"
                                                   << "  5" << 3;
        QTest::newRow("9, beyond the list") << "9"
                                            << "1" << 9;
        QTest::newRow("1000") << "1000"
                              << "3" << 1000;
    }
    void startAcceptsAWholeSpanCount()
    {
        QFETCH(QString, spans);
        QFETCH(QString, ei0);
        QFETCH(int, count);
        frmStart *start = OpenStart();
        start->txtN->setEditText(spans);
        Type(start->txtEI0, ei0);
        start->btnConfirm->click();
        Settle();
        auto *table = OnlyVisible<frmInput>();
        QVERIFY(table);
        QCOMPARE(int(Beam.SpanCount), count);
        QCOMPARE(Beam.EI0, ei0.toDouble());
        // The selector and the table have one row per span, so the last row expects 1000 of each.
        QCOMPARE(table->cmbN->count(), count);
        QCOMPARE(table->ListA->model()->rowCount(), count);
    }

    // Each row picks an entry, replaces the box's text by typing, and presses 下一步 in one of three
    // ways. The mouse moves the focus first; click() does not; the press action goes through
    // accessibility. A text naming an entry, with blanks around it allowed, counts as that entry;
    // any other text is refused and the box shows its picked entry again.
    void endConditionIsWhatTheBoxShows_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("entry"); // picked before typing: 0 是, 1 否
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // none: the text names an entry
        QTest::addColumn<QString>("shown"); // once the box is left; fixed when 是
        QTest::addColumn<QString>("press"); // how 下一步 is pressed
        const QString mouse = "mouse", click = "click()", action = "press action";
        QTest::newRow("是 typed over 是, fresh start") << "cmbFlag0" << 0 << "是"
                                                       << ""
                                                       << "是" << mouse;
        QTest::newRow("否 typed over 是") << "cmbFlagN" << 0 << "否"
                                          << ""
                                          << "否" << mouse;
        QTest::newRow("blanks around 否") << "cmbFlag0" << 0 << " 否 "
                                          << ""
                                          << "否" << mouse;
        QTest::newRow("是 typed over 否") << "cmbFlagN" << 1 << "是"
                                          << ""
                                          << "是" << mouse;
        QTest::newRow("a letter") << "cmbFlag0" << 1 << "x" << kFlagMessage << "否" << mouse;
        QTest::newRow("more than an entry")
            << "cmbFlagN" << 0 << "是的" << kFlagMessage << "是" << mouse;
        QTest::newRow("nothing") << "cmbFlag0" << 0 << "" << kFlagMessage << "是" << mouse;
        // Pressed without the focus leaving the box: the press itself checks
        // both boxes.
        QTest::newRow("否 typed, click()") << "cmbFlagN" << 0 << "否"
                                           << ""
                                           << "否" << click;
        QTest::newRow("是 typed, click()") << "cmbFlag0" << 1 << "是"
                                           << ""
                                           << "是" << click;
        QTest::newRow("a letter, click()")
            << "cmbFlagN" << 1 << "x" << kFlagMessage << "否" << click;
        QTest::newRow("否 typed, press action") << "cmbFlag0" << 0 << "否"
                                                << ""
                                                << "否" << action;
        QTest::newRow("nothing, press action")
            << "cmbFlagN" << 0 << "" << kFlagMessage << "是" << action;
    }
    // `stored` aliases Beam.Flag0 or Beam.FlagN, whichever flag the row's box sets.
    void endConditionIsWhatTheBoxShows()
    {
        QFETCH(QString, box);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, press);
        ModalDriver driver;
        frmStart *start = OpenStart();
        // A QPointer is used because an accepted start window goes away, and the checks that
        // follow must see it as null rather than dangling.
        QPointer<ComboBox> flag = start->findChild<ComboBox *>(box);
        flag->setCurrentIndex(entry);
        const bool fixed = shown == QStringLiteral("是");
        bool &stored = box == QStringLiteral("cmbFlag0") ? Beam.Flag0 : Beam.FlagN;
        stored = !fixed; // a stale flag must not survive

        // Click into the edit, select everything, delete it, then type. The next comparison
        // confirms the box holds exactly the typed text, with nothing left of the picked entry.
        QTest::mouseClick(flag->lineEdit(), Qt::LeftButton);
        flag->lineEdit()->selectAll();
        QTest::keyClick(flag->lineEdit(), Qt::Key_Backspace);
        TypeText(flag->lineEdit(), typed);
        QCOMPARE(flag->currentText(), typed);
        if (press == QStringLiteral("mouse")) {
            QTest::mouseClick(start->btnConfirm, Qt::LeftButton);
        } else if (press == QStringLiteral("click()")) {
            start->btnConfirm->click();
        } else {
            const QPointer<frmStart> window = start; // gone once the click went on
            // The press action goes through the button's accessibility interface, as assistive
            // technology would press it.
            QAccessible::queryAccessibleInterface(start->btnConfirm)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            // An animated click.
            QTRY_VERIFY(!window || !window->isVisible() || !driver.messages.empty());
        }
        Settle();
        // On a refusal the box shows its entry again, the window stays, and neither a flag nor a
        // span count is stored; the focus is back on the box. A second click then goes on with the
        // shown entry and raises no further message.
        if (!message.isEmpty()) {
            QVERIFY(flag);
            QCOMPARE(flag->currentText(), shown);
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QCOMPARE(driver.messages[0].text, message);
            QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
            QCOMPARE(OnlyVisible<frmStart>(), start); // the click did not go on
            QCOMPARE(int(Beam.SpanCount), 0);
            QCOMPARE(stored, !fixed);
            QCOMPARE(start->focusWidget(), flag.data()); // back where to correct
            QTest::mouseClick(start->btnConfirm, Qt::LeftButton); // the shown entry counts
            Settle();
        }
        // Either way the span table opens and the flag matches what the box showed: true for 是.
        QVERIFY(OnlyVisible<frmInput>());
        QCOMPARE(stored, fixed);
        QCOMPARE(driver.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
    }

    // Three spans with fixed ends. The table's place is given in twips, the selector's entries
    // carry a leading blank (" 1"), span 1 is current, every row is blank, and the focus is on 定义.
    void spanTableOpensEmpty()
    {
        frmInput *table = OpenTable(3, true, true);
        QVERIFY(table);
        QCOMPARE(table->geometry(), ToPixels({ 2685, 2700, 6270, 4455 }));
        QCOMPARE(table->cmbN->itemText(0), QStringLiteral(" 1"));
        QCOMPARE(table->cmbN->itemText(2), QStringLiteral(" 3"));
        QCOMPARE(table->cmbN->currentIndex(), 0);
        QCOMPARE(Row(table, 2), QStringList(6, QString()));
        QCOMPARE(int(Beam.CurrentI), 1);
        QCOMPARE(table->LabelL->text(),
            QStringLiteral("跨编号      EI(EI0)     L(m)    荷载类型   集度q     位置a/L"));
        QCOMPARE(QApplication::focusWidget(), table->Command2);
    }

    // Uniform(6, 5, 1, 2) appears as EI 2.00, L 6.00, q 5.00 and a/L 1.00, each with two decimals.
    // Defining span 2 also makes it Beam.CurrentI.
    void defineRewritesTheRowAfterOkAndCancel()
    {
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        DefineSpan(driver, table, 2, Uniform(6, 5, 1, 2));
        QCOMPARE(
            Row(table, 1), (QStringList { "第2跨", "2.00", "6.00", "均布荷载", "5.00", "1.00" }));
        QCOMPARE(int(Beam.CurrentI), 2);

        // Span 1, never defined, is opened and cancelled. Its row is still rewritten: it now shows
        // zeros and " 无荷载 " where it was blank.
        table->cmbN->setFocus();
        QTest::keyClick(table->cmbN, Qt::Key_Up);
        driver.OnNextDialog([](QWidget *w) { qobject_cast<frmSubInput *>(w)->Command2->click(); });
        table->Command2->click();
        QCOMPARE(
            Row(table, 0), (QStringList { "第1跨", "0.00", "0.00", " 无荷载 ", "0.00", "0.00" }));
        QVERIFY(driver.messages.empty());
    }

    // A span of several loads takes a row per load; its name, EI and L stand
    // on the first. Its rows come and go with its loads.
    void aSpanOfSeveralLoadsTakesARowEach()
    {
        // Span 3 is defined first, so its row shows where span 2's rows end. Span 2 is then
        // defined with one uniform load and reopened. 添加 adds a second load of the kind shown
        // (uniform), which 集中荷载 turns into a point load.
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        DefineSpan(driver, table, 3, Uniform(4, 1));
        OnSpan(driver, table, 2, [](frmSubInput *d) {
            FillSpan(d, Uniform(6, 5, 1, 2)); // 确定 with one load
        });
        OnSpan(driver, table, 2, [](frmSubInput *d) {
            QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
            ClickOption(d->optP);
            Type(d->txtQ, "85");
            Type(d->txtPosA, "0.5");
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        // Four rows: two for span 2, one each for spans 1 and 3. The second load's row leaves the
        // span, EI and L cells blank.
        QCOMPARE(table->ListI->model()->rowCount(), 4);
        QCOMPARE(
            Row(table, 1), (QStringList { "第2跨", "2.00", "6.00", "均布荷载", "5.00", "1.00" }));
        QCOMPARE(Row(table, 2), (QStringList { "", "", "", "集中荷载", "85.00", "0.50" }));
        QCOMPARE(
            Row(table, 3), (QStringList { "第3跨", "1.00", "4.00", "均布荷载", "1.00", "1.00" }));
        // The span selector still chooses spans.
        QCOMPARE(table->cmbN->count(), 3);

        // The dialog opens on the first load, the uniform one. 删除 removes it, and the point load
        // becomes span 2's only row.
        OnSpan(driver, table, 2, [](frmSubInput *d) {
            QTest::mouseClick(d->cmdRemove, Qt::LeftButton);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        QCOMPARE(table->ListA->model()->rowCount(), 3);
        QCOMPARE(
            Row(table, 1), (QStringList { "第2跨", "2.00", "6.00", "集中荷载", "85.00", "0.50" }));
        QCOMPARE(
            Row(table, 2), (QStringList { "第3跨", "1.00", "4.00", "均布荷载", "1.00", "1.00" }));
        QVERIFY(driver.messages.empty());
    }

    // Choosing a row chooses its span: 定义 opens it.
    void aRowChosenInTheTableIsTheSpanDefined()
    {
        // The span is stored directly and only its row is rewritten. The table then holds rows for
        // span 1, span 2's two loads, and span 3.
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        StoreSpan(2, Uniform(6, 5).With(PointLoad(8, 0.5)));
        table->RewriteRow(2);
        table->ListEI->setFocus();
        QTest::keyClick(table->ListEI, Qt::Key_Down); // span 2, its first load
        QTest::keyClick(table->ListEI, Qt::Key_Down); // its second
        // Span 2's second row still selects span 2 in the selector; the next row selects span 3.
        QCOMPARE(table->cmbN->currentText(), QStringLiteral(" 2"));
        QTest::keyClick(table->ListEI, Qt::Key_Down);
        QCOMPARE(table->cmbN->currentText(), QStringLiteral(" 3"));
        int opened = 0;
        // Beam.CurrentI at the moment the dialog opens is the span that 定义 was pressed for.
        driver.OnNextDialog([&](QWidget *w) {
            opened = Beam.CurrentI;
            qobject_cast<frmSubInput *>(w)->Command2->click();
        });
        table->Command2->click();
        QCOMPARE(opened, 3);
        // A span chosen in the selector is the table's row.
        table->cmbN->setFocus();
        // Up from span 3 picks span 2, and its first row (row 1) is the one selected.
        QTest::keyClick(table->cmbN, Qt::Key_Up);
        QVERIFY(table->ListQ->selectionModel()->isRowSelected(1, {}));
    }

    // Ctrl+V anywhere in the span table takes a beam from a spreadsheet: the
    // spans it names, with all their loads; a bad row refuses the whole paste.
    void pasteTakesTheSpansItNames_data()
    {
        // The columns are: where the focus is when Ctrl+V is pressed, the text to paste, the one
        // message expected (empty for none), every span afterwards, and the table's second row
        // afterwards. Before each paste, span 1 holds a uniform load, span 2 a point load, and
        // span 3 is undefined.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::vector<SpanDef>>("after");
        QTest::addColumn<QStringList>("row2"); // the table's second row after
        const std::vector<SpanDef> before { Uniform(4, 1), Point(5, 2, 0.5), Undefined() };
        const QStringList unchanged { "第2跨", "1.00", "5.00", "集中荷载", "2.00", "0.50" };
        const QString header = "跨编号\tEI(EI0)\tL(m)\t荷载类型\t集度q\t位置a/L\r\n";
        // The header line is passed over. A line with empty span, EI and L cells adds a load to
        // the span before it, and span 3, named by a bare 3 with 无, becomes unloaded. Span 2 is
        // not named and keeps its point load; the table's second row now shows span 1's second
        // load.
        QTest::newRow("two spans, one of several loads, focus on 定义")
            << "Command2"
            << header
                + "第1跨\t1\t7.2\t均布荷载\t12\t1\r\n\t\t\t集中荷载\t85\t.25\r\n3\t2\t6\t无\r\n"
            << ""
            << std::vector { Uniform(7.2, 12).With(PointLoad(85, 0.25)), before[1], Unloaded(6, 2) }
            << QStringList { "", "", "", "集中荷载", "85.00", "0.25" };
        // A short load name, 集中, and a bare \n line end are both accepted.
        QTest::newRow("focus in the span selector")
            << "cmbN"
            << "2\t1\t3\t集中\t4\t.5\n"
            << "" << std::vector { before[0], Point(3, 4, 0.5), before[2] }
            << QStringList { "第2跨", "1.00", "3.00", "集中荷载", "4.00", "0.50" };
        // The negative q on the second line refuses the whole paste, span 1 included. The message
        // names the pasted line and its column.
        QTest::newRow("a bad row refuses it whole")
            << "ListQ"
            << "1\t1\t6\t均布\t10\t1\n2\t1\t6\t均布\t-10\t1\n"
            << "粘贴的第2行，集度q：荷载必须大于零!" << before << unchanged;
        // Span 4 of a three-span beam is refused, and the message names it.
        QTest::newRow("a span the beam does not have")
            << "cmdPreview"
            << "4\t1\t6\t无\n"
            << "粘贴的第1行，跨编号：本梁只有第1跨到第3跨，没有“4”" << before << unchanged;
    }
    void pasteTakesTheSpansItNames()
    {
        QFETCH(QString, focus);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(std::vector<SpanDef>, after);
        QFETCH(QStringList, row2);
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        const std::vector<SpanDef> before { Uniform(4, 1), Point(5, 2, 0.5), Undefined() };
        // Each span is stored and its row rewritten, as a defined beam would show.
        for (int k = 1; k <= 3; ++k) {
            StoreSpan(k, before[std::size_t(k - 1)]);
            table->RewriteRow(k);
        }
        QGuiApplication::clipboard()->setText(text);
        // ControlAt finds the control by its window and object name, for example frmInput/ListQ.
        QWidget *control = ControlAt(table, "frmInput/" + focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        Settle();
        QStringList seen;
        for (const SeenMessage &m : driver.messages)
            seen << m.text;
        // Unchanged spans are checked as well as changed ones: a refused paste must leave every
        // span as it was.
        QCOMPARE(seen, message.isEmpty() ? QStringList {} : QStringList { message });
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(Stored(k), after[std::size_t(k - 1)]);
        QCOMPARE(Row(table, 1), row2);
    }

    // Ctrl+C copies the whole beam in the form a paste takes: pasted back, it
    // is the same beam to the last bit.
    void copiedBeamPastesBackBitForBit()
    {
        // The values are chosen for their long binary expansions (0.1 + 0.2, 1/3, 1/7 and 1e-6).
        // The point load carries the 活载 case.
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        const std::vector<SpanDef> beam {
            Uniform(7.2, 0.1 + 0.2).With(Load { kPointLoad, 85, 1 / 3.0, kLiveCase }),
            Unloaded(1 / 7.0, 3), Point(4, 1e-6, 1)
        };
        for (int k = 1; k <= 3; ++k) {
            StoreSpan(k, beam[std::size_t(k - 1)]);
            table->RewriteRow(k);
        }
        table->ListL->setFocus();
        QTest::keyClick(table->ListL, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        // The copy adds a seventh column, 工况. It writes each double with every digit it needs and
        // without the leading zero, .30000000000000004 and .3333333333333333, and names the span
        // on a second load's line too.
        QVERIFY(copied.startsWith("跨编号\tEI(EI0)\tL(m)\t荷载类型\t集度q\t位置a/L\t工况\n"
                                  "第1跨\t1\t7.2\t均布荷载\t.30000000000000004\t1\t设计值\n"
                                  "第1跨\t\t\t集中荷载\t85\t.3333333333333333\t活载\n"));
        // Every span is overwritten before the paste, so equality afterwards proves that the paste
        // restored them.
        for (int k = 1; k <= 3; ++k) {
            StoreSpan(k, Unloaded(1));
            table->RewriteRow(k);
        }
        table->Command2->setFocus();
        QTest::keyClick(table->Command2, Qt::Key_V, Qt::ControlModifier);
        // Compared bit for bit through the exact SpanDef equality.
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(Stored(k), beam[std::size_t(k - 1)]);
        QVERIFY(driver.messages.empty());
    }

    // Typed into the selector's edit, then 定义 pressed. 3 opens span 3. 9 is past the last span and
    // 1.5 is not a whole span, though both are numbers. abc and 2,5 are not numbers; 2,5 reads
    // only in part.
    void defineWithATypedSpanNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("span"); // 0: refused
        QTest::newRow("a span number") << "3" << 3;
        QTest::newRow("beyond the spans") << "9" << 0;
        QTest::newRow("not a whole number") << "1.5" << 0;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("a number read only in part") << "2,5" << 0;
    }
    void defineWithATypedSpanNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, span);
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        table->cmbN->lineEdit()->clear();
        QTest::keyClicks(table->cmbN->lineEdit(), typed);
        int opened = 0;
        driver.OnNextDialog([&](QWidget *w) {
            // The span opened is read from the dialog's span label. It stays 0 when no dialog
            // opens.
            opened = qobject_cast<frmSubInput *>(w)->lblCurrentI->text().toInt();
            qobject_cast<frmSubInput *>(w)->Command2->click();
        });
        table->Command2->click();
        Settle();
        QCOMPARE(opened, span);
        if (span == 0) {
            QCOMPARE(driver.messages.size(), std::size_t(1));
            // Whether the text reads as a number decides the message. A number outside the spans
            // names the range 1 to 3; any other text asks for a number like 2.
            const bool number = ReadBox(typed).has_value();
            QCOMPARE(driver.messages[0].text,
                number ? QStringLiteral("请选择第1跨到第3跨!")
                       : QStringLiteral("“%1”不是一个数，请输入如 2 的数").arg(typed));
            QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
            // Back to the selector, its text selected to be typed over; a
            // text that is no number gives way to the selected span's.
            QCOMPARE(table->focusWidget(), table->cmbN);
            QCOMPARE(table->cmbN->lineEdit()->selectedText(), table->cmbN->currentText());
            // A refused number stays as typed; a non-number is replaced by the selected span's
            // text, " 1".
            QCOMPARE(table->cmbN->currentText(), number ? typed : QStringLiteral(" 1"));
        } else {
            QCOMPARE(Cell(table->ListI, span - 1), QStringLiteral("第%1跨").arg(span));
        }
    }

    void computeAndPreviewRefuseAnUndefinedSpan_data()
    {
        // Which of the three spans are defined; the message names the first undefined one.
        QTest::addColumn<QList<int>>("defined"); // of three spans
        QTest::addColumn<QString>("message"); // names the first undefined
        QTest::newRow("middle") << QList<int> { 1, 3 } << "第 2跨未定义!";
        QTest::newRow("last") << QList<int> { 1, 2 } << "第 3跨未定义!";
        QTest::newRow("none") << QList<int> {} << "第 1跨未定义!";
    }
    void computeAndPreviewRefuseAnUndefinedSpan()
    {
        QFETCH(QList<int>, defined);
        QFETCH(QString, message);
        ModalDriver driver;
        frmInput *table = OpenTable(3, true, false);
        for (int span : defined)
            DefineSpan(driver, table, span, Uniform(4, 10));
        // Both 预览 and 计算 are pressed, and each raises the same warning, so two messages are
        // expected.
        table->cmdPreview->click();
        table->Command1->click();
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(2));
        for (const SeenMessage &m : driver.messages) {
            QCOMPARE(m.text, message);
            QCOMPARE(m.icon, QMessageBox::Warning);
        }
        QCOMPARE(OnlyVisible<frmInput>(), table);
        QVERIFY(!frmCompute::Current());
        // The selector shows the undefined span, with the focus: 定义 is a key
        // away.
        const QString span = message.mid(1, message.indexOf(QStringLiteral("跨")) - 1);
        QCOMPARE(table->cmbN->currentText(), span);
        QCOMPARE(table->focusWidget(), table->cmbN);
    }

    void previewOpensModallyOnceEverySpanIsDefined()
    {
        // With a single defined span, 预览 opens a modal dialog titled 预览. It is closed with its own
        // button, and the table stays the visible window.
        ModalDriver driver;
        frmInput *table = OpenTable(1, true, false);
        DefineSpan(driver, table, 1, Uniform(4, 10));
        QString caption;
        driver.OnNextDialog([&](QWidget *w) {
            caption = w->windowTitle();
            qobject_cast<frmPreview *>(w)->Command1->click();
        });
        table->cmdPreview->click();
        QCOMPARE(caption, QStringLiteral("预览"));
        QCOMPARE(OnlyVisible<frmInput>(), table);
    }

    // Back to the start window, by "<上一步" or by "重新计算" after a
    // computation, and on again: the start window shows the beam, and every
    // span that still exists is kept, as the table shows.
    void theBeamSurvivesGoingBack_data()
    {
        // Each row gives the way back to the start window, the span count first entered (at most
        // its first three spans are defined), and the count typed on the way back. EI0 2.5 with
        // ends 是 and 否 must come back too.
        QTest::addColumn<bool>("afterComputing"); // else <上一步
        QTest::addColumn<int>("count"); // the beam's; its first three spans defined
        QTest::addColumn<int>("newCount");
        QTest::newRow("重新计算, same count") << true << 3 << 3;
        QTest::newRow("<上一步, same count") << false << 3 << 3;
        QTest::newRow("<上一步, more spans") << false << 3 << 5;
        QTest::newRow("<上一步, fewer spans") << false << 3 << 2;
        QTest::newRow("重新计算, more spans than the list offers") << true << 3 << 9;
        // One span is a beam too: its EI0 and ends are kept.
        QTest::newRow("重新计算 from one span") << true << 1 << 1;
        QTest::newRow("<上一步 from more spans than the list offers") << false << 9 << 9;
    }
    void theBeamSurvivesGoingBack()
    {
        QFETCH(bool, afterComputing);
        QFETCH(int, count);
        QFETCH(int, newCount);
        const std::vector spans { Uniform(4, 10), Point(6, 30, 0.4, 2), Unloaded(5, 1.5) };
        // With a count of 1 only span 1 is defined; with 9, spans 4 to 9 stay undefined.
        const int defined = std::min(count, 3);
        ModalDriver driver;
        frmInput *table = OpenTable(count, true, false, 2.5);
        QVERIFY(table);
        for (int k = 1; k <= defined; ++k)
            DefineSpan(driver, table, k, spans[std::size_t(k - 1)]);
        if (afterComputing) {
            // The results list one line per node, which is the span count plus one.
            QCOMPARE(ComputeAndList(table).size(), count + 1);
            frmCompute::Current()->btnNew->click();
        } else {
            table->Command3->click();
        }
        Settle();
        frmStart *start = OnlyVisible<frmStart>();
        QVERIFY(start);
        // The start window shows the beam's count, ends and EI0, and the program has not ended.
        QCOMPARE(start->txtN->currentText(), QString::number(count));
        QCOMPARE(start->cmbFlag0->currentText(), QStringLiteral("是"));
        QCOMPARE(start->cmbFlagN->currentText(), QStringLiteral("否"));
        QCOMPARE(start->txtEI0->text(), QStringLiteral("2.5"));
        QCOMPARE(ProgramEnds(), 0);

        start->txtN->setEditText(QString::number(newCount));
        start->btnConfirm->click();
        Settle();
        table = OnlyVisible<frmInput>();
        QVERIFY(table);
        QCOMPARE(Beam.EI0, 2.5);
        QVERIFY(Beam.Flag0 && !Beam.FlagN);
        // Spans up to the old defined count keep their values and table rows. Any new span is
        // undefined and its row blank; a smaller count drops the last spans.
        for (int k = 1; k <= newCount; ++k) {
            const bool kept = k <= defined;
            const SpanDef expected = kept ? spans[std::size_t(k - 1)] : Undefined();
            QCOMPARE(Stored(k), expected);
            QCOMPARE(Cell(table->ListI, k - 1), kept ? QStringLiteral("第%1跨").arg(k) : QString());
        }
        // Point(6, 30, 0.4, 2) put 30 into span 2's q cell, so row 1 shows 30.00.
        if (defined >= 2)
            QCOMPARE(Cell(table->ListQ, 1), QStringLiteral("30.00"));
        // Computed afresh from the kept spans.
        if (newCount <= defined)
            QCOMPARE(ComputeAndList(table).size(), newCount + 1);
        QVERIFY(driver.messages.empty());
    }

    // The beam kept, one span changed: the results are the changed beam's.
    void oneSpanChangedAndComputedAgain()
    {
        // Two pinned-end spans of 2 m and 4 m under q 12 with equal EI. The middle moment, 18,
        // agrees with the three-moment equation: (12·2³ + 12·4³) / (8·6) = 864 / 48. With q 24 on
        // the second span, (96 + 1536) / 48 = 34, so the list is the changed beam's, not the old
        // one's.
        ModalDriver driver;
        frmInput *table = OpenTable(2, false, false);
        DefineSpan(driver, table, 1, Uniform(2, 12));
        DefineSpan(driver, table, 2, Uniform(4, 12));
        QCOMPARE(ComputeAndList(table), (QStringList { "结点 1: 0", "结点 2: 18", "结点 3: 0" }));
        frmCompute::Current()->btnNew->click();
        Settle();
        // 下一步 is pressed straight away: the start window still holds the beam's count, ends and
        // EI0.
        OnlyVisible<frmStart>()->btnConfirm->click();
        Settle();
        table = OnlyVisible<frmInput>();
        QVERIFY(table);
        DefineSpan(driver, table, 2, Uniform(4, 24));
        QCOMPARE(ComputeAndList(table), (QStringList { "结点 1: 0", "结点 2: 34", "结点 3: 0" }));
        QVERIFY(driver.messages.empty());
    }

    // Whatever a box holds, 取消 closes the dialog and stores nothing, and 无
    // is never refused for a load box it discards; a value the dialog put
    // back itself is not refused again on leaving, though 确定 refuses it.
    void theSpanDialogCanAlwaysBeLeft_data()
    {
        // Each row chooses 均布荷载, types a bad text into one box, and then either presses 取消, clicks
        // 无, or leaves the box twice before 确定.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("then"); // 取消, 无, or leaving twice, then 确定
        QTest::newRow("取消 after abc in q") << "txtQ"
                                             << "abc"
                                             << "取消";
        QTest::newRow("取消 after a zero in a/L") << "txtPosA"
                                                  << "0"
                                                  << "取消";
        QTest::newRow("取消 after 1,5 in EI") << "txtEI"
                                              << "1,5"
                                              << "取消";
        QTest::newRow("无 after abc in q") << "txtQ"
                                           << "abc"
                                           << "无";
        QTest::newRow("无 after 2 in a/L") << "txtPosA"
                                           << "2"
                                           << "无";
        QTest::newRow("q put back as 1, left again") << "txtQ"
                                                     << "abc"
                                                     << "leave twice";
    }
    void theSpanDialogCanAlwaysBeLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, then);
        // Span 1 has never been defined, so its boxes open showing 1 and nothing is stored yet.
        SetBeam(false, false, { Undefined() }); // never defined
        ModalDriver driver;
        auto d = OpenDialog(1);
        ClickOption(d->optQ);
        auto *edit = d->findChild<QLineEdit *>(box);
        Type(edit, typed);
        // 取消 is let go from any box: no message appears, the dialog is rejected, and the span is
        // unchanged.
        if (then == QStringLiteral("取消")) {
            QTest::mouseClick(d->Command2, Qt::LeftButton);
            Settle();
            QVERIFY(!d->isVisible());
            QCOMPARE(d->result(), int(QDialog::Rejected));
            QCOMPARE(Stored(1), (Undefined()));
            QVERIFY(driver.messages.empty());
        } else if (then == QStringLiteral("无")) {
            ClickOption(d->optNone);
            Settle();
            QVERIFY(driver.messages.empty());
            QVERIFY(d->optNone->isChecked());
            QVERIFY(!edit->isVisible());
            QTest::mouseClick(d->Command1, Qt::LeftButton);
            Settle();
            QVERIFY(!d->isVisible());
            QCOMPARE(Stored(1), (Unloaded(1)));
        } else {
            d->txtEI->setFocus(); // refused, the 1 it showed put back
            Settle();
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QCOMPARE(edit->text(), QStringLiteral("1"));
            QCOMPARE(d->focusWidget(), edit);
            d->activateWindow(); // after the message box
            QVERIFY(QTest::qWaitForWindowActive(d.get()));
            QCOMPARE(QApplication::focusWidget(), edit);
            d->txtEI->setFocus(); // left again: no second message
            Settle();
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QCOMPARE(d->focusWidget(), d->txtEI);
            QTest::mouseClick(d->Command1, Qt::LeftButton); // what it shows is taken
            Settle();
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QVERIFY(!d->isVisible());
            QCOMPARE(Stored(1), Uniform(1, 1));
        }
    }

    // A box is checked whichever way the focus leaves it: to 无 (only the
    // load boxes go free there), again after a refusal, and by Tab.
    void leavingChecksWhereverTheFocusGoes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("typed"); // each typed, then the box left
        QTest::addColumn<QString>("leaveTo");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("EI toward 无") << "frmSubInput/txtEI" << QStringList { "0" } << "optNone"
                                      << QStringList { "EI必须大于零!" };
        QTest::newRow("L refused twice, two texts")
            << "frmSubInput/txtL" << QStringList { "abc", "-1" } << "txtEI"
            << QStringList { "“abc”不是一个数，请输入如 7.5 的数", "L必须大于零!" };
        QTest::newRow("the span selector, by Tab")
            << "frmInput/cmbN" << QStringList { "x" } << "Tab"
            << QStringList { "“x”不是一个数，请输入如 2 的数" };
    }
    void leavingChecksWhereverTheFocusGoes()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, typed);
        QFETCH(QString, leaveTo);
        QFETCH(QStringList, messages);
        ModalDriver driver;
        std::unique_ptr<frmSubInput> dialog;
        QWidget *window = nullptr;
        if (box.startsWith("frmInput")) {
            window = OpenTable(2, false, false);
        } else {
            // A stored span, so the dialog's boxes open with valid values.
            SetBeam(false, false, { Uniform(4, 10) });
            dialog = OpenDialog(1);
            window = dialog.get();
        }
        QWidget *control = ControlAt(window, box);
        for (const QString &text : typed) {
            // A combo box gets its text set directly after taking the focus; a line edit is typed
            // into.
            if (auto *combo = qobject_cast<QComboBox *>(control)) {
                combo->setFocus();
                combo->setEditText(text);
            } else {
                Type(static_cast<QLineEdit *>(control), text);
            }
            // The box is left by Tab, by clicking an option at its left edge, or by setting the
            // focus on the named control.
            if (leaveTo == "Tab")
                QTest::keyClick(control, Qt::Key_Tab);
            else if (auto *option = qobject_cast<QRadioButton *>(ControlAt(window, "w/" + leaveTo)))
                ClickOption(option);
            else
                ControlAt(window, "w/" + leaveTo)->setFocus();
            Settle();
            window->activateWindow(); // after the message box
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        QStringList seen;
        for (const SeenMessage &m : driver.messages)
            seen << m.text;
        // The messages in order, one per refused leaving.
        QCOMPARE(seen, messages);
    }

    void spanDialogOpensFromTheStoredSpan()
    {
        // Span 1's EI and L are set to 0 after SetBeam, as a never-defined span holds them. Span 2
        // is a stored point load with EI 2.
        SetBeam(false, false, { Unloaded(1), Point(6, 20, 0.25, 2) });
        Beam.EI(1) = 0; // never defined
        Beam.L(1) = 0;
        auto fresh = OpenDialog(1);
        QCOMPARE(fresh->windowTitle(), QStringLiteral("输入参数"));
        // The designed place and width, taller by the row of loads.
        QCOMPARE(fresh->geometry(), ToPixels({ 3885, 2880, 4335, 4215 }));
        // The span number carries a leading blank.
        QCOMPARE(fresh->lblCurrentI->text(), QStringLiteral(" 1"));
        // An EI or L of 0 shows as 1.
        QCOMPARE(fresh->txtEI->text(), QStringLiteral("1"));
        QCOMPARE(fresh->txtL->text(), QStringLiteral("1"));
        // With no load stored, 无 is chosen, the load boxes are hidden, and the focus is on 均布荷载,
        // the first option in the focus order.
        QVERIFY(fresh->optNone->isChecked());
        QVERIFY(!fresh->txtQ->isVisible());
        QVERIFY(!fresh->lblPosA->isVisible());
        QCOMPARE(QApplication::focusWidget(), fresh->optQ);
        // Frame1's caption is set red and drawn red, while the options inside it are not red.
        QCOMPARE(fresh->Frame1->CaptionColour(), QColor(255, 0, 0));
        QVERIFY(CaptionIsDrawnIn(fresh->Frame1, QColor(255, 0, 0)));
        QVERIFY(fresh->optP->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        // The first dialog is deleted before the second opens.
        fresh.reset();

        auto stored = OpenDialog(2);
        QVERIFY(stored->optP->isChecked());
        QCOMPARE(stored->lblQ->text(), QStringLiteral("P ="));
        // q, a and EI appear in the general format with a leading blank: 20 as " 20" and 0.25 as "
        // .25".
        QCOMPARE(stored->txtQ->text(), QStringLiteral(" 20"));
        QCOMPARE(stored->lbl_PerQ->text(), QStringLiteral("kN"));
        QCOMPARE(stored->txtPosA->text(), QStringLiteral(" .25"));
        QCOMPARE(stored->txtEI->text(), QStringLiteral(" 2"));
        QVERIFY(stored->txtQ->isVisible());
        QCOMPARE(int(Beam.LoadType(2)), int(kPointLoad)); // opening stores nothing
    }

    // Columns: how the dialog opens, the box, the text typed, the message expected on leaving
    // (empty if accepted), and the box's text afterwards. EI and L are put back without a blank
    // ("2", "6"); q and a with one (" 20", " .25"), matching the formats CheckBox uses. A span
    // never stored gets 1, or the default a/L: 0.5 for a point load, 1 for a uniform one.
    void leavingABoxChecksIt_data()
    {
        QTest::addColumn<int>("opening"); // kStoredPoint, or a span never defined and a load chosen
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("putBack");
        QTest::newRow("EI zero") << int(kStoredPoint) << "txtEI"
                                 << "0"
                                 << "EI必须大于零!"
                                 << "2";
        QTest::newRow("EI empty, never defined") << int(kNewUniform) << "txtEI"
                                                 << ""
                                                 << "EI必须大于零!"
                                                 << "1";
        QTest::newRow("L too large for a double") << int(kStoredPoint) << "txtL"
                                                  << "1e400"
                                                  << "L必须在0.001到10000之间!"
                                                  << "6";
        QTest::newRow("L of 1e200 m") << int(kStoredPoint) << "txtL"
                                      << "1e200"
                                      << "L必须在0.001到10000之间!"
                                      << "6";
        // 1e-320 is a subnormal double: positive, yet far below 0.001.
        QTest::newRow("L below a millimetre, subnormal") << int(kNewUniform) << "txtL"
                                                         << "1e-320"
                                                         << "L必须在0.001到10000之间!"
                                                         << "1";
        // The largest finite double, refused by EI's upper bound.
        QTest::newRow("EI the largest double") << int(kStoredPoint) << "txtEI"
                                               << "1.7976931348623157e308"
                                               << "EI必须在1E-06到1000000之间!"
                                               << "2";
        QTest::newRow("EI beyond its bound") << int(kStoredPoint) << "txtEI"
                                             << "1e10"
                                             << "EI必须在1E-06到1000000之间!"
                                             << "2";
        QTest::newRow("load beyond its bound") << int(kStoredPoint) << "txtQ"
                                               << "1e300"
                                               << "荷载必须在1E-06到1000000之间!"
                                               << " 20";
        QTest::newRow("load below its bound") << int(kStoredPoint) << "txtQ"
                                              << "1e-305"
                                              << "荷载必须在1E-06到1000000之间!"
                                              << " 20";
        // The sign is refused before the size: a huge negative load gets the greater-than-zero
        // message.
        QTest::newRow("negative largest load") << int(kStoredPoint) << "txtQ"
                                               << "-1.7976931348623157e308"
                                               << "荷载必须大于零!"
                                               << " 20";
        // An a/L of 1e-7 is positive but under 1E-06.
        QTest::newRow("a next to the support") << int(kStoredPoint) << "txtPosA"
                                               << "1e-7"
                                               << "a不能小于1E-06!"
                                               << " .25";
        QTest::newRow("a zero, point never stored") << int(kNewPoint) << "txtPosA"
                                                    << "0"
                                                    << "a必须在0-1之间!"
                                                    << "0.5";
        QTest::newRow("negative load") << int(kStoredPoint) << "txtQ"
                                       << "-3"
                                       << "荷载必须大于零!"
                                       << " 20";
        // The 1 the box showed comes back, which 确定 takes.
        QTest::newRow("load zero, never stored") << int(kNewUniform) << "txtQ"
                                                 << "0"
                                                 << "荷载必须大于零!"
                                                 << "1";
        QTest::newRow("a zero, uniform never stored") << int(kNewUniform) << "txtPosA"
                                                      << "0"
                                                      << "a必须在0-1之间!"
                                                      << "1";
        QTest::newRow("a above one") << int(kStoredPoint) << "txtPosA"
                                     << "1.5"
                                     << "a必须在0-1之间!"
                                     << " .25";
        // Accepted values keep their typed text, blanks included.
        QTest::newRow("an accepted value") << int(kStoredPoint) << "txtEI"
                                           << "3.5"
                                           << ""
                                           << "3.5";
        QTest::newRow("blanks around a value") << int(kStoredPoint) << "txtL"
                                               << " 7.5 "
                                               << ""
                                               << " 7.5 ";
        // Text read only in part is no number: refused, the stored value back.
        QTest::newRow("EI with a decimal comma") << int(kStoredPoint) << "txtEI"
                                                 << "1,5"
                                                 << "“1,5”不是一个数，请输入如 1.5 的数"
                                                 << "2";
        QTest::newRow("L with a decimal comma") << int(kStoredPoint) << "txtL"
                                                << "7,5"
                                                << "“7,5”不是一个数，请输入如 7.5 的数"
                                                << "6";
        QTest::newRow("L with its unit") << int(kNewUniform) << "txtL"
                                         << "2m"
                                         << "“2m”不是一个数，请输入如 7.5 的数"
                                         << "1";
        QTest::newRow("P with a thousands separator") << int(kStoredPoint) << "txtQ"
                                                      << "1,200"
                                                      << "“1,200”不是一个数，请输入如 1200 的数"
                                                      << " 20";
        QTest::newRow("q of two numbers, never stored") << int(kNewUniform) << "txtQ"
                                                        << "1 2"
                                                        << "“1 2”不是一个数，请输入如 1200 的数"
                                                        << "1";
        // "1e" has no exponent digits and "--1" has two signs, so neither reads as a number.
        QTest::newRow("a with an exponent but no digits") << int(kStoredPoint) << "txtPosA"
                                                          << "1e"
                                                          << "“1e”不是一个数，请输入如 0.5 的数"
                                                          << " .25";
        QTest::newRow("EI with two signs") << int(kStoredPoint) << "txtEI"
                                           << "--1"
                                           << "“--1”不是一个数，请输入如 1.5 的数"
                                           << "2";
    }
    void leavingABoxChecksIt()
    {
        QFETCH(int, opening);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, putBack);
        // kStoredPoint opens on Point(6, 20, 0.25, 2). The other openings use an undefined span,
        // with 集中荷载 or 均布荷载 chosen so that the load boxes show.
        const bool storedSpan = opening == kStoredPoint;
        SetBeam(false, false, { storedSpan ? Point(6, 20, 0.25, 2) : Undefined() });
        ModalDriver driver;
        auto d = OpenDialog(1);
        if (!storedSpan)
            ClickOption(opening == kNewPoint ? d->optP : d->optQ);
        auto *edit = d->findChild<QLineEdit *>(box);
        Type(edit, typed);
        d->Command1->setFocus(); // leave the box
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QCOMPARE(driver.messages[0].text, message);
            QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
            QCOMPARE(driver.messages[0].icon, QMessageBox::Warning);
        }
        QCOMPARE(edit->text(), putBack);
        QCOMPARE(Beam.EI(1), storedSpan ? 2.0 : 0.0); // an accepted value waits for OK
        // A refused box has the focus again, its value ready to be typed over.
        QCOMPARE(d->focusWidget(), message.isEmpty() ? static_cast<QWidget *>(d->Command1) : edit);
        // The put-back text is selected, so typing replaces it.
        if (!message.isEmpty())
            QCOMPARE(edit->selectedText(), putBack);
        // 确定 stores what the box shows, or refuses it again.
        const SpanDef before = Stored(1);
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        Settle();
        // A dialog still open means 确定 refused; nothing was stored, and reject() closes it.
        // Otherwise L holds the value the box showed, for example the 6 put back for 7,5.
        if (d->isVisible()) {
            QCOMPARE(Stored(1), before);
            d->reject();
        } else if (box == QStringLiteral("txtL")) {
            QCOMPARE(Beam.L(1), ReadNumber(putBack.toStdString()));
        }
    }

    // The mouse press on 确定 first leaves txtL, which refuses -1 and puts back 1. That press stores
    // nothing, not even EI, which stays 0. The second press finds 1 in both boxes, stores them,
    // and raises no further message.
    void okAfterARefusedBoxStaysOpenAndStoresNothing()
    {
        SetBeam(false, false, { Undefined() });
        ModalDriver driver;
        auto d = OpenDialog(1);
        Type(d->txtL, "-1");
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, QStringLiteral("L必须大于零!"));
        QVERIFY(d->isVisible());
        QCOMPARE(d->txtL->text(), QStringLiteral("1"));
        QCOMPARE(Beam.EI(1), 0.0);

        QTest::mouseClick(d->Command1, Qt::LeftButton); // now it goes on
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(Beam.L(1), 1.0);
        QCOMPARE(Beam.EI(1), 1.0);
        QCOMPARE(driver.messages.size(), std::size_t(1));
    }

    // OK checks the boxes it stores, whether or not the focus was ever in
    // them (assistive technology sets a box's text and presses buttons
    // without moving the focus): a load's boxes only when a load is chosen.
    void okChecksWhatItStores_data()
    {
        // The text is set with setText, without the focus, so only 确定's own checks can catch it. A
        // point span is stored beforehand, so a refusal must leave it there.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("option"); // chosen after, "" none
        QTest::addColumn<QString>("message"); // none: OK stores
        QTest::addColumn<SpanDef>("stored");
        const SpanDef point = Point(6, 20, 0.25, 2);
        QTest::newRow("refused P") << "txtQ"
                                   << "-5"
                                   << ""
                                   << "荷载必须大于零!" << point;
        QTest::newRow("refused a/L") << "txtPosA"
                                     << "2"
                                     << ""
                                     << "a必须在0-1之间!" << point;
        QTest::newRow("refused L") << "txtL"
                                   << "0"
                                   << ""
                                   << "L必须大于零!" << point;
        // After 无 the load boxes are not read: the span is stored unloaded with EI 2 and L 6,
        // though txtQ still holds -5.
        QTest::newRow("refused P, then 无: the hidden load is not read") << "txtQ"
                                                                         << "-5"
                                                                         << "optNone"
                                                                         << "" << Unloaded(6, 2);
    }
    void okChecksWhatItStores()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, option);
        QFETCH(QString, message);
        QFETCH(SpanDef, stored);
        SetBeam(false, false, { Point(6, 20, 0.25, 2) });
        ModalDriver driver;
        auto d = OpenDialog(1);
        // No focus change here, so the box's leave check never runs.
        d->findChild<QLineEdit *>(box)->setText(text);
        if (!option.isEmpty())
            d->findChild<QRadioButton *>(option)->click();
        d->Command1->click();
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty())
            QCOMPARE(driver.messages[0].text, message);
        QCOMPARE(d->isVisible(), !message.isEmpty());
        QCOMPARE(Stored(1), stored);
    }

    // Each row stores a span, picks an option, and closes by 取消 or by the close box.
    void cancelLeavesTheSpanAsItWas_data()
    {
        QTest::addColumn<SpanDef>("stored");
        QTest::addColumn<QString>("option"); // clicked before cancelling
        QTest::addColumn<bool>("closeBox"); // else 取消
        QTest::newRow("point load, 均布荷载, 取消") << Point(1, 64, 0.25) << "optQ" << false;
        QTest::newRow("point load, 均布荷载, close box") << Point(1, 64, 0.25) << "optQ" << true;
        QTest::newRow("never defined, 均布荷载, 取消") << Undefined() << "optQ" << false;
        QTest::newRow("uniform load, 集中荷载, 取消") << Uniform(2, 12, 0.5, 3) << "optP" << false;
        QTest::newRow("uniform load, 无, close box") << Uniform(2, 12, 0.5, 3) << "optNone" << true;
    }
    void cancelLeavesTheSpanAsItWas()
    {
        QFETCH(SpanDef, stored);
        QFETCH(QString, option);
        QFETCH(bool, closeBox);
        SetBeam(true, true, { stored });
        ModalDriver driver;
        auto d = OpenDialog(1);
        Type(d->txtEI, "5"); // accepted on leaving, but not stored
        // Clicking the option leaves txtEI, whose 5 is accepted but only held by the dialog.
        ClickOption(d->findChild<QRadioButton *>(option));
        // close() and 取消 both end as Rejected, and the span is unchanged either way.
        if (closeBox)
            d->close();
        else
            QTest::mouseClick(d->Command2, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(!d->isVisible());
        QCOMPARE(Stored(1), stored);
        QVERIFY(driver.messages.empty());
    }

    // A span's loads in the span dialog, step by step: the options, a value
    // typed into a load box, the row's buttons, then how the dialog closes.
    void severalLoadsInTheSpanDialog_data()
    {
        // Each step is an option (uniform, point, none), a row button (add, remove, next,
        // previous), a case (design, dead, live), a typed value (q=, a=, case=), or a way to close
        // (ok, cancel, close). Before closing, the row's label is compared.
        QTest::addColumn<SpanDef>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<SpanLoads>("after"); // the span's loads once closed
        QTest::addColumn<QString>("row"); // what the row showed before closing
        QTest::addColumn<QStringList>("messages");
        const SpanDef two = Uniform(6, 10).With(PointLoad(50, 0.5));
        SpanDef twenty = Uniform(6, 10);
        // kMaxLoadsPerSpan - 1 point loads are added to the uniform one, which makes a span of
        // exactly kMaxLoadsPerSpan loads.
        for (int i = 1; i < kMaxLoadsPerSpan; ++i)
            twenty = twenty.With(PointLoad(i, 0.5));
        QTest::newRow("a point load added, then 确定")
            << Uniform(6, 10) << QStringList { "add", "point", "q=85", "a=.5", "ok" }
            << SpanLoads { UniformLoad(10), PointLoad(85, 0.5) } << "荷载 2/2" << QStringList {};
        // The load added before 取消 is dropped, and the span keeps its single uniform load.
        QTest::newRow("a load added, then 取消")
            << Uniform(6, 10) << QStringList { "add", "q=85", "cancel" }
            << SpanLoads { UniformLoad(10) } << "荷载 2/2" << QStringList {};
        // Removed, then closed by the close box, so nothing is stored.
        QTest::newRow("a load removed, then the close box")
            << two << QStringList { "remove", "close" } << two.loads << "荷载 1/1"
            << QStringList {};
        QTest::newRow("the first of two removed")
            << two << QStringList { "remove", "ok" } << SpanLoads { PointLoad(50, 0.5) }
            << "荷载 1/1" << QStringList {};
        QTest::newRow("the second changed")
            << two << QStringList { "next", "q=7", "a=.25", "ok" }
            << SpanLoads { UniformLoad(10), PointLoad(7, 0.25) } << "荷载 2/2" << QStringList {};
        QTest::newRow("back and forth keeps what was typed")
            << two << QStringList { "q=3", "next", "previous", "next", "ok" }
            << SpanLoads { UniformLoad(3), PointLoad(50, 0.5) } << "荷载 2/2" << QStringList {};
        // -3 is refused as 下一个 is pressed, and the dialog stays on the first load, 1/2. 确定 then
        // takes the put-back " 10", so the span is unchanged and only one message appears.
        QTest::newRow("a refused load stops 下一个")
            << two << QStringList { "q=-3", "next", "ok" } << two.loads << "荷载 1/2"
            << QStringList { "荷载必须大于零!" };
        // The same happens with 上一个 from the second load: 1.5 is refused and the row stays at 2/2.
        QTest::newRow("a refused place stops 上一个")
            << two << QStringList { "next", "a=1.5", "previous", "ok" } << two.loads << "荷载 2/2"
            << QStringList { "a必须在0-1之间!" };
        // 删除 takes no value from the boxes, so abc goes with its load.
        QTest::newRow("a refused load can be removed")
            << two << QStringList { "next", "q=abc", "remove", "ok" }
            << SpanLoads { UniformLoad(10) } << "荷载 1/1" << QStringList {};
        // 无 on the second of two loads turns it into kNoLoad, which 确定 leaves out. The row still
        // counts two loads.
        QTest::newRow("无 on one of several drops it")
            << two << QStringList { "next", "none", "ok" } << SpanLoads { UniformLoad(10) }
            << "荷载 2/2" << QStringList {};
        // A span without loads holds one kNoLoad entry. 添加 replaces it with a uniform design-value
        // load, so the row reads 1/1.
        QTest::newRow("a span without loads takes its first")
            << Unloaded(4) << QStringList { "add", "q=3", "ok" } << SpanLoads { UniformLoad(3) }
            << "荷载 1/1" << QStringList {};
        // Removing the only load leaves a kNoLoad entry, so the row reads 荷载 0/0 and 确定 stores no
        // loads.
        QTest::newRow("the only load removed") << Uniform(6, 10) << QStringList { "remove", "ok" }
                                               << SpanLoads {} << "荷载 0/0" << QStringList {};
        const SpanDef dead = SpanDef { 1, 6, { Dead(UniformLoad(10)) } };
        QTest::newRow("a live point load added beside a dead uniform one")
            << dead << QStringList { "add", "live", "point", "q=85", "a=.5", "ok" }
            << SpanLoads { Dead(UniformLoad(10)), Live(PointLoad(85, 0.5)) } << "荷载 2/2"
            << QStringList {};
        QTest::newRow("a new load takes the case shown")
            << dead << QStringList { "add", "q=3", "ok" }
            << SpanLoads { Dead(UniformLoad(10)), Dead(UniformLoad(3)) } << "荷载 2/2"
            << QStringList {};
        // Changing the option does not reset the case box, so the live case chosen first is the
        // one stored.
        QTest::newRow("the case stays while the type changes")
            << Uniform(6, 10) << QStringList { "live", "point", "uniform", "ok" }
            << SpanLoads { Live(UniformLoad(10)) } << "荷载 1/1" << QStringList {};
        // 下一个 and 上一个 take the shown load, its case included, into the dialog's list, and each
        // load shows its own case again.
        QTest::newRow("each load keeps its own case")
            << two << QStringList { "dead", "next", "live", "previous", "ok" }
            << SpanLoads { Dead(UniformLoad(10)), Live(PointLoad(50, 0.5)) } << "荷载 1/2"
            << QStringList {};
        QTest::newRow("a case typed")
            << Uniform(6, 10) << QStringList { "case=活载 ", "ok" }
            << SpanLoads { Live(UniformLoad(10)) } << "荷载 1/1" << QStringList {};
        // 风 names no case. The case box's check refuses it and shows its entry again, and no load
        // is added.
        QTest::newRow("a case typed that is none stops 添加")
            << dead << QStringList { "case=风", "add", "cancel" } << dead.loads << "荷载 1/1"
            << QStringList { "请选择“设计值”、“恒载”或“活载”！" };
        QTest::newRow("a case chosen, then 取消") << dead << QStringList { "design", "cancel" }
                                                  << dead.loads << "荷载 1/1" << QStringList {};
        // At the limit, 添加 refuses with the limit in its message, and 确定 stores the twenty loads
        // unchanged.
        QTest::newRow("one load more than a span takes")
            << twenty << QStringList { "add", "ok" } << twenty.loads << "荷载 1/20"
            << QStringList { "每跨最多可有20个荷载!" };
    }
    void severalLoadsInTheSpanDialog()
    {
        QFETCH(SpanDef, stored);
        QFETCH(QStringList, steps);
        QFETCH(SpanLoads, after);
        QFETCH(QString, row);
        QFETCH(QStringList, messages);
        SetBeam(false, false, { stored });
        ModalDriver driver;
        auto d = OpenDialog(1);
        // Steps are looked up by name; options are clicked at their left edge.
        const std::map<QString, QAbstractButton *> buttons { { "uniform", d->optQ },
            { "point", d->optP }, { "none", d->optNone }, { "add", d->cmdAdd },
            { "remove", d->cmdRemove }, { "next", d->cmdNext }, { "previous", d->cmdPrevious } };
        const std::map<QString, int> cases { { "design", kDesignCase }, { "dead", kDeadCase },
            { "live", kLiveCase } };
        for (const QString &step : steps) {
            if (cases.count(step)) {
                // Chosen with the arrow keys, as a user without a mouse does.
                QVERIFY(d->cmbCase->isVisible());
                d->cmbCase->setFocus();
                // The index moves by one per arrow key until the wanted case is reached.
                while (d->cmbCase->currentIndex() != cases.at(step))
                    QTest::keyClick(d->cmbCase,
                        d->cmbCase->currentIndex() < cases.at(step) ? Qt::Key_Down : Qt::Key_Up);
            } else if (step.startsWith("case=")) {
                d->cmbCase->setFocus();
                // The whole text is selected so that the typed characters replace it.
                d->cmbCase->lineEdit()->selectAll();
                TypeText(d->cmbCase->lineEdit(), step.mid(5));
            } else if (step.startsWith("q=") || step.startsWith("a=")) {
                Type(step.startsWith('q') ? d->txtQ : d->txtPosA, step.mid(2));
            } else if (buttons.count(step)) {
                if (auto *option = qobject_cast<QRadioButton *>(buttons.at(step)))
                    ClickOption(option);
                else
                    QTest::mouseClick(buttons.at(step), Qt::LeftButton);
                Settle(); // a refused box takes the focus back
            } else {
                // A closing step: the row's label is compared first, then 确定, 取消 or the close box
                // is used.
                QCOMPARE(d->lblLoad->text(), row);
                if (step == "ok")
                    QTest::mouseClick(d->Command1, Qt::LeftButton);
                else if (step == "cancel")
                    QTest::mouseClick(d->Command2, Qt::LeftButton);
                else
                    d->close();
            }
        }
        QVERIFY(!d->isVisible());
        // The span's loads as Beam holds them afterwards, compared with their cases.
        QCOMPARE(Beam.Loads(1), after);
        QStringList seen;
        for (const SeenMessage &m : driver.messages)
            seen << m.text;
        QCOMPARE(seen, messages);
    }

    // The row's buttons go only where there is a load to go to, and a reader
    // hears which load is shown with each of them.
    void theRowOfLoadsSaysWhereItIs()
    {
        // A uniform load followed by two point loads.
        SetBeam(
            false, false, { Uniform(6, 10).With(PointLoad(50, 0.5)).With(PointLoad(50, 0.75)) });
        ModalDriver driver;
        auto d = OpenDialog(1);
        // The dialog's description, heard with its caption, names the span and counts its loads.
        QCOMPARE(d->accessibleDescription(), QStringLiteral("第1跨，共3个荷载"));
        QVERIFY(!d->cmdPrevious->isEnabled());
        QVERIFY(d->cmdNext->isEnabled());
        // Each row button's description names the shown load and the total.
        QCOMPARE(d->cmdNext->accessibleDescription(), QStringLiteral("第1个荷载，共3个"));
        d->cmdNext->setFocus();
        // Space presses the focused button twice, reaching the third load, whose a/L of 0.75 shows
        // as " .75".
        QTest::keyClick(d->cmdNext, Qt::Key_Space);
        QTest::keyClick(d->cmdNext, Qt::Key_Space);
        QCOMPARE(d->lblLoad->text(), QStringLiteral("荷载 3/3"));
        QVERIFY(d->optP->isChecked());
        QCOMPARE(d->txtPosA->text(), QStringLiteral(" .75"));
        // At the last load, 下一个 gives the focus to 上一个.
        QVERIFY(!d->cmdNext->isEnabled());
        // 下一个 disabled itself at the last load, so the focus moved to 上一个, which is still enabled.
        QCOMPARE(QApplication::focusWidget(), d->cmdPrevious);
        QCOMPARE(d->cmdPrevious->accessibleDescription(), QStringLiteral("第3个荷载，共3个"));
        // The designed controls keep their places.
        QCOMPARE(d->Command1->geometry(), ToPixels({ 1860, 3000, 795, 435 }));
        QCOMPARE(d->Command2->geometry(), ToPixels({ 2940, 3000, 855, 435 }));
        QCOMPARE(d->Frame1->geometry(), ToPixels({ 240, 720, 3855, 1995 }));
    }

    // The span dialog's Cancel, as the user goes: the results are those of the
    // stored span, and a span reopened and confirmed untouched stays as it was.
    void cancelledChoiceChangesNoResult_data()
    {
        // Columns: the span defined first, whether it is reopened and confirmed untouched, and the
        // expected node lines.
        QTest::addColumn<SpanDef>("span");
        QTest::addColumn<bool>("reopenAndConfirm");
        QTest::addColumn<QStringList>("lines");
        // Point(1, 64, 0.25) between fixed ends. The fixed-end moments P·a·b²/L² = 64·0.25·0.75² =
        // 9 and P·a²·b/L² = 64·0.25²·0.75 = 3 match both lines.
        QTest::newRow("point load kept")
            << Point(1, 64, 0.25) << false << QStringList { "结点 1: 9", "结点 2: 3" };
        QTest::newRow("unloaded span stays unloaded")
            << Unloaded(1) << true << QStringList { "结点 1: 0", "结点 2: 0" };
    }
    void cancelledChoiceChangesNoResult()
    {
        QFETCH(SpanDef, span);
        QFETCH(bool, reopenAndConfirm);
        QFETCH(QStringList, lines);
        ModalDriver driver;
        frmInput *table = OpenTable(1, true, true);
        DefineSpan(driver, table, 1, span);
        // 均布荷载 is chosen, then 取消, so the stored span is the one computed.
        OnSpan(driver, table, 1, [](frmSubInput *d) {
            ClickOption(d->optQ);
            QTest::mouseClick(d->Command2, Qt::LeftButton);
        });
        // Reopened with no stored load, the dialog has 无 chosen, so 确定 stores the span unloaded
        // again.
        if (reopenAndConfirm)
            OnSpan(driver, table, 1,
                [](frmSubInput *d) { QTest::mouseClick(d->Command1, Qt::LeftButton); });
        QCOMPARE(Stored(1), span);
        QCOMPARE(ComputeAndList(table), lines);
        QVERIFY(driver.messages.empty());
    }

    // Moving the focus to txtEI checks and accepts 35. 确定 then stores the type, q, and the a/L the
    // dialog still shows.
    void okStoresWhatTheDialogShows()
    {
        SetBeam(false, false, { Point(6, 20, 0.25, 2) });
        auto d = OpenDialog(1);
        Type(d->txtQ, "35");
        d->txtEI->setFocus();
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        QCOMPARE(int(Beam.LoadType(1)), int(kPointLoad));
        QCOMPARE(Beam.Q(1), 35.0); // the edited load is kept
        QCOMPARE(Beam.PosA(1), 0.25);
    }

    void wholeRoadOfOneComputation_data()
    {
        // Each row gives both end conditions, the spans, and the expected node lines.
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<bool>("flagN");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two spans 2 m and 4 m")
            << false << false << std::vector { Uniform(2, 12), Uniform(4, 12) }
            << QStringList { "结点 1: 0", "结点 2: 18", "结点 3: 0" };
        // Three equal pinned-end spans of 2 m under 15 kN/m: the inner support moments are q·L²/10
        // = 15·4/10 = 6.
        QTest::newRow("three spans")
            << false << false << std::vector { Uniform(2, 15), Uniform(2, 15), Uniform(2, 15) }
            << QStringList { "结点 1: 0", "结点 2: 6", "结点 3: 6", "结点 4: 0" };
        // The same fixed-end point load as in cancelledChoiceChangesNoResult, with moments 9 and
        // 3.
        QTest::newRow("point load, fixed ends")
            << true << true << std::vector { Point(1, 64, 0.25) }
            << QStringList { "结点 1: 9", "结点 2: 3" };
        // Exactly 3.124999953125E-07 at nodes 2 and 3.
        QTest::newRow("stiff middle span, EI 1e-4 / 1e4 / 1e-4")
            << false << false
            << std::vector { Unloaded(5, 1e-4), Uniform(5, 10, 1, 1e4), Unloaded(5, 1e-4) }
            << QStringList { "结点 1: 0", "结点 2: 3.124999953125E-07",
                   "结点 3: 3.124999953125E-07", "结点 4: 0" };
        QTest::newRow("stiff middle span, EI 1e-6 / 1e6 / 1e-6")
            << false << false
            << std::vector { Unloaded(5, 1e-6), Uniform(5, 10, 1, 1e6), Unloaded(5, 1e-6) }
            << QStringList { "结点 1: 0", "结点 2: 3.12499999999531E-11",
                   "结点 3: 3.12499999999531E-11", "结点 4: 0" };
    }
    void wholeRoadOfOneComputation()
    {
        QFETCH(bool, flag0);
        QFETCH(bool, flagN);
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(QStringList, lines);
        ModalDriver driver;
        frmInput *table = OpenTable(int(spans.size()), flag0, flagN);
        QVERIFY(table);
        for (std::size_t k = 0; k < spans.size(); ++k)
            DefineSpan(driver, table, int(k + 1), spans[k]);
        // 计算 opens the moment diagram first. The results window exists by then but stays hidden
        // until the diagram's return button is pressed.
        table->Command1->click();
        Settle();
        auto *diagram = OnlyVisible<frmDrawM>();
        QVERIFY(diagram);
        QVERIFY(frmCompute::Current() && !frmCompute::Current()->isVisible());
        diagram->btnReturn->click();
        Settle();
        auto *results = OnlyVisible<frmCompute>();
        QVERIFY(results);
        QCOMPARE(NodeLines(results->List1), lines);
        QVERIFY(driver.messages.empty());
        // The program must not have ended along the way.
        QCOMPARE(ProgramEnds(), 0);
    }

    // Return or keypad Enter on a focused control: on a button it presses the button, while in a
    // box or the selector the window stays. `follows` names where the program is afterwards.
    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("keypadEnter"); // else Return
        QTest::addColumn<QString>("follows");
        QTest::newRow("下一步>, Return") << "frmStart/btnConfirm" << false << "frmInput";
        QTest::newRow("下一步>, Enter") << "frmStart/btnConfirm" << true << "frmInput";
        QTest::newRow("退 出") << "frmStart/Command2" << false << "end";
        QTest::newRow("EI0 box") << "frmStart/txtEI0" << false << "frmStart";
        QTest::newRow("end-condition box") << "frmStart/cmbFlag0" << true << "frmStart";
        QTest::newRow("<上一步") << "frmInput/Command3" << false << "frmStart";
        QTest::newRow("span selector") << "frmInput/cmbN" << false << "frmInput";
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(bool, keypadEnter);
        QFETCH(QString, follows);
        // The window's name is the first part of the control path.
        const QString window = control.section('/', 0, 0);
        QWidget *w = window == QStringLiteral("frmStart") ? static_cast<QWidget *>(OpenStart())
                                                          : OpenTable(2, true, true);
        QVERIFY(w);
        PressReturn(ControlAt(w, control), keypadEnter);
        Settle();
        QCOMPARE(WhereNow(), follows);
    }

    // In the span dialog, the focused button is pressed, while on an option or a text box nothing
    // closes. -1 means still open; 0 for the preview is the value of QDialog::Rejected.
    void returnAndEnterInTheDialogs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("keypadEnter");
        QTest::addColumn<int>("result"); // -1: still open
        QTest::newRow("确定, Return") << "frmSubInput/Command1" << false << int(QDialog::Accepted);
        QTest::newRow("取消, Enter") << "frmSubInput/Command2" << true << int(QDialog::Rejected);
        QTest::newRow("an option") << "frmSubInput/optQ" << false << -1;
        QTest::newRow("a text box") << "frmSubInput/txtL" << true << -1;
        QTest::newRow("返回 in the preview") << "frmPreview/Command1" << false << 0;
    }
    void returnAndEnterInTheDialogs()
    {
        QFETCH(QString, control);
        QFETCH(bool, keypadEnter);
        QFETCH(int, result);
        // A stored point span, so 确定 accepts at once.
        SetBeam(false, false, { Point(6, 20, 0.25, 2) });
        std::unique_ptr<QDialog> d;
        if (control.startsWith(QStringLiteral("frmPreview/"))) {
            d = std::make_unique<frmPreview>();
            d->show();
        } else {
            d = OpenDialog(1);
        }
        PressReturn(ControlAt(d.get(), control), keypadEnter);
        QCOMPARE(d->isVisible(), result == -1);
        if (result != -1)
            QCOMPARE(d->result(), result);
    }

    // Span numbers of one to four digits, each in a beam with at least that many spans.
    void spanNumberReadsWhole_data()
    {
        QTest::addColumn<int>("spans");
        QTest::addColumn<int>("span");
        QTest::newRow("span 1") << 1 << 1;
        QTest::newRow("span 12") << 20 << 12;
        QTest::newRow("span 123") << 200 << 123;
        QTest::newRow("span 1000") << 1000 << 1000;
    }
    void spanNumberReadsWhole()
    {
        QFETCH(int, spans);
        QFETCH(int, span);
        SetBeam(false, false, std::vector<SpanDef>(std::size_t(spans), Unloaded(1)));
        auto d = OpenDialog(span);
        const QLabel *number = d->lblCurrentI;
        // The label shows the number in the general format, leading blank included.
        QCOMPARE(number->text(), QString::fromStdString(GeneralText(span)));
        const QFontMetrics metrics = number->fontMetrics();
        QVERIFY(number->width() >= metrics.horizontalAdvance(number->text()));
        // "跨" stands a blank after the number, as the number's leading blank
        // stands before it.
        QVERIFY(d->Label7->x()
            >= number->x() + metrics.horizontalAdvance(number->text() + QLatin1Char(' ')));
        // The label grows only to the right; its top-left corner stays where it was designed.
        QCOMPARE(number->pos(), ToPixels({ 720, 300, 195, 195 }).topLeft());
        // One digit fits the designed width, so neither the number nor 跨 moves.
        if (span < 10) {
            QCOMPARE(number->geometry(), ToPixels({ 720, 300, 195, 195 }));
            QCOMPARE(d->Label7->geometry(), ToPixels({ 1020, 300, 375, 195 }));
        }

        // The span table's selector shows the same number whole, its text box
        // keeping 2 px beside the text, with "跨" between it and "定义".
        Beam.SpanCount = std::int16_t(spans);
        // A span table built for Beam.SpanCount but never shown, used to measure its selector.
        frmInput table;
        table.cmbN->setCurrentIndex(span - 1);
        const QLineEdit *shown = table.cmbN->lineEdit();
        QCOMPARE(shown->text(), QString::fromStdString(GeneralText(span)));
        // The extra 4 px leave 2 px on each side of the text.
        QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(shown->text()) + 4);
        // 跨 stands right of the selector and ends before 定义.
        QVERIFY(table.Label2->x() > table.cmbN->geometry().right());
        QVERIFY(
            table.Label2->x() + table.Label2->fontMetrics().horizontalAdvance(table.Label2->text())
            <= table.Command2->x());
        // Below 100 spans the selector keeps its designed geometry.
        if (spans < 100)
            QCOMPARE(table.cmbN->geometry(), ToPixels({ 600, 360, 675, 300 }));
    }

    // The six columns share one scroll bar beside them, so that none narrows
    // for its own: every cell shows whole, the widest values too.
    void everyCellShowsWhole_data()
    {
        // 12 spans fill the columns, 13 need the scroll bar, and 1000 is the most allowed.
        QTest::addColumn<int>("spans");
        QTest::newRow("as many as the columns show") << 12;
        QTest::newRow("one more than they show") << 13;
        QTest::newRow("18 spans") << 18;
        QTest::newRow("1000 spans") << 1000;
    }
    void everyCellShowsWhole()
    {
        QFETCH(int, spans);
        // The table is built for this span count with EI0 1.
        Beam.SpanCount = std::int16_t(spans);
        Beam.EI0 = 1;
        frmInput table; // allocates the beam
        for (int k = 1; k <= spans; ++k) {
            // Odd spans take the largest L, load and EI; even spans a point load of the largest
            // load. Together they give the widest text each column shows.
            StoreSpan(k,
                k % 2 ? Uniform(kLBounds.max, kLoadBounds.max, 1, kEIBounds.max)
                      : Point(6, kLoadBounds.max, 0.5, 1.5));
            table.RewriteRow(k);
        }
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The rows that fit: the viewport's height divided by one row's height.
        const int shownRows = table.ListI->viewport()->height() / table.ListI->sizeHintForRow(0);
        // The shared scroll bar shows exactly when the rows do not fit.
        QCOMPARE(table.VScroll1->isVisible(), spans > shownRows);
        for (SpanColumn *column :
            { table.ListI, table.ListEI, table.ListL, table.ListC, table.ListQ, table.ListA }) {
            // No column has a scroll bar of its own, which would narrow it.
            QVERIFY(!column->verticalScrollBar()->isVisible());
            QStyleOptionViewItem option;
            option.initFrom(column);
            // The first two rows and the last cover one span of each kind. Each cell's wanted
            // width must fit the column's viewport, and a failure prints the cell's text.
            for (int row : { 0, 1, spans - 1 }) {
                const QModelIndex cell = column->model()->index(row, 0);
                QVERIFY2(column->itemDelegate()->sizeHint(option, cell).width()
                        <= column->viewport()->width(),
                    qPrintable(cell.data().toString()));
            }
        }
    }

    // Six ways to move down a 30-span table. The last three move the current row and so select it;
    // the first three only scroll.
    void longTableScrollsAsOne_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("selects");
        QTest::newRow("wheel over 集度q") << "wheel ListQ" << false;
        QTest::newRow("scroll bar of 位置a/L") << "bar ListA" << false;
        QTest::newRow("the table's scroll bar") << "table bar" << false;
        QTest::newRow("arrow keys in EI") << "keys ListEI" << true;
        QTest::newRow("End in the load types") << "end ListC" << true;
        QTest::newRow("click on a row of L") << "click ListL" << true;
    }
    void longTableScrollsAsOne()
    {
        QFETCH(QString, action);
        QFETCH(bool, selects);
        frmInput *table = OpenTable(30, true, true);
        QVERIFY(table);
        for (int k = 1; k <= 30; ++k)
            table->RewriteRow(k); // " 无荷载 " in every row of ListC
        SpanColumn *list = table->findChild<SpanColumn *>(action.section(' ', 1));
        const QString kind = action.section(' ', 0, 0);
        if (kind == QStringLiteral("wheel")) {
            // A wheel delta of -240 is two standard notches of 120 downward, sent to the viewport
            // at its centre.
            const QPoint at = list->viewport()->rect().center();
            QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), {}, { 0, -240 }, Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &wheel);
        } else if (action == QStringLiteral("table bar")) {
            list = table->ListI;
            QVERIFY(table->VScroll1->isVisible());
            // The shared bar drives the columns, and ListI stands in for them in the comparisons.
            table->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        } else if (kind == QStringLiteral("bar")) {
            list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        } else if (kind == QStringLiteral("keys")) {
            list->setFocus();
            // 25 rows down goes past what the columns show, so they must scroll.
            for (int i = 0; i < 25; ++i)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (kind == QStringLiteral("end")) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_End);
        } else {
            // Scrolled to 5 first, so that row 12 is on screen and can be clicked.
            list->verticalScrollBar()->setValue(5);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualRect(list->model()->index(12, 0)).center());
            QCOMPARE(list->currentIndex().row(), 12);
        }
        // The top row after the action; a value above 0 shows the column really moved.
        const int top = list->verticalScrollBar()->value();
        QVERIFY(top > 0);
        // The single selected row of a column, or -1 for none or several.
        const auto selectedRow = [](const SpanColumn *column) {
            const QModelIndexList rows
                = column->selectionModel()->selectedRows(column->modelColumn());
            return rows.size() == 1 ? rows[0].row() : -1;
        };
        // Every column must be scrolled to the same top, have the same row selected, show the same
        // row at its top-left, and have no horizontal scroll bar. The shared bar must match too.
        for (SpanColumn *column : { table->ListI, table->ListEI, table->ListL, table->ListC,
                 table->ListQ, table->ListA }) {
            QCOMPARE(column->verticalScrollBar()->value(), top);
            QCOMPARE(selectedRow(column), selects ? list->currentIndex().row() : -1);
            QCOMPARE(table->VScroll1->value(), top); // the table's bar follows
            QCOMPARE(column->indexAt(QPoint(5, 5)).row(), list->indexAt(QPoint(5, 5)).row());
            QVERIFY(!column->horizontalScrollBar()->isVisible());
        }
    }

    // Values stored at the bounds, just inside them, and with more digits than the dialog shows.
    void shownValuesAreAcceptedAgain_data()
    {
        QTest::addColumn<SpanDef>("stored");
        QTest::addColumn<int>("type"); // as the dialog shows it
        QTest::newRow("upper bounds, uniform") << Uniform(1e4, 1e6, 1, 1e6) << int(kUniformLoad);
        QTest::newRow("lower bounds, point") << Point(1e-3, 1e-6, 1e-6, 1e-6) << int(kPointLoad);
        QTest::newRow("just inside the bounds") << Point(
            9999.999999999999, 999999.9999999999, 0.9999999999999999, 1.0000000000000002e-6)
                                                << int(kPointLoad);
        QTest::newRow("more digits than shown")
            << Uniform(1.0 / 3, 0.1 + 0.2, 2.0 / 3, 1.0 / 7) << int(kUniformLoad);
    }
    void shownValuesAreAcceptedAgain()
    {
        QFETCH(SpanDef, stored);
        QFETCH(int, type);
        SetBeam(false, false, { stored });
        ModalDriver driver;
        auto d = OpenDialog(1);
        // What the boxes show, read back as numbers, is what 确定 must store. The stored values
        // themselves may have more digits than that.
        const SpanDef shown { ReadNumber(d->txtEI->text().toStdString()),
            ReadNumber(d->txtL->text().toStdString()),
            { { std::int16_t(type), ReadNumber(d->txtQ->text().toStdString()),
                ReadNumber(d->txtPosA->text().toStdString()) } } };
        for (QLineEdit *box : { d->txtEI, d->txtL, d->txtQ, d->txtPosA })
            box->setFocus(); // each is left once, and checked
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        QVERIFY(driver.messages.empty());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(Stored(1), shown); // what the dialog showed
    }

    // Beams at the ends of every bound, typed in and computed: every listed
    // moment is a number, and the diagram draws them all.
    void extremeAcceptedBeamsListNumbers_data()
    {
        // One row per beam from ExtremeAcceptedBeams, with its EI0, whether both ends are fixed,
        // and its spans.
        QTest::addColumn<double>("ei0");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        for (const NamedBeam &beam : ExtremeAcceptedBeams())
            QTest::newRow(beam.name) << beam.ei0 << beam.fixedEnds << beam.spans;
    }
    void extremeAcceptedBeamsListNumbers()
    {
        QFETCH(double, ei0);
        QFETCH(bool, fixed);
        QFETCH(std::vector<SpanDef>, spans);
        ModalDriver driver;
        frmInput *table = OpenTable(int(spans.size()), fixed, fixed, ei0);
        QVERIFY(table);
        // Each span is typed through the dialog. None may be refused, and each stored value must
        // equal what was typed.
        for (std::size_t k = 0; k < spans.size(); ++k)
            DefineSpan(driver, table, int(k + 1), spans[k]);
        QVERIFY(driver.messages.empty());
        for (std::size_t k = 0; k < spans.size(); ++k)
            QCOMPARE(Stored(int(k + 1)), spans[k]);
        const QStringList lines = ComputeAndList(table);
        QCOMPARE(lines.size(), int(spans.size()) + 1);
        // The number after the colon on each node line must be finite.
        for (const QString &line : lines)
            QVERIFY(std::isfinite(ReadNumber(line.section(':', 1).toStdString())));
        // Every result shown is a number.
        for (const QString &line : ListLines(frmCompute::Current()->List1))
            QVERIFY2(!line.contains("INF") && !line.contains("NaN"), qPrintable(line));
    }

    // Labels of different heights on one row start their text on one line.
    void labelsDrawTheirTextFromTheTop()
    {
        // The start window is grabbed as one image, and each label's area is then scanned.
        frmStart *start = OpenStart();
        const QImage image = start->grab().toImage();
        // The text's baseline: the lowest row with ink (neither text descends).
        const auto baseline = [&](const QLabel *label) {
            // Scans from the label's bottom row upward, across the width of its text, and returns
            // the first row with a dark pixel (lightness below 100).
            const QRect r = label->geometry();
            const int textRight = r.left() + label->fontMetrics().horizontalAdvance(label->text());
            for (int y = r.bottom(); y >= r.top(); --y)
                for (int x = r.left(); x < textRight; ++x)
                    if (image.pixelColor(x, y).lightness() < 100)
                        return y;
            // -1 when no ink is found.
            return -1;
        };
        // Label5's text must be found at all, and must sit on the same baseline as Label6's.
        QVERIFY(baseline(start->Label5) > 0);
        QCOMPARE(baseline(start->Label5), baseline(start->Label6)); // "EI0 =", "×10⁶ kN·m²"
    }

    // The caption of the load-type frame sits on the frame's top line, and
    // the options lie wholly inside the frame.
    void spanDialogFramesHoldTheirOptions()
    {
        // Frame2's image is scanned down one column, 10 px from its right edge and so right of the
        // caption. The first pixel not in the window colour marks the frame's top line.
        SetBeam(false, false, { Point(6, 20, 0.25, 2) });
        auto d = OpenDialog(1);
        const QImage image = d->Frame2->grab().toImage();
        const QColor background = d->Frame2->palette().color(QPalette::Window);
        const int x = image.width() - 10; // right of the caption
        int line = -1;
        for (int y = 0; y < image.height() && line < 0; ++y)
            if (image.pixelColor(x, y) != background)
                line = y;
        QVERIFY(line > 0);
        // The line must lie within the caption's text height, so the caption sits on it.
        QVERIFY(line < d->Frame2->fontMetrics().height()); // through the caption's line
        // Every option must begin below the line, clear of it by more than a pixel.
        for (const QRadioButton *option : { d->optNone, d->optP, d->optQ })
            QVERIFY(option->y() > line + 1);
        // "a/L =" is whole and ends before its box.
        const QLabel *posA = d->lblPosA;
        // FitLabels widens "a/L =" to fit its text and makes it end before its box.
        QVERIFY(posA->width() >= posA->fontMetrics().horizontalAdvance(posA->text()));
        QVERIFY(posA->geometry().right() < d->txtPosA->x());
    }

    // 退 出, the start window's close box and the span table's close box must each end the program
    // once, counted by ProgramEnds(), which is reset between them. After 退 出 no window is visible.
    void theProgramEndsWhereItShould()
    {
        OpenStart()->Command2->click(); // 退 出
        Settle();
        QCOMPARE(ProgramEnds(), 1);
        QVERIFY(VisibleWindows().empty());

        ProgramEnds() = 0;
        OpenStart()->close(); // its close box
        Settle();
        QCOMPARE(ProgramEnds(), 1);

        ProgramEnds() = 0;
        OpenTable(2, true, true)->close();
        Settle();
        QCOMPARE(ProgramEnds(), 1);
    }
};

// Creates the application and runs every private slot of the test class.
QTEST_MAIN(InputWindowsTest)
#include "InputWindowsTest.moc"
