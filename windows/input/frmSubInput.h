#pragma once

#include "windows/common/Frame.h"
#include "windows/common/LeaveCheck.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zorvik {

// Defines span CurrentI: rigidity, length and load, each box checked when it
// loses focus. OK stores the span; Cancel leaves it.
class frmSubInput : public QDialog {
    Q_OBJECT

public:
    explicit frmSubInput(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *lblCurrentI;
    QLabel *Label7;
    Frame *Frame1;
    QLabel *Label3;
    QLineEdit *txtEI;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *txtL;
    QLabel *Label2;
    Frame *Frame2;
    QRadioButton *optNone;
    QRadioButton *optP;
    QRadioButton *optQ;
    QLabel *lblQ;
    QLineEdit *txtQ;
    QLabel *lbl_PerQ;
    QLabel *lblPosA;
    QLineEdit *txtPosA;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void optNoneClick();
    void optPClick();
    void optQClick();
    void Command1Click();
    void Command2Click();

    void FitLabels();
    void ShowLoadGroup(bool visible);
    // Fills and shows the load group for a point or a uniform load.
    void ShowLoad(const QString &symbol, const QString &unit);
    // The position shown for a span without one, by the load shown.
    QString DefaultPosA() const;
    // Checks one box; on refusal shows the message, puts the stored value back
    // and returns false.
    bool CheckBox(QLineEdit *box);

    LeaveCheck *leaving_;
    QHash<QWidget *, QString> putBack_; // what each refused box was given back
};

} // namespace zorvik
