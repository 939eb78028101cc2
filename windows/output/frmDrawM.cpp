#include "frmDrawM.h"

#include "DiagramFrame.h"
#include "DrawingText.h"
#include "DrawingValues.h"
#include "LabelLayout.h"
#include "ResultsText.h"
#include "compute/Envelope.h"
#include "compute/SpanMoments.h"
#include "frmCompute.h"
#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"
#include "windows/common/Clipboard.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 1260, 2010, 9495, 5940 };
constexpr Place kLabel1 { 360, 240, 3255, 255 };
constexpr Place kBtnReturn { 6960, 5160, 915, 435 };
constexpr Place kCommand2 { 8040, 5160, 975, 435 };
// The values list's place on the buttons' row: from here to a gap before them.
constexpr int kValuesLeft = 360, kValuesGap = 120;
// The smallest client area: the title shows whole, and the band of 2000
// twips either side of the axis stays clear of the title above it and of the
// buttons below it.
constexpr int kMinimumWidth = 3975, kMinimumHeight = 5400; // twips

constexpr Rgb kAxisColour { 0, 0, 0 };
constexpr Rgb kDiagramColour { 50, 50, 255 };
// The envelope of every arrangement of the live loads: its two lines and
// their labels.
constexpr Rgb kEnvelopeColour { 220, 0, 0 };
constexpr float kLabelLine = 180; // twips: a line of labels

constexpr double kBand = 2000; // twips from the axis to the largest moment drawn
// The line's end at a support, this far on either side, stays clear of labels,
// in every span at least this wide.
constexpr double kSupportClear = 500; // twips
constexpr double kNarrowestClearSpan = 2 * kTwipsPerPixel;
constexpr double kPixel = kTwipsPerPixel;
// A uniform load's curve gets at least this many steps, so that it reads as
// a curve at any width; where the 100-twip step gives it fewer, it is
// sampled finer, down to a step of one pixel. Its hatching keeps the step.
constexpr int kMinCurveSteps = 16;

// A safety bound on any sampling loop; a drawable window needs far fewer
// (one line per 100 twips of beam, or per pixel on a short curve).
constexpr int kMaxSamples = 100000;

// The buttons keep their distance from the window's bottom-right corner.
Place AtCorner(const Place &p, double width, double height)
{
    return { p.x + static_cast<int>(width) - kWindow.w, p.y + static_cast<int>(height) - kWindow.h,
        p.w, p.h };
}

// Visits z = from, from + step, ... while z <= to, and `extra` (if any) in
// its order among them.
template <typename Visit>
void ForEachSample(double from, double to, double step, std::optional<double> extra, Visit visit)
{
    bool extraDue = extra.has_value();
    const double zExtra = extra.value_or(0);
    int samples = 0;
    for (double z = from; z <= to && samples < kMaxSamples; z += step, ++samples) {
        if (extraDue && zExtra <= z) {
            if (zExtra < z)
                visit(zExtra);
            extraDue = false;
        }
        visit(z);
    }
    if (extraDue && zExtra <= to)
        visit(zExtra);
}

} // namespace

frmDrawM::frmDrawM(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmDrawM");

    Label1 = new QLabel(QStringLiteral("弯矩图 (kNm,上部受拉为正)"), this);
    btnReturn = new QPushButton(QStringLiteral("显示结果"), this);
    Command2 = new QPushButton(QStringLiteral("退出程序"), this);
    Label1->setObjectName("Label1");
    btnReturn->setObjectName("btnReturn");
    Command2->setObjectName("Command2");
    PlaceControl(Label1, kLabel1);
    PlaceControl(btnReturn, kBtnReturn);
    PlaceControl(Command2, kCommand2);

    connect(btnReturn, &QPushButton::clicked, this, &frmDrawM::btnReturnClick);
    connect(Command2, &QPushButton::clicked, this, &frmDrawM::Command2Click);
    AddCopyCommand(this, [this] { CopyToClipboard(); });

    // A reader cannot see the diagram: it hears a summary when the window
    // opens, and every value in the list after the buttons.
    setAccessibleDescription(Spoken(DiagramDescription()));
    ListValues = new DrawingValues(
        QStringLiteral("弯矩值 (kNm，上部受拉为正)"), DiagramValueLines(), this);
    ListValues->setObjectName("ListValues");

    setTabOrder(btnReturn, Command2);
    setTabOrder(Command2, ListValues);
    btnReturn->setFocus();
    setAutoFillBackground(false);
    SetUpWindow(this, QStringLiteral("弯矩图"), kWindow, Border::Sizable, true);
    setMinimumSize(TwipsToPixels(kMinimumWidth), TwipsToPixels(kMinimumHeight));
}

void frmDrawM::paintEvent(QPaintEvent *)
{
    PainterSurface surface(
        this, font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    surface.Clear();
    DrawM(surface);
}

void frmDrawM::resizeEvent(QResizeEvent *)
{
    const double width = this->width() * kTwipsPerPixel, height = this->height() * kTwipsPerPixel;
    const Place toReturn = AtCorner(kBtnReturn, width, height);
    PlaceControl(btnReturn, toReturn);
    PlaceControl(Command2, AtCorner(kCommand2, width, height));
    // The values, when shown, on the buttons' row left of them.
    PlaceControl(ListValues,
        { kValuesLeft, toReturn.y, std::max(0, toReturn.x - kValuesGap - kValuesLeft),
            toReturn.h });
}

void frmDrawM::btnReturnClick()
{
    // Show the results before closing, so the program never lacks a window.
    frmCompute *results = frmCompute::Current();
    if (!results)
        results = new frmCompute();
    results->show();
    results->btnNew->setFocus();
    close();
}

void frmDrawM::Command2Click()
{
    EndProgram();
}

QImage frmDrawM::Picture()
{
    QImage image(size(), QImage::Format_RGB32);
    // The image's resolution is the window's, so the text keeps its size.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        Label1->render(&painter, Label1->pos(), QRegion(), QWidget::DrawChildren);
    }
    PainterSurface surface(
        &image, font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    DrawM(surface);
    return image;
}

void frmDrawM::CopyToClipboard()
{
    CopyPictureAndText(Picture(), ResultsAsText());
}

void frmDrawM::DrawM(DrawSurface &s)
{
    lStep = 100;
    if (!BeamAllocated())
        return;
    const int n = Beam.SpanCount;

    // Plain copies: lambdas below use them (clang 14 cannot capture bindings).
    const DiagramFrame frame = FrameOf(s);
    const double xR = frame.xR, y0 = frame.y0, lTotal = frame.lTotal;
    const double sx = (xR - 1000) / lTotal; // twips per metre
    const double dt = lStep / sx; // sampling step, metres
    // Too narrow a window (or a degenerate beam) gives no usable scale.
    if (!(sx > 0) || !std::isfinite(sx) || !(dt > 0) || !std::isfinite(dt))
        return;

    // Vertical scale: the largest magnitude drawn, sagging included, lies on
    // the band's edge; 2000 twips per kNm when there is none. Divided by Mmax
    // first, a tiny Mmax does not overflow the scale.
    // Each span's moment line, read once.
    std::vector<SpanMoments> spans;
    spans.reserve(std::size_t(n));
    for (int k = 1; k <= n; ++k)
        spans.push_back(SpanMomentsOf(Beam, k));
    const std::vector<SpanEnvelope> envelopes = SpanEnvelopes();
    const double mMax = LargestDrawnMoment(spans, envelopes);
    const bool scaled = mMax > 0 && std::isfinite(mMax);
    const auto X = [&](double metres) { return static_cast<float>(1000 + metres * sx); };
    const auto Y = [&](double moment) {
        return static_cast<float>(y0 - (scaled ? moment / mMax : moment) * kBand);
    };
    const auto line = [&](double x1, double m1, double x2, double m2) {
        s.Line(X(x1), Y(m1), X(x2), Y(m2), kDiagramColour);
    };
    const auto hatchLine = [&](double x, double m) {
        s.Line(X(x), Y(m), X(x), static_cast<float>(y0), kDiagramColour);
    };
    // Hatching of a straight stretch, one line per sampling step.
    const auto hatch = [&](double xs, double from, double to, auto momentAt) {
        ForEachSample(
            from, to, dt, std::nullopt, [&](double z) { hatchLine(xs + z, momentAt(z)); });
    };

    // The labels: a node's above its point when hogging, below it otherwise;
    // a span's below its point or, where that is taken, just under the span's
    // lowest point. One that would touch the axis goes just below it, where a
    // zero moment is labelled.
    LabelLayout labels({ 0, 0, s.ScaleWidth(), s.ScaleHeight() }, s.TextHeight());
    labels.AddObstacle(RectOf(kLabel1));
    for (const Place &button : { kBtnReturn, kCommand2 })
        labels.AddObstacle(RectOf(AtCorner(button, s.ScaleWidth(), s.ScaleHeight())));
    const TwipsRect bar = BarPixels(frame);
    labels.AddObstacle(bar);
    // No label hides the line's end at a support: the line and its hatching
    // near each node, on either side, are kept clear. A span narrower than
    // two pixels shows no end of its own to keep.
    {
        double start = 0;
        for (int k = 1; k <= n; ++k) {
            const SpanMoments &span = spans[std::size_t(k - 1)];
            const double reach = std::min(kSupportClear / sx, span.l);
            if (span.l * sx < kNarrowestClearSpan) {
                start += span.l;
                continue;
            }
            const auto keepClear = [&](double from, double to) {
                SpanMoments::Range r = span.Between(from, to);
                if (!envelopes.empty()) {
                    const SpanMoments::Range e = envelopes[std::size_t(k - 1)].Between(from, to);
                    r = { std::min(r.low, e.low), std::max(r.high, e.high) };
                }
                labels.AddObstacle({ X(start + from), std::min<double>(Y(r.high), y0),
                    X(start + to), std::max<double>(Y(r.low), y0 + 15) });
            };
            keepClear(0, reach);
            keepClear(span.l - reach, span.l);
            start += span.l;
        }
    }
    const auto addLabel = [&](double m, float x, std::initializer_list<float> ys) {
        std::string text = MomentText(m);
        const float left = CentredX(x, text);
        std::vector<LabelLayout::Place> places;
        for (float y : ys)
            places.push_back({ left, y });
        if (labels.Bounds(text, places.front()).Intersects(bar))
            places.push_back({ left, static_cast<float>(y0 + 30) });
        labels.Add(std::move(text), std::fabs(m), std::move(places));
    };
    const auto addNodeLabel
        = [&](double m, float x) { addLabel(m, x, { m > 0 ? Y(m) - 180 : Y(m) + 30 }); };
    double xs = 0;
    for (int k = 1; k <= n; ++k) {
        addNodeLabel(Beam.M(k), X(xs));
        const SpanMoments &span = spans[std::size_t(k - 1)];
        if (const auto m = span.LabelValue())
            addLabel(
                *m, X(xs + span.LabelZ()), { Y(*m) + 300, Y(std::min(*m, span.Smallest())) + 30 });
        xs += Beam.L(k);
    }
    addNodeLabel(Beam.M(n + 1), static_cast<float>(xR));
    if (!envelopes.empty()) {
        // The envelope's extremes, in its colour, after every other label:
        // each node's largest hogging and sagging moment, where it differs
        // from every live load's on, and each span's largest sagging.
        const BeamModel::Envelope &e = Beam.Env;
        // Each at its point or, where another label stands, a line or two
        // further from the axis.
        const auto addEnvelopeLabel = [&](double m, float x, float y) {
            std::string text = MomentText(m);
            const float left = CentredX(x, text);
            const float away = m > 0 ? -kLabelLine : kLabelLine;
            labels.Add(std::move(text), std::fabs(m) / mMax - 2,
                { { left, y }, { left, y + away }, { left, y + 2 * away } }, kEnvelopeColour);
        };
        const double apart = 1e-9 * mMax;
        xs = 0;
        for (int k = 1; k <= n + 1; ++k) {
            const float x = k <= n ? X(xs) : static_cast<float>(xR);
            if (e.MMax(k) > 0 && e.MMax(k) - Beam.M(k) > apart)
                addEnvelopeLabel(e.MMax(k), x, Y(e.MMax(k)) - 180);
            if (e.MMin(k) < 0 && Beam.M(k) - e.MMin(k) > apart)
                addEnvelopeLabel(e.MMin(k), x, Y(e.MMin(k)) + 30);
            if (k > n)
                break;
            if (e.MSag(k) < 0 && e.XSag(k) > 0 && e.XSag(k) < Beam.L(k))
                addEnvelopeLabel(e.MSag(k), X(xs + e.XSag(k)), Y(e.MSag(k)) + 30);
            xs += Beam.L(k);
        }
        // What the red lines are, at the top right where there is room.
        const std::string legend
            = "包络 " + StrengthCombination().toStdString() + "，活载最不利布置";
        labels.Add(legend, std::numeric_limits<double>::infinity(),
            { { s.ScaleWidth() - 240 - s.TextWidth(legend), 240 } }, kEnvelopeColour);
    }
    labels.Solve();

    s.Box(1000, static_cast<float>(y0), static_cast<float>(xR), static_cast<float>(y0 + 15),
        kAxisColour);

    // Each stretch between the knots of a span's moment line: a curve under
    // uniform load, each point hatched down to the axis, or a straight line
    // with its hatching. A straight stretch after a load is drawn from its
    // right end back to the load.
    xs = 0;
    for (int k = 1; k <= n; ++k) {
        for (const SpanMoments::Stretch &st : spans[std::size_t(k - 1)].stretches) {
            if (!(st.z1 > st.z0))
                continue;
            const auto at = [&](double z) { return st.At(z - st.z0); };
            if (st.w > 0) {
                // With too few steps of dt on it, the curve is sampled finer
                // and through its peak, and hatched at dt and at the peak.
                double zPrevious = st.z0, mPrevious = st.m0;
                const auto curveTo = [&](double z, bool hatched) {
                    const double mz = at(z);
                    line(xs + zPrevious, mPrevious, xs + z, mz);
                    if (hatched)
                        hatchLine(xs + z, mz);
                    zPrevious = z;
                    mPrevious = mz;
                };
                if (st.h / dt >= kMinCurveSteps) {
                    ForEachSample(
                        st.z0, st.z1, dt, std::nullopt, [&](double z) { curveTo(z, true); });
                } else {
                    const double step = std::min(dt, std::max(st.h / kMinCurveSteps, kPixel / sx));
                    std::optional<double> peak = st.PeakT();
                    if (peak)
                        *peak += st.z0;
                    ForEachSample(st.z0, st.z1, step, peak, [&](double z) { curveTo(z, false); });
                    hatch(xs, st.z0, st.z1, at);
                    if (peak)
                        hatchLine(xs + *peak, at(*peak));
                }
                line(xs + zPrevious, mPrevious, xs + st.z1, st.m1);
            } else {
                if (st.z0 > 0)
                    line(xs + st.z1, st.m1, xs + st.z0, st.m0);
                else
                    line(xs + st.z0, st.m0, xs + st.z1, st.m1);
                hatch(xs, st.z0, st.z1, at);
            }
        }
        xs += Beam.L(k);
    }

    s.Line(static_cast<float>(xR), static_cast<float>(y0), static_cast<float>(xR), Y(Beam.M(n + 1)),
        kDiagramColour);

    // The envelope's two lines over the diagram, sampled as its curves are,
    // through every corner a pixel or more from the last and through the
    // span's largest sagging.
    xs = 0;
    for (int k = 1; k <= int(envelopes.size()); ++k) {
        const SpanEnvelope &e = envelopes[std::size_t(k - 1)];
        const double step = std::min(dt, std::max(e.l / kMinCurveSteps, kPixel / sx));
        std::vector<double> at = e.kinks;
        const double deepest = Beam.Env.XSag(k);
        at.push_back(deepest);
        int samples = 0;
        for (double z = step; z < e.l && samples < kMaxSamples; z += step, ++samples)
            at.push_back(z);
        std::sort(at.begin(), at.end());
        double zPrevious = at.front(), maxPrevious = e.MaxAt(zPrevious),
               minPrevious = e.MinAt(zPrevious);
        for (std::size_t i = 1; i < at.size(); ++i) {
            const double z = at[i];
            if ((z - zPrevious) * sx < kPixel && z != deepest && i + 1 < at.size())
                continue;
            const double max = e.MaxAt(z), min = e.MinAt(z);
            s.Line(X(xs + zPrevious), Y(maxPrevious), X(xs + z), Y(max), kEnvelopeColour);
            s.Line(X(xs + zPrevious), Y(minPrevious), X(xs + z), Y(min), kEnvelopeColour);
            zPrevious = z;
            maxPrevious = max;
            minPrevious = min;
        }
        xs += e.l;
    }
    labels.Print(s);
}

} // namespace zorvik
