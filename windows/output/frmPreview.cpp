#include "frmPreview.h"

#include "DiagramFrame.h"
#include "DrawingText.h"
#include "DrawingValues.h"
#include "LabelLayout.h"
#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/Twips.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 540, 765, 10815, 2610 };
constexpr Place kCommand1 { 9540, 2040, 1035, 375 };
// The values list, when shown: on the button's row, left of it.
constexpr Place kListValues { 360, 2040, 9060, 375 };
constexpr Rgb kBarColour { 0, 0, 0 };
// A node's tick reaches this far to each side, with the pixel it ends in.
constexpr double kTickHalfWidth = 30 + kTwipsPerPixel;

// The loads stand on the bar: a point load is an arrow from this high
// above it, a uniform load a line this high over its stretch, with strokes
// down to the bar about every kStroke twips; a span's further uniform loads
// stand higher, up to kBandHighest.
// Live loads, arranged span by span, stand apart from the others.
constexpr Rgb kLoadColour { 192, 0, 0 };
constexpr Rgb kLiveLoadColour { 0, 0, 192 };
constexpr double kArrowTail = 700, kArrowHead = 90, kArrowHalfWidth = 45;
constexpr double kBandLowest = 250, kBandHighest = 550, kBandStep = 100, kStroke = 200;

} // namespace

frmPreview::frmPreview(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("frmPreview");
    Command1 = new QPushButton(QStringLiteral("返回"), this);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);
    PlaceControl(Command1, kCommand1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    // A reader hears the spans' summary when the preview opens, and every
    // span in the list after the button.
    setAccessibleDescription(Spoken(PreviewDescription()));
    ListValues
        = new DrawingValues(QStringLiteral("各跨刚度、跨长与荷载"), PreviewValueLines(), this);
    ListValues->setObjectName("ListValues");
    PlaceControl(ListValues, kListValues);
    setTabOrder(Command1, ListValues);
    Command1->setFocus();
    SetUpWindow(this, QStringLiteral("预览"), kWindow, Border::SizableTool, false);
    setModal(true);
}

void frmPreview::keyPressEvent(QKeyEvent *event)
{
    // No cancel (Escape) button here.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void frmPreview::paintEvent(QPaintEvent *)
{
    PainterSurface surface(
        this, font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    surface.Clear();
    ReDrawAll(surface);
}

void frmPreview::ReDrawAll(DrawSurface &s)
{
    if (!BeamAllocated())
        return;
    const int n = Beam.SpanCount;
    // Plain copies: lambdas below use them (clang 14 cannot capture bindings).
    const DiagramFrame frame = FrameOf(s);
    const double xR = frame.xR, y0 = frame.y0, lTotal = frame.lTotal;
    if (!(lTotal > 0) || !std::isfinite(lTotal))
        return;
    const double sx = (xR - 1000) / lTotal; // twips per metre
    const auto X = [&](double metres) { return 1000 + metres * sx; };
    const auto f = [](double v) { return static_cast<float>(v); };
    const auto tick = [&](double x) {
        s.Line(f(x), f(y0 + 400), f(x), f(y0 + 600));
        s.Line(f(x - 30), f(y0 + 530), f(x + 30), f(y0 + 470));
    };

    // Each span's rigidity under the bar and its length above the dimension
    // line, between the span's ticks; where they crowd, the longer spans keep
    // theirs.
    LabelLayout labels({ 0, 0, s.ScaleWidth(), s.ScaleHeight() }, s.TextHeight());
    labels.AddObstacle(RectOf(kCommand1));
    labels.AddObstacle(BarPixels(frame));
    const auto addLabel = [&](std::string text, double xm, double y, double priority) {
        const float left = CentredX(xm, text);
        labels.Add(std::move(text), priority, { { left, f(y) } });
    };
    double xs = 0;
    for (int k = 1; k <= n; ++k) {
        const double xm = X(xs) + Beam.L(k) * sx / 2;
        addLabel(Beam.EI(k) == 1 ? std::string("EI") : PatternText(Beam.EI(k), "#0.##") + "EI", xm,
            y0 + 30, Beam.L(k));
        std::string length = PatternText(Beam.L(k), "##0.00") + "M";
        if (double(length.size()) * kCharWidth <= Beam.L(k) * sx - 2 * kTickHalfWidth)
            addLabel(std::move(length), xm, y0 + 320, Beam.L(k));
        xs += Beam.L(k);
    }
    labels.Solve();

    s.Box(1000, f(y0), f(xR), f(y0 + 15), kBarColour);
    s.Line(1000, f(y0 + 500), f(xR), f(y0 + 500));
    tick(1000);
    xs = 0;
    for (int k = 1; k <= n; ++k) {
        tick(X(xs + Beam.L(k)));
        xs += Beam.L(k);
    }
    // Every load above the bar, where it stands; their values are in the
    // span table and the list.
    const float bar = f(y0 - kTwipsPerPixel); // the pixel row above the bar
    double start = 0;
    for (int k = 1; k <= n; ++k) {
        const SpanLoads &loads = Beam.Loads(k);
        const auto uniforms = std::count_if(
            loads.begin(), loads.end(), [](const Load &load) { return load.type == kUniformLoad; });
        const double step = uniforms > 1
            ? std::min(kBandStep, (kBandHighest - kBandLowest) / double(uniforms - 1))
            : 0;
        int u = 0;
        for (const Load &load : loads) {
            const double x0 = X(start), x1 = X(start + load.a * Beam.L(k));
            const Rgb colour = load.loadCase == kLiveCase ? kLiveLoadColour : kLoadColour;
            if (load.type == kPointLoad) {
                const double top = y0 - kArrowTail;
                s.Line(f(x1), f(top), f(x1), bar, colour);
                s.Line(f(x1 - kArrowHalfWidth), bar - f(kArrowHead), f(x1), bar, colour);
                s.Line(f(x1 + kArrowHalfWidth), bar - f(kArrowHead), f(x1), bar, colour);
                continue;
            }
            const double top = y0 - kBandLowest - step * u++;
            s.Line(f(x0), f(top), f(x1), f(top), colour);
            // Strokes at both ends and evenly between them, as many over a
            // span however many uniform loads it has.
            const int strokes = std::clamp(
                static_cast<int>(std::lround((x1 - x0) / (kStroke * double(uniforms)))), 1, 1000);
            for (int i = 0; i <= strokes; ++i) {
                const double x = x0 + (x1 - x0) * i / strokes;
                s.Line(f(x), f(top), f(x), bar, colour);
            }
        }
        start += Beam.L(k);
    }
    labels.Print(s);
}

} // namespace zorvik
