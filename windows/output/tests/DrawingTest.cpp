#include "DiagramChecks.h"
#include "GuiTestSupport.h"
#include "TestBeams.h"
#include "compute/Envelope.h"
#include "compute/ModuleCompute.h"
#include "model/Bounds.h"
#include "model/NumberText.h"
#include "windows/output/DrawingText.h"
#include "windows/output/LabelLayout.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QtTest>
#include <cmath>

using namespace zorvik;
using namespace zorvik::testing;
namespace {

constexpr Rgb kBlue { 50, 50, 255 };
// A span's envelope is drawn in at least this many steps.
constexpr int kMinCurveSamples = 16;

// The diagram's client area at its opening size, in twips.
constexpr double kW = 9495, kH = 5940;
constexpr double kXR = kW - 1000, kY0 = kH / 2 - 200;

RecordingSurface Draw(double width = kW, double height = kH)
{
    RecordingSurface s(width, height);
    frmDrawM window;
    window.DrawM(s);
    return s;
}

// The moment at z metres into span k, from the node moments and the load by
// the textbook: the straight line between the node moments less the moment
// of the load on a simple span (top-fibre tension positive).
double TextbookMoment(int k, double z)
{
    const double l = Beam.L(k);
    double simple = 0;
    for (const Load &load : Beam.Loads(k)) {
        const double c = load.a * l, q = load.q;
        if (load.type == kUniformLoad) {
            const double left = q * c * (l - c / 2) / l; // support reaction
            simple += z <= c ? left * z - q * z * z / 2 : left * z - q * c * (z - c / 2);
        } else if (load.type == kPointLoad) {
            simple += z <= c ? q * (l - c) * z / l : q * c * (l - z) / l;
        }
    }
    return Beam.M(k) + (Beam.M(k + 1) - Beam.M(k)) * z / l - simple;
}

// The largest magnitude along the beam, sampled densely.
double TextbookLargestMoment()
{
    double largest = 0;
    for (int k = 1; k <= Beam.SpanCount; ++k)
        for (int i = 0; i <= 20000; ++i)
            largest = std::max(largest, std::fabs(TextbookMoment(k, Beam.L(k) * i / 20000)));
    return largest;
}

std::vector<SpanDef> EqualSpans(int count, const SpanDef &span)
{
    return std::vector<SpanDef>(std::size_t(count), span);
}

QStringList Texts(const RecordingSurface &s)
{
    QStringList texts;
    for (const Op &op : s.Of(Op::Print))
        texts << QString::fromStdString(op.text);
    return texts;
}

void Compute(bool flag0, bool flagN, const std::vector<SpanDef> &spans)
{
    SetBeam(flag0, flagN, spans);
    ModuleCompute::RunComputation();
}

bool HasLine(const RecordingSurface &s, double x1, double y1, double x2, double y2)
{
    for (const Op &op : s.Of(Op::Line))
        if (std::fabs(op.x1 - x1) < 0.5 && std::fabs(op.y1 - y1) < 0.5
            && std::fabs(op.x2 - x2) < 0.5 && std::fabs(op.y2 - y2) < 0.5)
            return true;
    return false;
}

bool AllFinite(const RecordingSurface &s)
{
    for (const Op &op : s.ops)
        for (float v : { op.x1, op.y1, op.x2, op.y2 })
            if (!std::isfinite(v))
                return false;
    return true;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void cleanup() { ResetBeam(); }

    void oneFixedSpanUnderFullLoad()
    {
        Compute(true, true, { Uniform(1, 12) });
        const RecordingSurface s = Draw();
        const double sx = kXR - 1000, sy = 2000; // Mmax = 1

        const auto box = s.Of(Op::Box);
        QCOMPARE(box.size(), std::size_t(1));
        QCOMPARE(box[0].x1, 1000.f);
        QCOMPARE(box[0].y1, float(kY0));
        QCOMPARE(box[0].x2, float(kXR));
        QCOMPARE(box[0].y2, float(kY0 + 15));
        QVERIFY(box[0].color == (Rgb { 0, 0, 0 }));

        const auto labels = s.Of(Op::Print);
        QCOMPARE(labels.size(), std::size_t(3));
        QCOMPARE(labels[0].text, std::string("1.00000kNm"));
        QCOMPARE(labels[0].x1, float(1000 - 500));
        QCOMPARE(labels[0].y1, float(kY0 - 1 * sy - 180));
        QCOMPARE(labels[1].text, std::string("-0.50000kNm"));
        QCOMPARE(labels[1].x1, float(1000 + 0.5 * sx - 550));
        QCOMPARE(labels[1].y1, float(kY0 + 0.5 * sy + 300));
        QCOMPARE(labels[2].text, std::string("1.00000kNm"));
        QCOMPARE(labels[2].x1, float(kXR - 500));

        for (const Op &line : s.Of(Op::Line))
            QVERIFY(line.color == kBlue);
        QVERIFY(HasLine(s, kXR, kY0, kXR, kY0 - sy)); // closes the diagram at the right node
        // The parabola's lowest sample lies at the middle value -0.5 kNm.
        float lowest = -1e30f;
        for (const Op &line : s.Of(Op::Line))
            lowest = std::max(lowest, line.y2 == float(kY0) ? line.y1 : line.y2);
        QVERIFY(std::fabs(lowest - float(kY0 + 0.5 * sy)) < 1);
    }

    // A sagging span sets the scale where it is larger than every node
    // moment: the engineer's first beam shows its whole parabola.
    void saggingSetsTheScale()
    {
        Compute(false, false, { Uniform(6, 10) });
        const RecordingSurface s = Draw();
        QCOMPARE(Texts(s), (QStringList { "0.00000kNm", "-45.00000kNm", "0.00000kNm" }));
        float deepest = float(kY0);
        float deepestX = 0;
        for (const Op &line : s.Of(Op::Line))
            if (line.y1 > deepest) {
                deepest = line.y1;
                deepestX = line.x1;
            }
        QVERIFY(std::fabs(deepest - float(kY0 + 2000)) < 1);
        QVERIFY(std::fabs(deepestX - float(1000 + (kXR - 1000) / 2)) < 100);
    }

    void scaleIsTheLargestMagnitudeDrawn_data()
    {
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<bool>("flagN");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::newRow("simple span, q") << false << false << std::vector { Uniform(6, 10) };
        QTest::newRow("simple span, P off centre")
            << false << false << std::vector { Point(6, 10, 0.3) };
        QTest::newRow("two pinned spans, the first loaded")
            << false << false << std::vector { Uniform(10, 10), Unloaded(10) };
        QTest::newRow("propped span, partial load")
            << true << false << std::vector { Uniform(8, 10, 0.4) };
        QTest::newRow("fixed span, node moments largest")
            << true << true << std::vector { Uniform(1, 12) };
        QTest::newRow("partial load turning inside its stretch")
            << true << true << std::vector { Uniform(5, 20, 0.7), Point(3, 40, 0.8) };
    }
    void scaleIsTheLargestMagnitudeDrawn()
    {
        QFETCH(bool, flag0);
        QFETCH(bool, flagN);
        QFETCH(std::vector<SpanDef>, spans);
        Compute(flag0, flagN, spans);
        const double exact = TextbookLargestMoment();
        QVERIFY2(std::fabs(LargestDrawnMoment() - exact) <= 1e-6 * exact,
            qPrintable(QStringLiteral("%1 against %2").arg(LargestDrawnMoment()).arg(exact)));
    }

    // Whatever the beam and the window's size, the whole line lies inside
    // the band and reaches its edge, every loaded span shows its sagging,
    // and the labels stay apart, whole and clear of the buttons and the axis.
    void diagramShowsTheWholeResult_data()
    {
        QTest::addColumn<bool>("flag0");
        QTest::addColumn<bool>("flagN");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<QSize>("size"); // pixels; empty: the opening size
        QTest::addColumn<bool>("roomForAll"); // every node and loaded span labelled
        const struct {
            const char *name;
            bool flag0, flagN;
            std::vector<SpanDef> spans;
            bool few; // labels that fit a window of the opening size
        } beams[] = {
            { "simple span, q", false, false, { Uniform(6, 10) }, true },
            { "simple span, P off centre", false, false, { Point(6, 10, 0.3) }, true },
            { "two pinned spans, the first loaded", false, false, { Uniform(10, 10), Unloaded(10) },
                true },
            { "propped span, partial load", true, false, { Uniform(8, 10, 0.4) }, true },
            { "point load on the right support", true, false, { Point(4, 20, 1), Uniform(4, 5) },
                true },
            // The right end's value would touch the axis: it goes below it.
            { "a short heavy load beside two soft spans", true, true,
                { Uniform(10, 84, 0.1), Unloaded(4, 0.1), Unloaded(7, 0.1) }, true },
            { "30 equal spans", false, false, EqualSpans(30, Uniform(6, 10)), false },
            { "100 equal spans", false, false, EqualSpans(100, Uniform(6, 10)), false },
            { "1000 equal spans", true, true, EqualSpans(1000, Uniform(6, 10)), false },
            { "100 point-loaded spans", false, false, EqualSpans(100, Point(5, 10, 0.5)), false },
            { "1000 partly loaded spans", false, true, EqualSpans(1000, Uniform(6, 10, 0.3)),
                false },
            // The right end's value once hid the last of the line.
            { "the sample of the screenshots", true, false,
                { Uniform(4, 10), Point(6, 30, 0.4, 2).With(UniformLoad(5)),
                    Uniform(5, 8, 0.6, 1.5) },
                true },
            { "a main beam of three spans with its secondary beams", false, false,
                EqualSpans(
                    3, Uniform(7.2, 12).With(PointLoad(85, 1 / 3.0)).With(PointLoad(85, 2 / 3.0))),
                true },
            // With dead and live loads: the envelope's lines and labels too.
            { "three equal spans of dead and live loads", false, false,
                EqualSpans(3, SpanDef { 1, 6, { Dead(UniformLoad(10)), Live(UniformLoad(10)) } }),
                false },
            { "dead, live and design loads", true, false,
                { SpanDef { 1, 4, { Dead(UniformLoad(10)), Live(UniformLoad(6)) } },
                    SpanDef { 2, 6, { Live(PointLoad(30, 0.4)), Dead(UniformLoad(5)) } },
                    Uniform(5, 8, 0.6, 1.5) },
                false },
            { "1000 spans of dead and live loads", false, true,
                EqualSpans(
                    1000, SpanDef { 1, 6, { Dead(UniformLoad(10)), Live(PointLoad(20, 0.5)) } }),
                false },
            { "1000 spans of 20 loads", true, false,
                EqualSpans(1000,
                    Uniform(6, 10, 0.95)
                        .With(PointLoad(5, 0.05))
                        .With(PointLoad(5, 0.1))
                        .With(PointLoad(5, 0.15))
                        .With(PointLoad(5, 0.2))
                        .With(PointLoad(5, 0.25))
                        .With(PointLoad(5, 0.3))
                        .With(PointLoad(5, 0.35))
                        .With(PointLoad(5, 0.4))
                        .With(PointLoad(5, 0.45))
                        .With(PointLoad(5, 0.5))
                        .With(PointLoad(5, 0.55))
                        .With(PointLoad(5, 0.6))
                        .With(PointLoad(5, 0.65))
                        .With(PointLoad(5, 0.7))
                        .With(PointLoad(5, 0.75))
                        .With(PointLoad(5, 0.8))
                        .With(PointLoad(5, 0.85))
                        .With(PointLoad(5, 0.9))
                        .With(UniformLoad(3, 0.5))),
                false },
        };
        const struct {
            const char *name;
            QSize size;
            bool roomy;
        } sizes[] = { { "opening size", {}, true }, { "smallest", { 1, 1 }, false },
            { "large", { 1500, 900 }, true }, { "wide and low", { 1500, 1 }, false },
            { "narrow and tall", { 1, 900 }, false } };
        for (const auto &beam : beams)
            for (const auto &size : sizes)
                QTest::addRow("%s, %s", beam.name, size.name)
                    << beam.flag0 << beam.flagN << beam.spans << size.size
                    << (beam.few && size.roomy);
    }
    void diagramShowsTheWholeResult()
    {
        QFETCH(bool, flag0);
        QFETCH(bool, flagN);
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(QSize, size);
        QFETCH(bool, roomForAll);
        Compute(flag0, flagN, spans);
        frmDrawM window;
        window.show(); // a hidden window moves its controls only when shown
        if (!size.isEmpty())
            window.resize(size); // the window keeps at least its smallest size
        RecordingSurface s(window.width() * 15.0, window.height() * 15.0);
        window.DrawM(s);
        const std::string fault = DiagramFault(s, window);
        QVERIFY2(fault.empty(), fault.c_str());
        QVERIFY(!s.Of(Op::Print).empty());
        if (roomForAll) {
            // Every node, and every span with a load of its own to show.
            std::size_t expected = spans.size() + 1;
            for (int k = 1; k <= Beam.SpanCount; ++k)
                if (SpanMomentsOf(Beam, k).LabelValue())
                    ++expected;
            QCOMPARE(s.Of(Op::Print).size(), expected);
        }
    }

    // A beam with dead and live loads: over the diagram of every live load on,
    // the envelope's two lines in red, through the largest and the smallest
    // moment at every point; its extremes set the scale and are labelled.
    void theEnvelopeIsDrawnOverTheDiagram()
    {
        const SpanDef span { 1, 6, { Dead(UniformLoad(10)), Live(UniformLoad(10)) } };
        Compute(false, false, EqualSpans(3, span));
        const RecordingSurface s = Draw();
        const Rgb red { 220, 0, 0 };
        const double sx = (kXR - 1000) / 18, mMax = Beam.Env.MMax(2); // 109.8 kNm, the largest
        QCOMPARE(LargestDrawnMoment(), mMax);
        const auto y = [&](double m) { return kY0 - m / mMax * 2000; };
        int upper = 0, lower = 0;
        float top = float(kY0), bottom = float(kY0);
        for (const Op &line : s.Of(Op::Line)) {
            if (!(line.color == red))
                continue;
            const double x = (line.x1 - 1000) / sx;
            const int k = std::min(3, int(x / 6) + 1);
            const SpanEnvelope e = SpanEnvelopeOf(Beam, k);
            const double z = x - 6 * (k - 1);
            const bool onMax = std::fabs(line.y1 - y(e.MaxAt(z))) < 1,
                       onMin = std::fabs(line.y1 - y(e.MinAt(z))) < 1;
            QVERIFY2(onMax || onMin, qPrintable(QStringLiteral("x = %1").arg(x)));
            upper += onMax;
            lower += onMin;
            top = std::min(top, line.y1);
            bottom = std::max(bottom, line.y1);
            // Every live load's on lies between the two.
            const double m = SpanMomentsOf(Beam, k).At(z);
            QVERIFY(e.MinAt(z) <= m + 1e-9 && m <= e.MaxAt(z) + 1e-9);
        }
        QVERIFY(upper > 3 * kMinCurveSamples && lower > 3 * kMinCurveSamples);
        QCOMPARE(top, float(kY0 - 2000)); // 109.8 kNm over nodes 2 and 3
        QCOMPARE(bottom, float(y(Beam.Env.MSag(1)))); // -91.8 kNm in the end spans
        QStringList envelopeLabels;
        for (const Op &op : s.Of(Op::Print))
            if (op.color == red)
                envelopeLabels << QString::fromStdString(op.text);
        QVERIFY2(envelopeLabels.contains("109.80000kNm") && envelopeLabels.contains("-91.80161kNm")
                && envelopeLabels.contains("-52.20000kNm")
                && envelopeLabels.contains("37.80000kNm") == false,
            qPrintable(envelopeLabels.join('|')));
    }

    // In a low window a node's value that would cover the title moves to its
    // right rather than vanish.
    void aNodeValueSlidesBesideTheTitle()
    {
        Compute(false, false, { Uniform(10, 8), Uniform(10, 8) }); // 100 kNm at node 2
        const double w = 6600, h = 5400;
        const RecordingSurface s = Draw(w, h);
        const double node2 = 1000 + (w - 2000) / 2, top = std::nearbyint(h / 2 - 200) - 2000 - 180;
        const std::string label = "100.00000kNm";
        // Centred on node 2 it would cover the title (360 to 3615 twips).
        QVERIFY(node2 - 50.0 * double(label.size()) < 3615 && top < 495);
        bool printed = false;
        for (const Op &op : s.Of(Op::Print))
            if (op.text == label) {
                printed = true;
                QCOMPARE(op.x1, 3615.f);
                QCOMPARE(op.y1, float(top));
            }
        QVERIFY(printed);
    }

    // A span's value whose own place is taken goes just under the span's
    // lowest point, not across its curve.
    void aMovedSpanValueGoesUnderTheLowestPoint()
    {
        Compute(true, false,
            { Unloaded(2), Uniform(9, 30, 0.5), Unloaded(7), Unloaded(7), Unloaded(4) });
        const RecordingSurface s = Draw();
        const SpanMoments span = SpanMomentsOf(Beam, 2);
        const double sy = 2000 / TextbookLargestMoment(), sx = (kXR - 1000) / 29;
        const std::string label = MomentText(*span.LabelValue());
        const double lowest = std::min(*span.LabelValue(), span.Smallest());
        QVERIFY((*span.LabelValue() - lowest) * sy > 100); // well below the label's point
        bool printed = false;
        for (const Op &op : s.Of(Op::Print)) {
            if (op.text != label)
                continue;
            printed = true;
            QVERIFY(std::fabs(op.y1 - (kY0 - *span.LabelValue() * sy + 300)) > 100); // moved
            QCOMPARE(op.y1, float(kY0 - lowest * sy + 30));
            // Nothing of the span's own curve or hatching under the text.
            for (const Op &line : s.Of(Op::Line))
                if (std::min(line.x1, line.x2) >= 1000 + 2 * sx - 0.5
                    && std::max(line.x1, line.x2) <= 1000 + 11 * sx + 0.5)
                    QVERIFY(!Crosses(LabelRect(op), line.x1, line.y1, line.x2, line.y2));
        }
        QVERIFY(printed);
    }

    // A value at the window's right edge is pulled inside with its whole
    // width, not left out.
    void aValueAtTheRightEdgeIsPulledInside()
    {
        Compute(true, true, { Uniform(kLBounds.max, kLoadBounds.max) }); // 8.3e12 kNm at the ends
        const RecordingSurface s = Draw();
        const std::string label = MomentText(Beam.M(2));
        QVERIFY(kXR + 50.0 * double(label.size()) > kW); // centred, it would stick out
        const auto labels = s.Of(Op::Print);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const Op &op) {
            return op.text == label && op.x1 == float(kW - 100.0 * double(label.size()));
        }));
    }

    // A label's ground covers its text wherever the label lies: the ground's
    // corners, rounded to the surface's floats on their own, leave no sliver
    // of the text bare.
    void aLabelsGroundCoversItsTextWhereverItLies_data()
    {
        QTest::addColumn<double>("at"); // both x and y, twips
        QTest::newRow("whole twips") << 1000.0;
        QTest::newRow("a fraction rounded down") << 100.3;
        QTest::newRow("a fraction near 2^15") << 32652.5643;
    }
    void aLabelsGroundCoversItsTextWhereverItLies()
    {
        QFETCH(double, at);
        RecordingSurface s(100000, 100000);
        LabelLayout labels({ 0, 0, s.ScaleWidth(), s.ScaleHeight() }, s.TextHeight());
        labels.Add("0.00000kNm", 1, { { at, at } });
        labels.Solve();
        labels.Print(s);
        QCOMPARE(s.Of(Op::Print).size(), std::size_t(1));
        const std::string fault = GroundFault(s);
        QVERIFY2(fault.empty(), fault.c_str());
    }

    // A label's ground reaches a pixel past its text, and no further than
    // the room it was given: it hides no more of the drawing than it must.
    void aLabelsGroundEndsAPixelPastItsText_data()
    {
        QTest::addColumn<double>("charWidth"); // twips
        QTest::addColumn<double>("groundRight"); // its last twip
        const double at = 1000, room = at + 10 * 100; // "0.00000kNm", 10 characters
        QTest::newRow("text narrower than its room") << 90.0 << at + 900 + 15 - 1;
        QTest::newRow("a fraction of a twip") << 90.55 << std::ceil(at + 905.5 + 15) - 1;
        QTest::newRow("text that fills its room") << 100.0 << room - 1;
        QTest::newRow("a pixel from filling it") << 98.5 << room - 1;
    }
    void aLabelsGroundEndsAPixelPastItsText()
    {
        QFETCH(double, charWidth);
        QFETCH(double, groundRight);
        RecordingSurface s(100000, 100000, charWidth);
        LabelLayout labels({ 0, 0, s.ScaleWidth(), s.ScaleHeight() }, s.TextHeight());
        labels.Add("0.00000kNm", 1, { { 1000, 1000 } });
        labels.Solve();
        labels.Print(s);
        const auto grounds = s.Of(Op::ClearBox);
        QCOMPARE(grounds.size(), std::size_t(1));
        QCOMPARE(grounds[0].x1, 1000.f);
        QCOMPARE(grounds[0].x2, float(groundRight));
        const std::string fault = GroundFault(s);
        QVERIFY2(fault.empty(), fault.c_str());
    }

    // A short curve is sampled finer, but never finer than a pixel: no more
    // segments than its pixels and two; a sagging one keeps its hatching line
    // at its lowest point.
    void aShortCurveIsSampledDownToAPixel_data()
    {
        QTest::addColumn<std::vector<SpanDef>>("spans"); // the first span's curve is short
        std::vector<SpanDef> thousand = EqualSpans(1000, Unloaded(6));
        thousand[0] = Uniform(6, 10);
        QTest::newRow("a short span beside a long one")
            << std::vector { Uniform(0.05, 10), Unloaded(6) };
        QTest::newRow("the first of 1000 spans") << thousand;
    }
    void aShortCurveIsSampledDownToAPixel()
    {
        QFETCH(std::vector<SpanDef>, spans);
        Compute(false, false, spans);
        const RecordingSurface s = Draw();
        double lTotal = 0;
        for (const SpanDef &span : spans)
            lTotal += span.l;
        const double sx = (kXR - 1000) / lTotal, loaded = spans[0].l * Beam.PosA(1) * sx;
        const double sy = 2000 / TextbookLargestMoment();
        const SpanMoments::Stretch first = SpanMomentsOf(Beam, 1).stretches.front();
        const auto peak = first.PeakT();
        QVERIFY(peak); // it sags inside
        int segments = 0;
        bool peakHatched = false;
        for (const Op &line : s.Of(Op::Line)) {
            if (std::max(line.x1, line.x2) > 1000 + loaded + 0.5)
                continue;
            if (line.x1 != line.x2)
                ++segments; // a piece of the curve
            else if (std::fabs(line.x1 - (1000 + *peak * sx)) < 0.5 && line.y2 == float(kY0)
                && std::fabs(line.y1 - (kY0 - first.At(*peak) * sy)) < 0.5)
                peakHatched = true;
        }
        QVERIFY2(segments <= loaded / kTwipsPerPixel + 2, qPrintable(QString::number(segments)));
        QVERIFY(segments >= 1);
        QVERIFY(peakHatched);
    }

    // Where labels crowd, the largest values are the ones drawn.
    void crowdedLabelsKeepTheLargestValues()
    {
        std::vector<SpanDef> spans = EqualSpans(100, Uniform(6, 10));
        spans[40] = Uniform(6, 30); // the heaviest span
        Compute(false, false, spans);
        const QStringList texts = Texts(Draw());
        QVERIFY(texts.size() < 201);
        int largestNode = 1, largestSpan = 1;
        for (int k = 1; k <= Beam.SpanCount + 1; ++k)
            if (std::fabs(Beam.M(k)) > std::fabs(Beam.M(largestNode)))
                largestNode = k;
        for (int k = 1; k <= Beam.SpanCount; ++k)
            if (std::fabs(TextbookMoment(k, 3)) > std::fabs(TextbookMoment(largestSpan, 3)))
                largestSpan = k;
        for (double m : { Beam.M(largestNode), TextbookMoment(largestSpan, 3) }) {
            const QString label = QString::fromStdString(PatternText(m, "#####0.00000")) + "kNm";
            QVERIFY2(texts.contains(label), qPrintable(label + " in " + texts.join(' ')));
        }
    }

    void pointLoadOnTheRightSupportPrintsOnlyTheNodeValue()
    {
        Compute(true, false, { Point(4, 20, 1), Uniform(4, 5) });
        const QStringList texts = Texts(Draw());
        QCOMPARE(texts.size(), 3 + 1); // three nodes and the uniform load
    }

    // A few spans in the opening window keep the 100-twip sampling step.
    void fewSpansKeepTheSamplingStep()
    {
        Compute(true, true, { Uniform(3, 10), Uniform(3, 10) });
        const RecordingSurface s = Draw();
        const double step = 100; // twips
        int hatching = 0;
        for (const Op &line : s.Of(Op::Line)) {
            if (line.x1 != line.x2 || line.y2 != float(kY0) || line.x1 == float(kXR))
                continue;
            const double offset = std::fmod(line.x1 - 1000 + 1e-3, (kXR - 1000) / 2);
            QVERIFY2(std::fabs(std::remainder(offset, step)) < 0.01,
                qPrintable(QString::number(line.x1)));
            ++hatching;
        }
        QVERIFY(hatching >= 2 * int((kXR - 1000) / 2 / step));
    }

    void unloadedSpanIsOneStraightLineWithHatching()
    {
        Compute(true, false, { Uniform(4, 10), Unloaded(4) });
        const RecordingSurface s = Draw();
        const double sx = (kXR - 1000) / 8;
        const double sy = 2000 / TextbookLargestMoment();
        QVERIFY(
            HasLine(s, 1000 + 4 * sx, kY0 - Beam.M(2) * sy, 1000 + 8 * sx, kY0 - Beam.M(3) * sy));
        int hatching = 0;
        for (const Op &line : s.Of(Op::Line))
            if (line.x1 >= float(1000 + 4 * sx) && line.x1 == line.x2 && line.y2 == float(kY0))
                ++hatching;
        QVERIFY(hatching >= int(4 * sx / 100) - 1); // one line per 100 twips of beam
        QVERIFY(hatching <= int(4 * sx / 100) + 2);
        QCOMPARE(s.Of(Op::Print).size(), std::size_t(3 + 1)); // three nodes, one loaded span
    }

    void partialLoadsCloseAtTheEndOfTheLoad_data()
    {
        QTest::addColumn<int>("loadType");
        QTest::addColumn<double>("a");
        QTest::newRow("uniform over 0.4") << int(kUniformLoad) << 0.4;
        QTest::newRow("point at 0.3") << int(kPointLoad) << 0.3;
    }
    void partialLoadsCloseAtTheEndOfTheLoad()
    {
        QFETCH(int, loadType);
        QFETCH(double, a);
        const SpanDef span = loadType == kUniformLoad ? Uniform(5, 20, a) : Point(5, 50, a);
        Compute(true, true, { span });
        const RecordingSurface s = Draw();
        const double l = 5, q = Beam.Q(1), m1 = Beam.M(1), m2 = Beam.M(2);
        const double mEnd = loadType == kUniformLoad
            ? m1 + a * (m2 - m1) - q * a * a * (1 - a) * l * l / 2
            : m1 + (m2 - m1) * a - q * l * a * (1 - a);
        const double sx = (kXR - 1000) / l, sy = 2000 / TextbookLargestMoment();
        QVERIFY(HasLine(s, 1000 + l * sx, kY0 - m2 * sy, 1000 + a * l * sx, kY0 - mEnd * sy));
        QCOMPARE(s.Of(Op::Print).size(), std::size_t(3));
        QVERIFY(AllFinite(s));
    }

    void labelsCountNodesAndLoadedSpans()
    {
        Compute(
            false, true, { Uniform(3, 10), Unloaded(2), Point(4, 30, 0.5), Uniform(2, 5, 0.5) });
        QCOMPARE(Draw().Of(Op::Print).size(), std::size_t(5 + 3));
    }

    void uniformLoadAtZeroIsDrawnUnloaded()
    {
        Compute(false, false, { Uniform(3, 10), Unloaded(3) });
        Beam.Loads(2) = { { kUniformLoad, 0, 0 } }; // a load of nothing, nowhere
        const RecordingSurface s = Draw();
        QVERIFY(AllFinite(s));
        QCOMPARE(s.Of(Op::Print).size(), std::size_t(3 + 1));
    }

    void narrowOrDegenerateAreasDrawNoCurves_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("exactly 2000 twips") << 2000.0 << 3000.0;
        QTest::newRow("narrower") << 1500.0 << 3000.0;
        QTest::newRow("zero") << 0.0 << 0.0;
    }
    void narrowOrDegenerateAreasDrawNoCurves()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        Compute(true, true, { Uniform(1, 12), Point(2, 10, 0.5) });
        const RecordingSurface s = Draw(width, height);
        QVERIFY(s.Of(Op::Line).empty());
    }

    void extremeValuesStayBounded()
    {
        Compute(true, true, { Uniform(1e-300, 1e300), Uniform(1e300, 1e-300) });
        const RecordingSurface s = Draw();
        QVERIFY(s.ops.size() < 100000);
    }

    // The scale divides by the largest moment: far below 1 kNm it must not
    // overflow, and the diagram fills its height as for any other beam.
    void tinyMomentsDrawAsLargeOnes()
    {
        Compute(true, true, { Uniform(1, 12e-306) });
        const RecordingSurface tiny = Draw();
        Compute(true, true, { Uniform(1, 12) });
        const RecordingSurface ordinary = Draw();
        QVERIFY(AllFinite(tiny));
        QCOMPARE(tiny.Of(Op::Line).size(), ordinary.Of(Op::Line).size());
        for (std::size_t i = 0; i < tiny.ops.size(); ++i) {
            QCOMPARE(tiny.ops[i].y1, ordinary.ops[i].y1);
            QCOMPARE(tiny.ops[i].y2, ordinary.ops[i].y2);
        }
        QCOMPARE(tiny.Of(Op::Print)[0].text, std::string("0.00000kNm"));
    }

    // Beams at the ends of the accepted bounds: finite coordinates, a curve
    // off the axis, and every label.
    void extremeAcceptedBeamsDraw_data()
    {
        QTest::addColumn<double>("ei0");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<std::vector<SpanDef>>("spans");
        for (const NamedBeam &beam : ExtremeAcceptedBeams())
            QTest::newRow(beam.name) << beam.ei0 << beam.fixedEnds << beam.spans;
    }
    void extremeAcceptedBeamsDraw()
    {
        QFETCH(double, ei0);
        QFETCH(bool, fixed);
        QFETCH(std::vector<SpanDef>, spans);
        SetBeam(fixed, fixed, spans, ei0);
        ModuleCompute::RunComputation();
        frmDrawM window;
        RecordingSurface s(kW, kH);
        window.DrawM(s);
        QVERIFY(AllFinite(s));
        const std::string fault = DiagramFault(s, window);
        QVERIFY2(fault.empty(), fault.c_str());
        bool offTheAxis = false;
        for (const Op &line : s.Of(Op::Line))
            offTheAxis = offTheAxis || std::fabs(line.y1 - kY0) > 100;
        QVERIFY(offTheAxis);
    }

    // A span of several loads: its line passes exactly through the moment
    // under each point load and at the end of each uniform load, and its
    // label is its largest sagging moment, at its place.
    void severalLoadsAreDrawnThroughEveryKnot()
    {
        Compute(false, false,
            { Uniform(8, 10, 0.5).With(PointLoad(20, 0.25)).With(PointLoad(30, 0.625)),
                Unloaded(4) });
        const RecordingSurface s = Draw();
        const double sx = (kXR - 1000) / 12, sy = 2000 / TextbookLargestMoment();
        const auto reaches = [&](double z) {
            const double x = 1000 + z * sx, y = kY0 - TextbookMoment(1, z) * sy;
            for (const Op &line : s.Of(Op::Line))
                for (const auto &[px, py] :
                    { std::pair { line.x1, line.y1 }, std::pair { line.x2, line.y2 } })
                    if (line.x1 != line.x2 && std::fabs(px - x) < 0.01 && std::fabs(py - y) < 0.05)
                        return true;
            return false;
        };
        for (double z : { 2.0, 4.0, 5.0 })
            QVERIFY2(reaches(z), qPrintable(QString::number(z)));
        const std::string label = MomentText(Beam.MSag(1));
        bool printed = false;
        for (const Op &op : s.Of(Op::Print))
            if (op.text == label) {
                printed = true;
                QCOMPARE(op.x1, CentredX(1000 + Beam.XSag(1) * sx, label));
                QCOMPARE(op.y1, float(kY0 - Beam.MSag(1) * sy + 300));
            }
        QVERIFY(printed);
    }

    // Every load stands on the preview's bar: a point load as an arrow, a
    // uniform load as a line over its stretch, one above another.
    void previewDrawsEveryLoad()
    {
        SetBeam(false, false,
            { Uniform(4, 10).With(PointLoad(30, 0.25)).With(UniformLoad(5, 0.5)), Point(4, 20, 1),
                Unloaded(2) });
        const double w = 10815, h = 2610, xR = w - 1000, y0 = std::nearbyint(h / 2 - 200);
        const double sx = (xR - 1000) / 10, bar = y0 - 15;
        RecordingSurface s(w, h);
        frmPreview preview;
        preview.ReDrawAll(s);
        const Rgb red { 192, 0, 0 };
        int arrows = 0, bands = 0;
        for (const Op &line : s.Of(Op::Line)) {
            if (!(line.color == red))
                continue;
            arrows += line.x1 == line.x2 && line.y1 == float(y0 - 700) && line.y2 == float(bar);
            bands += line.y1 == line.y2;
        }
        QCOMPARE(arrows, 2);
        QCOMPARE(bands, 2);
        QVERIFY(HasLine(s, 1000 + sx, y0 - 700, 1000 + sx, bar)); // P at a quarter of span 1
        QVERIFY(HasLine(s, 1000 + 8 * sx, y0 - 700, 1000 + 8 * sx, bar)); // on support 3
        QVERIFY(HasLine(s, 1000, y0 - 250, 1000 + 4 * sx, y0 - 250)); // the full uniform load
        QVERIFY(HasLine(s, 1000, y0 - 350, 1000 + 2 * sx, y0 - 350)); // the half one, above it
        const std::string fault = PreviewFault(s, preview);
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void previewOfThreeSpans()
    {
        SetBeam(false, false, { Unloaded(4, 1), Unloaded(6, 2), Unloaded(4, 1.25) });
        Beam.EI(1) = 0.5;
        const double w = 10815, h = 2610, xR = w - 1000, y0 = h / 2 - 200;
        const double sx = (xR - 1000) / 14;
        RecordingSurface s(w, h);
        frmPreview preview;
        preview.ReDrawAll(s);
        for (double x : { 1000.0, 1000 + 4 * sx, 1000 + 10 * sx, xR })
            QVERIFY2(HasLine(s, x, y0 + 400, x, y0 + 600), qPrintable(QString::number(x)));
        QVERIFY(HasLine(s, 1000, y0 + 500, xR, y0 + 500));
        std::vector<std::string> texts;
        for (const Op &op : s.Of(Op::Print))
            texts.push_back(op.text);
        const std::vector<std::string> expected { "0.5EI", "4.00M", "2.EI", "6.00M", "1.25EI",
            "4.00M" };
        QCOMPARE(texts, expected);
        const auto labels = s.Of(Op::Print);
        QCOMPARE(labels[2].x1, float(1000 + 4 * sx + 3 * sx - 2 * 100));
        QCOMPARE(labels[2].y1, float(y0 + 30));
        QCOMPARE(labels[3].y1, float(y0 + 320));
    }

    void previewLabelsUnitRigidityPlainly()
    {
        SetBeam(false, false, { Unloaded(4, 1) });
        RecordingSurface s(10815, 2610);
        frmPreview preview;
        preview.ReDrawAll(s);
        QCOMPARE(s.Of(Op::Print)[0].text, std::string("EI"));
    }

    void previewLabelsStayApartAndInside_data()
    {
        QTest::addColumn<std::vector<SpanDef>>("spans");
        QTest::addColumn<QSize>("size"); // pixels; empty: the opening size
        std::vector<SpanDef> mixed;
        for (int k = 0; k < 100; ++k)
            mixed.push_back(Unloaded(1 + k % 7 * 3, 0.25 + k % 5));
        const struct {
            const char *name;
            std::vector<SpanDef> spans;
        } beams[] = { { "3 spans", { Unloaded(4), Unloaded(6, 2), Unloaded(4, 1.5) } },
            { "100 equal spans", EqualSpans(100, Unloaded(6, 2)) },
            { "1000 equal spans", EqualSpans(1000, Unloaded(6)) }, { "100 mixed spans", mixed } };
        const struct {
            const char *name;
            QSize size;
        } sizes[] = { { "opening size", {} }, { "small", { 60, 40 } }, { "large", { 1500, 400 } } };
        for (const auto &beam : beams)
            for (const auto &size : sizes)
                QTest::addRow("%s, %s", beam.name, size.name) << beam.spans << size.size;
    }
    void previewLabelsStayApartAndInside()
    {
        QFETCH(std::vector<SpanDef>, spans);
        QFETCH(QSize, size);
        SetBeam(false, false, spans);
        frmPreview preview;
        if (!size.isEmpty())
            preview.resize(size);
        RecordingSurface s(preview.width() * 15.0, preview.height() * 15.0);
        preview.ReDrawAll(s);
        const std::string fault = PreviewFault(s, preview);
        QVERIFY2(fault.empty(), fault.c_str());
    }

    // The 15-twip bar covers the pixel rows of y0 and y0 + 15 twips, from the
    // pixel of x = 1000 to that of xR, both included.
    void beamBarCoversTwoRowsToItsRightEnd_data()
    {
        QTest::addColumn<bool>("diagram"); // else the preview
        QTest::newRow("moment diagram") << true;
        QTest::newRow("preview") << false;
    }
    void beamBarCoversTwoRowsToItsRightEnd()
    {
        QFETCH(bool, diagram);
        Compute(true, true, { Uniform(4, 12), Point(6, 20, 0.3) });
        std::unique_ptr<QWidget> window;
        if (diagram)
            window = std::make_unique<frmDrawM>();
        else
            window = std::make_unique<frmPreview>();
        const QImage image = window->grab().toImage();
        const double w = window->width() * 15.0, h = window->height() * 15.0;
        const double xR = std::nearbyint(w - 1000), y0 = std::nearbyint(h / 2 - 200);
        const int top = int(y0) / 15, bottom = int(y0 + 15) / 15, left = 1000 / 15,
                  right = int(xR) / 15;
        QVERIFY(bottom == top + 1);
        const auto isBar = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c == QColor(0, 0, 0) || c == QColor(50, 50, 255); // hatching crosses it
        };
        for (int y : { top, bottom })
            for (int x = left; x <= right; ++x)
                QVERIFY2(isBar(x, y), qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        for (int y : { top, bottom })
            QVERIFY(image.pixelColor(right + 1, y) != QColor(0, 0, 0));
        QVERIFY(image.pixelColor((left + right) / 2, bottom + 1) != QColor(0, 0, 0));
    }

    void realPaintShowsAxisDiagramAndText()
    {
        Compute(true, true, { Uniform(1, 12) });
        frmDrawM window;
        const QImage image = window.grab().toImage();
        const int axisRow = int(std::floor((kY0 + 7.5) / 15));
        int black = 0, blue = 0, dark = 0;
        for (int x = 67; x < 566; ++x)
            black += image.pixelColor(x, axisRow) == QColor(0, 0, 0);
        QVERIFY(black > 300); // the axis, crossed by the hatching
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c == QColor(50, 50, 255);
                dark += (y < axisRow - 140 && c.lightness() < 100); // labels above the curve
            }
        QVERIFY(blue > 500);
        QVERIFY(dark > 20);
    }
};

QTEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
