#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Why a span's value is refused, or nothing where it is accepted: the span
// dialog's boxes and the pasted table share these. Messages are the
// windows' own, in UTF-8.
std::optional<std::string> RefusalOfEI(double x); // multiple of EI0
std::optional<std::string> RefusalOfL(double x); // m
std::optional<std::string> RefusalOfLoad(double x); // kN/m or kN
std::optional<std::string> RefusalOfPosA(double x); // a/L

// The message for a text that is not one number: what was typed, without
// the blanks around it and cut after 20 characters, and an example of what
// is taken: "“7,5”不是一个数，请输入如 7.5 的数".
std::string NotANumberMessage(std::string_view typed, std::string_view example);

} // namespace zorvik
