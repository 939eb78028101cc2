#include "SpanMoments.h"

#include <array>
#include <cmath>
#include <utility>

namespace zorvik {

SpanMoments SpanMoments::Of(
    double l, std::int16_t loadType, double q, double a, double mLeft, double mRight)
{
    SpanMoments s { loadType, l, a, q, mLeft, mRight, 0 };
    // A load left at a = 0 (a uniform load chosen in the span dialog and then
    // cancelled) carries nothing.
    if ((s.loadType == kUniformLoad || s.loadType == kPointLoad) && !(s.a > 0))
        s.loadType = kNoLoad;
    if (s.loadType == kUniformLoad)
        s.mLoadEnd = s.mLeft + a * (s.mRight - s.mLeft) - q * a * a * (1 - a) * l * l / 2;
    else if (s.loadType == kPointLoad)
        s.mLoadEnd = s.mLeft + (s.mRight - s.mLeft) * a - q * l * a * (1 - a);
    else
        s.loadType = kNoLoad;
    return s;
}

SpanMoments SpanMomentsOf(int k, const Array1<double> &L, const Array1<std::int16_t> &LoadType,
    const Array1<double> &Q, const Array1<double> &PosA, const Array1<double> &M)
{
    return SpanMoments::Of(L(k), LoadType(k), Q(k), PosA(k), M(k), M(k + 1));
}

SpanMoments SpanMomentsOf(const BeamModel &beam, int k)
{
    return SpanMomentsOf(k, beam.L, beam.LoadType, beam.Q, beam.PosA, beam.M);
}

std::optional<double> SpanMoments::LabelValue() const
{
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
    return mLoadEnd + (mRight - mLoadEnd) * (z - a * l) / (l * (1 - a));
}

namespace {

// The points where a span's line can turn, from left to right: its ends, the
// end of the load and the peak of a uniform load's curve. Of equal values
// the first wins; NaN never does.
template <typename Better> SpanMoments::Extreme Turning(const SpanMoments &s, Better better)
{
    SpanMoments::Extreme found { s.mLeft, 0 };
    const auto consider = [&](double m, double z) {
        if (better(m, found.value) || std::isnan(found.value))
            found = { m, z };
    };
    if (const auto z = s.PeakZ())
        consider(s.Before(*z), *z);
    if (s.loadType != kNoLoad)
        consider(s.mLoadEnd, s.a * s.l);
    consider(s.mRight, s.l);
    return found;
}

} // namespace

SpanMoments::Extreme SpanMoments::Highest() const
{
    return Turning(*this, [](double m, double found) { return m > found; });
}

SpanMoments::Extreme SpanMoments::Lowest() const
{
    return Turning(*this, [](double m, double found) { return m < found; });
}

double SpanMoments::ShearLeft() const
{
    // The simple span's reaction, then the end moments' share.
    double simple = 0;
    if (loadType == kUniformLoad)
        simple = q * a * l * (1 - a / 2);
    else if (loadType == kPointLoad)
        simple = q * (1 - a);
    return simple + (mLeft - mRight) / l;
}

double SpanMoments::ShearRight() const
{
    double simple = 0;
    if (loadType == kUniformLoad)
        simple = -q * a * a * l / 2;
    else if (loadType == kPointLoad)
        simple = -q * a;
    return simple + (mLeft - mRight) / l;
}

namespace {

// A stretch of the span on which the moment is one polynomial,
// M = c0 + c1*t + c2*t^2 with t from 0 to len measured from z0.
struct Stretch {
    double z0, len, c0, c1, c2;

    double Moment(double t) const { return c0 + t * (c1 + t * c2); }
    // The moment integrated once and twice from the stretch's start.
    double Once(double t) const { return t * (c0 + t * (c1 / 2 + t * c2 / 3)); }
    double Twice(double t) const { return t * t * (c0 / 2 + t * (c1 / 6 + t * c2 / 12)); }

    // The stretch cut where the moment changes sign, in order: 0, the
    // zeros inside, len. Returns how many there are.
    int Cuts(std::array<double, 4> &cuts) const
    {
        std::array<double, 2> zeros {};
        int count = 0;
        if (c2 == 0) {
            if (c1 != 0)
                zeros[count++] = -c0 / c1;
        } else if (const double disc = c1 * c1 - 4 * c2 * c0; disc >= 0) {
            // The root formula without cancellation.
            const double h = -(c1 + std::copysign(std::sqrt(disc), c1)) / 2;
            zeros[count++] = h / c2;
            if (h != 0)
                zeros[count++] = c0 / h;
        }
        if (count == 2 && zeros[1] < zeros[0])
            std::swap(zeros[0], zeros[1]);
        int n = 0;
        cuts[n++] = 0;
        for (int i = 0; i < count; ++i)
            if (zeros[i] > 0 && zeros[i] < len)
                cuts[n++] = zeros[i];
        cuts[n++] = len;
        return n;
    }
};

} // namespace

SpanMoments::Extreme SpanMoments::Deflection(double ei) const
{
    if (!(ei > 0))
        return { 0, 0 };
    // EI w'' = M with w downward and M top-fibre tension positive. With G
    // the moment integrated twice from the left support, w = (G(z) - z G(l)/l)
    // / EI is zero at both supports; it turns where G'(z) = G(l)/l.
    std::array<Stretch, 2> stretches {};
    int count = 0;
    const double loaded = a * l, rest = (1 - a) * l;
    switch (loadType) {
    case kUniformLoad:
        stretches[count++]
            = { 0, loaded, mLeft, (mLoadEnd - mLeft) / loaded - q * loaded / 2, q / 2 };
        break;
    case kPointLoad:
        stretches[count++] = { 0, loaded, mLeft, (mLoadEnd - mLeft) / loaded, 0 };
        break;
    default:
        stretches[count++] = { 0, l, mLeft, (mRight - mLeft) / l, 0 };
        break;
    }
    if (loadType != kNoLoad && rest > 0)
        stretches[count++] = { loaded, rest, mLoadEnd, (mRight - mLoadEnd) / rest, 0 };

    // G' and G at each stretch's start.
    std::array<double, 3> once {}, twice {};
    for (int i = 0; i < count; ++i) {
        const Stretch &s = stretches[i];
        once[i + 1] = once[i] + s.Once(s.len);
        twice[i + 1] = twice[i] + once[i] * s.len + s.Twice(s.len);
    }
    const double chord = twice[count] / (stretches[count - 1].z0 + stretches[count - 1].len);

    Extreme found { 0, 0 };
    for (int i = 0; i < count; ++i) {
        const Stretch &s = stretches[i];
        const auto slope = [&](double t) { return once[i] + s.Once(t) - chord; };
        const auto consider = [&](double t) {
            const double w = (twice[i] + once[i] * t + s.Twice(t) - (s.z0 + t) * chord) / ei;
            if (std::fabs(w) > std::fabs(found.value))
                found = { w, s.z0 + t };
        };
        // Between the moment's zeros the slope runs one way: it is zero at
        // most once there.
        std::array<double, 4> cuts {};
        const int cutCount = s.Cuts(cuts);
        for (int j = 0; j + 1 < cutCount; ++j) {
            double lo = cuts[j], hi = cuts[j + 1];
            const double fLo = slope(lo), fHi = slope(hi);
            consider(lo);
            if ((fLo < 0) == (fHi < 0) && fLo != 0 && fHi != 0)
                continue;
            // Newton's steps (the slope's own slope is the moment), halving
            // the bracket wherever a step would leave it.
            const bool risingAtLo = fLo < 0;
            double t = lo + (hi - lo) / 2;
            for (int step = 0; step < 100; ++step) {
                const double f = slope(t);
                if (f == 0)
                    break;
                ((f < 0) == risingAtLo ? lo : hi) = t;
                const double newton = t - f / s.Moment(t);
                const double next = newton > lo && newton < hi ? newton : lo + (hi - lo) / 2;
                if (next == t || !(next > lo && next < hi))
                    break;
                t = next;
            }
            consider(t);
        }
        consider(s.len);
    }
    return { found.value * 1000, found.z }; // m to mm
}

} // namespace zorvik
