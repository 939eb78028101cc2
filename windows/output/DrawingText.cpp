#include "DrawingText.h"

#include "ResultsText.h"
#include "compute/SpanMoments.h"
#include "model/Beam.h"
#include "model/NumberText.h"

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

} // namespace

std::string MomentText(double m)
{
    return PatternText(m, "#####0.00000") + "kNm";
}

QStringList DiagramValueLines()
{
    // Each node's value, then its span's label value and largest sagging.
    QStringList lines;
    for (int k = 1; BeamAllocated() && k <= Beam.SpanCount + 1; ++k) {
        lines << Line({ QStringLiteral("结点%1").arg(k), Beam.M(k) });
        if (k > Beam.SpanCount)
            break;
        for (const DrawnValue &v : SpanValues(k))
            lines << Line(v);
        lines << SaggingLine(k);
    }
    return lines;
}

QString DiagramDescription()
{
    const std::vector<DrawnValue> values = DrawnValues();
    QString text = QStringLiteral("弯矩图，单位 kNm，上部受拉为正。共%1跨。").arg(Beam.SpanCount);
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
            line += QStringLiteral("，%1 %2 %3 %4，a/L %5")
                        .arg(uniform ? QStringLiteral("均布荷载") : QStringLiteral("集中荷载"),
                            uniform ? QStringLiteral("q") : QStringLiteral("P"), value(load.q),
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
