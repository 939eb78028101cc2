#pragma once

#include "windows/common/DrawSurface.h"

#include <string>
#include <vector>

namespace zorvik::testing {

// Records what a drawing does, on an area of a given size in twips.
class RecordingSurface : public DrawSurface {
public:
    struct Op {
        enum Kind { Clear, Line, Box, ClearBox, Print } kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::optional<Rgb> color;
        std::string text;
    };

    // Text `charWidth` twips a character wide: narrower than the 100 twips
    // the labels are given, unless a test says otherwise.
    RecordingSurface(double width, double height, double charWidth = kCharWidth)
        : width_(width)
        , height_(height)
        , charWidth_(charWidth)
    {
    }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    double TextHeight() const override { return kTextHeight; }
    double TextWidth(const std::string &text) const override
    {
        return charWidth_ * double(text.size());
    }
    void Clear() override
    {
        ops.push_back({ Op::Clear, 0, 0, 0, 0, {}, {} });
        CurrentX = CurrentY = 0;
    }
    void Line(float x1, float y1, float x2, float y2, std::optional<Rgb> color) override
    {
        ops.push_back({ Op::Line, x1, y1, x2, y2, color, {} });
    }
    void Box(float x1, float y1, float x2, float y2, Rgb color) override
    {
        ops.push_back({ Op::Box, x1, y1, x2, y2, color, {} });
    }
    void ClearBox(float x1, float y1, float x2, float y2) override
    {
        ops.push_back({ Op::ClearBox, x1, y1, x2, y2, {}, {} });
    }
    void Print(const std::string &text, std::optional<Rgb> color) override
    {
        ops.push_back({ Op::Print, CurrentX, CurrentY, 0, 0, color, text });
    }

    std::vector<Op> Of(Op::Kind kind) const
    {
        std::vector<Op> found;
        for (const Op &op : ops)
            if (op.kind == kind)
                found.push_back(op);
        return found;
    }

    std::vector<Op> ops;

    static constexpr double kTextHeight = 180; // a line of 9-point text, twips
    static constexpr double kCharWidth = 90; // a digit of it

private:
    double width_, height_, charWidth_;
};

} // namespace zorvik::testing
