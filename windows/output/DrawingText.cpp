#include "DrawingText.h"

#include "ResultsText.h"
#include "compute/SpanMoments.h"
#include "model/Beam.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorvik {

namespace {

// Up to this many spans (the start window's list) a description reads every
// value; beyond, the values list holds them.
constexpr int kSpansDescribedWhole = 7;

QString Text(const std::string &s)
{
    return QString::fromStdString(s);
}

// A value drawn in the diagram, where it stands.
struct DrawnValue {
    QString where;
    double m;
};

// The values drawn inside span k: its label's, in a span of one load; the
// moment under each point load, named by the load's number, in a span of
// several (whose label, its lowest moment, the sagging line gives).
std::vector<DrawnValue> SpanValues(int k)
{
    const SpanMoments span = SpanMomentsOf(Beam, k);
    if (span.loads.size() == 1) {
        const auto m = span.LabelValue();
        if (!m)
            return {};
        return { { QStringLiteral("第%1跨%2")
                       .arg(k)
                       .arg(span.loads.front().type == kUniformLoad ? QStringLiteral("均布荷载中点")
                                                                    : QStringLiteral("集中荷载处")),
            *m } };
    }
    std::vector<DrawnValue> values;
    const SpanLoads &loads = Beam.Loads(k);
    for (std::size_t j = 0; j < loads.size() && loads.size() > 1; ++j)
        if (loads[j].type == kPointLoad)
            values.push_back({ QStringLiteral("第%1跨第%2个荷载处").arg(k).arg(j + 1),
                span.At(loads[j].a * Beam.L(k)) });
    return values;
}

// Every value the labels show, along the beam.
std::vector<DrawnValue> DrawnValues()
{
    std::vector<DrawnValue> values;
    for (int k = 1; BeamAllocated() && k <= Beam.SpanCount + 1; ++k) {
        values.push_back({ QStringLiteral("结点%1").arg(k), Beam.M(k) });
        if (k > Beam.SpanCount)
            break;
        for (const DrawnValue &v : SpanValues(k))
            values.push_back(v);
    }
    return values;
}

QString Line(const DrawnValue &v)
{
    return v.where + QStringLiteral("：") + Text(MomentText(v.m));
}

// Span k's largest sagging moment and its place: "第1跨下部受拉最大：
// -45.00000kNm，x = 5 m", or 无.
QString SaggingLine(int k)
{
    const SaggingText s = SaggingOf(k);
    return QStringLiteral("第%1跨下部受拉最大：").arg(k)
        + (s.sags ? Text(MomentText(Beam.MSag(k))) + QStringLiteral("，x =") + s.x
                    + QStringLiteral(" m")
                  : kNoSagging);
}

// The envelope's lines at node k: "结点2包络：最大 60.00000kNm，最小
// 20.00000kNm".
QString NodeEnvelopeLine(int k)
{
    return QStringLiteral("结点%1包络：最大 %2，最小 %3")
        .arg(k)
        .arg(Text(MomentText(Beam.Env.MMax(k))), Text(MomentText(Beam.Env.MMin(k))));
}

// The envelope's largest sagging in span k and its place, or 无.
QString SaggingEnvelopeLine(int k)
{
    const BeamModel::Envelope &e = Beam.Env;
    return QStringLiteral("第%1跨下部受拉最大（包络）：").arg(k)
        + (e.MSag(k) < 0 ? Text(MomentText(e.MSag(k))) + QStringLiteral("，x =")
                    + Text(GeneralText(e.XSag(k))) + QStringLiteral(" m")
                         : kNoSagging);
}

// The envelope's largest moments of either sign and where they are.
QString EnvelopeSummary()
{
    const BeamModel::Envelope &e = Beam.Env;
    const int n = Beam.SpanCount;
    QString text = QStringLiteral("活载最不利布置的包络，%1：").arg(StrengthCombination());
    // Of values equal but for the last digits of their sums, the first.
    const auto beyond
        = [](double m, double found) { return std::fabs(m) > std::fabs(found) * (1 + 1e-12); };
    int top = 1, bottom = 1;
    for (int k = 1; k <= n + 1; ++k)
        if (e.MMax(k) > 0 && beyond(e.MMax(k), std::max(e.MMax(top), 0.0)))
            top = k;
    for (int k = 1; k <= n; ++k)
        if (e.MSag(k) < 0 && beyond(e.MSag(k), std::min(e.MSag(bottom), 0.0)))
            bottom = k;
    QStringList parts;
    if (e.MMax(top) > 0)
        parts << QStringLiteral("上部受拉最大 %1，在结点%2")
                     .arg(Text(MomentText(e.MMax(top))))
                     .arg(top);
    if (e.MSag(bottom) < 0)
        parts << QStringLiteral("下部受拉最大 %1，在第%2跨 x =%3 m 处")
                     .arg(Text(MomentText(e.MSag(bottom))))
                     .arg(bottom)
                     .arg(Text(GeneralText(e.XSag(bottom))));
    if (parts.isEmpty())
        parts << kNoSagging;
    return text + parts.join(QStringLiteral("；")) + QStringLiteral("。");
}

} // namespace

std::string MomentText(double m)
{
    return PatternText(m, "#####0.00000") + "kNm";
}

QStringList DiagramValueLines()
{
    // Each node's value, then its span's label value and largest sagging;
    // with an envelope, each followed by the envelope's.
    const bool envelope = Beam.Env.Computed();
    QStringList lines;
    for (int k = 1; BeamAllocated() && k <= Beam.SpanCount + 1; ++k) {
        lines << Line({ QStringLiteral("结点%1").arg(k), Beam.M(k) });
        if (envelope)
            lines << NodeEnvelopeLine(k);
        if (k > Beam.SpanCount)
            break;
        for (const DrawnValue &v : SpanValues(k))
            lines << Line(v);
        lines << SaggingLine(k);
        if (envelope)
            lines << SaggingEnvelopeLine(k);
    }
    return lines;
}

QString DiagramDescription()
{
    const std::vector<DrawnValue> values = DrawnValues();
    QString text = QStringLiteral("弯矩图，单位 kNm，上部受拉为正。共%1跨。").arg(Beam.SpanCount);
    if (Beam.Env.Computed())
        text += QStringLiteral("活载满布，%1：").arg(StrengthCombination());
    const DrawnValue *top = nullptr;
    for (const DrawnValue &v : values)
        if (v.m > 0 && (!top || v.m > top->m))
            top = &v;
    if (top)
        text += QStringLiteral("上部受拉最大 %1，在%2。").arg(Text(MomentText(top->m)), top->where);
    // The largest sagging of the whole line, not only where labels stand.
    int bottom = 0;
    for (int k = 1; BeamAllocated() && k <= Beam.SpanCount; ++k)
        if (Beam.MSag(k) < 0 && (bottom == 0 || Beam.MSag(k) < Beam.MSag(bottom)))
            bottom = k;
    if (bottom != 0)
        text += QStringLiteral("下部受拉最大 %1，在第%2跨 x =%3 m 处。")
                    .arg(Text(MomentText(Beam.MSag(bottom))))
                    .arg(bottom)
                    .arg(SaggingOf(bottom).x);
    if (Beam.Env.Computed() && BeamAllocated())
        text += EnvelopeSummary();
    if (Beam.SpanCount <= kSpansDescribedWhole) {
        text += QStringLiteral("各值：") + DiagramValueLines().join(QStringLiteral("；"))
            + QStringLiteral("。");
    } else {
        text += QStringLiteral("全部%1个值在弯矩值列表中，按 Tab 可到。")
                    .arg(DiagramValueLines().size());
    }
    return text;
}

QStringList PreviewValueLines()
{
    // As the span table's rows say them: a value its two decimals would round
    // is heard as stored.
    const auto value = [](double x) { return Text(ExactText(x, "##0.00")); };
    QStringList lines;
    for (int k = 1; k <= Beam.SpanCount && k <= Beam.L.Count(); ++k) {
        QString line = QStringLiteral("第%1跨：EI %2 EI0，L %3 m")
                           .arg(k)
                           .arg(value(Beam.EI(k)), value(Beam.L(k)));
        const SpanLoads &loads = Beam.Loads(k);
        if (loads.empty())
            line += QStringLiteral("，无荷载");
        else if (loads.size() > 1)
            line += QStringLiteral("，%1个荷载").arg(loads.size());
        for (const Load &load : loads) {
            const bool uniform = load.type == kUniformLoad;
            line += QStringLiteral("，")
                + (uniform ? QStringLiteral("均布荷载") : QStringLiteral("集中荷载"));
            if (load.loadCase != kDesignCase)
                line += QStringLiteral(" ") + QString::fromUtf8(kLoadCaseNames[load.loadCase]);
            line += QStringLiteral(" %1 %2 %3，a/L %4")
                        .arg(uniform ? QStringLiteral("q") : QStringLiteral("P"), value(load.q),
                            uniform ? QStringLiteral("kN/m") : QStringLiteral("kN"), value(load.a));
        }
        lines << line;
    }
    return lines;
}

QString PreviewDescription()
{
    double total = 0;
    for (int k = 1; k <= Beam.SpanCount && k <= Beam.L.Count(); ++k)
        total += Beam.L(k);
    QString text = QStringLiteral("共%1跨，总长 %2 m。")
                       .arg(Beam.SpanCount)
                       .arg(Text(PatternText(total, "##0.00")));
    if (Beam.SpanCount <= kSpansDescribedWhole)
        text += PreviewValueLines().join(QStringLiteral("；")) + QStringLiteral("。");
    else
        text += QStringLiteral("各跨在列表中，按 Tab 可到。");
    return text;
}

} // namespace zorvik
