#include "LeaveCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace zorvik {

namespace {

// Eats the one mouse press that is on its way when a refused box lost focus
// to a click.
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

void SwallowPendingClick()
{
    auto *swallower = new PressSwallower(qApp);
    qApp->installEventFilter(swallower);
    // A focus change by keyboard brings no click: stop waiting for one.
    QTimer::singleShot(0, swallower, [swallower] {
        qApp->removeEventFilter(swallower);
        swallower->deleteLater();
    });
}

} // namespace

void FocusForCorrection(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

LeaveCheck::LeaveCheck(QObject *parent, Check check)
    : QObject(parent)
    , check_(std::move(check))
{
}

void LeaveCheck::Watch(QWidget *box)
{
    box->installEventFilter(this);
}

bool LeaveCheck::Run(QWidget *box)
{
    if (checking_)
        return false;
    checking_ = true; // the message box takes the focus: no second check
    const bool accepted = check_(box);
    // Back to the refused box, with its value put back. On the next turn: a
    // focus change under way still tells a reader of the control it was
    // going to.
    if (!accepted)
        QTimer::singleShot(0, box, [box] { FocusForCorrection(box); });
    checking_ = false;
    return accepted;
}

bool LeaveCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !stopped_ && !checking_) {
        // Focus that leaves with the whole window (a message box, another
        // program) or into the box's own list has not left the box.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = static_cast<QWidget *>(watched);
        // The widget the focus goes to has it already.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !(free_ && free_(box, QApplication::focusWidget())) && !Run(box))
            SwallowPendingClick();
    }
    return false;
}

} // namespace zorvik
