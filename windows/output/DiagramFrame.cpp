/*
 * Computes the shared geometry of the beam drawings: the frame's right end and axis height from
 * the surface size, and the total length from the model's spans. It also gives a placement's
 * rectangle, the pixel-snapped rectangle the axis bar covers, label centring, and the largest
 * moment magnitude the diagram draws. That magnitude is taken over each span's moment line and,
 * when an envelope was computed, over each span's envelope.
 */
#include "DiagramFrame.h"

#include "model/Beam.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

// The frame's right end sits 1000 twips inside the surface's width, and the axis sits 200 twips
// above half its height. For example, a surface 9000 wide and 6000 high gives xR 8000 and y0 2800.
DiagramFrame FrameOf(const DrawSurface &surface)
{
    double lTotal = 0;
    for (int k = 1; k <= Beam.L.Count(); ++k)
        lTotal += Beam.L(k);
    return { std::nearbyint(surface.ScaleWidth() - 1000),
        std::nearbyint(surface.ScaleHeight() / 2 - 200), lTotal };
}

TwipsRect RectOf(const Place &p)
{
    return { double(p.x), double(p.y), double(p.x + p.w), double(p.y + p.h) };
}

// pixelStart rounds a twip position down to the start of its pixel. One pixel is added at the
// right and bottom so that the last pixel the bar touches lies inside, with those edges just
// outside it.
TwipsRect BarPixels(const DiagramFrame &frame)
{
    const auto pixelStart
        = [](double twips) { return std::floor(twips / kTwipsPerPixel) * kTwipsPerPixel; };
    return { pixelStart(1000), pixelStart(frame.y0), pixelStart(frame.xR) + kTwipsPerPixel,
        pixelStart(frame.y0 + 15) + kTwipsPerPixel };
}

float CentredX(double x, const std::string &text)
{
    return static_cast<float>(x - static_cast<double>(text.size()) * kCharWidth / 2);
}

std::vector<SpanEnvelope> SpanEnvelopes()
{
    std::vector<SpanEnvelope> envelopes;
    // An empty list means nothing is drawn as an envelope, and the overload below then uses only
    // the span moment lines.
    if (!Beam.Env.Computed() || !BeamAllocated())
        return envelopes;
    envelopes.reserve(std::size_t(Beam.SpanCount));
    for (int k = 1; k <= Beam.SpanCount; ++k)
        envelopes.push_back(SpanEnvelopeOf(Beam, k));
    return envelopes;
}

double LargestDrawnMoment()
{
    std::vector<SpanMoments> spans;
    for (int k = 1; k <= Beam.SpanCount; ++k)
        spans.push_back(SpanMomentsOf(Beam, k));
    return LargestDrawnMoment(spans, SpanEnvelopes());
}

// The result is the largest magnitude over each span's largest and smallest values and over each
// envelope's highest value. The envelope at index j is paired with span j + 1's sagging value.
double LargestDrawnMoment(
    const std::vector<SpanMoments> &spans, const std::vector<SpanEnvelope> &envelopes)
{
    double largest = 0;
    for (const SpanMoments &s : spans)
        largest = std::max({ largest, std::fabs(s.Largest()), std::fabs(s.Smallest()) });
    // The envelope's lowest is its sagging, computed with it.
    for (std::size_t j = 0; j < envelopes.size(); ++j)
        largest = std::max({ largest, std::fabs(envelopes[j].Highest().value),
            std::fabs(Beam.Env.MSag(int(j + 1))) });
    return largest;
}

} // namespace zorvik
