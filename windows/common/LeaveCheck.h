#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zorvik {

// Puts the focus on a box whose value was refused, its text selected to be
// typed over: the user (and a screen reader) is where the correction goes.
void FocusForCorrection(QWidget *box);

// Checks a box when the user leaves it for another control of its window. A
// check that refuses shows its message, puts a value back and returns false;
// the click that took the focus is then swallowed, so the clicked button
// does not go on after the message.
class LeaveCheck : public QObject {
public:
    using Check = std::function<bool(QWidget *box)>;

    LeaveCheck(QObject *parent, Check check);

    void Watch(QWidget *box);
    // Leaving a box where `free` says so checks nothing: given the box and the
    // control the focus goes to.
    using Free = std::function<bool(QWidget *box, QWidget *next)>;
    void LetGo(Free free) { free_ = std::move(free); }
    // Runs the check now (a command that reads the box); false if refused.
    bool Run(QWidget *box);
    // Leaving a box checks nothing any more: its window is closing.
    void Stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Check check_;
    Free free_;
    bool checking_ = false;
    bool stopped_ = false;
};

} // namespace zorvik
