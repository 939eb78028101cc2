#pragma once

#include <QList>
#include <QString>

namespace zorvik {

// The results of the last computation as text: the node moments, then the
// support reactions, the shears, each span's largest sagging moment and its
// largest deflection, each section after a heading with its unit and sign
// convention. For a beam with dead or live loads, these are of every live
// load on, and the envelope over every arrangement of them follows in five
// sections more.

// The heading of the node moments, with their unit and sign convention.
inline const QString kNodeMomentsHeading = QStringLiteral("各结点弯矩:(kNm,上部受拉为正)");
inline const QString kReactionsHeading = QStringLiteral("支座反力 (kN，向上为正)");
inline const QString kShearsHeading = QStringLiteral("剪力 (kN，顺时针为正)");
inline const QString kSaggingHeading = QStringLiteral("跨内最大下部受拉弯矩 (kNm，上部受拉为正)");
inline const QString kDeflectionsHeading = QStringLiteral("最大挠度 (mm，向下为正)");
// In place of the deflections when EI0 is negative.
inline const QString kNoDeflection = QStringLiteral("EI0 为负，不计算挠度");
// The combinations, from their factors: "1.3G+1.5Q" and "G+Q".
QString StrengthCombination();
QString ServiceCombination();
// The envelope's headings.
QString NodeMomentEnvelopeHeading();
QString SaggingEnvelopeHeading();
QString ReactionEnvelopeHeading();
QString ShearEnvelopeHeading();
QString DeflectionEnvelopeHeading();
// A span whose moment line sags nowhere.
inline const QString kNoSagging = QStringLiteral("无");

// One row of the results list as shown, and as a screen reader hears it:
// with its section, since the rows of different sections look alike, and a
// blank before a sign after a colon.
struct ResultRow {
    QString text;
    QString heard;
    bool heading = false;
};

// The node lines first ("结点 2: 18"), then the four sections.
QList<ResultRow> ResultRows();

// For a report or a spreadsheet: each section's heading on a line of its own,
// then a row that names its columns with their units ("跨<TAB>M (kNm)<TAB>x
// (m)"), then its values separated by tabs, each as the list shows it:
// "结点2<TAB>18", "第1跨<TAB>30<TAB>-30", "第1跨<TAB>-45<TAB>5"; the
// envelope's at full precision.
QString ResultsAsText();

// What the results window lists, said when it opens: every value of a beam
// of up to 7 spans, each section after its heading; for a longer beam, where
// the values are.
QString ResultsDescription();

// A span's largest sagging moment and where it is, as the results list
// writes them ("-45", "5"); none where the span does not sag.
struct SaggingText {
    QString value, x;
    bool sags;
};
SaggingText SaggingOf(int span);

} // namespace zorvik
