#pragma once

#include "SpanTable.h"
#include "windows/common/ComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace zorvik {

class LeaveCheck;

// The span table: one row per span. Opening it allocates the beam for the span
// count, keeping the spans that still exist.
class frmInput : public QWidget {
    Q_OBJECT

public:
    explicit frmInput(QWidget *parent = nullptr);

    QLabel *Label1;
    ComboBox *cmbN;
    QLabel *Label2;
    QPushButton *Command2;
    QPushButton *cmdPreview;
    QPushButton *Command3;
    QPushButton *Command1;
    QLabel *LabelL;
    SpanColumn *ListI;
    SpanColumn *ListEI;
    SpanColumn *ListL;
    SpanColumn *ListC;
    SpanColumn *ListQ;
    SpanColumn *ListA;
    QScrollBar *VScroll1; // scrolls the six columns as one

    // Rewrites span's row of the six columns from the beam model.
    void RewriteRow(int span);

private:
    void Command2Click();
    void cmdPreviewClick();
    void Command1Click();
    void Command3Click();

    int SelectedSpan() const; // 0 when the selector's text names no span
    // The selector's text is one number; else a message, and the selector
    // shows its span again.
    bool CheckSelector();
    void FitSelector();
    bool AllSpansDefined();
    std::array<SpanColumn *, SpanTableRows::kColumnCount> Columns() const;
    void KeepColumnsInStep();
    void KeepColumnsOnOneRow(); // once the lists have their models
    void SelectSpanRow(int span); // the table's row, where the span begins
    void Paste();
    void Copy();

    SpanTableRows *rows_;
    LeaveCheck *leaving_;
};

} // namespace zorvik
