#pragma once

#include "model/Beam.h"

#include <optional>
#include <vector>

namespace zorvik {

// The moment line of one span, from its computed node moments and its loads,
// and what follows from it. z is in metres from the span's left support;
// moments are in kNm, top-fibre tension positive, so sagging is negative.
struct SpanMoments {
    // Between two knots (the supports, every uniform load's end and every
    // point load's place) the moment is one parabola, or a straight line
    // where no uniform load lies: m0 + t (m1 - m0) / h - w t (h - t) / 2,
    // with t from the stretch's start.
    struct Stretch {
        double z0, z1; // where it starts and ends, m
        double h; // its length, m, as the formula takes it
        double m0, m1; // the moments at its ends
        double w; // the uniform loads over it, kN/m

        double At(double t) const;
        // Where a curved stretch turns (zero shear), if inside it.
        std::optional<double> PeakT() const;
    };

    double l; // m
    double mLeft, mRight; // the node moments at both ends
    SpanLoads loads; // those that act: a load stored at a = 0 carries nothing
    // Left to right over the whole span; the last one is empty where a load
    // stands on the right support.
    std::vector<Stretch> stretches;

    static SpanMoments Of(double l, const SpanLoads &loads, double mLeft, double mRight);

    // The moment at z; at a knot, the knot's own value.
    double At(double z) const;
    // The lowest and the highest moment from z = from to z = to.
    struct Range {
        double low, high;
    };
    Range Between(double from, double to) const;

    // The moment written inside the span. A span of one load: Mh, in the
    // middle of a uniform load, or Mp under a point load. A span of several:
    // its lowest moment. None for an unloaded span, nor where the value
    // stands on a support and is that node's.
    std::optional<double> LabelValue() const;
    // Where its label is centred, m from the left support.
    double LabelZ() const;

    // A value of the span and where it is, m from the left support.
    struct Extreme {
        double value;
        double z;
    };
    // The largest and the smallest moment along the span; of equal values
    // the one nearest the left support.
    Extreme Highest() const;
    Extreme Lowest() const;
    // The smallest moment from z = from to z = to; of equal values the one
    // nearest from.
    Extreme LowestBetween(double from, double to) const;
    double Largest() const { return Highest().value; }
    double Smallest() const { return Lowest().value; }

    // Shear at the span's ends in kN: the change of the sagging moment along
    // the span, so a downward load on a simple span gives a positive left and
    // a negative right end. A point load on the right support is not in the
    // span: it goes straight into the support.
    double ShearLeft() const;
    double ShearRight() const;
    // The point loads standing on the right support, kN.
    double OnRightSupport() const;

    // The largest deflection in mm, downward positive, of the span on rigid
    // supports under its own moment line, for a rigidity EI in kN m^2 (> 0).
    // Of an upward and a downward one, the larger magnitude.
    Extreme Deflection(double ei) const;
    // Where the moment changes sign inside a stretch, left to right, added
    // to `places`.
    void SignChanges(std::vector<double> &places) const;

    // The smallest and the largest deflection in mm from z = from to z = to;
    // of equal values the one nearest from.
    struct Window {
        Extreme low, high;
    };
    Window DeflectionBetween(double ei, double from, double to) const;
};

// Span k, from the beam's span arrays and the node moments M.
SpanMoments SpanMomentsOf(
    int k, const Array1<double> &L, const Array1<SpanLoads> &Loads, const Array1<double> &M);
// Span k of a beam, with its computed node moments and every load acting as
// the results take it: 1.3G + 1.5Q + D.
SpanMoments SpanMomentsOf(const BeamModel &beam, int k);

} // namespace zorvik
