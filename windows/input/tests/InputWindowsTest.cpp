#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "windows/common/Twips.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

frmStart *OpenStart()
{
    auto *start = new frmStart();
    start->show();
    start->activateWindow();
    if (!QTest::qWaitForWindowActive(start))
        qWarning("start window not active");
    return start;
}

// Next in a start window with the given span count and flags.
frmInput *OpenTable(int spans, bool flag0, bool flagN)
{
    frmStart *start = OpenStart();
    start->txtN->setEditText(QString::number(spans));
    start->cmbFlag0->SelectEntry(flag0 ? 0 : 1);
    start->cmbFlagN->SelectEntry(flagN ? 0 : 1);
    start->btnConfirm->click();
    Settle();
    auto *table = OnlyVisible<frmInput>();
    if (table) {
        table->activateWindow();
        if (!QTest::qWaitForWindowActive(table))
            qWarning("span table not active");
    }
    return table;
}

QStringList Row(const frmInput *t, int row)
{
    QStringList cells;
    for (const QListWidget *column :
        { t->ListI, t->ListEI, t->ListL, t->ListC, t->ListQ, t->ListA })
        cells << column->item(row)->text();
    return cells;
}

// Fills an open span dialog as a user would and presses OK.
void FillSpan(frmSubInput *d, const SpanDef &s)
{
    Type(d->txtEI, QString::number(s.ei));
    Type(d->txtL, QString::number(s.l));
    QRadioButton *option = s.loadType == kUniformLoad ? d->optQ
        : s.loadType == kPointLoad                    ? d->optP
                                                      : d->optNone;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
    if (s.loadType != kNoLoad) {
        Type(d->txtQ, QString::number(s.q));
        Type(d->txtPosA, QString::number(s.a));
    }
    QTest::mouseClick(d->Command1, Qt::LeftButton);
}

void DefineSpan(ModalDriver &driver, frmInput *table, int span, const SpanDef &s)
{
    table->cmbN->setFocus();
    while (table->cmbN->ListIndex() != span - 1)
        QTest::keyClick(
            table->cmbN, table->cmbN->ListIndex() < span - 1 ? Qt::Key_Down : Qt::Key_Up);
    driver.OnNextDialog([s](QWidget *w) { FillSpan(qobject_cast<frmSubInput *>(w), s); });
    table->Command2->click();
}

// A span dialog opened on span i of a beam, shown and active.
std::unique_ptr<frmSubInput> OpenDialog(int i)
{
    Beam.CurrentI = static_cast<std::int16_t>(i);
    auto d = std::make_unique<frmSubInput>();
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
    void initTestCase() { SetUpTestApplication(); }
    void cleanup()
    {
        CloseEverything();
        ResetBeam();
    }

    void startWindowOpensFresh()
    {
        Beam.Flag0 = Beam.FlagN = false;
        frmStart *start = OpenStart();
        QCOMPARE(start->windowTitle(), QStringLiteral("Zorvik v2002.08.31"));
        QCOMPARE(start->geometry(), ToPixels({ 4125, 2700, 4245, 3675 }));
        QCOMPARE(start->txtN->currentText(), QStringLiteral("1"));
        QCOMPARE(start->txtN->count(), 7);
        QCOMPARE(start->txtEI0->text(), QStringLiteral("1"));
        QCOMPARE(start->cmbFlag0->currentText(), QStringLiteral("是"));
        QCOMPARE(start->cmbFlagN->ListIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), start->btnConfirm);
        QCOMPARE(QFontInfo(start->Label2->font()).family(), QStringLiteral("AR PL UKai CN"));
        QVERIFY(start->Label2->font().italic());
        QCOMPARE(start->Label2->font().pointSizeF(), 14.25);
        QCOMPARE(start->Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(start->Label3->font().pointSizeF(), 10.5);
        QCOMPARE(start->Label5->toolTip(), QStringLiteral("此值甚至可不填，它实际上是个相对值"));
        QCOMPARE(start->Command2->text(), QStringLiteral("退 出"));
        QVERIFY(!(start->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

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
                                                    << "EI不能等于零！";
        QTest::newRow("0.4 spans") << "0.4"
                                   << "1"
                                   << "跨数必须大于零！";
        QTest::newRow("no spans typed") << "abc"
                                        << "1"
                                        << "跨数必须大于零！";
        QTest::newRow("below the 16-bit range") << "-1e9"
                                                << "1"
                                                << "跨数必须大于零！";
        QTest::newRow("more than 1000 spans") << "1001"
                                              << "1"
                                              << "跨数不能超过1000！";
        QTest::newRow("beyond the 16-bit range") << "1e9"
                                                 << "1"
                                                 << "跨数不能超过1000！";
    }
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
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, message);
        QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
        QCOMPARE(driver.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(OnlyVisible<frmStart>(), start); // stays open, nothing else opens
        QCOMPARE(Beam.EI.Count(), 0);
    }

    void startAcceptsWhatRoundsToASpanCount_data()
    {
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("ei0");
        QTest::addColumn<int>("count");
        QTest::newRow("2.5 rounds to 2") << "2.5"
                                         << "-2" << 2;
        QTest::newRow("9, beyond the list") << "9"
                                            << "1" << 9;
        QTest::newRow("1000") << "1000"
                              << "3" << 1000;
    }
    void startAcceptsWhatRoundsToASpanCount()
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
        QCOMPARE(table->cmbN->count(), count);
        QCOMPARE(table->ListA->count(), count);
    }

    void typedEndConditionKeepsThePreviousFlag()
    {
        Beam.Flag0 = false;
        Beam.FlagN = true;
        frmStart *start = OpenStart();
        QTest::keyClicks(start->cmbFlag0->lineEdit(), "x"); // shows 是 + x, selects nothing
        QCOMPARE(start->cmbFlag0->ListIndex(), -1);
        start->cmbFlagN->setFocus();
        QTest::keyClick(start->cmbFlagN, Qt::Key_Down); // picks 否
        start->btnConfirm->click();
        Settle();
        QVERIFY(!Beam.Flag0); // kept
        QVERIFY(!Beam.FlagN); // chosen
    }

    void spanTableOpensEmpty()
    {
        frmInput *table = OpenTable(3, true, true);
        QVERIFY(table);
        QCOMPARE(table->geometry(), ToPixels({ 2685, 2700, 6270, 4455 }));
        QCOMPARE(table->cmbN->itemText(0), QStringLiteral(" 1"));
        QCOMPARE(table->cmbN->itemText(2), QStringLiteral(" 3"));
        QCOMPARE(table->cmbN->ListIndex(), 0);
        QCOMPARE(Row(table, 2), QStringList(6, QString()));
        QCOMPARE(int(Beam.CurrentI), 1);
        QCOMPARE(table->LabelL->text(),
            QStringLiteral("跨编号      EI(EI0)     L(m)    荷载类型   集度q     位置a/L"));
        QCOMPARE(QApplication::focusWidget(), table->Command2);
    }

    void defineRewritesTheRowAfterOkAndCancel()
    {
        ModalDriver driver;
        frmInput *table = OpenTable(3, false, false);
        DefineSpan(driver, table, 2, Uniform(6, 5, 1, 2));
        QCOMPARE(
            Row(table, 1), (QStringList { "第2跨", "2.00", "6.00", "均布荷载", "5.00", "1.00" }));
        QCOMPARE(int(Beam.CurrentI), 2);

        table->cmbN->setFocus();
        QTest::keyClick(table->cmbN, Qt::Key_Up);
        driver.OnNextDialog([](QWidget *w) { qobject_cast<frmSubInput *>(w)->Command2->click(); });
        table->Command2->click();
        QCOMPARE(
            Row(table, 0), (QStringList { "第1跨", "0.00", "0.00", " 无荷载 ", "0.00", "0.00" }));
        QVERIFY(driver.messages.empty());
    }

    void defineWithATypedSpanNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("span"); // 0: refused
        QTest::newRow("a span number") << "3" << 3;
        QTest::newRow("beyond the spans") << "9" << 0;
        QTest::newRow("not a whole number") << "1.5" << 0;
        QTest::newRow("no number") << "abc" << 0;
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
            opened = qobject_cast<frmSubInput *>(w)->lblCurrentI->text().toInt();
            qobject_cast<frmSubInput *>(w)->Command2->click();
        });
        table->Command2->click();
        Settle();
        QCOMPARE(opened, span);
        if (span == 0) {
            QCOMPARE(driver.messages.size(), std::size_t(1));
            QCOMPARE(driver.messages[0].text, QStringLiteral("请选择第1跨到第3跨!"));
            QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
        } else {
            QCOMPARE(table->ListI->item(span - 1)->text(), QStringLiteral("第%1跨").arg(span));
        }
    }

    void computeAndPreviewRefuseAnUndefinedSpan()
    {
        ModalDriver driver;
        frmInput *table = OpenTable(3, true, false);
        DefineSpan(driver, table, 1, Uniform(4, 10));
        DefineSpan(driver, table, 3, Uniform(4, 10));
        table->cmdPreview->click();
        table->Command1->click();
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(2));
        for (const SeenMessage &m : driver.messages) {
            QCOMPARE(m.text, QStringLiteral("第 2跨未定义!"));
            QCOMPARE(m.icon, QMessageBox::Warning);
        }
        QCOMPARE(OnlyVisible<frmInput>(), table);
        QVERIFY(!frmCompute::Current());
    }

    void previewOpensModallyOnceEverySpanIsDefined()
    {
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

    void backAndForthEmptiesTheBeam()
    {
        ModalDriver driver;
        frmInput *table = OpenTable(2, true, true);
        DefineSpan(driver, table, 1, Uniform(4, 10));
        QCOMPARE(Beam.EI(1), 1.0);
        table->Command3->click();
        Settle();
        frmStart *start = OnlyVisible<frmStart>();
        QVERIFY(start);
        QCOMPARE(start->txtN->currentText(), QStringLiteral("1")); // fresh, whatever came before
        QCOMPARE(ProgramEnds(), 0);
        start->txtN->setEditText("2");
        start->btnConfirm->click();
        Settle();
        table = OnlyVisible<frmInput>();
        QVERIFY(table);
        QCOMPARE(Beam.EI(1), 0.0);
        QCOMPARE(table->ListI->item(0)->text(), QString());
    }

    void spanDialogOpensFromTheStoredSpan()
    {
        SetBeam(false, false, { Unloaded(1), Point(6, 20, 0.25, 2) });
        Beam.EI(1) = 0; // never defined
        Beam.L(1) = 0;
        auto fresh = OpenDialog(1);
        QCOMPARE(fresh->windowTitle(), QStringLiteral("输入参数"));
        QCOMPARE(fresh->geometry(), ToPixels({ 3885, 2880, 4335, 3690 }));
        QCOMPARE(fresh->lblCurrentI->text(), QStringLiteral(" 1"));
        QCOMPARE(fresh->txtEI->text(), QStringLiteral("1"));
        QCOMPARE(fresh->txtL->text(), QStringLiteral("1"));
        QVERIFY(fresh->optNone->isChecked());
        QVERIFY(!fresh->txtQ->isVisible());
        QVERIFY(!fresh->lblPosA->isVisible());
        QCOMPARE(QApplication::focusWidget(), fresh->optQ);
        QCOMPARE(fresh->Frame1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(fresh->optP->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        fresh.reset();

        auto stored = OpenDialog(2);
        QVERIFY(stored->optP->isChecked());
        QCOMPARE(stored->lblQ->text(), QStringLiteral("P ="));
        QCOMPARE(stored->txtQ->text(), QStringLiteral(" 20"));
        QCOMPARE(stored->lbl_PerQ->text(), QStringLiteral("kN"));
        QCOMPARE(stored->txtPosA->text(), QStringLiteral(" .25"));
        QCOMPARE(stored->txtEI->text(), QStringLiteral(" 2"));
        QVERIFY(stored->txtQ->isVisible());
        QCOMPARE(int(Beam.LoadType(2)), int(kPointLoad)); // opening stores nothing
    }

    void leavingABoxChecksIt_data()
    {
        QTest::addColumn<bool>("storedSpan"); // else a span never defined, uniform load chosen
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("putBack");
        QTest::newRow("EI zero") << true << "txtEI"
                                 << "0"
                                 << "EI必须大于零!"
                                 << "2";
        QTest::newRow("EI empty, never defined") << false << "txtEI"
                                                 << ""
                                                 << "EI必须大于零!"
                                                 << "1";
        QTest::newRow("L too large for a double") << true << "txtL"
                                                  << "1e400"
                                                  << "L必须大于零!"
                                                  << "6";
        QTest::newRow("negative load") << true << "txtQ"
                                       << "-3"
                                       << "荷载必须大于零!"
                                       << " 20";
        QTest::newRow("load zero, never stored") << false << "txtQ"
                                                 << "0"
                                                 << "荷载必须大于零!"
                                                 << " 0";
        QTest::newRow("a zero, uniform never stored") << false << "txtPosA"
                                                      << "0"
                                                      << "a必须在0-1之间!"
                                                      << "1";
        QTest::newRow("a above one") << true << "txtPosA"
                                     << "1.5"
                                     << "a必须在0-1之间!"
                                     << " .25";
        QTest::newRow("an accepted value") << true << "txtEI"
                                           << "3.5"
                                           << ""
                                           << "3.5";
    }
    void leavingABoxChecksIt()
    {
        QFETCH(bool, storedSpan);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, putBack);
        SetBeam(
            false, false, { storedSpan ? Point(6, 20, 0.25, 2) : SpanDef { 0, 0, kNoLoad, 0, 0 } });
        ModalDriver driver;
        auto d = OpenDialog(1);
        if (!storedSpan)
            QTest::mouseClick(d->optQ, Qt::LeftButton, {}, QPoint(4, d->optQ->height() / 2));
        auto *edit = d->findChild<QLineEdit *>(box);
        Type(edit, typed);
        d->Command2->setFocus(); // leave the box
        Settle();
        QCOMPARE(driver.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QCOMPARE(driver.messages[0].text, message);
            QCOMPARE(driver.messages[0].title, QStringLiteral("错误"));
            QCOMPARE(driver.messages[0].icon, QMessageBox::Warning);
        }
        QCOMPARE(edit->text(), putBack);
        QCOMPARE(Beam.EI(1), storedSpan ? 2.0 : 0.0); // an accepted value waits for OK
    }

    void okAfterARefusedBoxStaysOpenAndStoresNothing()
    {
        SetBeam(false, false, { SpanDef { 0, 0, kNoLoad, 0, 0 } });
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

    void uniformChoiceThenCancelKeepsTheLoadType()
    {
        SetBeam(false, false, { SpanDef { 0, 0, kNoLoad, 0, 0 } });
        auto d = OpenDialog(1);
        QTest::mouseClick(d->optQ, Qt::LeftButton, {}, QPoint(4, d->optQ->height() / 2));
        QCOMPARE(d->lblQ->text(), QStringLiteral("Q ="));
        QCOMPARE(d->lbl_PerQ->text(), QStringLiteral("kN/m"));
        QCOMPARE(d->txtPosA->text(), QStringLiteral("1"));
        QTest::mouseClick(d->Command2, Qt::LeftButton);
        QCOMPARE(int(Beam.LoadType(1)), int(kUniformLoad));
        QCOMPARE(Beam.Q(1), 0.0);
        QCOMPARE(Beam.PosA(1), 0.0);
        QCOMPARE(Beam.EI(1), 0.0);
    }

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
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<bool>("flagN");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two spans 2 m and 4 m")
            << false << false << std::vector { Uniform(2, 12), Uniform(4, 12) }
            << QStringList { "结点 1: 0", "结点 2: 18", "结点 3: 0" };
        QTest::newRow("three spans")
            << false << false << std::vector { Uniform(2, 15), Uniform(2, 15), Uniform(2, 15) }
            << QStringList { "结点 1: 0", "结点 2: 6", "结点 3: 6", "结点 4: 0" };
        QTest::newRow("point load, fixed ends")
            << true << true << std::vector { Point(1, 64, 0.25) }
            << QStringList { "结点 1: 9", "结点 2: 3" };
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
        table->Command1->click();
        Settle();
        auto *diagram = OnlyVisible<frmDrawM>();
        QVERIFY(diagram);
        QVERIFY(frmCompute::Current() && !frmCompute::Current()->isVisible());
        diagram->btnReturn->click();
        Settle();
        auto *results = OnlyVisible<frmCompute>();
        QVERIFY(results);
        QStringList listed;
        for (int i = 0; i < results->List1->count(); ++i)
            listed << results->List1->item(i)->text();
        QCOMPARE(listed, lines);
        QVERIFY(driver.messages.empty());
        QCOMPARE(ProgramEnds(), 0);
    }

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

QTEST_MAIN(InputWindowsTest)
#include "InputWindowsTest.moc"
