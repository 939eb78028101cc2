// DrawM and ReDrawAll on fuzzed beams and window sizes: nothing crashes or
// runs away, and no coordinate drawn is infinite or NaN.
#include "CheckingSurface.h"
#include "FuzzedBeam.h"
#include "compute/ModuleCompute.h"
#include "windows/common/Platform.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QApplication>

using namespace zorvik;
using zorvik::fuzzing::Require;

namespace {

frmDrawM *diagram;
frmPreview *preview;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    SetUpApplication(app);
    diagram = new frmDrawM();
    preview = new frmPreview();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const double width = in.ConsumeIntegralInRange(0, 1'000'000);
    const double height = in.ConsumeIntegralInRange(0, 1'000'000);
    fuzzing::MakeBeam(in);
    ModuleCompute::RunComputation();
    testing::CheckingSurface diagramArea(width, height), previewArea(width, height);
    diagram->DrawM(diagramArea);
    preview->ReDrawAll(previewArea);
    Require(diagramArea.fault.empty(), diagramArea.fault.c_str());
    Require(previewArea.fault.empty(), previewArea.fault.c_str());
    return 0;
}
