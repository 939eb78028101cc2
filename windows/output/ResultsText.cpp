#include "ResultsText.h"

#include "model/Beam.h"
#include "model/NumberText.h"
#include "windows/common/Accessibility.h"

#include <algorithm>

namespace zorvik {

namespace {

QString General(double x)
{
    return QString::fromStdString(GeneralText(x));
}

// The node moments' section, as said before each of its rows.
const QString kNodeMomentsSpoken = QStringLiteral("各结点弯矩");

int NodeCount()
{
    return std::min(Beam.SpanCount + 1, Beam.M.Count());
}

// A row of a section: its name in the list ("结点 1", as the node lines
// write it) and in the copied text ("结点1"), and its values as listed.
struct SectionRow {
    QString listName, copyName;
    QStringList values;
};

SectionRow SpanRow(int k, QStringList values)
{
    const QString name = QStringLiteral("第%1跨").arg(k);
    return { name, name, std::move(values) };
}

enum class Layout {
    Value, // "结点 1: 30"
    Ends, // "第1跨: 左端 30，右端 -30"
    ValueAndPlace, // "第1跨: -45，x = 5 m"
};

struct Section {
    QString heading;
    QString spoken; // the section's name, said before each of its rows
    QString columns; // the copied text's names of its columns, with units
    Layout layout;
    QList<SectionRow> rows;
    QString note; // a line in place of the rows
};

QList<Section> Sections()
{
    if (!BeamAllocated())
        return {};
    const int n = Beam.SpanCount;
    Section reactions { kReactionsHeading, QStringLiteral("支座反力"),
        QStringLiteral("结点\tR (kN)"), Layout::Value, {}, {} };
    for (int k = 1; k <= n + 1; ++k)
        reactions.rows << SectionRow { QStringLiteral("结点") + General(k),
            QStringLiteral("结点%1").arg(k), { General(Beam.R(k)) } };
    Section shears { kShearsHeading, QStringLiteral("剪力"),
        QStringLiteral("跨\t左端 V (kN)\t右端 V (kN)"), Layout::Ends, {}, {} };
    for (int k = 1; k <= n; ++k)
        shears.rows << SpanRow(k, { General(Beam.VLeft(k)), General(Beam.VRight(k)) });
    Section sagging { kSaggingHeading, QStringLiteral("跨内最大下部受拉弯矩"),
        QStringLiteral("跨\tM (kNm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    for (int k = 1; k <= n; ++k) {
        const SaggingText s = SaggingOf(k);
        sagging.rows << SpanRow(
            k, s.sags ? QStringList { s.value, s.x } : QStringList { kNoSagging });
    }
    Section deflections { kDeflectionsHeading, QStringLiteral("最大挠度"),
        QStringLiteral("跨\tw (mm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    if (Beam.EI0 > 0) {
        for (int k = 1; k <= n; ++k)
            deflections.rows << SpanRow(k, { General(Beam.WMax(k)), General(Beam.XW(k)) });
    } else {
        deflections.note = kNoDeflection;
    }
    return { reactions, shears, sagging, deflections };
}

// A row as the list shows it: a blank after the colon, then the values.
QString Shown(Layout layout, const SectionRow &row)
{
    const QString head = row.listName + QStringLiteral(": ");
    const QStringList &v = row.values;
    if (v.size() == 1) // a value, or 无
        return head + v[0].trimmed();
    if (layout == Layout::Ends)
        return head + QStringLiteral("左端 ") + v[0].trimmed() + QStringLiteral("，右端 ")
            + v[1].trimmed();
    return head + v[0].trimmed() + QStringLiteral("，x = ") + v[1].trimmed() + QStringLiteral(" m");
}

} // namespace

SaggingText SaggingOf(int k)
{
    return { General(Beam.MSag(k)), General(Beam.XSag(k)), Beam.MSag(k) < 0 };
}

QList<ResultRow> ResultRows()
{
    QList<ResultRow> rows;
    for (int k = 1; k <= NodeCount(); ++k) {
        const QString line
            = QStringLiteral("结点") + General(k) + QLatin1Char(':') + General(Beam.M(k));
        rows << ResultRow { line, kNodeMomentsSpoken + QStringLiteral("，") + Spoken(line) };
    }
    for (const Section &section : Sections()) {
        rows << ResultRow { section.heading, section.heading, true };
        for (const SectionRow &row : section.rows) {
            const QString shown = Shown(section.layout, row);
            rows << ResultRow { shown, section.spoken + QStringLiteral("，") + Spoken(shown) };
        }
        if (!section.note.isEmpty())
            rows << ResultRow { section.note,
                section.spoken + QStringLiteral("，") + section.note };
    }
    return rows;
}

QString ResultsAsText()
{
    QString text = kNodeMomentsHeading + QLatin1Char('\n');
    for (int k = 1; k <= NodeCount(); ++k)
        text += QStringLiteral("结点%1\t%2\n").arg(k).arg(General(Beam.M(k)).trimmed());
    for (const Section &section : Sections()) {
        text += section.heading + QLatin1Char('\n');
        if (!section.rows.isEmpty())
            text += section.columns + QLatin1Char('\n');
        for (const SectionRow &row : section.rows) {
            text += row.copyName;
            for (const QString &value : row.values)
                text += QLatin1Char('\t') + value.trimmed();
            text += QLatin1Char('\n');
        }
        if (!section.note.isEmpty())
            text += section.note + QLatin1Char('\n');
    }
    return text;
}

QString ResultsDescription()
{
    // Up to this many spans (the start window's list) every value is said.
    constexpr int kSpansDescribedWhole = 7;
    QString text = QStringLiteral("计算结果，共%1跨：各结点弯矩、支座反力、剪力、"
                                  "跨内最大下部受拉弯矩和最大挠度。")
                       .arg(Beam.SpanCount);
    if (Beam.SpanCount > kSpansDescribedWhole)
        return text + QStringLiteral("全部在文字计算结果列表中，按 Tab 三次可到。");
    // Each section's heading, then its rows as the list shows them.
    QString section = kNodeMomentsHeading;
    QStringList rows;
    const auto endSection = [&] {
        if (!rows.isEmpty())
            text += section + QStringLiteral("：") + rows.join(QStringLiteral("；"))
                + QStringLiteral("。");
        rows.clear();
    };
    for (const ResultRow &row : ResultRows()) {
        if (row.heading) {
            endSection();
            section = row.text;
        } else {
            rows << row.text;
        }
    }
    endSection();
    return text;
}

} // namespace zorvik
