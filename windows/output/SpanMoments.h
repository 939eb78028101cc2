#pragma once

#include <cstdint>
#include <optional>

namespace zorvik {

// The moment line of one span as the diagram draws it, from the computed node
// moments and the span's load. z is in metres from the span's left support;
// moments are in kNm, top-fibre tension positive.
struct SpanMoments {
    std::int16_t loadType; // as drawn: a load stored at a = 0 draws as none
    double l, a, q; // m, 1, kN/m or kN
    double mLeft, mRight; // the node moments at both ends
    double mLoadEnd; // uniform load: Mq at the end of the load; point load: Mp under it

    // The moment written inside the span: Mh, in the middle of a uniform
    // load, or Mp under a point load. None for an unloaded span, nor for a
    // point load on the right support, whose value is that node's.
    std::optional<double> LabelValue() const;
    // Where its label is centred, m from the left support.
    double LabelZ() const;

    // Where a uniform load's curve turns (zero shear), if inside the loaded
    // stretch.
    std::optional<double> PeakZ() const;

    // The moment line at z, by the formulas each stretch is drawn with: up to
    // and including the end of the load (the whole span when unloaded), and
    // after it.
    double Before(double z) const;
    double After(double z) const;
    double MomentAt(double z) const;
    // The largest and the smallest moment along the span.
    double Largest() const;
    double Smallest() const;
};

// Span k of the global beam, with its computed node moments.
SpanMoments SpanMomentsOf(int k);

// The largest magnitude the diagram draws: every node moment and every point
// of every span's moment line. 0 for a beam without moments.
double LargestDrawnMoment();

} // namespace zorvik
