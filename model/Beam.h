#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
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

inline constexpr std::int16_t kNoLoad = 0;
inline constexpr std::int16_t kUniformLoad = 1;
inline constexpr std::int16_t kPointLoad = 2;

// What a load's value is: a design value, already combined by the user, or
// a characteristic dead (G) or live (Q) load that the program combines.
inline constexpr std::int16_t kDesignCase = 0;
inline constexpr std::int16_t kDeadCase = 1;
inline constexpr std::int16_t kLiveCase = 2;
// Their names, by case, and their shortest Chinese forms.
inline constexpr const char *kLoadCaseNames[] = { "设计值", "恒载", "活载" };
inline constexpr const char *kLoadCaseShortNames[] = { "设", "恒", "活" };

// The partial factors of the strength combination 1.3G + 1.5Q
// (GB 55001-2021, GB 50068-2018). Deflections take G + Q.
inline constexpr double kDeadFactor = 1.3;
inline constexpr double kLiveFactor = 1.5;

// One load on a span: a uniform load of q kN/m from the left support to
// a*L, or a point load of P kN at a*L from the left support; a in (0, 1].
struct Load {
    std::int16_t type = kUniformLoad; // kUniformLoad or kPointLoad
    double q = 0; // q or P
    double a = 0;
    std::int16_t loadCase = kDesignCase;

    bool operator==(const Load &) const = default;
};
using SpanLoads = std::vector<Load>;

// The loads that act in a combination: each of the chosen cases, its value
// times the case's factor.
struct Combination {
    double design, dead, live; // factors; 0 leaves the case out

    SpanLoads Of(const SpanLoads &loads) const;
};
// Every load on: the design case the results list and draw.
inline constexpr Combination kStrength { 1, kDeadFactor, kLiveFactor };
// What acts on every span in every arrangement of the live loads.
inline constexpr Combination kStrengthBase { 1, kDeadFactor, 0 };
inline constexpr Combination kServiceBase { 1, 1, 0 };
// A span's live loads alone, as given.
inline constexpr Combination kLiveAlone { 0, 0, 1 };
// The combinations as the results name them, from their factors:
// "1.3G+1.5Q" and "G+Q".
std::string StrengthCombinationText();
std::string ServiceCombinationText();

// The most loads a span takes.
constexpr int kMaxLoadsPerSpan = 20;

// The one beam the program works on, with the results of its last computation.
// Lengths in m, loads in kN/m (uniform) or kN (point), moments in kNm with
// top-fibre tension positive. Span k runs from node k to node k+1.
struct BeamModel {
    std::int16_t SpanCount = 0;
    std::int16_t CurrentI = 0;
    double EI0 = 0; // reference rigidity, 10^6 kN m^2: ratios set the moments, EI0 the deflections
    bool Flag0 = false; // node 1 is fixed against rotation
    bool FlagN = false; // node N+1 is fixed against rotation

    // Spans 1..N. EI(k) == 0 means span k has not been defined yet.
    Array1<double> EI;
    Array1<double> L;
    Array1<SpanLoads> Loads; // span k's loads, in the order given; empty when unloaded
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

    // For a beam with dead or live loads: the worst of every arrangement of
    // the live loads, span by span, under 1.3G + 1.5Q + D (deflections under
    // G + Q + D). The results above are those with every live load on.
    struct Envelope {
        // Nodes 1..N+1: the largest and smallest moment and reaction, and
        // the moments of the strength combination with every live load off.
        Array1<double> MMax, MMin, RMax, RMin, MBase;
        // Spans 1..N: the end shears' largest and smallest; the smallest
        // moment (sagging where negative) and the deflection of largest
        // magnitude over every arrangement and point, with their places.
        Array1<double> VLeftMax, VLeftMin, VRightMax, VRightMin;
        Array1<double> MSag, XSag, W, XW;
        // What each span's live loads alone (as given, unfactored) make
        // each span's end moments, where they count.
        struct LiveCase {
            int span; // the span whose live loads they are
            double mLeft, mRight;
        };
        Array1<std::vector<LiveCase>> Live;

        bool Computed() const { return MMax.Count() > 0; }
    } Env;

    // Span k's load as a span of one load reads it: 0 (none) and no value
    // for an unloaded span; a span of several loads reads as its first.
    std::int16_t LoadType(int k) const;
    double Q(int k) const; // q in kN/m or P in kN
    double PosA(int k) const; // a: the load's end or place over the span's length
};

extern BeamModel Beam;

// Whether any load of the beam is dead or live, so that the program combines
// and arranges them.
bool HasLoadCases(const BeamModel &beam);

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
