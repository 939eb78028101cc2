#pragma once

#include "model/Beam.h"
#include "windows/common/ComboBox.h"
#include "windows/common/Frame.h"
#include "windows/common/LeaveCheck.h"

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace zorvik {

// Defines span CurrentI: rigidity, length and loads, each box checked when it
// loses focus. The load group shows one of the span's loads at a time, and
// beside the buttons its case; the row under the buttons goes to each, adds
// and removes them. OK stores the span with every load; Cancel leaves it as
// it was.
class frmSubInput : public QDialog {
    Q_OBJECT

public:
    explicit frmSubInput(QWidget *parent = nullptr);
    // Focus still moves while the dialog's widgets go; by then it no longer
    // listens.
    ~frmSubInput() override { disconnect(focusMoved_); }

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
    QLabel *lblLoad; // which load the load group shows: "荷载 2/3"
    QPushButton *cmdPrevious;
    QPushButton *cmdNext;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QLabel *lblCase;
    ComboBox *cmbCase; // the load's case: 设计值, 恒载 or 活载

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void optNoneClick();
    void optPClick();
    void optQClick();
    void Command1Click();
    void Command2Click();
    void cmdPreviousClick();
    void cmdNextClick();
    void cmdAddClick();
    void cmdRemoveClick();

    void cmbCaseChange();

    void FitLabels();
    void ShowLoadGroup(bool visible);
    // Fills and shows the load group for a point or a uniform load.
    void ShowLoad(const QString &symbol, const QString &unit);
    // The position shown for a span without one, by the load shown.
    QString DefaultPosA() const;
    // Checks one box; on refusal shows the message, puts the stored value back
    // and returns false.
    bool CheckBox(QLineEdit *box);
    // Checks that the case box names a case; on refusal shows the message,
    // puts its entry back and returns false.
    bool CheckCase();

    // The loads as the dialog holds them until OK: the one shown is taken
    // from the boxes when the dialog goes to another, and kNoLoad where 无
    // is chosen (a span without loads holds one such entry). Each entry's
    // values are what its boxes show when it is chosen again.
    const Load &Shown() const { return loads_[std::size_t(shown_)]; }
    // Checks the load boxes and takes them into the load shown; false if a
    // box is refused.
    bool TakeShownLoad();
    void ShowEntry(int index);
    QString LoadCountText() const; // as heard: "第2个荷载，共3个"
    void UpdateLoadRow(QPushButton *pressed = nullptr);

    std::vector<Load> loads_;
    int shown_ = 0;
    bool heardOnLabel_ = false; // a reader was last told of the row by its label
    QMetaObject::Connection focusMoved_;
    LeaveCheck *leaving_;
    QHash<QWidget *, QString> putBack_; // what each refused box was given back
};

} // namespace zorvik
