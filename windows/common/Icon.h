#pragma once

#include <QImage>

namespace zorvik {

// The program icon, drawn in code, so that the windows and the icons the
// desktop shows are one picture: a beam on two supports with its moment
// curve, in the 16 colours of the classic palette. Designed at 32 pixels;
// other sizes are the same drawing scaled.
inline constexpr int kProgramIconSize = 32;
QImage ProgramIconImage(int size);

} // namespace zorvik
