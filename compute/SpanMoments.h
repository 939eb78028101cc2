#pragma once

#include "model/Beam.h"

#include <cstdint>
#include <optional>

namespace zorvik {

// The moment line of one span, from its computed node moments and its load,
// and what follows from it. z is in metres from the span's left support;
// moments are in kNm, top-fibre tension positive, so sagging is negative.
struct SpanMoments {
    std::int16_t loadType; // as it acts: a load stored at a = 0 acts as none
    double l, a, q; // m, 1, kN/m or kN
    double mLeft, mRight; // the node moments at both ends
    double mLoadEnd; // uniform load: Mq at the end of the load; point load: Mp under it

    static SpanMoments Of(
        double l, std::int16_t loadType, double q, double a, double mLeft, double mRight);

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

    // A value of the span and where it is, m from the left support.
    struct Extreme {
        double value;
        double z;
    };
    // The largest and the smallest moment along the span; of equal values
    // the one nearest the left support.
    Extreme Highest() const;
    Extreme Lowest() const;
    double Largest() const { return Highest().value; }
    double Smallest() const { return Lowest().value; }

    // Shear at the span's ends in kN: the change of the sagging moment along
    // the span, so a downward load on a simple span gives a positive left and
    // a negative right end.
    double ShearLeft() const;
    double ShearRight() const;

    // The largest deflection in mm, downward positive, of the span on rigid
    // supports under its own moment line, for a rigidity EI in kN m^2 (> 0).
    // Of an upward and a downward one, the larger magnitude.
    Extreme Deflection(double ei) const;
};

// Span k, from the beam's span arrays and the node moments M.
SpanMoments SpanMomentsOf(int k, const Array1<double> &L, const Array1<std::int16_t> &LoadType,
    const Array1<double> &Q, const Array1<double> &PosA, const Array1<double> &M);
// Span k of a beam, with its computed node moments.
SpanMoments SpanMomentsOf(const BeamModel &beam, int k);

} // namespace zorvik
