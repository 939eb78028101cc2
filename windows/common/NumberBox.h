#pragma once

#include <QString>

#include <optional>

namespace zorvik {

// A box's text read as one whole number (blanks around it are fine); nothing
// if it is not one, such as "7,5" or "2m".
std::optional<double> ReadBox(const QString &text);

// The message for a box whose text is not one number: what was typed (cut
// when long) and an example of what the box takes:
// "“7,5”不是一个数，请输入如 7.5 的数".
QString NotANumberMessage(const QString &typed, const QString &example);

} // namespace zorvik
