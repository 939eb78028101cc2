#include "NodeMoments.h"

#include "model/Beam.h"
#include "model/NumberText.h"

namespace zorvik {

QStringList NodeMomentLines()
{
    QStringList lines;
    for (int k = 1; k <= Beam.SpanCount + 1 && k <= Beam.M.Count(); ++k)
        lines << QString::fromStdString("结点" + GeneralText(k) + ":" + GeneralText(Beam.M(k)));
    return lines;
}

} // namespace zorvik
