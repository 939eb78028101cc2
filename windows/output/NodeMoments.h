#pragma once

#include <QString>
#include <QStringList>

namespace zorvik {

// The node moments of the last computation as the results list shows them:
// "结点 2: 18", one line a node.
QStringList NodeMomentLines();

// The heading of the node moments, with their unit and sign convention.
inline const QString kNodeMomentsHeading = QStringLiteral("各结点弯矩:(kNm,上部受拉为正)");

// The node moments for a report or a spreadsheet: the heading, then one line a
// node, "结点2<TAB>18", the value as listed.
QString NodeMomentsAsText();

} // namespace zorvik
