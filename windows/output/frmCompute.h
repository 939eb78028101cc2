#pragma once

#include "windows/common/Frame.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace zorvik {

// The node moments as text. Creating it runs the computation; it is created
// hidden and brought up from the diagram.
class frmCompute : public QWidget {
    Q_OBJECT

public:
    explicit frmCompute(QWidget *parent = nullptr);

    // The open results window, shown or hidden, if there is one.
    static frmCompute *Current();

    Frame *Frame1;
    QLabel *Label1;
    QListWidget *List1;
    QPushButton *btnNew;
    QPushButton *Command1;
    QPushButton *btnDrawM;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FillList();
    void btnNewClick();
    void Command1Click();
    void btnDrawMClick();

    static QPointer<frmCompute> current_;
};

} // namespace zorvik
