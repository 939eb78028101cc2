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

template <typename R> struct ReferenceSpan {
    SpanDef s;
    R h0, h1; // support moments, top tension positive

    R L() const { return s.l; }
    R C() const { return R(s.a) * L(); } // the load's end or place
    R D() const { return (1 - R(s.a)) * L(); } // from there to the right support
    R Q() const { return s.q; }
    bool Loaded() const { return s.loadType != kNoLoad && s.a > 0 && s.q > 0; }
    bool Uniform() const { return Loaded() && s.loadType == kUniformLoad; }
    bool Point() const { return Loaded() && s.loadType == kPointLoad; }

    // The simple span's reactions.
    R SimpleLeft() const
    {
        return Uniform() ? Q() * C() * (L() + D()) / (2 * L()) : Point() ? Q() * D() / L() : 0;
    }
    R SimpleRight() const
    {
        return Uniform() ? Q() * C() * C() / (2 * L()) : Point() ? Q() * C() / L() : 0;
    }
    // The simple span's sagging moment.
    R Free(R z) const
    {
        if (Uniform())
            return z <= C() ? z * (SimpleLeft() - Q() * z / 2) : SimpleRight() * (L() - z);
        if (Point())
            return z <= C() ? SimpleLeft() * z : SimpleRight() * (L() - z);
        return 0;
    }
    R Moment(R z) const { return h0 + (h1 - h0) * z / L() - Free(z); }
    R ShearLeft() const { return SimpleLeft() + (h0 - h1) / L(); }
    R ShearRight() const { return -SimpleRight() + (h0 - h1) / L(); }

    // EI times the downward deflection, and its slope along z.
    R EIw(R z) const
    {
        const R l = L(), x = z / l, m0 = -h0, m1 = -h1;
        R w = l * l / 6 * x * (1 - x) * (m0 * (2 - x) + m1 * (1 + x));
        const R c = C(), d = D(), q = Q(), u = l - z;
        if (Uniform()) {
            if (z <= c) {
                const R p = (c - z) * (c + z) + 2 * c * d; // c (2l - c) - z^2
                w += q * z * (p * p + z * z * z * u) / (24 * l);
            } else {
                w += q * c * c * u * (2 * z * (l + u) - c * c) / (24 * l);
            }
        } else if (Point()) {
            if (z <= c)
                w += q * d * z * ((c - z) * (c + z) + 2 * d * c) / (6 * l);
            else
                w += q * c * u * ((d - u) * (d + u) + 2 * d * c) / (6 * l);
        }
        return w;
    }
    R EIslope(R z) const
    {
        const R l = L(), m0 = -h0, m1 = -h1;
        R s = (m0 * (2 * l * l - 6 * l * z + 3 * z * z) + m1 * (l * l - 3 * z * z)) / (6 * l);
        const R c = C(), d = D(), q = Q(), u = l - z;
        if (Uniform()) {
            const R p = c * (c + 2 * d);
            if (z <= c)
                s += q * (p * p - 6 * p * z * z + 4 * l * z * z * z) / (24 * l);
            else
                s -= q * c * c * (2 * l * l - c * c - 6 * u * u) / (24 * l);
        } else if (Point()) {
            if (z <= c)
                s += q * d * (c * c + 2 * d * c - 3 * z * z) / (6 * l);
            else
                s -= q * c * (d * d + 2 * d * c - 3 * u * u) / (6 * l);
        }
        return s;
    }
};

// The local extremes of f on [0, l], the ends among them: where its slope
// changes sign between grid points, refined by halving. The grid is finer
// over a short load.
template <typename R, typename F, typename Slope>
std::vector<Found<R>> LocalExtremes(R l, R c, F f, Slope slope)
{
    std::vector<R> grid;
    constexpr int kSteps = 400, kLoadSteps = 50;
    for (int i = 0; i <= kSteps; ++i)
        grid.push_back(l * i / kSteps);
    for (int i = 1; i <= kLoadSteps && c > 0; ++i)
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
    std::vector<R> r; // by node
    std::vector<R> vLeft, vRight; // by span
    // Every candidate extreme of each span: the true one is the best of them.
    std::vector<std::vector<Found<R>>> moments, deflections;
};

template <typename R = Real>
ReferenceResults<R> DesignReference(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, std::type_identity_t<R> ei0)
{
    const std::vector<R> h = ThreeMomentSolution<R>(flag0, flagN, spans, ei0);
    const std::size_t n = spans.size();
    ReferenceResults<R> out;
    out.r.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const ReferenceSpan<R> span { spans[k], h[k], h[k + 1] };
        out.vLeft.push_back(span.ShearLeft());
        out.vRight.push_back(span.ShearRight());
        out.r[k] += span.ShearLeft();
        out.r[k + 1] -= span.ShearRight();
        const R l = span.L();
        // The moment line turns only at its ends, at the load and where the
        // shear under a uniform load is zero.
        std::vector<R> turns { R(0), l };
        if (span.Loaded())
            turns.push_back(span.C());
        if (span.Uniform()) {
            const R z = span.ShearLeft() / span.Q();
            if (z > 0 && z < span.C())
                turns.push_back(z);
        }
        std::vector<Found<R>> moments;
        for (R z : turns)
            moments.push_back({ span.Moment(z), z });
        out.moments.push_back(moments);
        const R ei = ei0 * R(1e6) * R(spans[k].ei);
        out.deflections.push_back(LocalExtremes<R>(
            l, span.Loaded() ? span.C() : R(0), [&](R z) { return span.EIw(z) / ei * 1000; },
            [&](R z) { return span.EIslope(z); }));
    }
    return out;
}

} // namespace zorvik::testing
