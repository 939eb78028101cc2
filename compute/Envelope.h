#pragma once

#include "SpanMoments.h"
#include "model/Beam.h"

#include <vector>

namespace zorvik {

// One span under every arrangement of the live loads, each span's on or off:
// what acts in all of them, the span's own live loads with the moments they
// make, and the straight lines that other spans' live loads make in it. Any
// arrangement's moment line is the first plus a choice of the others, so at
// each point the worst is the first plus those of the right sign. z in m from
// the left support, moments in kNm, top-fibre tension positive.
struct SpanEnvelope {
    double l;
    SpanMoments base; // what acts in every arrangement
    SpanMoments own; // the span's own live loads; none when it has none
    struct Chord {
        double mLeft, mRight;
        double At(double x) const { return mLeft * (1 - x) + mRight * x; } // x = z / l
    };
    std::vector<Chord> chords; // the other spans' live loads
    // The places where MaxAt or MinAt may turn a corner, in order from the
    // left support to the right: both supports, the knots of the loads, and
    // where a part changes sign.
    std::vector<double> kinks;

    // The span of `loads` with the combination `base` acting on it and
    // making the node moments baseLeft, baseRight; its live cases (unit,
    // as stored in the beam's envelope; its own one among them, marked by
    // its span number `span`) times liveFactor.
    static SpanEnvelope Of(double l, const SpanLoads &loads, Combination base, double baseLeft,
        double baseRight, double liveFactor, int span,
        const std::vector<BeamModel::Envelope::LiveCase> &live);

    // The largest and the smallest moment at z over every arrangement.
    double MaxAt(double z) const;
    double MinAt(double z) const;
    // The largest of MaxAt and the smallest of MinAt along the span and
    // their places, the one nearest the left support of equals; the smallest
    // is the largest sagging moment where negative.
    SpanMoments::Extreme Highest() const;
    SpanMoments::Extreme Lowest() const;
    // The smallest of MinAt and the largest of MaxAt from z = from to z = to.
    SpanMoments::Range Between(double from, double to) const;
    // The deflection of the largest magnitude over every arrangement and
    // place, in mm, downward positive, for a rigidity EI in kN m^2 (> 0); of
    // an upward and a downward one of equal magnitude, the downward.
    SpanMoments::Extreme Deflection(double ei) const;

private:
    // Visits, from z = from to z = to in order, every place where MinAt may
    // be smallest (low) or MaxAt largest.
    template <typename Visit> void Turns(double from, double to, bool low, Visit visit) const;
    // The base plus what `worse` keeps of each other part at z.
    template <typename Worse> double WorstAt(double z, Worse worse) const;
    // Every place where the line of some arrangement can change: the knots,
    // where a part of it changes sign (own moments when `withOwn`, chords by
    // `chordZero`), and both supports; in order, without repeats.
    template <typename ChordZero>
    std::vector<double> Breaks(bool withOwn, ChordZero chordZero) const;
    // The moment line of one arrangement's part: base, own when `withOwn`,
    // and the chords `chosen` picks.
    template <typename Chosen> SpanMoments Part(bool withOwn, Chosen chosen) const;
};

// Span k's strength envelope, 1.3G + 1.5Q + D, from the beam's span arrays
// and its computed envelope.
SpanEnvelope SpanEnvelopeOf(
    int k, const Array1<double> &L, const Array1<SpanLoads> &Loads, const BeamModel::Envelope &env);
SpanEnvelope SpanEnvelopeOf(const BeamModel &beam, int k);

namespace ModuleCompute {

// The envelope of every arrangement of the live loads, by superposition: one
// solve for what acts always and one per span with live load, with K's band
// and the line stiffnesses as BuildStiffness made them. Nodes' and spans'
// extremes exact at every node and span end; the sagging moment and the
// deflection at the worst point of each span.
void ComputeEnvelope(BeamModel::Envelope &env, const Matrix1 &K, const Array1<double> &LineI,
    bool Flag0, bool FlagN, double EI0, const Array1<double> &EI, const Array1<double> &L,
    const Array1<SpanLoads> &Loads);

} // namespace ModuleCompute

} // namespace zorvik
