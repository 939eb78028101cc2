#include "PainterSurface.h"

#include "Twips.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Keeps a line inside a generous box around the area, so that a diagram
// far beyond the window never reaches the rasteriser with huge
// coordinates. Cuts at one edge at a time, moving only the end beyond it.
bool ClipLine(double &x1, double &y1, double &x2, double &y2, double limit)
{
    const auto cut = [limit](double &a1, double &b1, double &a2, double &b2) {
        for (double edge : { -limit, limit }) {
            const bool out1 = edge < 0 ? a1 < edge : a1 > edge;
            const bool out2 = edge < 0 ? a2 < edge : a2 > edge;
            if (out1 && out2)
                return false;
            if (out1) {
                b1 = b1 + (b2 - b1) * ((edge - a1) / (a2 - a1));
                a1 = edge;
            } else if (out2) {
                b2 = b2 + (b1 - b2) * ((edge - a2) / (a1 - a2));
                a2 = edge;
            }
        }
        return true;
    };
    return cut(x1, y1, x2, y2) && cut(y1, x1, y2, x2);
}

} // namespace

PainterSurface::PainterSurface(
    QPaintDevice *device, const QFont &font, QColor background, QColor foreground)
    : device_(device)
    , painter_(device)
    , background_(background)
    , foreground_(foreground)
    , metrics_(font, device)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    painter_.setFont(font);
}

double PainterSurface::ScaleWidth() const
{
    return device_->width() * kTwipsPerPixel;
}

double PainterSurface::ScaleHeight() const
{
    return device_->height() * kTwipsPerPixel;
}

double PainterSurface::TextHeight() const
{
    return metrics_.height() * kTwipsPerPixel;
}

double PainterSurface::TextWidth(const std::string &text) const
{
    return metrics_.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel;
}

double PainterSurface::DrawableLimit() const
{
    return 16 * std::max(ScaleWidth(), ScaleHeight()) + 100000;
}

void PainterSurface::Clear()
{
    painter_.fillRect(QRectF(0, 0, ScaleWidth(), ScaleHeight()), background_);
    CurrentX = CurrentY = 0;
}

void PainterSurface::Line(float x1, float y1, float x2, float y2, std::optional<Rgb> color)
{
    double ax = x1, ay = y1, bx = x2, by = y2;
    for (double v : { ax, ay, bx, by })
        if (!std::isfinite(v))
            return;
    if (!ClipLine(ax, ay, bx, by, DrawableLimit()))
        return;
    const QColor penColour = color ? ToQColor(*color) : foreground_;
    if (painter_.pen().color() != penColour || !painter_.pen().isCosmetic()) {
        QPen pen(penColour);
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter_.setPen(pen);
    }
    painter_.drawLine(QPointF(ax, ay), QPointF(bx, by));
}

void PainterSurface::Box(float x1, float y1, float x2, float y2, Rgb color)
{
    Fill(x1, y1, x2, y2, ToQColor(color));
}

void PainterSurface::ClearBox(float x1, float y1, float x2, float y2)
{
    Fill(x1, y1, x2, y2, background_);
}

void PainterSurface::Fill(float x1, float y1, float x2, float y2, const QColor &color)
{
    const double limit = DrawableLimit();
    for (float v : { x1, y1, x2, y2 })
        if (!(std::fabs(v) < limit))
            return;
    // Both corners' pixels are filled, as a line's end pixels are drawn: the
    // pixel of a point is the one its twips fall in.
    const auto pixel
        = [](double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel)); };
    const QRect pixels(QPoint(pixel(std::min(x1, x2)), pixel(std::min(y1, y2))),
        QPoint(pixel(std::max(x1, x2)), pixel(std::max(y1, y2))));
    painter_.save();
    painter_.resetTransform();
    painter_.fillRect(pixels, color);
    painter_.restore();
}

void PainterSurface::Print(const std::string &text, std::optional<Rgb> color)
{
    const double limit = DrawableLimit();
    if (!(std::fabs(CurrentX) < limit && std::fabs(CurrentY) < limit))
        return;
    // Text keeps its point size: drawn in pixels, only its place is in twips.
    painter_.save();
    painter_.resetTransform();
    // Not cosmetic: Line() sets its own again.
    painter_.setPen(QPen(color ? QColor(color->r, color->g, color->b) : foreground_));
    painter_.drawText(
        QPointF(CurrentX / kTwipsPerPixel, CurrentY / kTwipsPerPixel + metrics_.ascent()),
        QString::fromStdString(text));
    painter_.restore();
}

} // namespace zorvik
