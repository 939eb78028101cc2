#include "frmSubInput.h"

#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 3885, 2880, 4335, 3690 };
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

// Eats the one mouse press that is on its way when a refused box lost
// focus to a click, so that OK or Cancel does not go on after the message.
class PressSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            swallowing_ = true;
            return true;
        }
        if (type == QEvent::MouseButtonRelease && swallowing_) {
            deleteLater();
            return true;
        }
        return false;
    }

private:
    bool swallowing_ = false;
};

} // namespace

frmSubInput::frmSubInput(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("frmSubInput");

    Label1 = new QLabel(QStringLiteral("第"), this);
    lblCurrentI = new QLabel(this);
    Label7 = new QLabel(QStringLiteral("跨"), this);
    Frame1 = new QGroupBox(QStringLiteral("输入参数"), this);
    Label3 = new QLabel(QStringLiteral("EI = "), Frame1);
    txtEI = new QLineEdit(QStringLiteral("1"), Frame1);
    Label4 = new QLabel(QStringLiteral("EI0"), Frame1);
    Label5 = new QLabel(QStringLiteral("L ="), Frame1);
    txtL = new QLineEdit(QStringLiteral("1"), Frame1);
    Label2 = new QLabel(QStringLiteral("m"), Frame1);
    Frame2 = new QGroupBox(QStringLiteral("荷载类型"), Frame1);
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

    const std::pair<QWidget *, const char *> names[]
        = { { Label1, "Label1" }, { lblCurrentI, "lblCurrentI" }, { Label7, "Label7" },
              { Frame1, "Frame1" }, { Label3, "Label3" }, { txtEI, "txtEI" }, { Label4, "Label4" },
              { Label5, "Label5" }, { txtL, "txtL" }, { Label2, "Label2" }, { Frame2, "Frame2" },
              { optNone, "optNone" }, { optP, "optP" }, { optQ, "optQ" }, { lblQ, "lblQ" },
              { txtQ, "txtQ" }, { lbl_PerQ, "lbl_PerQ" }, { lblPosA, "lblPosA" },
              { txtPosA, "txtPosA" }, { Command1, "Command1" }, { Command2, "Command2" } };
    for (const auto &[w, name] : names)
        w->setObjectName(name);

    const std::pair<QWidget *, Place> places[]
        = { { Label1, kLabel1 }, { lblCurrentI, kLblCurrentI }, { Label7, kLabel7 },
              { Frame1, kFrame1 }, { Label3, kLabel3 }, { txtEI, kTxtEI }, { Label4, kLabel4 },
              { Label5, kLabel5 }, { txtL, kTxtL }, { Label2, kLabel2 }, { Frame2, kFrame2 },
              { optNone, kOptNone }, { optP, kOptP }, { optQ, kOptQ }, { lblQ, kLblQ },
              { txtQ, kTxtQ }, { lbl_PerQ, kLblPerQ }, { lblPosA, kLblPosA }, { txtPosA, kTxtPosA },
              { Command1, kCommand1 }, { Command2, kCommand2 } };
    for (const auto &[w, place] : places)
        PlaceControl(w, place);

    SetCaptionColour(Frame1, QColor(255, 0, 0));

    Label3->setToolTip(QStringLiteral("在方框中填入相对EI0的值"));
    Label5->setToolTip(QStringLiteral("本跨的计算长度"));
    lblQ->setToolTip(QStringLiteral("荷载设计值"));
    lblPosA->setToolTip(
        QStringLiteral("a为集中荷载距左支座距离或均布荷载最右端到最左端即左支座的距离"));

    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    connect(optNone, &QRadioButton::clicked, this, &frmSubInput::optNoneClick);
    connect(optP, &QRadioButton::clicked, this, &frmSubInput::optPClick);
    connect(optQ, &QRadioButton::clicked, this, &frmSubInput::optQClick);
    connect(Command1, &QPushButton::clicked, this, &frmSubInput::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &frmSubInput::Command2Click);
    for (QLineEdit *box : { txtEI, txtL, txtQ, txtPosA })
        box->installEventFilter(this);

    QWidget *focusOrder[] = { optQ, Command1, txtPosA, txtQ, optP, optNone, txtEI, txtL, Command2 };
    for (std::size_t i = 0; i + 1 < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    SetUpWindow(this, QStringLiteral("输入参数"), kWindow, Border::FixedTool, false);
    setModal(true);

    // Opening. The option of the stored load type is selected and its
    // procedure run, so OK stores exactly what the dialog shows.
    const int i = Beam.CurrentI;
    lblCurrentI->setText(General(i));
    txtEI->setText(Beam.EI(i) != 0 ? General(Beam.EI(i)) : QStringLiteral("1"));
    txtL->setText(Beam.L(i) != 0 ? General(Beam.L(i)) : Plain(1));
    switch (Beam.LoadType(i)) {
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
    optQ->setFocus();
}

void frmSubInput::ShowLoadGroup(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *> { lblQ, txtQ, lbl_PerQ, lblPosA, txtPosA })
        w->setVisible(visible);
}

void frmSubInput::optNoneClick()
{
    ShowLoadGroup(false);
}

void frmSubInput::ShowLoad(const QString &symbol, const QString &unit, const QString &defaultPosA)
{
    const int i = Beam.CurrentI;
    lblQ->setText(symbol);
    txtQ->setText(Beam.Q(i) != 0 ? General(Beam.Q(i)) : Plain(1));
    lbl_PerQ->setText(unit);
    txtPosA->setText(Beam.PosA(i) != 0 ? General(Beam.PosA(i)) : defaultPosA);
    ShowLoadGroup(true);
}

void frmSubInput::optPClick()
{
    ShowLoad(QStringLiteral("P ="), QStringLiteral("kN"), QStringLiteral("0.5"));
}

void frmSubInput::optQClick()
{
    ShowLoad(QStringLiteral("Q ="), QStringLiteral("kN/m"), QStringLiteral("1"));
    Beam.LoadType(Beam.CurrentI) = kUniformLoad; // stored at once, even if cancelled later
}

bool frmSubInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Focus that leaves with the whole window (a message box, another
        // program) has not left the box.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && !checking_ && !closing_ && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason && !CheckBox(box))
            SwallowPendingClick();
    }
    return QDialog::eventFilter(watched, event);
}

bool frmSubInput::CheckBox(QLineEdit *box)
{
    const int i = Beam.CurrentI;
    const double x = Read(box);
    QString message, putBack;
    if (box == txtEI && !(x > 0 && std::isfinite(x))) {
        message = QStringLiteral("EI必须大于零!");
        putBack = Beam.EI(i) != 0 ? Plain(Beam.EI(i)) : QStringLiteral("1");
    } else if (box == txtL && !(x > 0 && std::isfinite(x))) {
        message = QStringLiteral("L必须大于零!");
        putBack = Beam.L(i) != 0 ? Plain(Beam.L(i)) : QStringLiteral("1");
    } else if (box == txtQ && !(x > 0 && std::isfinite(x))) {
        message = QStringLiteral("荷载必须大于零!");
        putBack = General(Beam.Q(i));
    } else if (box == txtPosA && !(x > 0 && x <= 1)) {
        message = QStringLiteral("a必须在0-1之间!");
        if (Beam.PosA(i) != 0)
            putBack = General(Beam.PosA(i));
        else
            putBack = Beam.LoadType(i) == kUniformLoad ? QStringLiteral("1")
                : Beam.LoadType(i) == kPointLoad       ? QStringLiteral("0.5")
                                                       : QStringLiteral("0");
    } else {
        return true;
    }
    checking_ = true; // the message box takes the focus: no second check
    ShowMessage(this, message);
    box->setText(putBack);
    checking_ = false;
    return false;
}

void frmSubInput::SwallowPendingClick()
{
    auto *swallower = new PressSwallower(qApp);
    qApp->installEventFilter(swallower);
    // A focus change by keyboard brings no click: stop waiting for one.
    QTimer::singleShot(0, swallower, [swallower] {
        qApp->removeEventFilter(swallower);
        swallower->deleteLater();
    });
}

void frmSubInput::Command1Click()
{
    // Every box the store reads was checked on leaving it; check again so that
    // nothing refused is ever stored.
    QLineEdit *read[] = { txtEI, txtL, txtQ, txtPosA };
    const bool withLoad = optQ->isChecked() || optP->isChecked();
    for (QLineEdit *box : read) {
        if ((box == txtQ || box == txtPosA) && !withLoad)
            continue;
        if (!CheckBox(box))
            return;
    }
    const int i = Beam.CurrentI;
    Beam.EI(i) = Read(txtEI);
    Beam.L(i) = Read(txtL);
    if (optNone->isChecked()) {
        Beam.LoadType(i) = kNoLoad;
        Beam.Q(i) = 0;
        Beam.PosA(i) = 0;
    } else if (withLoad) {
        Beam.LoadType(i) = optQ->isChecked() ? kUniformLoad : kPointLoad;
        Beam.Q(i) = Read(txtQ);
        Beam.PosA(i) = Read(txtPosA);
    }
    accept();
}

void frmSubInput::Command2Click()
{
    reject();
}

void frmSubInput::done(int result)
{
    closing_ = true; // leaving boxes while the dialog closes checks nothing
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
