#include "SampleBeam.h"
#include "compute/ModuleCompute.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/Platform.h"
#include "windows/output/frmDrawM.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace zorvik;
using zorvik::bench::SetMixedBeam;

namespace {

// Repaints of the diagram of the beam computed, at its opening size, into an
// offscreen image.
void Repaint(benchmark::State &state)
{
    ModuleCompute::RunComputation();
    frmDrawM window;
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        PainterSurface surface(&image, window.font(), Qt::white, Qt::black);
        surface.Clear();
        window.DrawM(surface);
    }
}

void BM_DrawM(benchmark::State &state)
{
    SetMixedBeam(static_cast<int>(state.range(0)));
    Repaint(state);
}
BENCHMARK(BM_DrawM)->Arg(7)->Arg(kMaxSpans)->Unit(benchmark::kMicrosecond);

// The same with dead and live loads on every span: the envelope's lines and
// labels over the diagram.
void BM_DrawMLoadCases(benchmark::State &state)
{
    zorvik::bench::SetLoadCaseBeam(static_cast<int>(state.range(0)));
    Repaint(state);
}
BENCHMARK(BM_DrawMLoadCases)->Arg(7)->Arg(kMaxSpans)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
