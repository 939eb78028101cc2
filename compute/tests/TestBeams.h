#pragma once

#include "model/Beam.h"
#include "model/Bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace zorvik::testing {

struct SpanDef {
    double ei = 1; // multiple of EI0
    double l = 1; // m
    SpanLoads loads;

    // The span with one more load.
    SpanDef With(const Load &load) const
    {
        SpanDef s = *this;
        s.loads.push_back(load);
        return s;
    }
};

inline Load UniformLoad(double q, double a = 1)
{
    return { kUniformLoad, q, a };
}
inline Load PointLoad(double p, double a)
{
    return { kPointLoad, p, a };
}

// The load as a characteristic dead or live load.
inline Load Dead(Load load)
{
    load.loadCase = kDeadCase;
    return load;
}
inline Load Live(Load load)
{
    load.loadCase = kLiveCase;
    return load;
}

// A span the user has not defined yet.
inline SpanDef Undefined()
{
    return { 0, 0, {} };
}
inline SpanDef Unloaded(double l, double ei = 1)
{
    return { ei, l, {} };
}
inline SpanDef Uniform(double l, double q, double a = 1, double ei = 1)
{
    return { ei, l, { UniformLoad(q, a) } };
}
inline SpanDef Point(double l, double p, double a, double ei = 1)
{
    return { ei, l, { PointLoad(p, a) } };
}

// Span k of the allocated global beam, as the span dialog stores it.
inline void StoreSpan(int k, const SpanDef &s)
{
    Beam.EI(k) = s.ei;
    Beam.L(k) = s.l;
    Beam.Loads(k) = s.loads;
}

// Fills the global beam as the input windows would.
inline void SetBeam(bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0 = 1)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans.size());
    Beam.EI0 = ei0;
    Beam.Flag0 = flag0;
    Beam.FlagN = flagN;
    AllocateBeam();
    for (int k = 1; k <= Beam.SpanCount; ++k)
        StoreSpan(k, spans[static_cast<std::size_t>(k - 1)]);
}

// Beams at the ends of the bounds the windows accept, and their contrasts.
struct NamedBeam {
    const char *name;
    double ei0;
    bool fixedEnds;
    std::vector<SpanDef> spans;
};

inline std::vector<NamedBeam> ExtremeAcceptedBeams()
{
    const Bounds ei = kEIBounds, l = kLBounds, q = kLoadBounds, a = kPosABounds;
    return {
        { "longest spans, heaviest loads", 1, true,
            { Uniform(l.max, q.max), Point(l.max, q.max, 0.5) } },
        { "shortest spans, lightest loads", 1, false,
            { Point(l.min, q.min, a.min), Uniform(l.min, q.min, a.min) } },
        { "stiffest span beside the softest, EI0 at its bound", kEI0Bounds.max, true,
            { Uniform(l.min, q.max, 1, ei.max), Unloaded(l.max, ei.min) } },
        { "softest spans, negative EI0", -kEI0Bounds.min, false,
            { Uniform(l.max, q.min, 1, ei.min), Point(l.min, q.max, a.max, ei.max),
                Uniform(l.max, q.max, a.min, ei.min) } },
        { "stiff middle span", 1, false,
            { Unloaded(l.max, ei.min), Uniform(l.min, q.max, 0.5, ei.max),
                Unloaded(l.max, ei.min) } },
    };
}

// A beam drawn at random, as the tests compute it.
struct RandomBeam {
    bool flag0, flagN;
    double ei0;
    std::vector<SpanDef> spans;
};

// Up to `most` - 1 loads more on a span, of either kind, each value drawn by
// `value`. None and nothing drawn for a span of at most one load.
template <typename Value, typename Position>
void AddRandomLoads(std::mt19937_64 &random, SpanDef &s, int most, Value value, Position position)
{
    if (most <= 1)
        return;
    std::uniform_int_distribution<int> more(0, most - 1), kind(kUniformLoad, kPointLoad);
    for (int i = more(random); i > 0; --i)
        s.loads.push_back({ static_cast<std::int16_t>(kind(random)), value(), position() });
}

// An everyday beam: 1 to 40 spans, rigidities within a factor of 100 of
// EI0, lengths of 0.5 to 20 m, loads of 0.1 to 200, up to `loads` a span.
inline RandomBeam OrdinaryRandomBeam(std::mt19937_64 &random, int loads = 1)
{
    std::uniform_int_distribution<int> spanCount(1, 40), loadKind(0, 2), ends(0, 3);
    std::uniform_real_distribution<double> logEI(-2, 2), length(0.5, 20), load(0.1, 200),
        position(0, 1);
    RandomBeam beam {};
    beam.spans.resize(static_cast<std::size_t>(spanCount(random)));
    for (auto &s : beam.spans) {
        s.ei = std::pow(10.0, logEI(random));
        s.l = length(random);
        const auto type = static_cast<std::int16_t>(loadKind(random));
        if (type != kNoLoad)
            s.loads.push_back(
                { type, load(random), std::max(1e-3, 1 - position(random)) }); // a in (0, 1]
        AddRandomLoads(
            random, s, loads, [&] { return load(random); },
            [&] { return std::max(1e-3, 1 - position(random)); });
    }
    const int e = ends(random);
    beam.flag0 = e & 1;
    beam.flagN = e & 2;
    beam.ei0 = std::pow(10.0, logEI(random));
    return beam;
}

// A beam of the given span count with values across the range the windows
// accept, half of them at an end of it, where contrasts are largest; EI0
// negative a quarter of the time. Up to `loads` a span.
inline RandomBeam AcceptedRandomBeam(std::mt19937_64 &random, int spanCount, int loads = 1)
{
    std::uniform_int_distribution<int> loadKind(0, 2), ends(0, 3), pick(0, 3);
    const auto value = [&](Bounds b) {
        const int p = pick(random);
        if (p < 2)
            return p == 0 ? b.min : b.max;
        // Spread evenly in its logarithm.
        std::uniform_real_distribution<double> exponent(std::log10(b.min), std::log10(b.max));
        return std::clamp(std::pow(10.0, exponent(random)), b.min, b.max);
    };
    RandomBeam beam {};
    beam.spans.resize(static_cast<std::size_t>(spanCount));
    for (auto &s : beam.spans) {
        s.ei = value(kEIBounds);
        s.l = value(kLBounds);
        const auto type = static_cast<std::int16_t>(loadKind(random));
        if (type != kNoLoad)
            s.loads.push_back({ type, value(kLoadBounds), value(kPosABounds) });
        AddRandomLoads(
            random, s, loads, [&] { return value(kLoadBounds); },
            [&] { return value(kPosABounds); });
    }
    const int e = ends(random);
    beam.flag0 = e & 1;
    beam.flagN = e & 2;
    beam.ei0 = value(kEI0Bounds) * (pick(random) == 0 ? -1 : 1);
    return beam;
}

} // namespace zorvik::testing
