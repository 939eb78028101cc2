/*
 * Shows a drawing's values as an invisible, keyboard-only list laid over the drawing. Each item
 * carries separate spoken text. Mouse events pass through to the drawing, and painting happens
 * only while the list has focus with a current item. The focus handlers trigger a repaint, so the
 * single visible value appears and disappears with the focus.
 */
#include "DrawingValues.h"

#include "windows/common/Accessibility.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zorvik {

DrawingValues::DrawingValues(const QString &name, const QStringList &values, QWidget *parent)
    : QListWidget(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Clicks go to the drawing under it (its context menu among them).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    setUniformItemSizes(true);
    // Each item's accessible text is the Spoken form of the same string, at the same index.
    addItems(values); // in one step, so a reader's bridge hears of one change
    for (int i = 0; i < count(); ++i)
        item(i)->setData(Qt::AccessibleTextRole, Spoken(values[i]));
    // Focus therefore always lands on a value, and paintEvent has an item to draw.
    setCurrentRow(0);
    AnnounceCurrentItemOnFocus(this);
}

void DrawingValues::paintEvent(QPaintEvent *)
{
    // Without focus nothing is painted at all, not even the background, so the drawing beneath
    // shows through.
    if (!hasFocus() || !currentItem())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text = area.adjusted(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, currentItem()->text());
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = area;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void DrawingValues::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The viewport is repainted so the current value appears or disappears at once.
    viewport()->update();
}

void DrawingValues::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

} // namespace zorvik
