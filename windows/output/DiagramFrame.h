#pragma once

#include "compute/Envelope.h"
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

// Each span's envelope of every arrangement of the live loads, for a beam
// with dead or live loads; none for another.
std::vector<SpanEnvelope> SpanEnvelopes();

// The largest magnitude the diagram draws: every node moment, every point
// of every span's moment line and of the envelope's lines. 0 for a beam
// without moments.
double LargestDrawnMoment();
// The same of spans whose moment lines and envelopes (the beam's, in order)
// are at hand.
double LargestDrawnMoment(
    const std::vector<SpanMoments> &spans, const std::vector<SpanEnvelope> &envelopes = {});

// Labels are centred on x by their length, taking every character as this
// wide.
inline constexpr double kCharWidth = 100; // twips
float CentredX(double x, const std::string &text);

} // namespace zorvik
