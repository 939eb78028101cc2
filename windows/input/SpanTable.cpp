#include "SpanTable.h"

#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"

#include <QItemSelectionModel>

#include <QStyledItemDelegate>
#include <algorithm>

namespace zorvik {

namespace {

QString Pattern(double x, const char *pattern)
{
    return QString::fromStdString(PatternText(x, pattern));
}

// A dead or live load's type is marked with its case in the type's room:
// "均布 恒", "集中 活". A design value's reads as it always has.
QString LoadTypeText(std::int16_t type, std::int16_t loadCase = kDesignCase)
{
    if (type != kNoLoad && loadCase != kDesignCase)
        return (type == kUniformLoad ? QStringLiteral("均布 ") : QStringLiteral("集中 "))
            + QString::fromUtf8(kLoadCaseShortNames[loadCase]);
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
    for (int k = 1; k <= int(written_.size()) && k <= Beam.EI.Count(); ++k)
        written_[std::size_t(k - 1)] = Beam.EI(k) != 0;
    Lay();
}

int SpanTableRows::RowsOf(int span) const
{
    if (!written_[std::size_t(span - 1)] || Beam.Loads.Count() < span)
        return 1;
    return std::max<int>(1, static_cast<int>(Beam.Loads(span).size()));
}

void SpanTableRows::Lay()
{
    rows_.clear();
    for (int k = 1; k <= int(written_.size()); ++k)
        for (int j = 0, n = RowsOf(k); j < n; ++j)
            rows_.push_back({ k, j });
}

int SpanTableRows::SpanOf(int row) const
{
    return row >= 0 && row < Count() ? rows_[std::size_t(row)].span : 0;
}

int SpanTableRows::FirstRow(int span) const
{
    const auto first
        = std::find_if(rows_.begin(), rows_.end(), [span](const Row &r) { return r.span == span; });
    return first == rows_.end() ? -1 : static_cast<int>(first - rows_.begin());
}

void SpanTableRows::RewriteRow(int span)
{
    if (span < 1 || span > int(written_.size()))
        return;
    const int first = FirstRow(span);
    const int before = static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [span](const Row &r) { return r.span == span; }));
    written_[std::size_t(span - 1)] = true;
    const int after = RowsOf(span);
    if (after > before) {
        emit RowsInserting(first + before, first + after - 1);
        Lay();
        emit RowsInserted();
    } else if (after < before) {
        emit RowsRemoving(first + after, first + before - 1);
        Lay();
        emit RowsRemoved();
    }
    emit RowsRewritten(first, first + after - 1);
}

QString SpanTableRows::Cell(int row, int column) const
{
    if (row < 0 || row >= Count())
        return {};
    const Row r = rows_[std::size_t(row)];
    const int span = r.span;
    if (Beam.EI.Count() < span || !written_[std::size_t(span - 1)])
        return {};
    const SpanLoads &loads = Beam.Loads(span);
    if (r.load >= std::max<int>(1, int(loads.size())))
        return {}; // a row on its way out
    const Load *load = loads.empty() ? nullptr : &loads[std::size_t(r.load)];
    // The span's name, rigidity and length stand on its first row.
    switch (column) {
    case kSpan:
        return r.load == 0 ? QStringLiteral("第") + Pattern(span, "##") + QStringLiteral("跨")
                           : QString();
    case kEI:
        return r.load == 0 ? Pattern(Beam.EI(span), "##0.00") : QString();
    case kL:
        return r.load == 0 ? Pattern(Beam.L(span), "##0.00") : QString();
    case kLoadType:
        return load ? LoadTypeText(load->type, load->loadCase) : LoadTypeText(kNoLoad);
    case kQ:
        return Pattern(load ? load->q : 0, "##0.00");
    case kPosA:
        return Pattern(load ? load->a : 0, "##0.00");
    default:
        return {};
    }
}

QString SpanTableRows::Heard(int row) const
{
    const int span = SpanOf(row);
    const QString name = QStringLiteral("第%1跨").arg(span);
    if (span == 0 || Beam.EI.Count() < span || Beam.EI(span) == 0)
        return name + QStringLiteral("，未定义");
    // The cells as shown (a defined span's rows have been rewritten), each
    // with its name and unit; a value the two decimals round is heard as
    // stored, in the span dialog's form, so that listening back confirms it.
    // A span of several loads says which of them the row shows.
    const auto value
        = [](double stored) { return QString::fromStdString(ExactText(stored, "##0.00")); };
    const int j = rows_[std::size_t(row)].load;
    const SpanLoads &loads = Beam.Loads(span);
    QString text = name;
    if (j == 0)
        text
            += QStringLiteral("，EI %1 EI0，L %2 m").arg(value(Beam.EI(span)), value(Beam.L(span)));
    if (loads.size() > 1)
        text += QStringLiteral("，第%1个荷载（共%2个）").arg(j + 1).arg(loads.size());
    if (std::size_t(j) >= loads.size())
        return text + QStringLiteral("，荷载类型 ") + LoadTypeText(kNoLoad).trimmed();
    const Load &load = loads[std::size_t(j)];
    text += QStringLiteral("，荷载类型 ") + LoadTypeText(load.type).trimmed();
    if (load.loadCase != kDesignCase)
        text += QStringLiteral("，") + QString::fromUtf8(kLoadCaseNames[load.loadCase]);
    const bool uniform = load.type == kUniformLoad;
    return text
        + QStringLiteral("，%1 %2 %3，a/L %4")
              .arg(uniform ? QStringLiteral("q") : QStringLiteral("P"), value(load.q),
                  uniform ? QStringLiteral("kN/m") : QStringLiteral("kN"), value(load.a));
}

SpanColumnModel::SpanColumnModel(SpanTableRows *rows, int column, QObject *parent)
    : QAbstractListModel(parent)
    , rows_(rows)
    , column_(column)
{
    connect(rows, &SpanTableRows::RowsInserting, this,
        [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(rows, &SpanTableRows::RowsInserted, this, [this] { endInsertRows(); });
    connect(rows, &SpanTableRows::RowsRemoving, this,
        [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(rows, &SpanTableRows::RowsRemoved, this, [this] { endRemoveRows(); });
    connect(rows, &SpanTableRows::RowsRewritten, this, [this](int first, int last) {
        emit dataChanged(index(first), index(last), { Qt::DisplayRole, Qt::AccessibleTextRole });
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
        return Spoken(rows_->Heard(index.row()));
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
