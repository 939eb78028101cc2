/*
 * Holds the one global beam, sizes its per-span and per-node arrays, answers the single-load
 * accessors from a span's first load, and scales loads by case for a combination. AllocateBeam
 * must run after SpanCount is set and before any indexed access, because Array1 and Matrix1 assert
 * their bounds. ResetBeam returns Beam to no arrays, after which BeamAllocated is false until
 * AllocateBeam runs again.
 */
#include "Beam.h"

#include "NumberText.h"

namespace zorvik {

BeamModel Beam;

void AllocateBeam()
{
    const int n = Beam.SpanCount;
    assert(n >= 1 && n <= kMaxSpans);
    // Inputs are resized, so surviving spans keep what was typed, while results below are
    // reallocated to zero, so a change of span count never leaves stale results.
    for (auto *input : { &Beam.EI, &Beam.L })
        input->Resize(n);
    Beam.Loads.Resize(n);
    for (auto *result : { &Beam.LineI, &Beam.MFLeft, &Beam.MFRight, &Beam.VLeft, &Beam.VRight,
             &Beam.MSag, &Beam.XSag, &Beam.WMax, &Beam.XW })
        result->Allocate(n);
    for (auto *nodeArray : { &Beam.F, &Beam.Theta, &Beam.M, &Beam.R })
        nodeArray->Allocate(n + 1);
    Beam.K.Allocate(n + 1);
    // Clearing the envelope makes Env.Computed() false until a computation fills it again.
    Beam.Env = {};
}

bool BeamAllocated()
{
    const int n = Beam.SpanCount;
    return n >= 1 && Beam.L.Count() == n && Beam.M.Count() == n + 1;
}

std::int16_t BeamModel::LoadType(int k) const
{
    return Loads(k).empty() ? kNoLoad : Loads(k).front().type;
}

double BeamModel::Q(int k) const
{
    return Loads(k).empty() ? 0 : Loads(k).front().q;
}

double BeamModel::PosA(int k) const
{
    return Loads(k).empty() ? 0 : Loads(k).front().a;
}

SpanLoads Combination::Of(const SpanLoads &loads) const
{
    SpanLoads acting;
    acting.reserve(loads.size());
    // load is taken by value, so scaling q leaves the caller's loads as given.
    for (Load load : loads) {
        // Any case other than dead or live takes the design factor. Example: under kStrength a
        // live load of 10 acts as 15; under kLiveAlone design and dead loads are dropped entirely.
        const double factor = load.loadCase == kDeadCase ? dead
            : load.loadCase == kLiveCase                 ? live
                                                         : design;
        if (factor == 0)
            continue;
        load.q *= factor;
        acting.push_back(load);
    }
    return acting;
}

std::string StrengthCombinationText()
{
    return PlainText(kDeadFactor) + "G+" + PlainText(kLiveFactor) + "Q";
}

std::string ServiceCombinationText()
{
    return "G+Q";
}

bool HasLoadCases(const BeamModel &beam)
{
    for (int k = 1; k <= beam.Loads.Count(); ++k)
        for (const Load &load : beam.Loads(k))
            if (load.loadCase != kDesignCase)
                return true;
    return false;
}

void ResetBeam()
{
    Beam = BeamModel {};
}

} // namespace zorvik
