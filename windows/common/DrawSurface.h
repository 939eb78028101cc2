#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// A window's client area in twips, origin at the top left, y downwards. The
// drawings talk only to this, so a test can record what they draw.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    virtual double ScaleWidth() const = 0; // twips
    virtual double ScaleHeight() const = 0;
    // The height of a line of text in the window's font, twips.
    virtual double TextHeight() const = 0;
    // The width of a text in the window's font, twips.
    virtual double TextWidth(const std::string &text) const = 0;

    // Clears the area and puts the text position back to 0, 0.
    virtual void Clear() = 0;
    // A one-pixel solid line; without a colour in the foreground colour.
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<Rgb> color = {}) = 0;
    // A filled rectangle between two corners, both included.
    virtual void Box(float x1, float y1, float x2, float y2, Rgb color) = 0;
    // The same in the window's background colour: a clear ground for text.
    virtual void ClearBox(float x1, float y1, float x2, float y2) = 0;
    // Text (UTF-8) in the window's font, its top-left corner at (CurrentX,
    // CurrentY); without a colour in the foreground colour.
    virtual void Print(const std::string &text, std::optional<Rgb> color = {}) = 0;

    float CurrentX = 0;
    float CurrentY = 0;
};

} // namespace zorvik
