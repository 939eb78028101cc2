#include "frmInput.h"

#include "frmStart.h"
#include "frmSubInput.h"
#include "model/Beam.h"
#include "model/BeamTable.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"
#include "windows/common/Clipboard.h"
#include "windows/common/LeaveCheck.h"
#include "windows/common/NumberBox.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QLineEdit>
#include <QScrollBar>
#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 2685, 2700, 6270, 4455 };
constexpr Place kLabel1 { 360, 360, 195, 195 };
constexpr Place kCmbN { 600, 360, 675, 300 };
constexpr Place kLabel2 { 1320, 360, 195, 195 };
constexpr Place kCommand2 { 1680, 240, 735, 435 };
constexpr Place kCmdPreview { 2760, 240, 915, 435 };
constexpr Place kCommand3 { 3900, 240, 975, 435 };
constexpr Place kCommand1 { 5160, 240, 735, 435 };
constexpr Place kLabelL { 300, 960, 5655, 195 };
// The six columns, left to right, each 975 x 2910 twips.
constexpr int kColumnX[] = { 300, 1236, 2172, 3108, 4044, 4980 };
constexpr int kColumnY = 1260, kColumnW = 975, kColumnH = 2910;

} // namespace

frmInput::frmInput(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmInput");

    Label1 = new QLabel(QStringLiteral("第"), this);
    cmbN = new ComboBox(this);
    Label2 = new QLabel(QStringLiteral("跨"), this);
    Command2 = new QPushButton(QStringLiteral("定义"), this);
    cmdPreview = new QPushButton(QStringLiteral("预览"), this);
    Command3 = new QPushButton(QStringLiteral("<上一步"), this);
    Command1 = new QPushButton(QStringLiteral("计算"), this);
    LabelL = new QLabel(
        QStringLiteral("跨编号      EI(EI0)     L(m)    荷载类型   集度q     位置a/L"), this);
    ListI = new SpanColumn(this);
    ListEI = new SpanColumn(this);
    ListL = new SpanColumn(this);
    ListC = new SpanColumn(this);
    ListQ = new SpanColumn(this);
    ListA = new SpanColumn(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);

    const std::pair<QWidget *, const char *> names[] = { { Label1, "Label1" }, { cmbN, "cmbN" },
        { Label2, "Label2" }, { Command2, "Command2" }, { cmdPreview, "cmdPreview" },
        { Command3, "Command3" }, { Command1, "Command1" }, { LabelL, "LabelL" },
        { ListI, "ListI" }, { ListEI, "ListEI" }, { ListL, "ListL" }, { ListC, "ListC" },
        { ListQ, "ListQ" }, { ListA, "ListA" }, { VScroll1, "VScroll1" } };
    for (const auto &[w, name] : names)
        w->setObjectName(name);

    PlaceControl(Label1, kLabel1);
    PlaceControl(cmbN, kCmbN);
    PlaceControl(Label2, kLabel2);
    PlaceControl(Command2, kCommand2);
    PlaceControl(cmdPreview, kCmdPreview);
    PlaceControl(Command3, kCommand3);
    PlaceControl(Command1, kCommand1);
    PlaceControl(LabelL, kLabelL);
    const auto columns = Columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        PlaceControl(columns[c], { kColumnX[c], kColumnY, kColumnW, kColumnH });
    // The table's one scroll bar, right of the last column, shown when the
    // rows do not fit.
    PlaceControl(VScroll1,
        { kColumnX[5] + kColumnW, kColumnY,
            style()->pixelMetric(QStyle::PM_ScrollBarExtent) * kTwipsPerPixel, kColumnH });
    VScroll1->setFocusPolicy(Qt::NoFocus); // the keys scroll the lists themselves
    VScroll1->hide();
    KeepColumnsInStep();
    // The selector reads "第 n 跨"; each column is named by its heading.
    NameAfterLabels(cmbN, Label1, Label2);
    const QStringList headings = LabelL->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (std::size_t c = 0; c < columns.size(); ++c)
        columns[c]->setAccessibleName(headings.value(int(c)));

    Label1->setFont(SongFont(10.5));
    Label2->setFont(SongFont(10.5));
    Command2->setToolTip(QStringLiteral("具体定义每一跨的参数"));
    cmdPreview->setToolTip(QStringLiteral("对几何图形进行预览"));
    Command3->setToolTip(QStringLiteral("返回上一步"));
    Command1->setToolTip(QStringLiteral("进行弯矩的计算"));

    connect(Command2, &QPushButton::clicked, this, &frmInput::Command2Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmInput::cmdPreviewClick);
    connect(Command1, &QPushButton::clicked, this, &frmInput::Command1Click);
    connect(Command3, &QPushButton::clicked, this, &frmInput::Command3Click);

    QWidget *focusOrder[]
        = { Command2, cmdPreview, Command3, Command1, ListI, ListEI, ListL, ListC, ListQ, ListA };
    setTabOrder(Command2, cmbN);
    setTabOrder(cmbN, cmdPreview);
    for (std::size_t i = 1; i + 1 < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    Command2->setFocus();
    SetUpWindow(this, QStringLiteral("输入参数"), kWindow, Border::FixedSingle, true);
    // The selector's text, typed, must be one number when it is left.
    leaving_ = new LeaveCheck(this, [this](QWidget *) { return CheckSelector(); });
    leaving_->Watch(cmbN);

    // Opening: the beam for the span count, keeping the spans that still
    // exist, and the rows read from it. The lists are filled in one step:
    // item by item, a screen reader's bridge would hear of every row.
    AllocateBeam();
    QStringList spanNumbers;
    for (int i = 1; i <= Beam.SpanCount; ++i)
        spanNumbers << QString::fromStdString(GeneralText(i));
    cmbN->addItems(spanNumbers);
    FitSelector();
    rows_ = new SpanTableRows(this);
    for (int c = 0; c < SpanTableRows::kColumnCount; ++c)
        columns[std::size_t(c)]->setModel(new SpanColumnModel(rows_, c, this));
    KeepColumnsOnOneRow();
    cmbN->setCurrentIndex(0);
    Beam.CurrentI = 1;
    // A whole beam comes in from a spreadsheet and goes back out.
    AddPasteCommand(this, [this] { Paste(); });
    AddCopyCommand(this, [this] { Copy(); });
}

void frmInput::Paste()
{
    const TableReading read = ReadBeamTable(ClipboardText().toStdString(), Beam.SpanCount);
    if (!read.error.empty()) {
        ShowMessage(this, QString::fromStdString(read.error)); // nothing changes
        return;
    }
    for (const TableSpan &s : read.spans) {
        Beam.EI(s.span) = s.ei;
        Beam.L(s.span) = s.l;
        Beam.Loads(s.span) = s.loads;
        RewriteRow(s.span);
    }
    cmbN->setCurrentIndex(read.spans.front().span - 1);
    SelectSpanRow(read.spans.front().span);
}

void frmInput::Copy()
{
    CopyText(QString::fromStdString(WriteBeamTable(Beam)));
}

void frmInput::FitSelector()
{
    // A span number of four digits (" 1000") is wider than the selector's
    // text box: the selector grows by what the longest entry lacks (a text box
    // keeps 2 px beside its text), and "跨" follows it a pixel after.
    const QString longest = cmbN->itemText(cmbN->count() - 1);
    const int grow = cmbN->lineEdit()->fontMetrics().horizontalAdvance(longest) + 2 * 2
        - cmbN->lineEdit()->width();
    if (grow <= 0)
        return;
    cmbN->resize(cmbN->width() + grow, cmbN->height());
    Label2->move(std::max(Label2->x(), cmbN->geometry().right() + 2), Label2->y());
}

std::array<SpanColumn *, SpanTableRows::kColumnCount> frmInput::Columns() const
{
    return { ListI, ListEI, ListL, ListC, ListQ, ListA };
}

void frmInput::KeepColumnsInStep()
{
    // Row r of every list is span r + 1: the six scroll as one, by the one
    // scroll bar beside them, so that none narrows for a bar of its own and
    // every cell shows whole. Wheel and keys in any list scroll them all.
    const auto scrollTo = [this](int value) {
        for (SpanColumn *column : Columns())
            column->verticalScrollBar()->setValue(value);
        VScroll1->setValue(value);
    };
    for (SpanColumn *column : Columns()) {
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setUniformItemSizes(true);
        column->setTextElideMode(Qt::ElideNone); // cut, if ever, not shortened
        connect(column->verticalScrollBar(), &QScrollBar::valueChanged, this, scrollTo);
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, scrollTo);
    connect(ListI->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int min, int max) {
        VScroll1->setRange(min, max);
        VScroll1->setPageStep(ListI->verticalScrollBar()->pageStep());
        VScroll1->setSingleStep(ListI->verticalScrollBar()->singleStep());
        VScroll1->setVisible(max > min);
    });
}

void frmInput::KeepColumnsOnOneRow()
{
    // The row the user moves to in one column is selected in the others; only
    // the column with the focus changes its current row, which is what a
    // screen reader hears. Choosing a row chooses its span in the selector,
    // and a span chosen there is the row the table selects.
    for (SpanColumn *column : Columns())
        connect(column->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, column](const QModelIndex &current) {
                for (SpanColumn *other : Columns())
                    if (other != column)
                        other->selectionModel()->select(other->model()->index(current.row(), 0),
                            QItemSelectionModel::ClearAndSelect);
                if (const int span = rows_->SpanOf(current.row()))
                    cmbN->setCurrentIndex(span - 1);
            });
    connect(cmbN, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry >= 0)
            SelectSpanRow(entry + 1);
    });
}

void frmInput::SelectSpanRow(int span)
{
    // Every column has the table's row selected.
    const QModelIndexList selected = ListI->selectionModel()->selectedRows();
    if (!selected.isEmpty() && rows_->SpanOf(selected.first().row()) == span)
        return; // on one of its rows already
    const int row = rows_->FirstRow(span);
    for (SpanColumn *column : Columns()) {
        const QModelIndex index = column->model()->index(row, 0);
        column->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        column->scrollTo(index);
    }
}

int frmInput::SelectedSpan() const
{
    // What the selector shows counts, picked or typed: its entries read " 2".
    const double named = ReadBox(cmbN->currentText()).value_or(0);
    if (named >= 1 && named <= Beam.SpanCount && named == std::floor(named))
        return static_cast<int>(named);
    return 0;
}

bool frmInput::CheckSelector()
{
    const QString text = cmbN->currentText();
    if (ReadBox(text))
        return true;
    // Not one number: the selector shows its span again.
    ShowMessage(this, NotANumberMessage(text, QStringLiteral("2")));
    const int entry = cmbN->currentIndex() >= 0 ? cmbN->currentIndex() : Beam.CurrentI - 1;
    cmbN->setCurrentIndex(entry);
    cmbN->setEditText(cmbN->itemText(entry));
    return false;
}

void frmInput::Command2Click()
{
    if (!leaving_->Run(cmbN))
        return;
    const int span = SelectedSpan();
    if (span == 0) {
        ShowMessage(this,
            Beam.SpanCount == 1 ? QStringLiteral("只有第1跨!")
                                : QStringLiteral("请选择第1跨到第%1跨!").arg(Beam.SpanCount));
        FocusForCorrection(cmbN);
        return;
    }
    Beam.CurrentI = static_cast<std::int16_t>(span);
    frmSubInput dialog(this);
    dialog.exec();
    RewriteRow(Beam.CurrentI);
}

void frmInput::RewriteRow(int span)
{
    rows_->RewriteRow(span);
}

bool frmInput::AllSpansDefined()
{
    for (int i = 1; i <= Beam.SpanCount; ++i) {
        if (Beam.EI(i) == 0) {
            ShowMessage(this,
                QStringLiteral("第") + QString::fromStdString(GeneralText(i))
                    + QStringLiteral("跨未定义!"));
            // The selector shows that span: 定义 is one key away.
            cmbN->setCurrentIndex(i - 1);
            FocusForCorrection(cmbN);
            return false;
        }
    }
    return true;
}

void frmInput::cmdPreviewClick()
{
    if (!AllSpansDefined())
        return;
    frmPreview preview(this);
    preview.exec();
}

void frmInput::Command1Click()
{
    if (!AllSpansDefined())
        return;
    // A results window left from an earlier beam would list stale moments.
    if (frmCompute *old = frmCompute::Current())
        old->close();
    new frmCompute(); // hidden; its creation runs the computation
    auto *diagram = new frmDrawM();
    diagram->show();
    close();
}

void frmInput::Command3Click()
{
    auto *start = new frmStart();
    start->show();
    close();
}

} // namespace zorvik
