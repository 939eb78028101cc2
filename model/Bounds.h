#pragma once

namespace zorvik {

// The values the input windows accept. Wide enough for any real beam (a
// millimetre to ten kilometres, rigidity ratios up to 10^12, loads up to a
// million kN), narrow enough that every accepted beam computes in finite
// numbers with its moments accurate to 1e-9 of the largest.
struct Bounds {
    double min, max;
    bool Contain(double x) const { return x >= min && x <= max; } // false for NaN
};

inline constexpr Bounds kEI0Bounds { 1e-6, 1e12 }; // |EI0|, in 10^6 kN m^2
inline constexpr Bounds kEIBounds { 1e-6, 1e6 }; // multiple of EI0
inline constexpr Bounds kLBounds { 1e-3, 1e4 }; // m
inline constexpr Bounds kLoadBounds { 1e-6, 1e6 }; // kN/m or kN
inline constexpr Bounds kPosABounds { 1e-6, 1 }; // a/L

} // namespace zorvik
