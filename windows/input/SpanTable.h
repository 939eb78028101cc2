#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <vector>

namespace zorvik {

// The span table's rows, read from the beam model: one row per load, a span
// without loads on one row; span k's rows follow span k - 1's. A span's rows
// show it once they have been rewritten (after the span dialog or a paste)
// or when the span was defined before the table opened; until then it is one
// empty row. A screen reader hears a row whole, with its column names.
class SpanTableRows : public QObject {
    Q_OBJECT

public:
    // In the order of the table's columns.
    enum Column { kSpan, kEI, kL, kLoadType, kQ, kPosA, kColumnCount };

    // Rows for the allocated beam.
    explicit SpanTableRows(QObject *parent = nullptr);

    int Count() const { return static_cast<int>(rows_.size()); }
    // The span a row shows, and the row where a span begins.
    int SpanOf(int row) const;
    int FirstRow(int span) const;
    // The span's rows show the span as the beam model holds it now.
    void RewriteRow(int span);
    QString Cell(int row, int column) const;
    QString Heard(int row) const; // the whole row, as a reader says it

signals:
    // Rows come and go at a span's end as its loads do, between these.
    void RowsInserting(int first, int last);
    void RowsInserted();
    void RowsRemoving(int first, int last);
    void RowsRemoved();
    void RowsRewritten(int first, int last);

private:
    struct Row {
        int span;
        int load; // the span's load shown, from 0
    };
    int RowsOf(int span) const; // as the model holds it now
    void Lay(); // the rows, from what is written

    std::vector<bool> written_; // by span, from 0
    std::vector<Row> rows_;
};

// One column of the rows, as a list.
class SpanColumnModel : public QAbstractListModel {
    Q_OBJECT

public:
    SpanColumnModel(SpanTableRows *rows, int column, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    SpanTableRows *rows_;
    int column_;
};

// One column of the span table. The columns stand on the same row; a screen
// reader hears of a move once, from the column with the focus, and of the
// table's row when the focus comes to a column.
class SpanColumn : public QListView {
    Q_OBJECT

public:
    explicit SpanColumn(QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool adopting_ = false; // taking the table's row on focus, silently
};

} // namespace zorvik
