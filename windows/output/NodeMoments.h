#pragma once

#include <QStringList>

namespace zorvik {

// The node moments of the last computation as the results list shows them:
// "结点 2: 18", one line a node.
QStringList NodeMomentLines();

} // namespace zorvik
