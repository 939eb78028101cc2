#include "Frame.h"

#include <QPainter>

namespace zorvik {

namespace {

constexpr int kCaptionLeft = 8; // px from the frame's left edge
constexpr int kCaptionGap = 2; // px cleared of the line each side of the caption

} // namespace

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void Frame::SetCaptionColour(const QColor &colour)
{
    captionColour_ = colour;
    update();
}

QColor Frame::CaptionColour() const
{
    return captionColour_.isValid() ? captionColour_ : palette().color(QPalette::WindowText);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    // An etched line: a dark one with a light one a pixel below and right.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box);
    if (title().isEmpty())
        return;
    const int width = metrics.horizontalAdvance(title());
    painter.fillRect(
        QRect(kCaptionLeft - kCaptionGap, 0, width + 2 * kCaptionGap, metrics.height()),
        palette().color(QPalette::Window));
    painter.setPen(CaptionColour());
    painter.drawText(kCaptionLeft, metrics.ascent(), title());
}

} // namespace zorvik
