/*
 * Qt-string wrappers around the model's number reader and its message text, converting QString to
 * and from std::string on each call.
 */
#include "NumberBox.h"

#include "model/Checks.h"
#include "model/NumberText.h"

namespace zorvik {

std::optional<double> ReadBox(const QString &text)
{
    return ReadWholeNumber(text.toStdString());
}

QString NotANumberMessage(const QString &typed, const QString &example)
{
    return QString::fromStdString(
        zorvik::NotANumberMessage(typed.toStdString(), example.toStdString()));
}

} // namespace zorvik
