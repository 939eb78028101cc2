#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvik {

// The largest span count the program accepts. K is a full (N+1)x(N+1) matrix:
// 8 MB at this size.
constexpr int kMaxSpans = 1000;

// A 1-based array: index 0 exists but is never used, so the code reads like the
// formulas it implements.
template <typename T> class Array1 {
public:
    void Allocate(int n) { items_.assign(static_cast<std::size_t>(n) + 1, T {}); }
    // To n entries, keeping those that still exist; new ones are zero.
    void Resize(int n) { items_.resize(static_cast<std::size_t>(n) + 1, T {}); }
    int Count() const { return items_.empty() ? 0 : static_cast<int>(items_.size()) - 1; }

    T &operator()(int k)
    {
        assert(k >= 1 && k <= Count());
        return items_[static_cast<std::size_t>(k)];
    }
    const T &operator()(int k) const
    {
        assert(k >= 1 && k <= Count());
        return items_[static_cast<std::size_t>(k)];
    }

private:
    std::vector<T> items_;
};

// A square matrix with both indices 1-based.
class Matrix1 {
public:
    void Allocate(int n)
    {
        order_ = n;
        items_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
    }
    int Order() const { return order_; }

    double &operator()(int r, int c)
    {
        assert(r >= 1 && r <= order_ && c >= 1 && c <= order_);
        return items_[Index(r, c)];
    }
    double operator()(int r, int c) const
    {
        assert(r >= 1 && r <= order_ && c >= 1 && c <= order_);
        return items_[Index(r, c)];
    }

private:
    std::size_t Index(int r, int c) const
    {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(order_)
            + static_cast<std::size_t>(c - 1);
    }

    int order_ = 0;
    std::vector<double> items_;
};

// The one beam the program works on, with the results of its last computation.
// Lengths in m, loads in kN/m (uniform) or kN (point), moments in kNm with
// top-fibre tension positive. Span k runs from node k to node k+1.
struct BeamModel {
    std::int16_t SpanCount = 0;
    std::int16_t CurrentI = 0;
    double EI0 = 0; // reference rigidity; only ratios between spans reach a result
    bool Flag0 = false; // node 1 is fixed against rotation
    bool FlagN = false; // node N+1 is fixed against rotation

    // Spans 1..N. EI(k) == 0 means span k has not been defined yet.
    Array1<double> EI;
    Array1<double> L;
    Array1<std::int16_t> LoadType; // 0 none, 1 uniform from the left support to a*L, 2 point at a*L
    Array1<double> Q;
    Array1<double> PosA;
    Array1<double> LineI;
    Array1<double> MFLeft; // fixed-end moments, clockwise positive
    Array1<double> MFRight;
    // What the node moments give each span, written with them:
    Array1<double> VLeft; // shear at the left end, kN; positive where the sagging moment grows
    Array1<double> VRight; // shear at the right end, kN
    Array1<double> MSag; // the smallest moment along the span, kNm: sagging where negative
    Array1<double> XSag; // its place, m from the span's left support
    Array1<double> WMax; // the largest deflection, mm, downward positive; 0 when EI0 < 0
    Array1<double> XW; // its place, m from the span's left support

    // Nodes 1..N+1.
    Matrix1 K;
    Array1<double> F;
    Array1<double> Theta;
    Array1<double> M;
    Array1<double> R; // support reactions, kN, upward positive
};

inline constexpr std::int16_t kNoLoad = 0;
inline constexpr std::int16_t kUniformLoad = 1;
inline constexpr std::int16_t kPointLoad = 2;

extern BeamModel Beam;

// (Re)creates every array of Beam for Beam.SpanCount spans. The spans that
// still exist keep what the user gave them (the first ones, when there are
// fewer now); new spans are undefined; every result is zero until computed.
void AllocateBeam();

// Whether Beam's arrays hold Beam.SpanCount spans: false before AllocateBeam
// and once the span count changes, until it runs again. Only AllocateBeam
// sizes them, all at once, so two of them tell.
bool BeamAllocated();

// Puts Beam back into its program-start state (no arrays).
void ResetBeam();

} // namespace zorvik
