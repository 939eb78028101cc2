#include "DrawingText.h"

#include "SpanMoments.h"
#include "model/Beam.h"
#include "model/NumberText.h"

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

std::vector<DrawnValue> DrawnValues()
{
    std::vector<DrawnValue> values;
    const int n = Beam.SpanCount;
    if (n < 1 || Beam.M.Count() != n + 1)
        return values;
    for (int k = 1; k <= n + 1; ++k) {
        values.push_back({ QStringLiteral("结点%1").arg(k), Beam.M(k) });
        if (k > n)
            break;
        const SpanMoments span = SpanMomentsOf(k);
        if (const auto m = span.LabelValue())
            values.push_back(
                { QStringLiteral("第%1跨%2")
                        .arg(k)
                        .arg(span.loadType == kUniformLoad ? QStringLiteral("均布荷载中点")
                                                           : QStringLiteral("集中荷载处")),
                    *m });
    }
    return values;
}

QStringList Lines(const std::vector<DrawnValue> &values)
{
    QStringList lines;
    for (const DrawnValue &v : values)
        lines << v.where + QStringLiteral("：") + Text(MomentText(v.m));
    return lines;
}

} // namespace

std::string MomentText(double m)
{
    return PatternText(m, "#####0.00000") + "kNm";
}

QStringList DiagramValueLines()
{
    return Lines(DrawnValues());
}

QString DiagramDescription()
{
    const std::vector<DrawnValue> values = DrawnValues();
    QString text = QStringLiteral("弯矩图，单位 kNm，上部受拉为正。共%1跨。").arg(Beam.SpanCount);
    const DrawnValue *top = nullptr, *bottom = nullptr;
    for (const DrawnValue &v : values) {
        if (v.m > 0 && (!top || v.m > top->m))
            top = &v;
        if (v.m < 0 && (!bottom || v.m < bottom->m))
            bottom = &v;
    }
    if (top)
        text += QStringLiteral("上部受拉最大 %1，在%2。").arg(Text(MomentText(top->m)), top->where);
    if (bottom)
        text += QStringLiteral("下部受拉最大 %1，在%2。")
                    .arg(Text(MomentText(bottom->m)), bottom->where);
    if (Beam.SpanCount <= kSpansDescribedWhole) {
        text += QStringLiteral("各值：") + Lines(values).join(QStringLiteral("；"))
            + QStringLiteral("。");
    } else {
        text += QStringLiteral("全部%1个值在弯矩值列表中，按 Tab 可到。").arg(values.size());
    }
    return text;
}

QStringList PreviewValueLines()
{
    QStringList lines;
    for (int k = 1; k <= Beam.SpanCount && k <= Beam.L.Count(); ++k)
        lines << QStringLiteral("第%1跨：EI %2 EI0，L %3 m")
                     .arg(k)
                     .arg(Text(PatternText(Beam.EI(k), "##0.00")),
                         Text(PatternText(Beam.L(k), "##0.00")));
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
