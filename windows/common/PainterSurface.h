#pragma once

#include "DrawSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPaintDevice;

namespace zorvik {

// Paints in twips on a widget or an image: mapped once to 15 twips a pixel,
// cosmetic one-pixel pens, no antialiasing.
class PainterSurface : public DrawSurface {
public:
    PainterSurface(QPaintDevice *device, const QFont &font, QColor background, QColor foreground);

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextHeight() const override;
    double TextWidth(const std::string &text) const override;
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Rgb> color = {}) override;
    void Box(float x1, float y1, float x2, float y2, Rgb color) override;
    void ClearBox(float x1, float y1, float x2, float y2) override;
    void Print(const std::string &text, std::optional<Rgb> color = {}) override;

private:
    // Coordinates beyond this many twips from the origin are clipped or
    // skipped: nothing there can be seen.
    double DrawableLimit() const;
    void Fill(float x1, float y1, float x2, float y2, const QColor &color);

    QPaintDevice *device_;
    QPainter painter_;
    QColor background_;
    QColor foreground_;
    QFontMetricsF metrics_; // pixels
};

} // namespace zorvik
