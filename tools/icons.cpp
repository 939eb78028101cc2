// Writes the program icon at the sizes of the desktop's icon theme, as
// <folder>/<size>.png, from the picture the windows show, on a transparent
// ground.
#include "windows/common/Icon.h"

#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        if (!zorvik::ProgramIconImage(size, zorvik::IconGround::Transparent)
                 .save(out.filePath(QStringLiteral("%1.png").arg(size))))
            return 1;
    return 0;
}
