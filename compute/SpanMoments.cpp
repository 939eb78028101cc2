#include "SpanMoments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zorvik {

namespace {

// The moment a load makes on a simple span at x*l, x in [0, 1], top-fibre
// tension positive taken as sagging: in forms that subtract nothing large.
// At the load's own end or place they are those of the load's line in the
// one-load span (Mq, Mp), to the last digit.
double SimpleSpanMoment(const Load &load, double l, double x)
{
    const double q = load.q, a = load.a;
    if (load.type == kUniformLoad)
        return x >= a ? q * a * a * (1 - x) * l * l / 2
                      : q * l * l * x * ((a - x) + a * (1 - a)) / 2;
    return x >= a ? q * l * a * (1 - x) : q * l * x * (1 - a);
}

} // namespace

double SpanMoments::Stretch::At(double t) const
{
    if (!(h > 0))
        return m0;
    if (w == 0)
        return m0 + t * (m1 - m0) / h;
    return m0 + t * (m1 - m0) / h - w * t * (h - t) / 2;
}

std::optional<double> SpanMoments::Stretch::PeakT() const
{
    if (!(w > 0))
        return std::nullopt;
    const double t = h / 2 - (m1 - m0) / (w * h);
    if (t > 0 && t < h)
        return t;
    return std::nullopt;
}

SpanMoments SpanMoments::Of(double l, const SpanLoads &all, double mLeft, double mRight)
{
    SpanMoments s { l, mLeft, mRight, {}, {} };
    // A load left at a = 0 carries nothing.
    s.loads.reserve(all.size());
    for (const Load &load : all)
        if ((load.type == kUniformLoad || load.type == kPointLoad) && load.a > 0)
            s.loads.push_back(load);

    // The knots as shares of the span: the left support, every load's end or
    // place, and the right support, kept apart from a load standing on it.
    std::vector<double> x;
    x.reserve(s.loads.size() + 2);
    x.push_back(0);
    for (const Load &load : s.loads)
        x.push_back(load.a);
    std::sort(x.begin() + 1, x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    x.push_back(1);
    // The moment at each knot but the supports, where it is the node's.
    const auto momentAt = [&](std::size_t j) {
        if (j == 0)
            return mLeft;
        if (j + 1 == x.size())
            return mRight;
        double simple = 0;
        for (const Load &load : s.loads)
            simple += SimpleSpanMoment(load, l, x[j]);
        return mLeft + x[j] * (mRight - mLeft) - simple;
    };
    s.stretches.reserve(x.size() - 1);
    double m0 = mLeft;
    for (std::size_t j = 0; j + 1 < x.size(); ++j) {
        double w = 0;
        for (const Load &load : s.loads)
            if (load.type == kUniformLoad && load.a >= x[j + 1])
                w += load.q;
        const double m1 = momentAt(j + 1);
        s.stretches.push_back({ x[j] * l, x[j + 1] * l, (x[j + 1] - x[j]) * l, m0, m1, w });
        m0 = m1;
    }
    return s;
}

double SpanMoments::At(double z) const
{
    for (const Stretch &s : stretches)
        if (z <= s.z1)
            return z == s.z1 ? s.m1 : s.At(z - s.z0);
    return mRight;
}

SpanMoments::Range SpanMoments::Between(double from, double to) const
{
    Range r { At(from), At(from) };
    const auto take = [&](double m) {
        r.low = std::min(r.low, m);
        r.high = std::max(r.high, m);
    };
    take(At(to));
    for (const Stretch &s : stretches) {
        if (s.z1 > from && s.z1 < to)
            take(s.m1);
        if (const auto t = s.PeakT(); t && s.z0 + *t > from && s.z0 + *t < to)
            take(s.At(*t));
    }
    return r;
}

SpanMoments::Extreme SpanMoments::LowestBetween(double from, double to) const
{
    Extreme found { At(from), from };
    const auto consider = [&](double m, double z) {
        if (m < found.value)
            found = { m, z };
    };
    for (const Stretch &s : stretches) {
        if (s.z0 >= to)
            break;
        if (const auto t = s.PeakT(); t && s.z0 + *t > from && s.z0 + *t < to)
            consider(s.At(*t), s.z0 + *t);
        if (s.z1 > from && s.z1 < to)
            consider(s.m1, s.z1);
    }
    consider(At(to), to);
    return found;
}

SpanMoments SpanMomentsOf(
    int k, const Array1<double> &L, const Array1<SpanLoads> &Loads, const Array1<double> &M)
{
    return SpanMoments::Of(L(k), Loads(k), M(k), M(k + 1));
}

SpanMoments SpanMomentsOf(const BeamModel &beam, int k)
{
    return SpanMoments::Of(beam.L(k), kStrength.Of(beam.Loads(k)), beam.M(k), beam.M(k + 1));
}

std::optional<double> SpanMoments::LabelValue() const
{
    if (loads.size() == 1) {
        const Load &load = loads.front();
        const double mLoadEnd = stretches.front().m1;
        if (load.type == kUniformLoad)
            return (mLeft + mLoadEnd) / 2 - load.q * load.a * load.a * l * l / 8;
        if (load.a < 1)
            return mLoadEnd;
        return std::nullopt;
    }
    if (loads.empty())
        return std::nullopt;
    const Extreme lowest = Lowest();
    if (lowest.z > 0 && lowest.z < l)
        return lowest.value;
    return std::nullopt;
}

double SpanMoments::LabelZ() const
{
    if (loads.size() == 1) {
        const Load &load = loads.front();
        return load.type == kUniformLoad ? load.a * l / 2 : load.a * l;
    }
    return Lowest().z;
}

namespace {

// The points where a span's line can turn, from left to right: its ends, the
// knots and the peaks of its curves. Of equal values the first wins; NaN
// never does.
template <typename Better> SpanMoments::Extreme Turning(const SpanMoments &s, Better better)
{
    SpanMoments::Extreme found { s.mLeft, 0 };
    const auto consider = [&](double m, double z) {
        if (better(m, found.value) || std::isnan(found.value))
            found = { m, z };
    };
    for (const SpanMoments::Stretch &stretch : s.stretches) {
        if (const auto t = stretch.PeakT())
            consider(stretch.At(*t), stretch.z0 + *t);
        consider(stretch.m1, stretch.z1);
    }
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
    for (const Load &load : loads)
        simple += load.type == kUniformLoad ? load.q * load.a * l * (1 - load.a / 2)
                                            : load.q * (1 - load.a);
    return simple + (mLeft - mRight) / l;
}

double SpanMoments::ShearRight() const
{
    double simple = 0;
    for (const Load &load : loads) {
        if (load.type == kUniformLoad)
            simple += -load.q * load.a * load.a * l / 2;
        else if (load.a < 1)
            simple += -load.q * load.a;
    }
    return simple + (mLeft - mRight) / l;
}

double SpanMoments::OnRightSupport() const
{
    double p = 0;
    for (const Load &load : loads)
        if (load.type == kPointLoad && !(load.a < 1))
            p += load.q;
    return p;
}

namespace {

// A stretch of the span on which the moment is one polynomial,
// M = c0 + c1*t + c2*t^2 with t from 0 to len measured from z0.
struct Polynomial {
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

Polynomial PolynomialOf(const SpanMoments::Stretch &s)
{
    return { s.z0, s.h, s.m0, (s.m1 - s.m0) / s.h - s.w * s.h / 2, s.w / 2 };
}

// EI w'' = M with w downward and M top-fibre tension positive. With G the
// moment integrated twice from the left support, w = (G(z) - z G(l)/l) / EI
// is zero at both supports; it turns where G'(z) = G(l)/l.
class DeflectionLine {
public:
    DeflectionLine(const SpanMoments &span, double ei)
        : ei_(ei)
    {
        // Each stretch as a polynomial, with G' and G at its start; G at the
        // right support gives the chord.
        double once = 0, twice = 0, end = 0;
        for (const SpanMoments::Stretch &s : span.stretches) {
            if (!(s.h > 0))
                continue;
            pieces_.push_back({ PolynomialOf(s), once, twice });
            const Polynomial &p = pieces_.back().p;
            twice += once * p.len + p.Twice(p.len);
            once += p.Once(p.len);
            end = p.z0 + p.len;
        }
        chord_ = end > 0 ? twice / end : 0;
    }

    bool Empty() const { return pieces_.empty(); }

    // The deflection at z, in m.
    double At(double z) const
    {
        const Piece *at = &pieces_.front();
        for (const Piece &piece : pieces_)
            if (piece.p.z0 <= z)
                at = &piece;
        const double t = std::clamp(z - at->p.z0, 0.0, at->p.len);
        return W(*at, t);
    }

    // Every place where the deflection can be largest or smallest, left to
    // right, as consider(w, z): the ends of the stretches, where the moment
    // changes sign, and where the slope is zero.
    template <typename Consider> void Turns(Consider consider) const
    {
        for (const Piece &piece : pieces_) {
            const Polynomial &s = piece.p;
            const auto slope = [&](double t) { return piece.once + s.Once(t) - chord_; };
            // Between the moment's zeros the slope runs one way: it is zero
            // at most once there.
            std::array<double, 4> cuts {};
            const int cutCount = s.Cuts(cuts);
            for (int j = 0; j + 1 < cutCount; ++j) {
                double lo = cuts[j], hi = cuts[j + 1];
                const double fLo = slope(lo), fHi = slope(hi);
                consider(W(piece, lo), s.z0 + lo);
                if ((fLo < 0) == (fHi < 0) && fLo != 0 && fHi != 0)
                    continue;
                // Newton's steps (the slope's own slope is the moment),
                // halving the bracket wherever a step would leave it.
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
                consider(W(piece, t), s.z0 + t);
            }
            consider(W(piece, s.len), s.z0 + s.len);
        }
    }

private:
    struct Piece {
        Polynomial p;
        double once, twice; // G' and G at its start
    };

    double W(const Piece &piece, double t) const
    {
        const Polynomial &s = piece.p;
        return (piece.twice + piece.once * t + s.Twice(t) - (s.z0 + t) * chord_) / ei_;
    }

    double ei_;
    double chord_ = 0;
    std::vector<Piece> pieces_;
};

} // namespace

void SpanMoments::SignChanges(std::vector<double> &places) const
{
    for (const Stretch &stretch : stretches) {
        if (!(stretch.h > 0))
            continue;
        std::array<double, 4> cuts {};
        const int count = PolynomialOf(stretch).Cuts(cuts);
        for (int j = 1; j + 1 < count; ++j)
            places.push_back(stretch.z0 + cuts[j]);
    }
}

SpanMoments::Extreme SpanMoments::Deflection(double ei) const
{
    if (!(ei > 0))
        return { 0, 0 };
    const DeflectionLine line(*this, ei);
    if (line.Empty())
        return { 0, 0 };
    Extreme found { 0, 0 };
    line.Turns([&](double w, double z) {
        if (std::fabs(w) > std::fabs(found.value))
            found = { w, z };
    });
    return { found.value * 1000, found.z }; // m to mm
}

SpanMoments::Window SpanMoments::DeflectionBetween(double ei, double from, double to) const
{
    Window found { { 0, from }, { 0, from } };
    if (!(ei > 0))
        return found;
    const DeflectionLine line(*this, ei);
    if (line.Empty())
        return found;
    const auto consider = [&](double w, double z) {
        w *= 1000; // m to mm
        if (w < found.low.value)
            found.low = { w, z };
        if (w > found.high.value)
            found.high = { w, z };
    };
    const double atFrom = line.At(from) * 1000;
    found = { { atFrom, from }, { atFrom, from } };
    line.Turns([&](double w, double z) {
        if (z > from && z < to)
            consider(w, z);
    });
    consider(line.At(to), to);
    return found;
}

} // namespace zorvik
