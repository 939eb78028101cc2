/*
 * Turns the beam model's results into sections: reactions, shears, sagging moments and
 * deflections, followed by five envelope sections once an envelope has been computed. Each section
 * carries a layout, rows and an optional note. ResultRows flattens the sections into the list's
 * rows, with spoken text prefixed by the section's name. ResultsAsText writes the same data
 * tab-separated for copying, using full-precision values where rows provide them.
 * ResultsDescription builds its sentences from ResultRows. Every caller rebuilds the sections from
 * Beam.
 */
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
QString Full(double x)
{
    return QString::fromStdString(FullText(x));
}

// The node moments' section, as said before each of its rows.
const QString kNodeMomentsSpoken = QStringLiteral("各结点弯矩");

// The number of nodes is bounded by the stored moments, as in the node moment lines.
int NodeCount()
{
    return std::min(Beam.SpanCount + 1, Beam.M.Count());
}

// A row of a section: its name in the list ("结点 1", as the node lines
// write it) and in the copied text ("结点1"), its values as listed and, where
// the copy writes them otherwise, as copied.
struct SectionRow {
    QString listName, copyName;
    QStringList values;
    // When this list is empty, the copy writes the listed values.
    QStringList copied = {};
};

SectionRow SpanRow(int k, QStringList values, QStringList copied = {})
{
    const QString name = QStringLiteral("第%1跨").arg(k);
    return { name, name, std::move(values), std::move(copied) };
}

// The list name is formatted by GeneralText, while the copy uses the plain integer.
SectionRow NodeRow(int k, QStringList values, QStringList copied = {})
{
    return { QStringLiteral("结点") + General(k), QStringLiteral("结点%1").arg(k),
        std::move(values), std::move(copied) };
}

// Shown consults the layout only when a row has more than one value.
enum class Layout {
    Value, // "结点 1: 30"
    Ends, // "第1跨: 左端 30，右端 -30"
    ValueAndPlace, // "第1跨: -45，x = 5 m"
    Range, // "结点 2: 最大 30，最小 -2"
    EndRanges, // "第1跨: 左端 最大 30，最小 -2；右端 最大 2，最小 -30"
};

struct Section {
    QString heading;
    QString spoken; // the section's name, said before each of its rows
    QString columns; // the copied text's names of its columns, with units
    Layout layout;
    QList<SectionRow> rows;
    QString note; // a line in place of the rows
};

// The envelope over every arrangement of the live loads.
QList<Section> EnvelopeSections()
{
    const BeamModel::Envelope &e = Beam.Env;
    const int n = Beam.SpanCount;
    // Each range is ordered largest then smallest, in both the listed and copied forms, to match
    // the "最大 …，最小 …" text and the column names.
    const auto range = [](double largest, double smallest) {
        return std::pair { QStringList { General(largest), General(smallest) },
            QStringList { Full(largest), Full(smallest) } };
    };
    Section moments { NodeMomentEnvelopeHeading(), QStringLiteral("结点弯矩包络"),
        QStringLiteral("结点\t最大 M (kNm)\t最小 M (kNm)"), Layout::Range, {}, {} };
    Section reactions { ReactionEnvelopeHeading(), QStringLiteral("支座反力包络"),
        QStringLiteral("结点\t最大 R (kN)\t最小 R (kN)"), Layout::Range, {}, {} };
    for (int k = 1; k <= n + 1; ++k) {
        const auto [m, mCopied] = range(e.MMax(k), e.MMin(k));
        moments.rows << NodeRow(k, m, mCopied);
        const auto [r, rCopied] = range(e.RMax(k), e.RMin(k));
        reactions.rows << NodeRow(k, r, rCopied);
    }
    Section sagging { SaggingEnvelopeHeading(), QStringLiteral("跨内最大下部受拉弯矩包络"),
        QStringLiteral("跨\tM (kNm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    Section shears { ShearEnvelopeHeading(), QStringLiteral("剪力包络"),
        QStringLiteral("跨\t左端最大 V (kN)\t左端最小 V (kN)\t右端最大 V (kN)\t右端最小 V (kN)"),
        Layout::EndRanges, {}, {} };
    Section deflections { DeflectionEnvelopeHeading(), QStringLiteral("挠度包络"),
        QStringLiteral("跨\tw (mm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    for (int k = 1; k <= n; ++k) {
        // A span with no negative sagging moment gets a single 无 value, which Shown writes on its
        // own.
        if (e.MSag(k) < 0)
            sagging.rows << SpanRow(k, { General(e.MSag(k)), General(e.XSag(k)) },
                { Full(e.MSag(k)), Full(e.XSag(k)) });
        else
            sagging.rows << SpanRow(k, { kNoSagging });
        // The first binding is not const because `left << right` appends to it. This yields four
        // values in the order left max, left min, right max, right min, which EndRanges reads as
        // range(0) and range(2).
        auto [left, leftCopied] = range(e.VLeftMax(k), e.VLeftMin(k));
        const auto [right, rightCopied] = range(e.VRightMax(k), e.VRightMin(k));
        shears.rows << SpanRow(k, left << right, leftCopied << rightCopied);
        if (Beam.EI0 > 0)
            deflections.rows << SpanRow(
                k, { General(e.W(k)), General(e.XW(k)) }, { Full(e.W(k)), Full(e.XW(k)) });
    }
    // The negated test also sets the note when EI0 is NaN, matching the rows skipped above.
    if (!(Beam.EI0 > 0))
        deflections.note = kNoDeflection;
    return { moments, sagging, reactions, shears, deflections };
}

QList<Section> Sections()
{
    if (!BeamAllocated())
        return {};
    const int n = Beam.SpanCount;
    // With dead or live loads, these are every live load's on.
    const QString allOn = Beam.Env.Computed()
        ? QStringLiteral("，") + StrengthCombination() + QStringLiteral("，活载满布")
        : QString();
    const auto heading = [&](const QString &h) {
        // chopped(1) drops the heading's last character, and the combination text is inserted
        // before a new closing parenthesis. For example, "X (kN)" becomes "X (kN，S，活载满布)", where S
        // is the strength combination.
        return allOn.isEmpty() ? h : h.chopped(1) + allOn + QStringLiteral(")");
    };
    Section reactions { heading(kReactionsHeading), QStringLiteral("支座反力"),
        QStringLiteral("结点\tR (kN)"), Layout::Value, {}, {} };
    for (int k = 1; k <= n + 1; ++k)
        reactions.rows << NodeRow(k, { General(Beam.R(k)) });
    Section shears { heading(kShearsHeading), QStringLiteral("剪力"),
        QStringLiteral("跨\t左端 V (kN)\t右端 V (kN)"), Layout::Ends, {}, {} };
    for (int k = 1; k <= n; ++k)
        shears.rows << SpanRow(k, { General(Beam.VLeft(k)), General(Beam.VRight(k)) });
    Section sagging { heading(kSaggingHeading), QStringLiteral("跨内最大下部受拉弯矩"),
        QStringLiteral("跨\tM (kNm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    for (int k = 1; k <= n; ++k) {
        const SaggingText s = SaggingOf(k);
        sagging.rows << SpanRow(
            k, s.sags ? QStringList { s.value, s.x } : QStringList { kNoSagging });
    }
    Section deflections { heading(kDeflectionsHeading), QStringLiteral("最大挠度"),
        QStringLiteral("跨\tw (mm)\tx (m)"), Layout::ValueAndPlace, {}, {} };
    if (Beam.EI0 > 0) {
        for (int k = 1; k <= n; ++k)
            deflections.rows << SpanRow(k, { General(Beam.WMax(k)), General(Beam.XW(k)) });
    } else {
        deflections.note = kNoDeflection;
    }
    QList<Section> sections { reactions, shears, sagging, deflections };
    if (Beam.Env.Computed())
        sections << EnvelopeSections();
    return sections;
}

// A row as the list shows it: a blank after the colon, then the values.
QString Shown(Layout layout, const SectionRow &row)
{
    const QString head = row.listName + QStringLiteral(": ");
    const QStringList &v = row.values;
    // A single value is printed alone whatever the layout, so the 无 rows of ValueAndPlace sections
    // read "第2跨: 无".
    if (v.size() == 1) // a value, or 无
        return head + v[0].trimmed();
    const auto range = [&](int i) {
        return QStringLiteral("最大 ") + v[i].trimmed() + QStringLiteral("，最小 ")
            + v[i + 1].trimmed();
    };
    if (layout == Layout::Ends)
        return head + QStringLiteral("左端 ") + v[0].trimmed() + QStringLiteral("，右端 ")
            + v[1].trimmed();
    if (layout == Layout::Range)
        return head + range(0);
    if (layout == Layout::EndRanges)
        return head + QStringLiteral("左端 ") + range(0) + QStringLiteral("；右端 ") + range(2);
    // This is reached by ValueAndPlace rows: a value, then its place in metres.
    return head + v[0].trimmed() + QStringLiteral("，x = ") + v[1].trimmed() + QStringLiteral(" m");
}

} // namespace

QString StrengthCombination()
{
    return QString::fromStdString(StrengthCombinationText());
}

QString ServiceCombination()
{
    return QString::fromStdString(ServiceCombinationText());
}

QString NodeMomentEnvelopeHeading()
{
    return QStringLiteral("结点弯矩包络 (kNm，上部受拉为正，%1)").arg(StrengthCombination());
}

QString SaggingEnvelopeHeading()
{
    return QStringLiteral("跨内最大下部受拉弯矩包络 (kNm，上部受拉为正，%1)")
        .arg(StrengthCombination());
}

QString ReactionEnvelopeHeading()
{
    return QStringLiteral("支座反力包络 (kN，向上为正，%1)").arg(StrengthCombination());
}

QString ShearEnvelopeHeading()
{
    return QStringLiteral("剪力包络 (kN，顺时针为正，%1)").arg(StrengthCombination());
}

QString DeflectionEnvelopeHeading()
{
    return QStringLiteral("挠度包络 (mm，向下为正，%1)").arg(ServiceCombination());
}

SaggingText SaggingOf(int k)
{
    // Only a negative MSag counts as sagging, because moments with tension at the top are
    // positive.
    return { General(Beam.MSag(k)), General(Beam.XSag(k)), Beam.MSag(k) < 0 };
}

QList<ResultRow> ResultRows()
{
    QList<ResultRow> rows;
    // The node moments come first and have no heading row. Their spoken text is prefixed with the
    // section name instead.
    for (int k = 1; k <= NodeCount(); ++k) {
        const QString line
            = QStringLiteral("结点") + General(k) + QLatin1Char(':') + General(Beam.M(k));
        rows << ResultRow { line, kNodeMomentsSpoken + QStringLiteral("，") + Spoken(line) };
    }
    for (const Section &section : Sections()) {
        // The heading row is marked as a heading, and its spoken text is the heading itself.
        rows << ResultRow { section.heading, section.heading, true };
        for (const SectionRow &row : section.rows) {
            const QString shown = Shown(section.layout, row);
            rows << ResultRow { shown, section.spoken + QStringLiteral("，") + Spoken(shown) };
        }
        // A section's note follows its rows, so a section without deflections gets its heading and
        // then the note.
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
        // The column line is written only when there are rows, so a section with only a note gets
        // its heading and then the note.
        if (!section.rows.isEmpty())
            text += section.columns + QLatin1Char('\n');
        for (const SectionRow &row : section.rows) {
            text += row.copyName;
            // Copied values, which are full precision, are preferred; otherwise the listed values
            // are written.
            for (const QString &value : row.copied.isEmpty() ? row.values : row.copied)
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
                                  "跨内最大下部受拉弯矩和最大挠度")
                       .arg(Beam.SpanCount);
    text += Beam.Env.Computed()
        ? QStringLiteral("，活载满布；及活载最不利布置的包络，按%1，挠度按%2。")
              .arg(StrengthCombination(), ServiceCombination())
        : QStringLiteral("。");
    // For more than seven spans, only the summary is said, and the text points to the list
    // instead.
    if (Beam.SpanCount > kSpansDescribedWhole)
        return text + QStringLiteral("全部在文字计算结果列表中，按 Tab 三次可到。");
    // Each section's heading, then its rows as the list shows them.
    QString section = kNodeMomentsHeading;
    QStringList rows;
    // A section is written only if it gathered rows, as "heading：row；row。". A heading followed by
    // nothing adds no text.
    const auto endSection = [&] {
        if (!rows.isEmpty())
            text += section + QStringLiteral("：") + rows.join(QStringLiteral("；"))
                + QStringLiteral("。");
        rows.clear();
    };
    for (const ResultRow &row : ResultRows()) {
        if (row.heading) {
            // Each heading row closes the previous section and names the next one.
            endSection();
            section = row.text;
        } else {
            rows << row.text;
        }
    }
    // The last section has no following heading, so it is closed here.
    endSection();
    return text;
}

} // namespace zorvik
