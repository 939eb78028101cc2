#include "frmSubInput.h"

#include "model/Beam.h"
#include "model/Checks.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"
#include "windows/common/Frame.h"
#include "windows/common/NumberBox.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace zorvik {

namespace {

// The window is 525 twips taller than its first design, for the row of
// loads under its buttons, and the load's case stands left of them; every
// other control keeps its place.
constexpr Place kWindow { 3885, 2880, 4335, 4215 };
constexpr Place kLabel1 { 360, 300, 255, 195 };
constexpr Place kLblCurrentI { 720, 300, 195, 195 };
constexpr Place kLabel7 { 1020, 300, 375, 195 };
constexpr Place kFrame1 { 240, 720, 3855, 1995 };
// Inside Frame1:
constexpr Place kLabel3 { 360, 360, 375, 195 };
constexpr Place kTxtEI { 720, 300, 495, 270 };
constexpr Place kLabel4 { 1260, 360, 435, 195 };
constexpr Place kLabel5 { 2160, 360, 315, 195 };
constexpr Place kTxtL { 2640, 300, 495, 270 };
constexpr Place kLabel2 { 3240, 360, 255, 195 };
constexpr Place kFrame2 { 240, 720, 3375, 615 };
constexpr Place kLblQ { 300, 1500, 315, 195 };
constexpr Place kTxtQ { 720, 1440, 495, 270 };
constexpr Place kLblPerQ { 1320, 1500, 555, 195 };
constexpr Place kLblPosA { 2220, 1500, 315, 195 };
constexpr Place kTxtPosA { 2640, 1440, 435, 285 };
// Inside Frame2:
constexpr Place kOptNone { 240, 240, 615, 255 };
constexpr Place kOptP { 900, 240, 1035, 195 };
constexpr Place kOptQ { 2160, 240, 1095, 195 };
// In the window:
constexpr Place kCommand1 { 1860, 3000, 795, 435 };
constexpr Place kCommand2 { 2940, 3000, 855, 435 };
constexpr Place kLblCase { 240, 3120, 435, 195 };
constexpr Place kCmbCase { 720, 3060, 1020, 315 };
// The row of loads, ending under 取消.
constexpr Place kLblLoad { 240, 3690, 960, 195 };
constexpr Place kCmdPrevious { 1215, 3600, 660, 375 };
constexpr Place kCmdNext { 1935, 3600, 660, 375 };
constexpr Place kCmdAdd { 2655, 3600, 540, 375 };
constexpr Place kCmdRemove { 3255, 3600, 540, 375 };

QString General(double x)
{
    return QString::fromStdString(GeneralText(x));
}
QString Plain(double x)
{
    return QString::fromStdString(PlainText(x));
}
double Read(const QLineEdit *box)
{
    return ReadNumber(box->text().toStdString());
}

} // namespace

frmSubInput::frmSubInput(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("frmSubInput");

    Label1 = new QLabel(QStringLiteral("第"), this);
    lblCurrentI = new QLabel(this);
    Label7 = new QLabel(QStringLiteral("跨"), this);
    Frame1 = new Frame(QStringLiteral("输入参数"), this);
    Label3 = new QLabel(QStringLiteral("EI = "), Frame1);
    txtEI = new QLineEdit(QStringLiteral("1"), Frame1);
    Label4 = new QLabel(QStringLiteral("EI0"), Frame1);
    Label5 = new QLabel(QStringLiteral("L ="), Frame1);
    txtL = new QLineEdit(QStringLiteral("1"), Frame1);
    Label2 = new QLabel(QStringLiteral("m"), Frame1);
    Frame2 = new Frame(QStringLiteral("荷载类型"), Frame1);
    optNone = new QRadioButton(QStringLiteral("无"), Frame2);
    optP = new QRadioButton(QStringLiteral("集中荷载"), Frame2);
    optQ = new QRadioButton(QStringLiteral("均布荷载"), Frame2);
    lblQ = new QLabel(QStringLiteral("P ="), Frame1);
    txtQ = new QLineEdit(QStringLiteral("1"), Frame1);
    lbl_PerQ = new QLabel(QStringLiteral("kN"), Frame1);
    lblPosA = new QLabel(QStringLiteral("a/L ="), Frame1);
    txtPosA = new QLineEdit(QStringLiteral("0.5"), Frame1);
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    lblLoad = new QLabel(this);
    cmdPrevious = new QPushButton(QStringLiteral("上一个"), this);
    cmdNext = new QPushButton(QStringLiteral("下一个"), this);
    cmdAdd = new QPushButton(QStringLiteral("添加"), this);
    cmdRemove = new QPushButton(QStringLiteral("删除"), this);
    lblCase = new QLabel(QStringLiteral("工况"), this);
    cmbCase = new ComboBox(this);
    for (const char *name : kLoadCaseNames)
        cmbCase->addItem(QString::fromUtf8(name));

    const std::pair<QWidget *, const char *> names[] = { { Label1, "Label1" },
        { lblCurrentI, "lblCurrentI" }, { Label7, "Label7" }, { Frame1, "Frame1" },
        { Label3, "Label3" }, { txtEI, "txtEI" }, { Label4, "Label4" }, { Label5, "Label5" },
        { txtL, "txtL" }, { Label2, "Label2" }, { Frame2, "Frame2" }, { optNone, "optNone" },
        { optP, "optP" }, { optQ, "optQ" }, { lblQ, "lblQ" }, { txtQ, "txtQ" },
        { lbl_PerQ, "lbl_PerQ" }, { lblPosA, "lblPosA" }, { txtPosA, "txtPosA" },
        { Command1, "Command1" }, { Command2, "Command2" }, { lblLoad, "lblLoad" },
        { cmdPrevious, "cmdPrevious" }, { cmdNext, "cmdNext" }, { cmdAdd, "cmdAdd" },
        { cmdRemove, "cmdRemove" }, { lblCase, "lblCase" }, { cmbCase, "cmbCase" } };
    for (const auto &[w, name] : names)
        w->setObjectName(name);

    const std::pair<QWidget *, Place> places[]
        = { { Label1, kLabel1 }, { lblCurrentI, kLblCurrentI }, { Label7, kLabel7 },
              { Frame1, kFrame1 }, { Label3, kLabel3 }, { txtEI, kTxtEI }, { Label4, kLabel4 },
              { Label5, kLabel5 }, { txtL, kTxtL }, { Label2, kLabel2 }, { Frame2, kFrame2 },
              { optNone, kOptNone }, { optP, kOptP }, { optQ, kOptQ }, { lblQ, kLblQ },
              { txtQ, kTxtQ }, { lbl_PerQ, kLblPerQ }, { lblPosA, kLblPosA }, { txtPosA, kTxtPosA },
              { Command1, kCommand1 }, { Command2, kCommand2 }, { lblLoad, kLblLoad },
              { cmdPrevious, kCmdPrevious }, { cmdNext, kCmdNext }, { cmdAdd, kCmdAdd },
              { cmdRemove, kCmdRemove }, { lblCase, kLblCase }, { cmbCase, kCmbCase } };
    for (const auto &[w, place] : places)
        PlaceControl(w, place);

    Frame1->SetCaptionColour(QColor(255, 0, 0));

    NameAfterLabel(txtEI, Label3);
    NameAfterLabel(txtL, Label5);
    NameAfterLabel(txtQ, lblQ); // "P =" or "Q =", as shown
    NameAfterLabel(txtPosA, lblPosA);
    NameAfterLabels(cmbCase, lblCase);
    // The units, spoken after the names; the load's follows the load shown.
    txtEI->setAccessibleDescription(QStringLiteral("×EI0"));
    txtL->setAccessibleDescription(Label2->text());
    // Inside the frame 输入参数, the options' own frame is read by its caption.
    Frame2->setAccessibleName(Frame2->title());

    Label3->setToolTip(QStringLiteral("在方框中填入相对EI0的值"));
    Label5->setToolTip(QStringLiteral("本跨的计算长度"));
    lblQ->setToolTip(QStringLiteral("荷载设计值"));
    lblPosA->setToolTip(
        QStringLiteral("a为集中荷载距左支座距离或均布荷载最右端到最左端即左支座的距离"));

    cmdPrevious->setToolTip(QStringLiteral("显示本跨的上一个荷载"));
    cmdNext->setToolTip(QStringLiteral("显示本跨的下一个荷载"));
    cmdAdd->setToolTip(QStringLiteral("给本跨再加一个荷载"));
    cmdRemove->setToolTip(QStringLiteral("删除显示的荷载"));
    const QString caseTip
        = QStringLiteral("设计值：已组合的荷载，照值计算；恒载、活载：标准值，按%1组合，"
                         "活载逐跨最不利布置")
              .arg(QString::fromStdString(StrengthCombinationText()));
    lblCase->setToolTip(caseTip);
    cmbCase->setToolTip(caseTip);

    for (QPushButton *button : { Command1, Command2, cmdPrevious, cmdNext, cmdAdd, cmdRemove })
        button->setAutoDefault(false);
    connect(optNone, &QRadioButton::clicked, this, &frmSubInput::optNoneClick);
    connect(optP, &QRadioButton::clicked, this, &frmSubInput::optPClick);
    connect(optQ, &QRadioButton::clicked, this, &frmSubInput::optQClick);
    connect(Command1, &QPushButton::clicked, this, &frmSubInput::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &frmSubInput::Command2Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmSubInput::cmdPreviousClick);
    connect(cmdNext, &QPushButton::clicked, this, &frmSubInput::cmdNextClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSubInput::cmdAddClick);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSubInput::cmdRemoveClick);
    connect(cmbCase, &QComboBox::currentIndexChanged, this, &frmSubInput::cmbCaseChange);
    // The reader follows the real focus again once it moves.
    focusMoved_
        = connect(qApp, &QApplication::focusChanged, this, [this] { heardOnLabel_ = false; });
    leaving_ = new LeaveCheck(this, [this](QWidget *box) {
        return box == cmbCase ? CheckCase() : CheckBox(static_cast<QLineEdit *>(box));
    });
    for (QWidget *box : std::initializer_list<QWidget *> { txtEI, txtL, txtQ, txtPosA, cmbCase })
        leaving_->Watch(box);
    // Cancel keeps nothing that could be checked, and 无 and 删除 discard
    // the load boxes; a value the dialog put back itself is not refused
    // again, so a refused box can always be left.
    leaving_->LetGo([this](QWidget *box, QWidget *next) {
        const bool loadBox = box == txtQ || box == txtPosA || box == cmbCase;
        return next == Command2 || ((next == optNone || next == cmdRemove) && loadBox)
            || (putBack_.contains(box) && static_cast<QLineEdit *>(box)->text() == putBack_[box]);
    });

    QWidget *focusOrder[] = { optQ, Command1, txtPosA, txtQ, optP, optNone, txtEI, txtL, Command2,
        cmdPrevious, cmdNext, cmdAdd, cmdRemove, cmbCase };
    for (std::size_t i = 0; i + 1 < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    SetUpWindow(this, QStringLiteral("输入参数"), kWindow, Border::FixedTool, false);
    setModal(true);

    // Opening. The option of the stored load type is selected and its
    // procedure run, so OK stores exactly what the dialog shows; a span of
    // several loads shows its first.
    const int i = Beam.CurrentI;
    lblCurrentI->setText(General(i));
    FitLabels();
    // The caption is the span table's too: a reader hears which span this is,
    // and how many loads it has where it has several.
    QString heard = Label1->text() + lblCurrentI->text().trimmed() + Label7->text();
    if (Beam.Loads(i).size() > 1)
        heard += QStringLiteral("，共%1个荷载").arg(Beam.Loads(i).size());
    setAccessibleDescription(heard);
    txtEI->setText(Beam.EI(i) != 0 ? General(Beam.EI(i)) : QStringLiteral("1"));
    txtL->setText(Beam.L(i) != 0 ? General(Beam.L(i)) : Plain(1));
    loads_ = Beam.Loads(i);
    if (loads_.empty())
        loads_.push_back({ kNoLoad, 0, 0 });
    ShowEntry(0);
    // As in any group of options, the focus enters on the chosen one, heard
    // as selected; without a stored load, on the first in the focus order.
    (Shown().type == kPointLoad ? optP : optQ)->setFocus();
}

void frmSubInput::ShowEntry(int index)
{
    shown_ = index;
    // The case stays as chosen while the load's type changes.
    cmbCase->setCurrentIndex(Shown().loadCase);
    switch (Shown().type) {
    case kUniformLoad:
        optQ->setChecked(true);
        optQClick();
        break;
    case kPointLoad:
        optP->setChecked(true);
        optPClick();
        break;
    default:
        optNone->setChecked(true);
        optNoneClick();
        break;
    }
}

QString frmSubInput::LoadCountText() const
{
    if (loads_.size() == 1 && optNone->isChecked())
        return QStringLiteral("无荷载");
    return QStringLiteral("第%1个荷载，共%2个").arg(shown_ + 1).arg(loads_.size());
}

void frmSubInput::UpdateLoadRow(QPushButton *pressed)
{
    const int count = static_cast<int>(loads_.size());
    const bool none = count == 1 && optNone->isChecked();
    lblLoad->setText(none ? QStringLiteral("荷载 0/0")
                          : QStringLiteral("荷载 %1/%2").arg(shown_ + 1).arg(count));
    cmdPrevious->setEnabled(shown_ > 0);
    cmdNext->setEnabled(shown_ + 1 < count);
    cmdRemove->setEnabled(!none);
    // A reader hears which load is shown with each button of the row, and
    // when it changes under the button pressed.
    const QString heard = LoadCountText();
    lblLoad->setAccessibleName(heard);
    for (QPushButton *button : { cmdPrevious, cmdNext, cmdAdd, cmdRemove })
        button->setAccessibleDescription(heard);
    // A reader does not speak a description that changes under the focus
    // (Qt 6.4 sends Orca no text with the change): the pressed button's
    // reader hears the new place from the row's label, taken for the focus,
    // or, where the reader is on that label already, from the button again.
    if (pressed && pressed->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(
            heardOnLabel_ ? static_cast<QWidget *>(pressed) : lblLoad, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        heardOnLabel_ = !heardOnLabel_;
    }
    // A button pressed into disabling itself hands the focus to its row.
    if (pressed && !pressed->isEnabled())
        (pressed == cmdNext && cmdPrevious->isEnabled()          ? cmdPrevious
                : pressed == cmdPrevious && cmdNext->isEnabled() ? cmdNext
                                                                 : cmdAdd)
            ->setFocus(Qt::OtherFocusReason);
}

void frmSubInput::FitLabels()
{
    // A span number of three or four digits is wider than its place: the
    // label grows to its text and "跨" follows it, a blank after, as the
    // number's own leading blank stands before it.
    const QFontMetrics metrics = lblCurrentI->fontMetrics();
    const int number = metrics.horizontalAdvance(lblCurrentI->text());
    lblCurrentI->resize(std::max(lblCurrentI->width(), number), lblCurrentI->height());
    Label7->move(std::max(Label7->x(), lblCurrentI->x() + number + metrics.horizontalAdvance(' ')),
        Label7->y());
    // "a/L =" is wider than its place and than the room before its box: it
    // grows and ends where the box begins.
    const int posA = lblPosA->fontMetrics().horizontalAdvance(lblPosA->text());
    if (posA > lblPosA->width())
        lblPosA->setGeometry(
            std::min(lblPosA->x(), txtPosA->x() - posA), lblPosA->y(), posA, lblPosA->height());
}

void frmSubInput::ShowLoadGroup(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *> {
             lblQ, txtQ, lbl_PerQ, lblPosA, txtPosA, lblCase, cmbCase })
        w->setVisible(visible);
}

void frmSubInput::optNoneClick()
{
    ShowLoadGroup(false);
    UpdateLoadRow();
}

void frmSubInput::ShowLoad(const QString &symbol, const QString &unit)
{
    // The values of the load shown, as stored or last taken from the boxes.
    const Load &load = Shown();
    lblQ->setText(symbol);
    txtQ->setText(load.q != 0 ? General(load.q) : Plain(1));
    lbl_PerQ->setText(unit);
    txtQ->setAccessibleDescription(unit);
    txtPosA->setText(load.a != 0 ? General(load.a) : DefaultPosA());
    ShowLoadGroup(true);
    UpdateLoadRow();
}

QString frmSubInput::DefaultPosA() const
{
    // A point load starts in the middle of the span, a uniform load covers it.
    return optP->isChecked() ? QStringLiteral("0.5")
        : optQ->isChecked()  ? QStringLiteral("1")
                             : QStringLiteral("0");
}

void frmSubInput::optPClick()
{
    ShowLoad(QStringLiteral("P ="), QStringLiteral("kN"));
}

void frmSubInput::optQClick()
{
    // Only shown: the load type, like every value here, is stored by OK.
    ShowLoad(QStringLiteral("Q ="), QStringLiteral("kN/m"));
}

void frmSubInput::cmbCaseChange()
{
    // What the load box holds: a design value, or a characteristic load
    // the program combines.
    const int chosen = cmbCase->currentIndex();
    lblQ->setToolTip(chosen == kDeadCase ? QStringLiteral("恒载标准值")
            : chosen == kLiveCase        ? QStringLiteral("活载标准值")
                                         : QStringLiteral("荷载设计值"));
}

bool frmSubInput::CheckCase()
{
    if (cmbCase->SelectNamedEntry())
        return true;
    // Any other text is no case: the box shows its entry again.
    ShowMessage(this, QStringLiteral("请选择“设计值”、“恒载”或“活载”！"));
    cmbCase->ShowSelectedEntry();
    return false;
}

bool frmSubInput::CheckBox(QLineEdit *box)
{
    const int i = Beam.CurrentI;
    // What a refused box gets back (its stored value), an example of what it
    // takes, and why its value is refused.
    QString putBack, example;
    std::optional<std::string> refusal;
    const std::optional<double> read = ReadBox(box->text());
    const double x = read.value_or(0);
    if (box == txtEI) {
        putBack = Beam.EI(i) != 0 ? Plain(Beam.EI(i)) : QStringLiteral("1");
        example = QStringLiteral("1.5");
        refusal = RefusalOfEI(x);
    } else if (box == txtL) {
        putBack = Beam.L(i) != 0 ? Plain(Beam.L(i)) : QStringLiteral("1");
        example = QStringLiteral("7.5");
        refusal = RefusalOfL(x);
    } else if (box == txtQ) {
        // What the box showed: the stored load, or the 1 of a new one.
        putBack = Shown().q != 0 ? General(Shown().q) : Plain(1);
        example = QStringLiteral("1200");
        refusal = RefusalOfLoad(x);
    } else if (box == txtPosA) {
        putBack = Shown().a != 0 ? General(Shown().a) : DefaultPosA();
        example = QStringLiteral("0.5");
        refusal = RefusalOfPosA(x);
    }
    QString message;
    if (!read)
        message = NotANumberMessage(box->text(), example);
    else if (refusal)
        message = QString::fromStdString(*refusal);
    if (message.isEmpty())
        return true;
    ShowMessage(this, message);
    box->setText(putBack);
    putBack_[box] = putBack;
    return false;
}

bool frmSubInput::TakeShownLoad()
{
    const bool withLoad = optQ->isChecked() || optP->isChecked();
    if (withLoad && (!leaving_->Run(txtQ) || !leaving_->Run(txtPosA) || !leaving_->Run(cmbCase)))
        return false;
    Load &load = loads_[std::size_t(shown_)];
    if (withLoad)
        load = { optQ->isChecked() ? kUniformLoad : kPointLoad, Read(txtQ), Read(txtPosA),
            static_cast<std::int16_t>(cmbCase->currentIndex()) };
    else if (optNone->isChecked())
        load.type = kNoLoad;
    return true;
}

void frmSubInput::Command1Click()
{
    // Every box the store reads was checked on leaving it; check again so that
    // nothing refused is ever stored.
    if (!leaving_->Run(txtEI) || !leaving_->Run(txtL) || !TakeShownLoad())
        return;
    const int i = Beam.CurrentI;
    Beam.EI(i) = Read(txtEI);
    Beam.L(i) = Read(txtL);
    // Every load of the dialog, but those where 无 is chosen.
    SpanLoads loads;
    for (const Load &load : loads_)
        if (load.type != kNoLoad)
            loads.push_back(load);
    Beam.Loads(i) = loads;
    accept();
}

void frmSubInput::cmdPreviousClick()
{
    if (shown_ > 0 && TakeShownLoad()) {
        ShowEntry(shown_ - 1);
        UpdateLoadRow(cmdPrevious);
    }
}

void frmSubInput::cmdNextClick()
{
    if (shown_ + 1 < int(loads_.size()) && TakeShownLoad()) {
        ShowEntry(shown_ + 1);
        UpdateLoadRow(cmdNext);
    }
}

void frmSubInput::cmdAddClick()
{
    if (!TakeShownLoad())
        return;
    // A span without loads takes its first; a new load is of the kind and
    // the case shown.
    const bool none = loads_.size() == 1 && Shown().type == kNoLoad;
    if (!none && loads_.size() >= std::size_t(kMaxLoadsPerSpan)) {
        ShowMessage(this, QStringLiteral("每跨最多可有%1个荷载!").arg(kMaxLoadsPerSpan));
        return;
    }
    const std::int16_t type = none ? kUniformLoad : Shown().type;
    const std::int16_t loadCase = none ? kDesignCase : Shown().loadCase;
    if (none)
        loads_.clear();
    loads_.push_back({ type == kNoLoad ? kUniformLoad : type, 0, 0, loadCase });
    ShowEntry(static_cast<int>(loads_.size()) - 1);
    UpdateLoadRow(cmdAdd);
}

void frmSubInput::cmdRemoveClick()
{
    // The load shown goes, whatever its boxes hold.
    loads_.erase(loads_.begin() + shown_);
    if (loads_.empty())
        loads_.push_back({ kNoLoad, 0, 0 });
    ShowEntry(std::min(shown_, static_cast<int>(loads_.size()) - 1));
    UpdateLoadRow(cmdRemove);
}

void frmSubInput::Command2Click()
{
    reject();
}

void frmSubInput::done(int result)
{
    leaving_->Stop(); // boxes left while the dialog closes are not checked
    QDialog::done(result);
}

void frmSubInput::keyPressEvent(QKeyEvent *event)
{
    // No default (Enter) or cancel (Escape) button here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

} // namespace zorvik
