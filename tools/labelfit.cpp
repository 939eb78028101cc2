// Prints whether the text of every label of the windows that have fixed
// places fits its place, in the fonts the platform gives them:
//   zorvik_labelfit
// one line a label: window/label, the font family used, how far right and
// down the text's ink reaches against the label's width and height, in
// pixels, and "fits" or "CUT". Exits with
// 1 if any label is cut. For the Windows build under Wine, where the fonts
// are whatever the prefix maps 宋体 and 楷体 to.
#include "compute/ModuleCompute.h"
#include "model/Beam.h"
#include "windows/common/Platform.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <cstdio>

using namespace zorvik;

namespace {

bool Report(QWidget *window)
{
    bool allFit = true;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        // The ink of the text, drawn from the label's top left corner.
        const QFontMetrics metrics(label->font());
        const QRect ink = metrics.tightBoundingRect(label->text());
        const int width = ink.right() + 1, height = metrics.ascent() + ink.bottom() + 1;
        // A pixel to the right and two down are the rounding of places made in
        // twips for other fonts; a cut glyph is more.
        const bool fits = width <= label->width() + 1 && height <= label->height() + 2;
        allFit = allFit && fits;
        std::printf("%s/%s %s%s: %d x %d in %d x %d, %s\n",
            window->objectName().toUtf8().constData(), label->objectName().toUtf8().constData(),
            QFontInfo(label->font()).family().toUtf8().constData(),
            label->font().bold() ? " bold" : "", width, height, label->width(), label->height(),
            fits ? "fits" : "CUT");
    }
    return allFit;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetProgramEndHandler([] {});
    bool allFit = true;
    {
        frmStart start;
        allFit = Report(&start) && allFit;
    }
    Beam.SpanCount = 2;
    Beam.EI0 = 1;
    frmInput table;
    allFit = Report(&table) && allFit;
    Beam.CurrentI = 1;
    Beam.EI(1) = 1;
    Beam.L(1) = 6;
    Beam.Loads(1) = { { kPointLoad, 20, 0.25 } };
    Beam.EI(2) = 1;
    Beam.L(2) = 4;
    {
        frmSubInput dialog(&table);
        allFit = Report(&dialog) && allFit;
    }
    frmCompute results;
    allFit = Report(&results) && allFit;
    return allFit ? 0 : 1;
}
