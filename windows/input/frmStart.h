#pragma once

#include "windows/common/ComboBox.h"
#include "windows/common/LeaveCheck.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace zorvik {

// Where a new beam begins: span count, end conditions and EI0.
class frmStart : public QWidget {
    Q_OBJECT

public:
    explicit frmStart(QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *Label3;
    ComboBox *txtN;
    QLabel *Label4;
    QLabel *Label9;
    ComboBox *cmbFlag0;
    QLabel *Label7;
    ComboBox *cmbFlagN;
    QLabel *Label5;
    QLineEdit *txtEI0;
    QLabel *Label6;
    QPushButton *btnConfirm;
    QPushButton *Command2;
    QFrame *Line1;
    QLabel *Label1;

private:
    // The span count and EI0 the boxes show again: the beam's, once there is
    // one, else the defaults.
    void ShowSpanCount();
    void ShowEI0();
    void ShowBeam();
    void btnConfirmClick();
    void Command2Click();
    // An end-condition box means the entry its text names; any other text is
    // refused with a message and the box shows its entry again.
    bool CheckEndCondition(QWidget *box);
    // A number box holds one number; any other text is refused with a
    // message and the box shows its stored value again.
    bool CheckNumber(QWidget *box);

    static constexpr int kYes = 0, kNo = 1; // the entries 是 (fixed) and 否
    LeaveCheck *leaving_;
};

} // namespace zorvik
