#pragma once

// An independent reference for what follows from the support moments:
// reactions, shears, each span's extreme moments and deflections. The
// deflection is the simple span's under its load, in closed forms that
// subtract nothing large, plus that of the end moments; its extremes are
// found between grid points where the slope changes sign, refined by
// halving. No code or method is shared with SpanMoments. Computed in long
// double or, where values at the ends of the accepted range cancel, in
// quadruple precision.
#include "ThreeMomentReference.h"

#include <algorithm>
#include <vector>

namespace zorvik::testing {

template <typename R> struct Found {
    R value, z;
};

// One load on a simple span of length l.
template <typename R> struct ReferenceLoad {
    Load load;
    R l;

    R C() const { return R(load.a) * l; } // the load's end or place
    R D() const { return (1 - R(load.a)) * l; } // from there to the right support
    R Q() const { return load.q; }
    bool Loaded() const { return load.a > 0 && load.q > 0; }
    bool Uniform() const { return Loaded() && load.type == kUniformLoad; }
    bool Point() const { return Loaded() && load.type == kPointLoad; }
    bool OnRightSupport() const { return Point() && !(load.a < 1); }

    // The simple span's reactions.
    R SimpleLeft() const
    {
        return Uniform() ? Q() * C() * (l + D()) / (2 * l) : Point() ? Q() * D() / l : 0;
    }
    R SimpleRight() const
    {
        return Uniform() ? Q() * C() * C() / (2 * l) : Point() ? Q() * C() / l : 0;
    }
    // The simple span's shear just right of z, and its sagging moment.
    R Shear(R z) const
    {
        if (Uniform())
            return SimpleLeft() - Q() * (z < C() ? z : C());
        if (Point())
            return z < C() ? SimpleLeft() : -SimpleRight();
        return 0;
    }
    R Free(R z) const
    {
        if (Uniform())
            return z <= C() ? z * (SimpleLeft() - Q() * z / 2) : SimpleRight() * (l - z);
        if (Point())
            return z <= C() ? SimpleLeft() * z : SimpleRight() * (l - z);
        return 0;
    }
    // EI times the simple span's downward deflection, and its slope along z.
    R EIw(R z) const
    {
        const R c = C(), d = D(), q = Q(), u = l - z;
        if (Uniform()) {
            if (z <= c) {
                const R p = (c - z) * (c + z) + 2 * c * d; // c (2l - c) - z^2
                return q * z * (p * p + z * z * z * u) / (24 * l);
            }
            return q * c * c * u * (2 * z * (l + u) - c * c) / (24 * l);
        }
        if (Point()) {
            if (z <= c)
                return q * d * z * ((c - z) * (c + z) + 2 * d * c) / (6 * l);
            return q * c * u * ((d - u) * (d + u) + 2 * d * c) / (6 * l);
        }
        return 0;
    }
    R EIslope(R z) const
    {
        const R c = C(), d = D(), q = Q(), u = l - z;
        if (Uniform()) {
            const R p = c * (c + 2 * d);
            if (z <= c)
                return q * (p * p - 6 * p * z * z + 4 * l * z * z * z) / (24 * l);
            return -q * c * c * (2 * l * l - c * c - 6 * u * u) / (24 * l);
        }
        if (Point()) {
            if (z <= c)
                return q * d * (c * c + 2 * d * c - 3 * z * z) / (6 * l);
            return -q * c * (d * d + 2 * d * c - 3 * u * u) / (6 * l);
        }
        return 0;
    }
};

// A span with its support moments: its loads' effects added.
template <typename R> struct ReferenceSpan {
    SpanDef s;
    R h0, h1; // support moments, top tension positive
    std::vector<ReferenceLoad<R>> loads;

    ReferenceSpan(const SpanDef &span, R left, R right)
        : s(span)
        , h0(left)
        , h1(right)
    {
        for (const Load &load : s.loads)
            loads.push_back({ load, L() });
    }

    R L() const { return s.l; }
    template <typename F> R Sum(F f) const
    {
        R sum = 0;
        for (const ReferenceLoad<R> &load : loads)
            sum += f(load);
        return sum;
    }

    R Moment(R z) const
    {
        return h0 + (h1 - h0) * z / L() - Sum([&](const auto &load) { return load.Free(z); });
    }
    R ShearAt(R z) const // just right of z
    {
        return Sum([&](const auto &load) { return load.Shear(z); }) + (h0 - h1) / L();
    }
    R ShearLeft() const { return ShearAt(0); }
    R ShearRight() const
    {
        return Sum([](const auto &load) {
            return load.OnRightSupport() ? R(0) : -load.SimpleRight();
        }) + (h0 - h1) / L();
    }
    R OnRightSupport() const
    {
        return Sum([](const auto &load) { return load.OnRightSupport() ? load.Q() : R(0); });
    }
    // The places where the moment line can turn: the ends, every load's end or
    // place, and where the shear under uniform loads passes zero.
    std::vector<R> Turns() const
    {
        std::vector<R> at { R(0), L() };
        for (const ReferenceLoad<R> &load : loads)
            if (load.Loaded())
                at.push_back(load.C());
        std::sort(at.begin(), at.end());
        std::vector<R> turns = at;
        for (std::size_t i = 0; i + 1 < at.size(); ++i) {
            const R from = at[i], to = at[i + 1];
            const R w = Sum([&](const auto &load) {
                return load.Uniform() && load.C() >= to ? load.Q() : R(0);
            });
            if (!(to > from) || !(w > 0))
                continue;
            const R z = from + ShearAt(from) / w;
            if (z > from && z < to)
                turns.push_back(z);
        }
        return turns;
    }
    R EIw(R z) const
    {
        const R l = L(), x = z / l, m0 = -h0, m1 = -h1;
        return l * l / 6 * x * (1 - x) * (m0 * (2 - x) + m1 * (1 + x))
            + Sum([&](const auto &load) { return load.EIw(z); });
    }
    R EIslope(R z) const
    {
        const R l = L(), m0 = -h0, m1 = -h1;
        return (m0 * (2 * l * l - 6 * l * z + 3 * z * z) + m1 * (l * l - 3 * z * z)) / (6 * l)
            + Sum([&](const auto &load) { return load.EIslope(z); });
    }
};

// The local extremes of f on [0, l], the ends among them: where its slope
// changes sign between grid points, refined by halving. The grid is finer
// over a short load: from the left support to each place within the first
// eighth of the span.
template <typename R, typename F, typename Slope>
std::vector<Found<R>> LocalExtremes(R l, const std::vector<R> &places, F f, Slope slope)
{
    std::vector<R> grid;
    constexpr int kSteps = 400, kLoadSteps = 50;
    for (int i = 0; i <= kSteps; ++i)
        grid.push_back(l * i / kSteps);
    for (R c : places)
        for (int i = 1; i <= kLoadSteps && c > 0 && c < l / 8; ++i)
            grid.push_back(c * i / kLoadSteps);
    std::sort(grid.begin(), grid.end());
    std::vector<Found<R>> found { { f(R(0)), R(0) }, { f(l), l } };
    R sPrevious = slope(grid.front());
    for (std::size_t i = 1; i < grid.size(); ++i) {
        const R s = slope(grid[i]);
        if ((sPrevious < 0) != (s < 0) || s == 0) {
            R lo = grid[i - 1], hi = grid[i];
            const bool fallingAtLo = sPrevious < 0;
            for (int step = 0; step < 50; ++step) {
                const R mid = (lo + hi) / 2;
                ((slope(mid) < 0) == fallingAtLo ? lo : hi) = mid;
            }
            found.push_back({ f((lo + hi) / 2), (lo + hi) / 2 });
        }
        sPrevious = s;
    }
    return found;
}

template <typename R> struct ReferenceResults {
    std::vector<R> h; // support moments, top-fibre tension positive
    std::vector<R> r; // by node
    std::vector<R> vLeft, vRight; // by span
    // Every candidate extreme of each span: the true one is the best of them.
    std::vector<std::vector<Found<R>>> moments, deflections;
};

// Without deflections where `deflections` is false.
template <typename R = Real>
ReferenceResults<R> DesignReference(bool flag0, bool flagN, const std::vector<SpanDef> &spans,
    std::type_identity_t<R> ei0, bool deflections = true)
{
    const std::vector<R> h = ThreeMomentSolution<R>(flag0, flagN, spans, ei0);
    const std::size_t n = spans.size();
    ReferenceResults<R> out;
    out.h = h;
    out.r.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const ReferenceSpan<R> span(spans[k], h[k], h[k + 1]);
        out.vLeft.push_back(span.ShearLeft());
        out.vRight.push_back(span.ShearRight());
        out.r[k] += span.ShearLeft();
        out.r[k + 1] += span.OnRightSupport() - span.ShearRight();
        std::vector<Found<R>> moments;
        for (R z : span.Turns())
            moments.push_back({ span.Moment(z), z });
        out.moments.push_back(moments);
        if (!deflections)
            continue;
        const R ei = ei0 * R(1e6) * R(spans[k].ei);
        std::vector<R> places;
        for (const ReferenceLoad<R> &load : span.loads)
            if (load.Loaded())
                places.push_back(load.C());
        out.deflections.push_back(LocalExtremes<R>(
            span.L(), places, [&](R z) { return span.EIw(z) / ei * 1000; },
            [&](R z) { return span.EIslope(z); }));
    }
    return out;
}

} // namespace zorvik::testing
