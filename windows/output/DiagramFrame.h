#pragma once

#include "compute/SpanMoments.h"
#include "windows/common/DrawSurface.h"
#include "windows/common/Twips.h"

#include <string>
#include <vector>

namespace zorvik {

// The frame both drawings share: the beam runs from x = 1000 twips to xR, its
// axis at y0, scaled to its total length.
struct DiagramFrame {
    double xR; // twips
    double y0; // twips
    double lTotal; // m
};

// A rectangle in twips; left and top inside, right and bottom just outside.
struct TwipsRect {
    double left, top, right, bottom;

    bool Intersects(const TwipsRect &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const TwipsRect &other) const
    {
        return left <= other.left && other.right <= right && top <= other.top
            && other.bottom <= bottom;
    }
};

TwipsRect RectOf(const Place &place);

// The pixels the beam's 15-twip bar from x = 1000 to xR covers: labels keep
// clear of them.
TwipsRect BarPixels(const DiagramFrame &frame);

// From the surface's current size and the beam model's span lengths. Whole
// twips, ties to even.
DiagramFrame FrameOf(const DrawSurface &surface);

// The largest magnitude the diagram draws: every node moment and every point
// of every span's moment line. 0 for a beam without moments.
double LargestDrawnMoment();
// The same of spans whose moment lines are at hand.
double LargestDrawnMoment(const std::vector<SpanMoments> &spans);

// Labels are centred on x by their length, taking every character as this
// wide.
inline constexpr double kCharWidth = 100; // twips
float CentredX(double x, const std::string &text);

} // namespace zorvik
