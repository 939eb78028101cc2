#include "frmStart.h"

#include "frmInput.h"
#include "model/Beam.h"
#include "model/Bounds.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"
#include "windows/common/LeaveCheck.h"
#include "windows/common/NumberBox.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"

#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 4125, 2700, 4245, 3675 };
constexpr Place kLabel2 { 960, 240, 2115, 255 };
constexpr Place kLabel3 { 600, 720, 2175, 255 };
constexpr Place kTxtN { 2760, 720, 675, 330 };
constexpr Place kLabel4 { 3480, 840, 255, 195 };
constexpr Place kLabel9 { 600, 1200, 2115, 195 };
constexpr Place kCmbFlag0 { 2760, 1200, 675, 300 };
constexpr Place kLabel7 { 600, 1680, 2115, 255 };
constexpr Place kCmbFlagN { 2760, 1680, 675, 300 };
constexpr Place kLabel5 { 720, 2160, 735, 315 };
constexpr Place kTxtEI0 { 1320, 2160, 615, 270 };
constexpr Place kLabel6 { 2160, 2160, 1335, 195 };
constexpr Place kBtnConfirm { 840, 2640, 975, 375 };
constexpr Place kCommand2 { 2280, 2640, 1035, 375 };
constexpr int kLine1Y = 3240, kLine1X1 = 240, kLine1X2 = 3960;
constexpr Place kLabel1 { 600, 3360, 3075, 255 };

void SetColour(QWidget *w, QPalette::ColorRole role, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

frmStart::frmStart(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmStart");
    // Every control has a font size of its own; no control shows the window's
    // 12 pt. They are created in 9 pt bold, the size most of them keep, and
    // the window takes its own font last: no box lays out its text in a size
    // it never shows, which would cost a font load at start-up.
    setFont(SongFont(9, true));

    Label2 = new QLabel(QStringLiteral("Zorvik"), this);
    Label3 = new QLabel(QStringLiteral("请输入连续梁的跨数："), this);
    txtN = new ComboBox(this);
    Label4 = new QLabel(QStringLiteral("跨"), this);
    Label9 = new QLabel(QStringLiteral("请问最左端是固结吗："), this);
    cmbFlag0 = new ComboBox(this);
    Label7 = new QLabel(QStringLiteral("请问最右端是固结吗："), this);
    cmbFlagN = new ComboBox(this);
    Label5 = new QLabel(QStringLiteral("EI0 ="), this);
    txtEI0 = new QLineEdit(QStringLiteral("1"), this);
    Label6 = new QLabel(QStringLiteral("×10⁶ kN·m²"), this);
    btnConfirm = new QPushButton(QStringLiteral("下一步>"), this);
    Command2 = new QPushButton(QStringLiteral("退 出"), this);
    Line1 = new QFrame(this);
    Label1 = new QLabel(QStringLiteral("连续梁弯矩计算 · 位移法"), this);

    const std::pair<QWidget *, const char *> names[] = { { Label2, "Label2" }, { Label3, "Label3" },
        { txtN, "txtN" }, { Label4, "Label4" }, { Label9, "Label9" }, { cmbFlag0, "cmbFlag0" },
        { Label7, "Label7" }, { cmbFlagN, "cmbFlagN" }, { Label5, "Label5" }, { txtEI0, "txtEI0" },
        { Label6, "Label6" }, { btnConfirm, "btnConfirm" }, { Command2, "Command2" },
        { Line1, "Line1" }, { Label1, "Label1" } };
    for (const auto &[w, name] : names)
        w->setObjectName(name);

    PlaceControl(Label2, kLabel2);
    PlaceControl(Label3, kLabel3);
    PlaceControl(txtN, kTxtN);
    PlaceControl(Label4, kLabel4);
    PlaceControl(Label9, kLabel9);
    PlaceControl(cmbFlag0, kCmbFlag0);
    PlaceControl(Label7, kLabel7);
    PlaceControl(cmbFlagN, kCmbFlagN);
    PlaceControl(Label5, kLabel5);
    PlaceControl(txtEI0, kTxtEI0);
    PlaceControl(Label6, kLabel6);
    PlaceControl(btnConfirm, kBtnConfirm);
    PlaceControl(Command2, kCommand2);
    PlaceControl(Label1, kLabel1);
    // A one-pixel red line.
    Line1->setGeometry(
        TwipsToPixels(kLine1X1), TwipsToPixels(kLine1Y), TwipsToPixels(kLine1X2 - kLine1X1) + 1, 1);
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    SetColour(Line1, QPalette::Window, QColor(255, 0, 0));

    Label2->setFont(KaiFont(14.25, true));
    SetColour(Label2, QPalette::WindowText, QColor(255, 0, 0));
    for (QWidget *w : std::initializer_list<QWidget *> {
             Label3, txtN, Label4, Label9, Label7, Label5, txtEI0, Label6 })
        w->setFont(SongFont(10.5, true));
    for (QWidget *w :
        std::initializer_list<QWidget *> { cmbFlag0, cmbFlagN, btnConfirm, Command2, Label1 })
        w->setFont(SongFont(9, true));
    SetColour(Label1, QPalette::WindowText, QColor(0, 0, 255));
#ifdef Q_OS_WIN
    // Windows' SimSun may lack the unit's superscripts and its middle dot:
    // there they come from another font rather than show as boxes.
    QFont unit = Label6->font();
    unit.setStyleStrategy(QFont::PreferDefault);
    Label6->setFont(unit);
#endif
    // The unit after EI0 has room to its right for its bold text.
    WidenToText(Label6);

    NameAfterLabels(txtN, Label3, Label4);
    NameAfterLabels(cmbFlag0, Label9);
    NameAfterLabels(cmbFlagN, Label7);
    NameAfterLabel(txtEI0, Label5);
    txtEI0->setAccessibleDescription(Label6->text()); // the unit, spoken

    Label5->setToolTip(QStringLiteral("此值甚至可不填，它实际上是个相对值"));
    btnConfirm->setToolTip(QStringLiteral("进行下一步计算"));
    Command2->setToolTip(QStringLiteral("退出Zorvik"));
    Label1->setToolTip(QStringLiteral("支座弯矩与弯矩图"));
    Label2->setToolTip(QStringLiteral("连续梁计算"));

    for (int i = 1; i <= 7; ++i)
        txtN->addItem(QString::number(i));
    txtN->setCurrentIndex(0);
    // Leaving a number box checks that it holds one number; leaving an
    // end-condition box, that it names an entry.
    leaving_ = new LeaveCheck(this, [this](QWidget *box) {
        return box == txtN || box == txtEI0 ? CheckNumber(box) : CheckEndCondition(box);
    });
    leaving_->Watch(txtN);
    leaving_->Watch(txtEI0);
    for (ComboBox *flag : { cmbFlag0, cmbFlagN }) {
        flag->addItem(QStringLiteral("是"));
        flag->addItem(QStringLiteral("否"));
        flag->setCurrentIndex(0);
        leaving_->Watch(flag);
    }
    ShowBeam();

    connect(btnConfirm, &QPushButton::clicked, this, &frmStart::btnConfirmClick);
    connect(Command2, &QPushButton::clicked, this, &frmStart::Command2Click);

    setTabOrder(btnConfirm, Command2);
    setTabOrder(Command2, txtN);
    setTabOrder(txtN, cmbFlag0);
    setTabOrder(cmbFlag0, cmbFlagN);
    setTabOrder(cmbFlagN, txtEI0);
    btnConfirm->setFocus();
    setFont(SongFont(12, true)); // the window's own font, after its controls have theirs
    SetUpWindow(this, QStringLiteral("Zorvik v2002.08.31"), kWindow, Border::FixedSingle, true);
}

void frmStart::ShowSpanCount()
{
    const QString count
        = Beam.SpanCount >= 1 ? QString::number(Beam.SpanCount) : QStringLiteral("1");
    // A count beyond the list's entries shows as text alone.
    txtN->setCurrentIndex(txtN->findText(count));
    txtN->setEditText(count);
}

void frmStart::ShowEI0()
{
    txtEI0->setText(
        Beam.SpanCount >= 1 ? QString::fromStdString(PlainText(Beam.EI0)) : QStringLiteral("1"));
}

void frmStart::ShowBeam()
{
    // The first start window shows the defaults; every later one the beam
    // being worked on, so that going back changes it rather than starting
    // anew.
    if (Beam.SpanCount < 1)
        return;
    ShowSpanCount();
    cmbFlag0->setCurrentIndex(Beam.Flag0 ? kYes : kNo);
    cmbFlagN->setCurrentIndex(Beam.FlagN ? kYes : kNo);
    ShowEI0();
}

void frmStart::btnConfirmClick()
{
    // Everything is checked before anything is stored: a refused value
    // changes nothing.
    const auto refuse = [this](QWidget *box, const QString &message) {
        ShowMessage(this, message);
        FocusForCorrection(box);
    };
    if (!leaving_->Run(txtEI0))
        return;
    const double ei0 = ReadNumber(txtEI0->text().toStdString());
    if (!(std::fabs(ei0) >= kEI0Bounds.min)) {
        refuse(txtEI0, QStringLiteral("EI不能等于零！"));
        return;
    }
    if (!(std::fabs(ei0) <= kEI0Bounds.max)) {
        refuse(txtEI0,
            QStringLiteral("EI0的绝对值不能超过%1！")
                .arg(QString::fromStdString(PlainText(kEI0Bounds.max))));
        return;
    }
    if (!leaving_->Run(txtN))
        return;
    const double typed = ReadNumber(txtN->currentText().toStdString());
    const std::int16_t spans = RoundToInt16(typed);
    if (spans <= 0) {
        refuse(txtN, QStringLiteral("跨数必须大于零！"));
        return;
    }
    if (spans > kMaxSpans) {
        refuse(txtN, QStringLiteral("跨数不能超过%1！").arg(kMaxSpans));
        return;
    }
    if (typed != spans) { // 2.5 spans are no beam
        refuse(txtN, QStringLiteral("跨数必须是整数！"));
        return;
    }
    if (!leaving_->Run(cmbFlag0) || !leaving_->Run(cmbFlagN))
        return;

    Beam.EI0 = ei0;
    Beam.SpanCount = spans;
    Beam.Flag0 = cmbFlag0->currentIndex() == kYes;
    Beam.FlagN = cmbFlagN->currentIndex() == kYes;
    auto *table = new frmInput();
    table->show();
    close();
}

bool frmStart::CheckNumber(QWidget *box)
{
    const QString text = box == txtN ? txtN->currentText() : txtEI0->text();
    if (ReadBox(text))
        return true;
    // Not one number: the box shows the stored value again.
    ShowMessage(
        this, NotANumberMessage(text, box == txtN ? QStringLiteral("3") : QStringLiteral("1.5")));
    if (box == txtN) {
        ShowSpanCount();
    } else {
        ShowEI0();
    }
    return false;
}

bool frmStart::CheckEndCondition(QWidget *box)
{
    auto *flag = static_cast<ComboBox *>(box);
    if (flag->SelectNamedEntry())
        return true;
    // Any other text is no end condition: the box shows its entry again.
    ShowMessage(this, QStringLiteral("请选择“是”或“否”！"));
    flag->ShowSelectedEntry();
    return false;
}

void frmStart::Command2Click()
{
    EndProgram();
}

} // namespace zorvik
