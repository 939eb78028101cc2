// What a screen reader hears of the input windows, on Qt's accessibility
// layer, which the AT-SPI bridge carries to the reader as it is.
#include "AccessibleEvents.h"
#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/DrawingValues.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

QAccessibleInterface *Reader(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A window shown and active, as the user has it.
template <typename Window> Window *Shown(Window *w)
{
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
    return w;
}

// A span table of three spans, the first two defined.
frmInput *TableOfThree()
{
    Beam.SpanCount = 3;
    Beam.EI0 = 1;
    auto *table = new frmInput(); // allocates the beam
    const SpanDef spans[] = { Uniform(6, 5, 1, 2), Point(4, 20, 0.25) };
    for (int k = 1; k <= 2; ++k) {
        StoreSpan(k, spans[k - 1]);
        table->RewriteRow(k);
    }
    return Shown(table);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpTestApplication();
        AccessibleEvents::SwitchOn();
    }
    void cleanup()
    {
        const QString unparented = TakeModalsWithoutParent();
        CloseEverything();
        ResetBeam();
        AccessibleEvents::All().clear();
        QCOMPARE(unparented, QString()); // every dialog stands over its window
    }

    // Name, description (a box's unit) and value of every control; a combo
    // box is named by the label before it and has the one after it as its
    // unit, not a relation to either, and its name does not repeat its value.
    void controlsAreReadWhole_data()
    {
        QTest::addColumn<QString>("control"); // window/objectName; the window alone for itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("value"); // * : Qt's own, not looked at
        const struct {
            const char *control, *name, *description, *value;
        } rows[] = {
            { "frmStart", "Zorvik v2002.08.31", "", "" },
            { "frmStart/txtN", "请输入连续梁的跨数：", "跨", "1" },
            { "frmStart/cmbFlag0", "请问最左端是固结吗：", "", "是" },
            { "frmStart/cmbFlagN", "请问最右端是固结吗：", "", "是" },
            { "frmStart/txtEI0", "EI0 =", "×10⁶ kN·m²", "1" },
            { "frmStart/btnConfirm", "下一步>", "进行下一步计算", "" },
            { "frmInput", "输入参数", "", "" },
            { "frmInput/cmbN", "第", "跨", " 1" },
            { "frmInput/ListI", "跨编号", "", "*" },
            { "frmInput/ListEI", "EI(EI0)", "", "*" },
            { "frmInput/ListL", "L(m)", "", "*" },
            { "frmInput/ListC", "荷载类型", "", "*" },
            { "frmInput/ListQ", "集度q", "", "*" },
            { "frmInput/ListA", "位置a/L", "", "*" },
            { "frmSubInput", "输入参数", "第2跨", "" },
            { "frmSubInput/txtEI", "EI = ", "×EI0", " 1" },
            { "frmSubInput/txtL", "L =", "m", " 4" },
            { "frmSubInput/txtQ", "P =", "kN", " 20" }, // a point load is shown
            { "frmSubInput/txtPosA", "a/L =", "", " .25" },
            { "frmSubInput/Frame2", "荷载类型", "", "" },
            // Its value heard, not its long tip.
            { "frmSubInput/cmbCase", "工况", "", "设计值" },
        };
        for (const auto &row : rows)
            QTest::newRow(row.control)
                << QString::fromUtf8(row.control) << QString::fromUtf8(row.name)
                << QString::fromUtf8(row.description) << QString::fromUtf8(row.value);
    }
    void controlsAreReadWhole()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, value);
        const QString window = control.section('/', 0, 0);
        QWidget *w = nullptr;
        if (window == QStringLiteral("frmStart")) {
            w = Shown(new frmStart());
        } else {
            frmInput *table = TableOfThree();
            w = table;
            if (window == QStringLiteral("frmSubInput")) {
                Beam.CurrentI = 2;
                auto *dialog = new frmSubInput(table);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                w = Shown(dialog);
            }
        }
        QWidget *target = ControlAt(w, control);
        QVERIFY(target);
        QAccessibleInterface *reader = Reader(target);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Description), description);
        if (value != QStringLiteral("*"))
            QCOMPARE(reader->text(QAccessible::Value), value);
        if (qobject_cast<QComboBox *>(target))
            QVERIFY(reader->relations(QAccessible::Label).isEmpty());
    }

    void aLoadBoxSaysTheUnitOfTheLoadShown()
    {
        SetBeam(false, false, { Point(6, 20, 0.25, 2) });
        Beam.CurrentI = 1;
        frmSubInput dialog;
        dialog.optQ->click();
        QCOMPARE(Reader(dialog.txtQ)->text(QAccessible::Name), QStringLiteral("Q ="));
        QCOMPARE(Reader(dialog.txtQ)->text(QAccessible::Description), QStringLiteral("kN/m"));
        dialog.optP->click();
        QCOMPARE(Reader(dialog.txtQ)->text(QAccessible::Description), QStringLiteral("kN"));
    }

    // Up or Down in the span selector changes the span: a reader is told
    // the new value, the selector's name staying what it is.
    void aSpanSelectorSaysTheSpanItShows()
    {
        frmInput *table = TableOfThree();
        table->cmbN->setFocus();
        Settle();
        AccessibleEvents::All().clear();
        QTest::keyClick(table->cmbN, Qt::Key_Down);
        Settle();
        QCOMPARE(table->cmbN->currentIndex(), 1);
        const auto changed = AccessibleEvents::Of(QAccessible::ValueChanged);
        QVERIFY(std::any_of(changed.begin(), changed.end(),
            [&](const AccessibleEvents::Seen &e) { return e.object == table->cmbN; }));
        QCOMPARE(Reader(table->cmbN)->text(QAccessible::Value), QStringLiteral(" 2"));
        QCOMPARE(Reader(table->cmbN)->text(QAccessible::Name), QStringLiteral("第"));
        QCOMPARE(table->cmbN->lineEdit()->text(), QStringLiteral(" 2")); // as Orca speaks it
    }

    // Where the table's two decimals round a value, its row is heard with the
    // value as stored, in the span dialog's form.
    void hiddenDigitsAreHeardAsStored()
    {
        frmInput *table = TableOfThree();
        StoreSpan(1, Uniform(12.345, 0.001, 0.125, 0.0004));
        table->RewriteRow(1);
        QCOMPARE(table->ListEI->model()->index(0, 0).data().toString(), QStringLiteral("0.00"));
        QCOMPARE(Reader(table->ListEI)->child(0)->text(QAccessible::Name),
            QStringLiteral(
                "第1跨，EI .0004 EI0，L 12.345 m，荷载类型 均布荷载，q .001 kN/m，a/L .125"));
    }

    // The span dialog's focus enters the load options on the stored one,
    // heard as selected; without a stored load, on the first option.
    void theSpanDialogOpensOnTheStoredLoad_data()
    {
        QTest::addColumn<SpanDef>("stored");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("checked");
        QTest::newRow("never defined") << Undefined() << "optQ" << false;
        QTest::newRow("no load") << Unloaded(4) << "optQ" << false;
        QTest::newRow("uniform load") << Uniform(4, 10) << "optQ" << true;
        QTest::newRow("point load") << Point(4, 20, 0.25) << "optP" << true;
    }
    void theSpanDialogOpensOnTheStoredLoad()
    {
        QFETCH(SpanDef, stored);
        QFETCH(QString, focused);
        QFETCH(bool, checked);
        SetBeam(false, false, { stored });
        Beam.CurrentI = 1;
        auto *dialog = Shown(new frmSubInput());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QAccessibleInterface *option = Reader(QApplication::focusWidget());
        QVERIFY(option->state().focused);
        QCOMPARE(bool(option->state().checked), checked);
    }

    // A typed span number that names no span: the message, then the focus
    // back on the selector, heard there.
    void aRefusedSpanNumberGivesTheSelectorTheFocus()
    {
        frmInput *table = TableOfThree();
        table->cmbN->setFocus();
        table->cmbN->lineEdit()->selectAll();
        QTest::keyClicks(table->cmbN->lineEdit(), "9");
        ModalDriver driver;
        AccessibleEvents::All().clear();
        QTest::mouseClick(table->Command2, Qt::LeftButton);
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(table->focusWidget(), table->cmbN);
        table->activateWindow(); // as the window manager does when the message closes
        QVERIFY(QTest::qWaitForWindowActive(table));
        QCOMPARE(QApplication::focusWidget(), table->cmbN);
        const auto focus = AccessibleEvents::Of(QAccessible::Focus);
        QVERIFY(!focus.empty());
        QCOMPARE(focus.back().object, table->cmbN);
        QCOMPARE(table->cmbN->lineEdit()->selectedText(), QStringLiteral("9"));
    }

    // Every window is a frame or a dialog to a reader, named by its caption:
    // the reader's command that speaks the window's title has one.
    void everyWindowIsReadWithItsCaption_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << "frmStart" << int(QAccessible::Window) << "Zorvik v2002.08.31";
        QTest::newRow("span table") << "frmInput" << int(QAccessible::Window) << "输入参数";
        QTest::newRow("span dialog") << "frmSubInput" << int(QAccessible::Dialog) << "输入参数";
        QTest::newRow("preview") << "frmPreview" << int(QAccessible::Dialog) << "预览";
        QTest::newRow("diagram") << "frmDrawM" << int(QAccessible::Window) << "弯矩图";
        QTest::newRow("results, without a title bar")
            << "frmCompute" << int(QAccessible::Window) << "计算结果";
    }
    void everyWindowIsReadWithItsCaption()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        QFETCH(QString, name);
        SetBeam(false, false, { Uniform(4, 10) });
        Beam.CurrentI = 1;
        QWidget *w = nullptr;
        if (window == QStringLiteral("frmStart"))
            w = new frmStart();
        else if (window == QStringLiteral("frmInput"))
            w = new frmInput();
        else if (window == QStringLiteral("frmSubInput"))
            w = new frmSubInput();
        else if (window == QStringLiteral("frmPreview"))
            w = new frmPreview();
        else if (window == QStringLiteral("frmDrawM"))
            w = new frmDrawM();
        else
            w = new frmCompute();
        w->setAttribute(Qt::WA_DeleteOnClose);
        Shown(w);
        QCOMPARE(int(Reader(w)->role()), role);
        QCOMPARE(Reader(w)->text(QAccessible::Name), name);
        QVERIFY(Reader(w)->state().active);
    }

    // The results window says what it lists when it opens: every value of a
    // short beam, section by section; for a long one, where they are.
    void theResultsWindowSaysWhatItLists()
    {
        SetBeam(false, false, { Uniform(4, 6) });
        frmCompute results;
        QCOMPARE(Reader(&results)->text(QAccessible::Description),
            QStringLiteral(
                "计算结果，共1跨：各结点弯矩、支座反力、剪力、跨内最大下部受拉弯矩和最大挠度。"
                "各结点弯矩:(kNm,上部受拉为正)：结点 1: 0；结点 2: 0。"
                "支座反力 (kN，向上为正)：结点 1: 12；结点 2: 12。"
                "剪力 (kN，顺时针为正)：第1跨: 左端 12，右端 -12。"
                "跨内最大下部受拉弯矩 (kNm，上部受拉为正)：第1跨: -12，x = 2 m。"
                "最大挠度 (mm，向下为正)：第1跨: .02，x = 2 m。"));
        SetBeam(false, false, std::vector(8, Uniform(4, 6)));
        frmCompute longer;
        const QString said = Reader(&longer)->text(QAccessible::Description);
        QVERIFY(said.endsWith(QStringLiteral("全部在文字计算结果列表中，按 Tab 三次可到。")));
        QVERIFY(!said.contains(QStringLiteral("结点 1")));
    }

    // A negative value is heard with its sign: a blank stands between it and
    // the colon before it, in every list and description, though the list
    // shows the value straight after the colon.
    void aSignIsHeardAfterEveryColon_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heard");
        QTest::newRow("node moment") << "结点 3:-12.8571428571429"
                                     << "各结点弯矩，结点 3: -12.8571428571429";
        QTest::newRow("reaction") << "结点 3: -6.42857142857143"
                                  << "支座反力，结点 3: -6.42857142857143";
        QTest::newRow("shear") << "第1跨: 左端 25.7142857142857，右端 -34.2857142857143"
                               << "剪力，第1跨: 左端 25.7142857142857，右端 -34.2857142857143";
        QTest::newRow("sagging") << "第1跨: -33.0612244897959，x = 2.57142857142857 m"
                                 << "跨内最大下部受拉弯矩，第1跨: -33.0612244897959，x = "
                                    "2.57142857142857 m";
    }
    void aSignIsHeardAfterEveryColon()
    {
        QFETCH(QString, shown);
        QFETCH(QString, heard);
        SetBeam(false, true, { Uniform(6, 10), Unloaded(6) });
        frmCompute results;
        const QStringList lines = ListLines(results.List1);
        const int row = int(lines.indexOf(shown));
        QVERIFY2(row >= 0, qPrintable(lines.join('|')));
        QCOMPARE(Reader(results.List1)->child(row)->text(QAccessible::Name), heard);
        for (const QString &said : { Reader(&results)->text(QAccessible::Description) })
            QVERIFY(!said.contains(QStringLiteral(":-")) && !said.contains(QStringLiteral("：-")));
        // The diagram's description and values too.
        frmDrawM diagram;
        const QString description = Reader(&diagram)->text(QAccessible::Description);
        QVERIFY(description.contains(QStringLiteral("结点3： -12.85714kNm")));
        QVERIFY(!description.contains(QStringLiteral("：-")));
        const DrawingValues *values = diagram.ListValues;
        for (int i = 0; i < values->count(); ++i)
            QVERIFY(!values->item(i)
                         ->data(Qt::AccessibleTextRole)
                         .toString()
                         .contains(QStringLiteral("：-")));
    }

    // A row of the table is read whole, with its column names and units,
    // whichever column it is read in.
    void aRowIsReadAsOneSpan_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heard");
        QTest::newRow("uniform load") << 0
                                      << "第1跨，EI 2.00 EI0，L 6.00 m，荷载类型 均布荷载，q 5.00 "
                                         "kN/m，a/L 1.00";
        QTest::newRow("point load") << 1
                                    << "第2跨，EI 1.00 EI0，L 4.00 m，荷载类型 集中荷载，P 20.00 "
                                       "kN，a/L 0.25";
        QTest::newRow("not yet defined") << 2 << "第3跨，未定义";
    }
    void aRowIsReadAsOneSpan()
    {
        QFETCH(int, row);
        QFETCH(QString, heard);
        frmInput *table = TableOfThree();
        for (QAbstractItemView *column : { static_cast<QAbstractItemView *>(table->ListI),
                 static_cast<QAbstractItemView *>(table->ListQ) })
            QCOMPARE(Reader(column)->child(row)->text(QAccessible::Name), heard);
    }

    // In a span of several loads each row says which of them it shows; the
    // span's rigidity and length are heard with its first. A dead or live
    // load is heard with its case, in full where the cell marks it short.
    void aRowOfSeveralLoadsSaysWhichLoad()
    {
        frmInput *table = TableOfThree();
        StoreSpan(3,
            SpanDef { 1, 5, { Dead(UniformLoad(10)) } }
                .With(PointLoad(30, 0.4))
                .With(Live(PointLoad(20, 0.5))));
        table->RewriteRow(3);
        QCOMPARE(Reader(table->ListC)->child(2)->text(QAccessible::Name),
            QStringLiteral("第3跨，EI 1.00 EI0，L 5.00 m，第1个荷载（共3个），荷载类型 均布荷载，"
                           "恒载，q 10.00 kN/m，a/L 1.00"));
        QCOMPARE(Reader(table->ListI)->child(3)->text(QAccessible::Name),
            QStringLiteral("第3跨，第2个荷载（共3个），荷载类型 集中荷载，P 30.00 kN，a/L 0.40"));
        QCOMPARE(Reader(table->ListQ)->child(4)->text(QAccessible::Name),
            QStringLiteral(
                "第3跨，第3个荷载（共3个），荷载类型 集中荷载，活载，P 20.00 kN，a/L 0.50"));
        QStringList marks;
        for (int row = 2; row <= 4; ++row)
            marks << table->ListC->model()->index(row, 0).data().toString();
        QCOMPARE(marks, (QStringList { "均布 恒", "集中荷载", "集中 活" }));
    }

    // A button of the row of loads, pressed, is heard with the load it
    // brings: from the row's label first, then from the button again, each
    // time something other than where the reader is.
    void theRowOfLoadsIsHeardWhereItGoes()
    {
        TableOfThree()->close();
        Beam.CurrentI = 1;
        QWidget owner;
        owner.show();
        frmSubInput dialog(&owner);
        Shown(&dialog);
        dialog.cmdAdd->setFocus();
        QCOMPARE(QApplication::focusWidget(), dialog.cmdAdd);
        QCOMPARE(Reader(dialog.cmdAdd)->text(QAccessible::Description),
            QStringLiteral("第1个荷载，共1个"));
        QStringList heard;
        for (int press = 0; press < 2; ++press) {
            AccessibleEvents::All().clear();
            QTest::keyClick(dialog.cmdAdd, Qt::Key_Space);
            const auto focus = AccessibleEvents::Of(QAccessible::Focus);
            QCOMPARE(focus.size(), std::size_t(1));
            QAccessibleInterface *reader = Reader(focus[0].object);
            heard << reader->text(QAccessible::Name) + "|" + reader->text(QAccessible::Description);
        }
        QCOMPARE(heard, (QStringList { "第2个荷载，共2个|", "添加|第3个荷载，共3个" }));
    }

    // Each key in the table is heard once, from the column that has the
    // focus; a column the focus comes to tells of the row the table is on.
    void tableMovesAreHeardOnceFromTheFocusedColumn()
    {
        frmInput *table = TableOfThree();
        table->ListI->setFocus();
        QCOMPARE(QApplication::focusWidget(), table->ListI);
        Settle();
        QCOMPARE(AccessibleEvents::Of(QAccessible::Focus).back().child, 0); // the first row
        AccessibleEvents::All().clear();

        QTest::keyClick(table->ListI, Qt::Key_Down);
        auto focus = AccessibleEvents::Of(QAccessible::Focus);
        QCOMPARE(focus.size(), std::size_t(1));
        QCOMPARE(focus[0].object, table->ListI);
        QCOMPARE(focus[0].child, 1);

        AccessibleEvents::All().clear();
        QTest::keyClick(table->ListI, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table->ListEI);
        Settle();
        focus = AccessibleEvents::Of(QAccessible::Focus);
        QVERIFY(!focus.empty());
        for (const auto &event : focus)
            QCOMPARE(event.object, table->ListEI);
        QCOMPARE(focus.back().child, 1); // the row the table is on

        AccessibleEvents::All().clear();
        QTest::keyClick(table->ListEI, Qt::Key_Down);
        focus = AccessibleEvents::Of(QAccessible::Focus);
        QCOMPARE(focus.size(), std::size_t(1));
        QCOMPARE(focus[0].object, table->ListEI);
        QCOMPARE(focus[0].child, 2);
        // The six columns are on the same row.
        for (QAbstractItemView *column : { static_cast<QAbstractItemView *>(table->ListI),
                 static_cast<QAbstractItemView *>(table->ListA) })
            QVERIFY(column->selectionModel()->isRowSelected(2, {}));
        QCOMPARE(Reader(table->ListEI)->childCount(), 3); // one cell a span
    }

    // Two Tabs handled in one turn of the event loop: a reader hears of the
    // row only from the column the focus lands in, not the one it passed.
    void twoQuickTabsAreHeardWhereTheFocusLands()
    {
        frmInput *table = TableOfThree();
        table->ListI->setFocus();
        Settle();
        AccessibleEvents::All().clear();
        for (int i = 0; i < 2; ++i) // delivered to the focus of the moment
            QCoreApplication::postEvent(table->windowHandle(),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), table->ListL);
        Settle();
        bool heard = false;
        for (const auto &event : AccessibleEvents::Of(QAccessible::Focus)) {
            if (event.child < 0)
                continue; // the column itself, as Qt tells of every focus
            QCOMPARE(event.object, table->ListL);
            heard = true;
        }
        QVERIFY(heard);
    }

    // A combo box's list is its first child, so a reader follows it when it
    // opens; an item is heard as it is highlighted.
    void aComboBoxListIsHeard()
    {
        frmStart *start = Shown(new frmStart());
        ComboBox *flag = start->cmbFlag0;
        QAccessibleInterface *reader = Reader(flag);
        QCOMPARE(reader->childCount(), 2);
        QCOMPARE(reader->child(0)->object(), flag->view());
        QCOMPARE(reader->child(0)->role(), QAccessible::List);
        QCOMPARE(reader->child(1)->object(), flag->lineEdit());
        QCOMPARE(reader->indexOfChild(reader->child(0)), 0);

        flag->setFocus();
        flag->showPopup();
        QTRY_VERIFY(flag->view()->isVisible());
        QVERIFY(reader->state().expanded);
        AccessibleEvents::All().clear();
        QTest::keyClick(flag->view(), Qt::Key_Down);
        const auto focus = AccessibleEvents::Of(QAccessible::Focus);
        QVERIFY(!focus.empty());
        QCOMPARE(focus.back().object, flag->view());
        QCOMPARE(Reader(flag->view())->child(focus.back().child)->text(QAccessible::Name),
            QStringLiteral("否"));
        flag->hidePopup();
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
