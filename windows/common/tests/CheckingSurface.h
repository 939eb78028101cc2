#pragma once

#include "windows/common/DrawSurface.h"

#include <cmath>
#include <string>

namespace zorvik::testing {

// An area of a given size that draws nothing and checks every coordinate it
// is given: it notes the first one that is infinite or NaN, and a drawing
// that runs away (far more operations than a window 10^6 twips wide needs).
class CheckingSurface : public DrawSurface {
public:
    CheckingSurface(double width, double height)
        : width_(width)
        , height_(height)
    {
    }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    double TextHeight() const override { return 180; }
    double TextWidth(const std::string &text) const override { return 90.0 * double(text.size()); }
    void Clear() override { CurrentX = CurrentY = 0; }
    void Line(float x1, float y1, float x2, float y2, std::optional<Rgb>) override
    {
        Point(x1, y1);
        Point(x2, y2);
    }
    void Box(float x1, float y1, float x2, float y2, Rgb) override
    {
        Point(x1, y1);
        Point(x2, y2);
    }
    void ClearBox(float x1, float y1, float x2, float y2) override
    {
        Point(x1, y1);
        Point(x2, y2);
    }
    void Print(const std::string &, std::optional<Rgb>) override { Point(CurrentX, CurrentY); }

    // Empty while every coordinate was finite and the drawing stayed bounded.
    std::string fault;

private:
    void Point(float x, float y)
    {
        if (!fault.empty())
            return;
        if (!std::isfinite(x) || !std::isfinite(y))
            fault = "a coordinate drawn is infinite or NaN";
        // One hatching line per 100 twips and three labels a span.
        else if (++operations_ > kMaxOperations)
            fault = "the drawing runs away";
    }

    static constexpr long kMaxOperations = 2'000'000;
    double width_, height_;
    long operations_ = 0;
};

} // namespace zorvik::testing
