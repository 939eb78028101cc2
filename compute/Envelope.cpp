#include "Envelope.h"

#include "ModuleCompute.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

using LiveCase = BeamModel::Envelope::LiveCase;

// Another span's live loads count in a span where they make a moment above
// this share of the largest there; far below the last digit, so that all
// those left out together stay below it on the longest beam.
constexpr double kNegligible = 1e-17;

} // namespace

SpanEnvelope SpanEnvelope::Of(double l, const SpanLoads &loads, Combination base, double baseLeft,
    double baseRight, double liveFactor, int span, const std::vector<LiveCase> &live)
{
    SpanEnvelope e { l, SpanMoments::Of(l, base.Of(loads), baseLeft, baseRight),
        SpanMoments::Of(l, {}, 0, 0), {}, {} };
    e.chords.reserve(live.size());
    for (const LiveCase &c : live) {
        if (c.span == span)
            e.own = SpanMoments::Of(l, Combination { 0, 0, liveFactor }.Of(loads),
                liveFactor * c.mLeft, liveFactor * c.mRight);
        else
            e.chords.push_back({ liveFactor * c.mLeft, liveFactor * c.mRight });
    }
    e.kinks = e.Breaks(true, [](const Chord &c) {
        return (c.mLeft < 0) != (c.mRight < 0) ? c.mLeft / (c.mLeft - c.mRight) : -1.0;
    });
    return e;
}

template <typename Worse> double SpanEnvelope::WorstAt(double z, Worse worse) const
{
    const double x = z / l;
    double m = base.At(z) + worse(own.At(z));
    for (const Chord &c : chords)
        m += worse(c.At(x));
    return m;
}

double SpanEnvelope::MaxAt(double z) const
{
    return WorstAt(z, [](double m) { return std::max(m, 0.0); });
}

double SpanEnvelope::MinAt(double z) const
{
    return WorstAt(z, [](double m) { return std::min(m, 0.0); });
}

template <typename ChordZero>
std::vector<double> SpanEnvelope::Breaks(bool withOwn, ChordZero chordZero) const
{
    std::vector<double> at { 0, l };
    for (const SpanMoments *part : { &base, &own })
        for (const SpanMoments::Stretch &s : part->stretches)
            at.push_back(s.z1);
    if (withOwn)
        own.SignChanges(at);
    for (const Chord &c : chords)
        if (const double x = chordZero(c); x > 0 && x < 1)
            at.push_back(x * l);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    while (!at.empty() && at.back() > l)
        at.pop_back();
    return at;
}

template <typename Chosen> SpanMoments SpanEnvelope::Part(bool withOwn, Chosen chosen) const
{
    SpanLoads loads = base.loads;
    double mLeft = base.mLeft, mRight = base.mRight;
    if (withOwn) {
        loads.insert(loads.end(), own.loads.begin(), own.loads.end());
        mLeft += own.mLeft;
        mRight += own.mRight;
    }
    for (const Chord &c : chords) {
        if (chosen(c)) {
            mLeft += c.mLeft;
            mRight += c.mRight;
        }
    }
    return SpanMoments::Of(l, loads, mLeft, mRight);
}

template <typename Visit>
void SpanEnvelope::Turns(double from, double to, bool low, Visit visit) const
{
    // Where a chord is zero it turns from one side of the envelope to the
    // other; between two kinks every part keeps its side, so the worst is
    // one arrangement's there: at a kink, or, for the smallest, where that
    // arrangement's curve turns. The largest never turns between kinks:
    // every part is straight or sags.
    const auto between = [&](double a, double b) {
        if (!low || !(b > a))
            return;
        const double x = (a + b) / 2 / l;
        const SpanMoments part
            = Part(own.At(x * l) < 0, [&](const Chord &c) { return c.At(x) < 0; });
        for (const SpanMoments::Stretch &s : part.stretches)
            if (const auto t = s.PeakT(); t && s.z0 + *t > a && s.z0 + *t < b)
                visit(s.z0 + *t);
    };
    visit(from);
    double start = from;
    for (double z : kinks) {
        if (!(z > from && z < to))
            continue;
        between(start, z);
        visit(z);
        start = z;
    }
    between(start, to);
    visit(to);
}

SpanMoments::Extreme SpanEnvelope::Highest() const
{
    SpanMoments::Extreme found { MaxAt(0), 0 };
    Turns(0, l, false, [&](double z) {
        if (const double m = MaxAt(z); m > found.value)
            found = { m, z };
    });
    return found;
}

SpanMoments::Extreme SpanEnvelope::Lowest() const
{
    SpanMoments::Extreme found { MinAt(0), 0 };
    Turns(0, l, true, [&](double z) {
        if (const double m = MinAt(z); m < found.value)
            found = { m, z };
    });
    return found;
}

SpanMoments::Range SpanEnvelope::Between(double from, double to) const
{
    SpanMoments::Range r { MinAt(from), MaxAt(from) };
    Turns(from, to, true, [&](double z) { r.low = std::min(r.low, MinAt(z)); });
    Turns(from, to, false, [&](double z) { r.high = std::max(r.high, MaxAt(z)); });
    return r;
}

SpanMoments::Extreme SpanEnvelope::Deflection(double ei) const
{
    // A chord's moments deflect the span by l^2/(6 EI) x (1 - x) times
    // -(mLeft (2 - x) + mRight (1 + x)): one way up to where that is zero,
    // the other way after. The own live loads deflect their span downward
    // everywhere: a downward load on a span held elastically against turning
    // at its supports bends it down along its whole length.
    const auto bend
        = [](const Chord &c, double x) { return c.mLeft * (2 - x) + c.mRight * (1 + x); };
    const std::vector<double> at = Breaks(false, [](const Chord &c) {
        const double d = c.mLeft - c.mRight;
        return d != 0 ? (2 * c.mLeft + c.mRight) / d : -1.0;
    });
    SpanMoments::Extreme found { 0, 0 };
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const double from = at[i], to = at[i + 1], x = (from + to) / 2 / l;
        const SpanMoments::Extreme down = Part(true, [&](const Chord &c) { return bend(c, x) < 0; })
                                              .DeflectionBetween(ei, from, to)
                                              .high;
        if (down.value > std::fabs(found.value))
            found = down;
        const SpanMoments::Extreme up = Part(false, [&](const Chord &c) { return bend(c, x) > 0; })
                                            .DeflectionBetween(ei, from, to)
                                            .low;
        if (-up.value > std::fabs(found.value))
            found = up;
    }
    return found;
}

SpanEnvelope SpanEnvelopeOf(
    int k, const Array1<double> &L, const Array1<SpanLoads> &Loads, const BeamModel::Envelope &env)
{
    return SpanEnvelope::Of(
        L(k), Loads(k), kStrengthBase, env.MBase(k), env.MBase(k + 1), kLiveFactor, k, env.Live(k));
}

SpanEnvelope SpanEnvelopeOf(const BeamModel &beam, int k)
{
    return SpanEnvelopeOf(k, beam.L, beam.Loads, beam.Env);
}

namespace ModuleCompute {

namespace {

// Node moments from the node loads F and the fixed-end moments: the stable
// solve, each interior node from its softer span's side.
struct MomentSolver {
    const StableSolver &solver;
    const Array1<double> &LineI;
    bool Flag0, FlagN;
    Array1<double> theta, moments;

    Array1<double> Solve(const Array1<double> &F, const Array1<double> &MFLeft,
        const Array1<double> &MFRight, int first = 1)
    {
        solver.Solve(theta, F, first);
        for (int k = 1; k <= moments.Count(); ++k)
            moments(k) = 0;
        ComputeMoments(moments, LineI, theta, F, MFLeft, Flag0, FlagN);
        return SofterSides(moments, LineI, theta, MFRight);
    }
};

// The node moments of a combination acting on every span.
Array1<double> BaseMoments(MomentSolver &solve, const Array1<double> &L,
    const Array1<SpanLoads> &Loads, Combination combination)
{
    const int n = L.Count();
    Array1<SpanLoads> loads;
    loads.Allocate(n);
    for (int k = 1; k <= n; ++k)
        loads(k) = combination.Of(Loads(k));
    Array1<double> F, MFLeft, MFRight;
    F.Allocate(n + 1);
    MFLeft.Allocate(n);
    MFRight.Allocate(n);
    BuildLoadVector(F, MFLeft, MFRight, L, loads);
    return solve.Solve(F, MFLeft, MFRight);
}

// Adds the part of one arrangement's value that makes it worst: `value`
// raises the largest where positive and lowers the smallest where negative.
void Widen(double &largest, double &smallest, double value)
{
    largest += std::max(value, 0.0);
    smallest += std::min(value, 0.0);
}

// Every envelope starts from what acts in every arrangement.
void StartFromBase(BeamModel::Envelope &env, const Array1<double> &L,
    const Array1<SpanLoads> &Loads, const Array1<double> &base)
{
    const int n = L.Count();
    for (auto *node : { &env.MMax, &env.MMin, &env.RMax, &env.RMin })
        node->Allocate(n + 1);
    for (auto *span : { &env.VLeftMax, &env.VLeftMin, &env.VRightMax, &env.VRightMin, &env.MSag,
             &env.XSag, &env.W, &env.XW })
        span->Allocate(n);
    env.Live.Allocate(n);
    env.MBase = env.MMax = env.MMin = base;
    for (int k = 1; k <= n; ++k) {
        const SpanMoments span
            = SpanMoments::Of(L(k), kStrengthBase.Of(Loads(k)), base(k), base(k + 1));
        env.VLeftMax(k) = env.VLeftMin(k) = span.ShearLeft();
        env.VRightMax(k) = env.VRightMin(k) = span.ShearRight();
        env.RMax(k + 1) = span.OnRightSupport();
    }
    for (int k = 1; k <= n + 1; ++k)
        env.RMax(k) += (k <= n ? env.VLeftMax(k) : 0) - (k >= 2 ? env.VRightMax(k - 1) : 0);
    env.RMin = env.RMax;
}

// The node moments of every span's live loads alone, as given, span by span.
struct LiveCases {
    std::vector<int> spans; // those with live loads
    std::size_t nodes;
    std::vector<double> moments; // case by case, node by node

    const double *Of(std::size_t c) const { return moments.data() + c * nodes; }
};

// Solves every live case and adds each, factored, to the node moments',
// the reactions' and the shears' envelopes where it makes them worse.
LiveCases AddLiveCases(BeamModel::Envelope &env, MomentSolver &solve, const Array1<double> &L,
    const Array1<SpanLoads> &Loads)
{
    const int n = L.Count();
    LiveCases cases { {}, std::size_t(n) + 1, {} };
    for (int k = 1; k <= n; ++k)
        if (!kLiveAlone.Of(Loads(k)).empty())
            cases.spans.push_back(k);
    cases.moments.resize(cases.spans.size() * cases.nodes);
    Array1<double> F, MFLeft, MFRight;
    F.Allocate(n + 1);
    MFLeft.Allocate(n);
    MFRight.Allocate(n);
    for (std::size_t c = 0; c < cases.spans.size(); ++c) {
        const int j = cases.spans[c];
        const SpanLoads own = kLiveAlone.Of(Loads(j));
        for (const Load &load : own) {
            const EndMoments m = FixedEndMoments(load, L(j));
            MFLeft(j) += m.left;
            MFRight(j) += m.right;
        }
        F(j) = -MFLeft(j);
        F(j + 1) = -MFRight(j);
        const Array1<double> m = solve.Solve(F, MFLeft, MFRight, j);
        F(j) = F(j + 1) = MFLeft(j) = MFRight(j) = 0;

        std::copy_n(&m(1), cases.nodes, cases.moments.data() + c * cases.nodes);
        for (int k = 1; k <= n + 1; ++k)
            Widen(env.MMax(k), env.MMin(k), kLiveFactor * m(k));
        // The case's own span carries its loads, the others only the end
        // moments' share.
        double rightOfPrevious = 0, onSupport = 0;
        for (int k = 1; k <= n; ++k) {
            double left = (m(k) - m(k + 1)) / L(k), right = left, onRight = 0;
            if (k == j) {
                const SpanMoments span = SpanMoments::Of(L(k), own, m(k), m(k + 1));
                left = span.ShearLeft();
                right = span.ShearRight();
                onRight = span.OnRightSupport();
            }
            Widen(env.VLeftMax(k), env.VLeftMin(k), kLiveFactor * left);
            Widen(env.VRightMax(k), env.VRightMin(k), kLiveFactor * right);
            Widen(env.RMax(k), env.RMin(k), kLiveFactor * (left - rightOfPrevious + onSupport));
            rightOfPrevious = right;
            onSupport = onRight;
        }
        Widen(env.RMax(n + 1), env.RMin(n + 1), kLiveFactor * (onSupport - rightOfPrevious));
    }
    return cases;
}

// Gives each span the live cases that count in it, its own always: those
// that make a moment above kNegligible of the largest moment any of its
// parts makes there.
void KeepCasesThatCount(BeamModel::Envelope &env, const LiveCases &cases,
    const Array1<double> &service, const Array1<double> &L, const Array1<SpanLoads> &Loads)
{
    const int n = L.Count();
    Array1<double> atNode; // the largest any case makes at each node
    atNode.Allocate(n + 1);
    for (std::size_t c = 0; c < cases.spans.size(); ++c)
        for (int k = 1; k <= n + 1; ++k)
            atNode(k) = std::max(atNode(k), std::fabs(cases.Of(c)[k - 1]));
    Array1<double> negligible;
    negligible.Allocate(n);
    for (int k = 1; k <= n; ++k) {
        double scale = std::max(atNode(k), atNode(k + 1));
        const auto widenScale = [&](const SpanLoads &loads, double left, double right) {
            const SpanMoments span = SpanMoments::Of(L(k), loads, left, right);
            scale = std::max({ scale, -span.Smallest(), span.Largest() });
        };
        widenScale(kStrengthBase.Of(Loads(k)), env.MBase(k), env.MBase(k + 1));
        widenScale(kServiceBase.Of(Loads(k)), service(k), service(k + 1));
        const auto own = std::find(cases.spans.begin(), cases.spans.end(), k);
        if (own != cases.spans.end()) {
            const double *m = cases.Of(std::size_t(own - cases.spans.begin()));
            widenScale(kLiveAlone.Of(Loads(k)), m[k - 1], m[k]);
        }
        negligible(k) = kNegligible * scale;
    }
    for (std::size_t c = 0; c < cases.spans.size(); ++c) {
        const double *m = cases.Of(c);
        for (int k = 1; k <= n; ++k) {
            const double left = m[k - 1], right = m[k];
            if (cases.spans[c] == k || std::max(std::fabs(left), std::fabs(right)) > negligible(k))
                env.Live(k).push_back({ cases.spans[c], left, right });
        }
    }
}

} // namespace

void ComputeEnvelope(BeamModel::Envelope &env, const Matrix1 &K, const Array1<double> &LineI,
    bool Flag0, bool FlagN, double EI0, const Array1<double> &EI, const Array1<double> &L,
    const Array1<SpanLoads> &Loads)
{
    const int n = L.Count();
    const StableSolver solver(K, Flag0, FlagN);
    MomentSolver solve { solver, LineI, Flag0, FlagN, {}, {} };
    solve.theta.Allocate(n + 1);
    solve.moments.Allocate(n + 1);

    StartFromBase(env, L, Loads, BaseMoments(solve, L, Loads, kStrengthBase));
    const Array1<double> service = BaseMoments(solve, L, Loads, kServiceBase);
    const LiveCases cases = AddLiveCases(env, solve, L, Loads);
    KeepCasesThatCount(env, cases, service, L, Loads);

    for (int k = 1; k <= n; ++k) {
        const SpanMoments::Extreme sag = SpanEnvelopeOf(k, L, Loads, env).Lowest();
        env.MSag(k) = sag.value;
        env.XSag(k) = sag.z;
        SpanMoments::Extreme w { 0, 0 };
        if (EI0 > 0)
            w = SpanEnvelope::Of(
                L(k), Loads(k), kServiceBase, service(k), service(k + 1), 1, k, env.Live(k))
                    .Deflection(EI0 * kEI0Unit * EI(k));
        env.W(k) = w.value;
        env.XW(k) = w.z;
    }
}

} // namespace ModuleCompute

} // namespace zorvik
