#include "SpanTable.h"

#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace zorvik {

namespace {

QString Pattern(double x, const char *pattern)
{
    return QString::fromStdString(PatternText(x, pattern));
}

QString LoadTypeText(std::int16_t type)
{
    switch (type) {
    case kUniformLoad:
        return QStringLiteral("均布荷载");
    case kPointLoad:
        return QStringLiteral("集中荷载");
    default:
        return QStringLiteral(" 无荷载 ");
    }
}

// The cells' text uses the room the style leaves beside it: "1000000.00"
// shows whole in a column 975 twips wide.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        QStyleOptionViewItem wider(option);
        wider.rect.adjust(-kPad, 0, kPad, 0);
        QStyledItemDelegate::paint(painter, wider, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) - QSize(2 * kPad, 0);
    }

private:
    static constexpr int kPad = 2; // px each side
};

} // namespace

SpanTableRows::SpanTableRows(QObject *parent)
    : QObject(parent)
    , written_(static_cast<std::size_t>(std::max<int>(Beam.SpanCount, 0)), false)
{
    // A span kept from before shows at once.
    for (int row = 0; row < Count() && row < Beam.EI.Count(); ++row)
        written_[static_cast<std::size_t>(row)] = Beam.EI(row + 1) != 0;
}

void SpanTableRows::RewriteRow(int span)
{
    const int row = span - 1;
    if (row < 0 || row >= Count())
        return;
    written_[static_cast<std::size_t>(row)] = true;
    emit RowRewritten(row);
}

QString SpanTableRows::Cell(int row, int column) const
{
    const int span = row + 1;
    if (row < 0 || row >= Count() || Beam.EI.Count() < span
        || !written_[static_cast<std::size_t>(row)])
        return {};
    switch (column) {
    case kSpan:
        return QStringLiteral("第") + Pattern(span, "##") + QStringLiteral("跨");
    case kEI:
        return Pattern(Beam.EI(span), "##0.00");
    case kL:
        return Pattern(Beam.L(span), "##0.00");
    case kLoadType:
        return LoadTypeText(Beam.LoadType(span));
    case kQ:
        return Pattern(Beam.Q(span), "##0.00");
    case kPosA:
        return Pattern(Beam.PosA(span), "##0.00");
    default:
        return {};
    }
}

QString SpanTableRows::Heard(int row) const
{
    const int span = row + 1;
    const QString name = QStringLiteral("第%1跨").arg(span);
    if (row < 0 || row >= Count() || Beam.EI.Count() < span || Beam.EI(span) == 0)
        return name + QStringLiteral("，未定义");
    // The cells as shown (a defined span's row has been rewritten), each with
    // its name and unit; a value the two decimals round is heard as stored,
    // in the span dialog's form, so that listening back confirms it.
    const auto value
        = [](double stored) { return QString::fromStdString(ExactText(stored, "##0.00")); };
    const std::int16_t type = Beam.LoadType(span);
    QString text = name
        + QStringLiteral("，EI %1 EI0，L %2 m，荷载类型 ")
              .arg(value(Beam.EI(span)), value(Beam.L(span)))
        + Cell(row, kLoadType).trimmed();
    if (type == kUniformLoad || type == kPointLoad)
        text += QStringLiteral("，%1 %2 %3，a/L %4")
                    .arg(type == kUniformLoad ? QStringLiteral("q") : QStringLiteral("P"),
                        value(Beam.Q(span)),
                        type == kUniformLoad ? QStringLiteral("kN/m") : QStringLiteral("kN"),
                        value(Beam.PosA(span)));
    return text;
}

SpanColumnModel::SpanColumnModel(SpanTableRows *rows, int column, QObject *parent)
    : QAbstractListModel(parent)
    , rows_(rows)
    , column_(column)
{
    connect(rows, &SpanTableRows::RowRewritten, this, [this](int row) {
        emit dataChanged(index(row), index(row), { Qt::DisplayRole, Qt::AccessibleTextRole });
    });
}

int SpanColumnModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_->Count();
}

QVariant SpanColumnModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return rows_->Cell(index.row(), column_);
    if (role == Qt::AccessibleTextRole)
        return rows_->Heard(index.row());
    return {};
}

SpanColumn::SpanColumn(QWidget *parent)
    : QListView(parent)
{
    setItemDelegate(new CellDelegate(this));
    AnnounceCurrentItemOnFocus(this);
}

void SpanColumn::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (adopting_)
        QAbstractItemView::currentChanged(current, previous); // without a word to a reader
    else
        QListView::currentChanged(current, previous);
}

void SpanColumn::focusInEvent(QFocusEvent *event)
{
    // The table's row, selected in every column, becomes this column's
    // current row; a reader hears of it once the focus has settled.
    adopting_ = true;
    const QModelIndexList selected
        = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty() && selected.first() != currentIndex())
        selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    QListView::focusInEvent(event);
    adopting_ = false;
}

} // namespace zorvik
