#include "Beam.h"

namespace zorvik {

BeamModel Beam;

void AllocateBeam()
{
    const int n = Beam.SpanCount;
    assert(n >= 1 && n <= kMaxSpans);
    for (auto *spanArray :
        { &Beam.EI, &Beam.L, &Beam.Q, &Beam.PosA, &Beam.LineI, &Beam.MFLeft, &Beam.MFRight,
            &Beam.VLeft, &Beam.VRight, &Beam.MSag, &Beam.XSag, &Beam.WMax, &Beam.XW })
        spanArray->Allocate(n);
    Beam.LoadType.Allocate(n);
    for (auto *nodeArray : { &Beam.F, &Beam.Theta, &Beam.M, &Beam.R })
        nodeArray->Allocate(n + 1);
    Beam.K.Allocate(n + 1);
}

void ResetBeam()
{
    Beam = BeamModel {};
}

} // namespace zorvik
