/*
 * Builds one span's moment line from the beam's stored load and node moments, and reads from it
 * the label's value and place, the moment at any point, where a uniform load's curve turns, and
 * the line's extremes. Every method reads only fields that SpanMomentsOf filled, which keeps a > 0
 * whenever a load remains.
 */
#include "SpanMoments.h"

#include "model/Beam.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

SpanMoments SpanMomentsOf(int k)
{
    SpanMoments s { Beam.LoadType(k), Beam.L(k), Beam.PosA(k), Beam.Q(k), Beam.M(k), Beam.M(k + 1),
        0 };
    // A load left at a = 0 (a uniform load chosen in the span dialog and then
    // cancelled) carries nothing.
    if ((s.loadType == kUniformLoad || s.loadType == kPointLoad) && !(s.a > 0))
        s.loadType = kNoLoad;
    // Example: a point load q = 10 kN at a = 0.5 on l = 6 m with both end moments 0 gives mLoadEnd
    // = -10·6·0.25 = -15. With a = 1, a uniform load's end moment equals mRight.
    const double l = s.l, a = s.a, q = s.q;
    if (s.loadType == kUniformLoad)
        s.mLoadEnd = s.mLeft + a * (s.mRight - s.mLeft) - q * a * a * (1 - a) * l * l / 2;
    else if (s.loadType == kPointLoad)
        s.mLoadEnd = s.mLeft + (s.mRight - s.mLeft) * a - q * l * a * (1 - a);
    else
        s.loadType = kNoLoad;
    return s;
}

std::optional<double> SpanMoments::LabelValue() const
{
    // The moment in the middle of the load: a uniform load of 10 kN/m over the whole 6 m span,
    // with zero end moments, gives 0 - 10·1·36/8 = -45.
    if (loadType == kUniformLoad)
        return (mLeft + mLoadEnd) / 2 - q * a * a * l * l / 8;
    if (loadType == kPointLoad && a < 1)
        return mLoadEnd;
    return std::nullopt;
}

double SpanMoments::LabelZ() const
{
    return loadType == kUniformLoad ? a * l / 2 : a * l;
}

std::optional<double> SpanMoments::PeakZ() const
{
    if (loadType != kUniformLoad || !(q > 0))
        return std::nullopt;
    const double loaded = a * l;
    // Zero shear: Before's slope, (mLoadEnd - mLeft)/loaded - q(loaded - 2z)/2, set to 0 and
    // solved for z.
    const double z = loaded / 2 - (mLoadEnd - mLeft) / (q * loaded);
    if (z > 0 && z < loaded)
        return z;
    return std::nullopt;
}

double SpanMoments::Before(double z) const
{
    const double loaded = a * l;
    switch (loadType) {
    case kUniformLoad:
        return mLeft + z * (mLoadEnd - mLeft) / loaded - q * z * (loaded - z) / 2;
    case kPointLoad:
        return mLeft + (mLoadEnd - mLeft) * z / (l * a);
    default:
        return mLeft + z * (mRight - mLeft) / l;
    }
}

double SpanMoments::After(double z) const
{
    // Holds only past the load, for z > a·l within the span. With a = 1 the divisor is zero, but
    // MomentAt never reaches this call then.
    return mLoadEnd + (mRight - mLoadEnd) * (z - a * l) / (l * (1 - a));
}

double SpanMoments::MomentAt(double z) const
{
    return loadType != kNoLoad && z > a * l ? After(z) : Before(z);
}

namespace {

// The moments where a span's line can turn: its ends, the end of the load
// and the peak of a uniform load's curve. NaN never wins a comparison.
template <typename Better> double Extreme(const SpanMoments &s, Better better)
{
    double found = s.mLeft;
    const auto consider = [&](double m) {
        if (better(m, found) || std::isnan(found))
            found = m;
    };
    consider(s.mRight);
    if (s.loadType != kNoLoad)
        consider(s.mLoadEnd);
    if (const auto z = s.PeakZ())
        consider(s.MomentAt(*z));
    return found;
}

} // namespace

double SpanMoments::Largest() const
{
    return Extreme(*this, [](double m, double found) { return m > found; });
}

double SpanMoments::Smallest() const
{
    return Extreme(*this, [](double m, double found) { return m < found; });
}

double LargestDrawnMoment()
{
    // Starting at 0 makes a beam with no spans return 0. Each span's two ends bring in every node
    // moment.
    double largest = 0;
    for (int k = 1; k <= Beam.SpanCount; ++k) {
        const SpanMoments s = SpanMomentsOf(k);
        largest = std::max({ largest, std::fabs(s.Largest()), std::fabs(s.Smallest()) });
    }
    return largest;
}

} // namespace zorvik
