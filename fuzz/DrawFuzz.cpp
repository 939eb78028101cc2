// DrawM and ReDrawAll on fuzzed beams and window sizes: nothing crashes or
// runs away, no coordinate drawn is infinite or NaN, and at every size the
// windows allow, both drawings keep the properties their tests check.
#include "CheckingSurface.h"
#include "DiagramChecks.h"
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
    // Shown, though not on a screen, so that a resize moves the controls.
    diagram = new frmDrawM();
    preview = new frmPreview();
    for (QWidget *w : std::initializer_list<QWidget *> { diagram, preview }) {
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
    }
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

    // The same size in whole pixels, as a window has it.
    const QSize pixels(int(width / 15), int(height / 15));
    diagram->resize(pixels);
    preview->resize(pixels);
    if (diagram->size() == pixels) { // not below the window's smallest size
        testing::RecordingSurface drawn(pixels.width() * 15.0, pixels.height() * 15.0);
        diagram->DrawM(drawn);
        const std::string fault = testing::DiagramFault(drawn, *diagram);
        Require(fault.empty(), fault.c_str());
    }
    if (preview->size() == pixels) {
        testing::RecordingSurface drawn(pixels.width() * 15.0, pixels.height() * 15.0);
        preview->ReDrawAll(drawn);
        const std::string fault = testing::PreviewFault(drawn, *preview);
        Require(fault.empty(), fault.c_str());
    }
    return 0;
}
