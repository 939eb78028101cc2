#pragma once

#include <QImage>

namespace zorvik {

// The program icon, drawn in code, so that the windows and the icons the
// desktop shows are one picture: a beam on two supports with its moment
// curve, in the 16 colours of the classic palette. Designed at 32 pixels;
// other sizes are the same drawing scaled. The windows show it on its grey
// ground; the desktop's icons have a transparent ground around the picture,
// so that a dark panel shows no grey tile.
inline constexpr int kProgramIconSize = 32;
enum class IconGround { Grey, Transparent };
QImage ProgramIconImage(int size, IconGround ground = IconGround::Grey);

} // namespace zorvik
