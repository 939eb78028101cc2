/*
 * Builds the text results window: a captioned frame holding a heading, a list and three buttons,
 * each placed and styled. It then runs the computation and fills the list from its rows. A static
 * guarded pointer records the latest window so the diagram can bring it back, and closing clears
 * that pointer. Because of delete-on-close, each button that leaves the window also destroys it,
 * after showing the start window or the diagram.
 */
#include "frmCompute.h"

#include "ResultsText.h"
#include "compute/ModuleCompute.h"
#include "frmDrawM.h"
#include "model/Beam.h"
#include "windows/common/Accessibility.h"
#include "windows/common/Clipboard.h"
#include "windows/common/Frame.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"
#include "windows/input/frmStart.h"

#include <QCloseEvent>

namespace zorvik {

namespace {

constexpr Place kWindow { 3840, 2370, 4380, 5205 };
// Inside Frame1:
constexpr Place kFrame1 { 120, 120, 4095, 4935 };
constexpr Place kLabel1 { 360, 480, 3075, 255 };
constexpr Place kList1 { 240, 840, 3435, 3300 };
constexpr Place kBtnNew { 360, 4320, 1095, 435 };
constexpr Place kCommand1 { 1680, 4320, 975, 435 };
constexpr Place kBtnDrawM { 2880, 4320, 855, 435 };

} // namespace

// QPointer becomes null by itself once the window is destroyed, so Current never returns a
// dangling pointer.
QPointer<frmCompute> frmCompute::current_;

frmCompute::frmCompute(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmCompute");
    // A newer window replaces any earlier one as the one Current returns.
    current_ = this;

    Frame1 = new Frame(QStringLiteral("文字计算结果"), this);
    Label1 = new QLabel(kNodeMomentsHeading, Frame1);
    List1 = new QListWidget(Frame1);
    btnNew = new QPushButton(QStringLiteral("重新计算"), Frame1);
    Command1 = new QPushButton(QStringLiteral("退 出"), Frame1);
    btnDrawM = new QPushButton(QStringLiteral("返 回"), Frame1);
    Frame1->setObjectName("Frame1");
    Label1->setObjectName("Label1");
    List1->setObjectName("List1");
    btnNew->setObjectName("btnNew");
    Command1->setObjectName("Command1");
    btnDrawM->setObjectName("btnDrawM");

    PlaceControl(Frame1, kFrame1);
    PlaceControl(Label1, kLabel1);
    PlaceControl(List1, kList1);
    PlaceControl(btnNew, kBtnNew);
    PlaceControl(Command1, kCommand1);
    PlaceControl(btnDrawM, kBtnDrawM);

    Frame1->setFont(SongFont(12));
    for (QWidget *w : std::initializer_list<QWidget *> { Label1, btnNew, Command1, btnDrawM })
        w->setFont(SongFont(10.5));
    List1->setFont(SongFont(9));
    Frame1->SetCaptionColour(QColor(0, 0, 255));
    QPalette listPalette = List1->palette();
    // The list takes both its background and its text from the palette's tooltip pair, so the two
    // stay readable against each other.
    listPalette.setColor(QPalette::Base, listPalette.color(QPalette::ToolTipBase));
    listPalette.setColor(QPalette::Text, listPalette.color(QPalette::ToolTipText));
    List1->setPalette(listPalette);

    List1->setAccessibleName(Label1->text());
    AnnounceCurrentItemOnFocus(List1);
    // The whole list, whichever row is selected, wherever the focus is.
    AddCopyCommand(this, [] { CopyText(ResultsAsText()); });

    connect(btnNew, &QPushButton::clicked, this, &frmCompute::btnNewClick);
    connect(Command1, &QPushButton::clicked, this, &frmCompute::Command1Click);
    connect(btnDrawM, &QPushButton::clicked, this, &frmCompute::btnDrawMClick);

    setTabOrder(btnNew, Command1);
    setTabOrder(Command1, btnDrawM);
    // Tab runs across the three buttons from left to right, then into the list.
    setTabOrder(btnDrawM, List1);
    btnNew->setFocus();
    SetUpWindow(this, QStringLiteral("计算结果"), kWindow, Border::None, false);

    // The computation must run before FillList and ResultsDescription, which read its results.
    ModuleCompute::RunComputation();
    FillList();
    // A reader hears what the window lists when it opens.
    setAccessibleDescription(Spoken(ResultsDescription()));
}

frmCompute *frmCompute::Current()
{
    return current_.data();
}

void frmCompute::FillList()
{
    // In one step: item by item, a screen reader's bridge hears of every line.
    QStringList texts;
    const QList<ResultRow> rows = ResultRows();
    for (const ResultRow &row : rows)
        texts << row.text;
    List1->addItems(texts);
    QFont headingFont = List1->font();
    headingFont.setBold(true);
    // Item i matches row i only because the list was empty before addItems. Each item gets the
    // spoken form that includes its section, and headings are set in bold.
    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *item = List1->item(i);
        item->setData(Qt::AccessibleTextRole, rows[i].heard);
        if (rows[i].heading)
            item->setFont(headingFont);
    }
}

void frmCompute::closeEvent(QCloseEvent *event)
{
    event->accept();
    current_ = nullptr; // closed is gone, even before the deferred delete
}

// The next window is shown before this one closes, so a window is always open.
void frmCompute::btnNewClick()
{
    auto *start = new frmStart();
    start->show();
    close();
}

void frmCompute::Command1Click()
{
    close();
}

void frmCompute::btnDrawMClick()
{
    auto *diagram = new frmDrawM();
    diagram->show();
    close();
}

} // namespace zorvik
