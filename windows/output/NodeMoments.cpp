/*
 * Formats the model's node moments for the results list and for copied text, one line per node,
 * with the copy preceded by kNodeMomentsHeading.
 */
#include "NodeMoments.h"

#include "model/Beam.h"
#include "model/NumberText.h"

#include <algorithm>

namespace zorvik {

namespace {

// The count never exceeds the stored moments, so M is never read past its end.
int NodeCount()
{
    return std::min(Beam.SpanCount + 1, Beam.M.Count());
}

} // namespace

QStringList NodeMomentLines()
{
    QStringList lines;
    for (int k = 1; k <= NodeCount(); ++k)
        lines << QString::fromStdString("结点" + GeneralText(k) + ":" + GeneralText(Beam.M(k)));
    return lines;
}

QString NodeMomentsAsText()
{
    QString text = kNodeMomentsHeading + QLatin1Char('\n');
    for (int k = 1; k <= NodeCount(); ++k)
        text += QStringLiteral("结点%1\t%2\n")
                    .arg(k)
                    .arg(QString::fromStdString(GeneralText(Beam.M(k))).trimmed());
    return text;
}

} // namespace zorvik
