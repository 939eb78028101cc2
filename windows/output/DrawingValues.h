#pragma once

#include <QListWidget>

namespace zorvik {

// Every value a drawing shows, one at a time: reached by Tab after the
// window's buttons, moved through with the arrow keys, Home, End and the page
// keys. A screen reader reads the current value; on screen the list shows
// only the current value, and only while it has the focus, so the drawing
// looks as it always does.
class DrawingValues : public QListWidget {
    Q_OBJECT

public:
    DrawingValues(const QString &name, const QStringList &values, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace zorvik
