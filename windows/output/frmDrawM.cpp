#include "frmDrawM.h"

#include "DiagramFrame.h"
#include "NodeMoments.h"
#include "frmCompute.h"
#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/PainterSurface.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"

#include <QPaintEvent>
#include <cmath>

namespace zorvik {

namespace {

constexpr Place kWindow { 1260, 2010, 9495, 5940 };
constexpr Place kLabel1 { 360, 240, 3255, 255 };
constexpr Place kBtnReturn { 6960, 5160, 915, 435 };
constexpr Place kCommand2 { 8040, 5160, 975, 435 };

constexpr Rgb kAxisColour { 0, 0, 0 };
constexpr Rgb kDiagramColour { 50, 50, 255 };

// A safety bound on any sampling loop; a drawable window needs far fewer
// (one line per 100 twips of beam).
constexpr int kMaxSamples = 100000;

std::string MomentLabel(double m)
{
    return PatternText(m, "#####0.00000") + "kNm";
}

// A span whose load stands at a = 0 (a uniform load chosen in the span
// dialog and then cancelled) carries nothing: draw it as unloaded.
std::int16_t DrawnLoadType(int k)
{
    const std::int16_t type = Beam.LoadType(k);
    if ((type == kUniformLoad || type == kPointLoad) && !(Beam.PosA(k) > 0))
        return kNoLoad;
    return type;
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

    // A reader cannot see the diagram: it hears the node moments as listed.
    setAccessibleDescription(NodeMomentLines().join(QLatin1Char('\n')));

    setTabOrder(btnReturn, Command2);
    btnReturn->setFocus();
    setAutoFillBackground(false);
    SetUpWindow(this, QStringLiteral("弯矩图"), kWindow, Border::Sizable, true);
}

void frmDrawM::paintEvent(QPaintEvent *)
{
    PainterSurface surface(
        this, font(), palette().color(QPalette::Window), palette().color(QPalette::WindowText));
    surface.Clear();
    DrawM(surface);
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

void frmDrawM::DrawM(DrawSurface &s)
{
    lStep = 100;
    const int n = Beam.SpanCount;
    if (n < 1 || Beam.M.Count() != n + 1 || Beam.L.Count() != n)
        return;

    // Plain copies: lambdas below use them (clang 14 cannot capture bindings).
    const DiagramFrame frame = FrameOf(s);
    const double xR = frame.xR, y0 = frame.y0, lTotal = frame.lTotal;
    const double sx = (xR - 1000) / lTotal; // twips per metre
    const double dt = lStep / sx; // sampling step, metres
    // Too narrow a window (or a degenerate beam) gives no usable scale.
    if (!(sx > 0) || !std::isfinite(sx) || !(dt > 0) || !std::isfinite(dt))
        return;

    // Vertical scale: the largest node moment, or a larger sagging moment in a span.
    double mMax = 0;
    for (int k = 1; k <= n + 1; ++k)
        if (mMax < std::fabs(Beam.M(k)))
            mMax = std::fabs(Beam.M(k));
    for (int k = 1; k <= n; ++k) {
        const double l = Beam.L(k), a = Beam.PosA(k), q = Beam.Q(k);
        const double mAverage = (Beam.M(k) + Beam.M(k + 1)) / 2;
        double mc = 0;
        if (DrawnLoadType(k) == kUniformLoad)
            mc = mAverage - q * a * a * l * l / 8;
        else if (DrawnLoadType(k) == kPointLoad)
            mc = mAverage - q * l * (1 - a) * a;
        if (mMax < mc)
            mMax = mc;
    }
    // The vertical scale puts Mmax 2000 twips from the axis, or is 2000 twips
    // per kNm when Mmax = 0. Divided by Mmax first, a tiny Mmax does not
    // overflow the scale.
    const bool scaled = mMax > 0 && std::isfinite(mMax);
    const auto X = [&](double metres) { return static_cast<float>(1000 + metres * sx); };
    const auto Y = [&](double moment) {
        return static_cast<float>(y0 - (scaled ? moment / mMax : moment) * 2000);
    };
    const auto line = [&](double x1, double m1, double x2, double m2) {
        s.Line(X(x1), Y(m1), X(x2), Y(m2), kDiagramColour);
    };
    const auto hatchLine = [&](double x, double m) {
        s.Line(X(x), Y(m), X(x), static_cast<float>(y0), kDiagramColour);
    };
    // Hatching from z = from while z <= to, one line per sampling step.
    const auto hatch = [&](double xs, double from, double to, auto momentAt) {
        int samples = 0;
        for (double z = from; z <= to && samples < kMaxSamples; z += dt, ++samples)
            hatchLine(xs + z, momentAt(z));
    };
    const auto writeNodeLabel = [&](double m, double x) {
        const std::string text = MomentLabel(m);
        s.CurrentY = m > 0 ? Y(m) - 180 : Y(m) + 30;
        s.CurrentX = CentredX(x, text);
        s.Print(text);
    };
    const auto writeSpanLabel = [&](double m, double x) {
        const std::string text = MomentLabel(m);
        s.CurrentY = Y(m) + 300;
        s.CurrentX = CentredX(x, text);
        s.Print(text);
    };

    s.Box(1000, static_cast<float>(y0), static_cast<float>(xR), static_cast<float>(y0 + 15),
        kAxisColour);

    double xs = 0;
    for (int k = 1; k <= n; ++k) {
        const double l = Beam.L(k), a = Beam.PosA(k), q = Beam.Q(k);
        const double mLeft = Beam.M(k), mRight = Beam.M(k + 1);
        writeNodeLabel(mLeft, X(xs));

        switch (DrawnLoadType(k)) {
        case kUniformLoad: {
            // Moment at the end of the load and in the middle of the loaded stretch.
            const double mq = mLeft + a * (mRight - mLeft) - q * a * a * (1 - a) * l * l / 2;
            const double mh = (mLeft + mq) / 2 - q * a * a * l * l / 8;
            writeSpanLabel(mh, X(xs + a * l / 2));
            double zPrevious = 0, mPrevious = mLeft;
            int samples = 0;
            for (double z = 0; z <= a * l && samples < kMaxSamples; z += dt, ++samples) {
                const double mz = mLeft + z * (mq - mLeft) / (a * l) - q * z * (a * l - z) / 2;
                line(xs + zPrevious, mPrevious, xs + z, mz);
                hatchLine(xs + z, mz);
                zPrevious = z;
                mPrevious = mz;
            }
            line(xs + zPrevious, mPrevious, xs + a * l, mq);
            if (a < 1) {
                line(xs + l, mRight, xs + a * l, mq);
                hatch(xs, a * l, l,
                    [&](double z) { return mq + (mRight - mq) * (z - a * l) / (l * (1 - a)); });
            }
            break;
        }
        case kPointLoad: {
            const double mp = mLeft + (mRight - mLeft) * a - q * l * a * (1 - a); // under the load
            writeSpanLabel(mp, X(xs + a * l));
            line(xs, mLeft, xs + a * l, mp);
            hatch(xs, 0, a * l, [&](double z) { return mLeft + (mp - mLeft) * z / (l * a); });
            if (a < 1) {
                line(xs + l, mRight, xs + a * l, mp);
                hatch(xs, a * l, l,
                    [&](double z) { return mp + (mRight - mp) * (z - a * l) / (l * (1 - a)); });
            }
            break;
        }
        default:
            line(xs, mLeft, xs + l, mRight);
            hatch(xs, 0, l, [&](double z) { return mLeft + z * (mRight - mLeft) / l; });
            break;
        }
        xs += l;
    }

    writeNodeLabel(Beam.M(n + 1), xR);
    s.Line(static_cast<float>(xR), static_cast<float>(y0), static_cast<float>(xR), Y(Beam.M(n + 1)),
        kDiagramColour);
}

} // namespace zorvik
