#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <vector>

namespace zorvik {

// The span table's rows, read from the beam model: row r is span r + 1. A row
// shows its span once it has been rewritten (after the span dialog) or when
// the span was defined before the table opened, and is empty otherwise. A
// screen reader hears a row whole, with its column names.
class SpanTableRows : public QObject {
    Q_OBJECT

public:
    // In the order of the table's columns.
    enum Column { kSpan, kEI, kL, kLoadType, kQ, kPosA, kColumnCount };

    // Rows for the allocated beam.
    explicit SpanTableRows(QObject *parent = nullptr);

    int Count() const { return static_cast<int>(written_.size()); }
    // The span's row shows the span as the beam model holds it now.
    void RewriteRow(int span);
    QString Cell(int row, int column) const;
    QString Heard(int row) const; // the whole row, as a reader says it

signals:
    void RowRewritten(int row);

private:
    std::vector<bool> written_; // by row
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
