#pragma once

// An independent solution of a continuous beam, to check the displacement
// method against: the three-moment (Clapeyron) equations in flexibilities,
// solved in long double, or in any wider floating type (__float128 where
// long double's digits run out). It shares no code with ModuleCompute.
#include "TestBeams.h"

#include <cmath>
#include <type_traits>
#include <vector>

namespace zorvik::testing {

using Real = long double;
// Quadruple precision, 113 bits: arithmetic only, which GCC and clang both
// give it without a library.
using Quad = __float128;

template <typename R> R Abs(R x)
{
    return x < 0 ? -x : x;
}

// End rotations of a simply supported span under its load, times EI: sagging
// loads turn the left end clockwise and the right end anticlockwise.
template <typename R = Real> struct LoadRotations {
    R left = 0, right = 0;
};

template <typename R = Real> LoadRotations<R> RotationsTimesEI(const SpanDef &s)
{
    LoadRotations<R> sum;
    for (const Load &load : s.loads) {
        // b from 1 - a, which is exact: l - a*l would cancel for a load next
        // to the right support.
        const R l = s.l, c = R(load.a) * l, b = (1 - R(load.a)) * l, q = load.q;
        if (load.type == kUniformLoad) { // q over [0, c]
            sum.left += q * c * c * (2 * l - c) * (2 * l - c) / (24 * l);
            sum.right += q * c * c * (2 * l * l - c * c) / (24 * l);
        } else if (load.type == kPointLoad) { // P at c, b from the right support
            sum.left += q * c * b * (l + b) / (6 * l);
            sum.right += q * c * b * (l + c) / (6 * l);
        }
    }
    return sum;
}

// Support moments, top-fibre tension positive.
template <typename R = Real>
std::vector<R> ThreeMomentSolution(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, std::type_identity_t<R> ei0)
{
    const std::size_t n = spans.size(), nodes = n + 1;
    std::vector<R> f(n); // flexibility L/EI
    std::vector<LoadRotations<R>> rot(n);
    for (std::size_t k = 0; k < n; ++k) {
        const R ei = ei0 * R(spans[k].ei);
        f[k] = spans[k].l / ei;
        const LoadRotations<R> r = RotationsTimesEI<R>(spans[k]);
        rot[k] = { r.left / ei, r.right / ei };
    }
    // Tridiagonal rows: lo*h(j-1) + di*h(j) + up*h(j+1) = rhs.
    std::vector<R> lo(nodes), di(nodes), up(nodes), rhs(nodes);
    for (std::size_t j = 0; j < nodes; ++j) {
        if (j == 0) {
            if (flag0) { // the left end does not turn
                di[j] = 2 * f[0], up[j] = f[0], rhs[j] = 6 * rot[0].left;
            } else {
                di[j] = 1;
            }
        } else if (j == n) {
            if (flagN) {
                lo[j] = f[n - 1], di[j] = 2 * f[n - 1], rhs[j] = 6 * rot[n - 1].right;
            } else {
                di[j] = 1;
            }
        } else { // both spans turn alike over the support
            lo[j] = f[j - 1], di[j] = 2 * (f[j - 1] + f[j]), up[j] = f[j];
            rhs[j] = 6 * (rot[j].left + rot[j - 1].right);
        }
    }
    for (std::size_t j = 1; j < nodes; ++j) {
        const R factor = lo[j] / di[j - 1];
        di[j] -= factor * up[j - 1];
        rhs[j] -= factor * rhs[j - 1];
    }
    std::vector<R> h(nodes);
    h[n] = rhs[n] / di[n];
    for (std::size_t j = n; j-- > 0;)
        h[j] = (rhs[j] - up[j] * h[j + 1]) / di[j];
    return h;
}

} // namespace zorvik::testing
