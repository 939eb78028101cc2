// Writes the program icon from the picture the windows show:
//   zorvik_icons FOLDER       <FOLDER>/<size>.png at the sizes of the
//                             desktop's icon theme, on a transparent ground;
//   zorvik_icons --ico FILE   the 32 x 32 window icon as a Windows .ico.
#include "windows/common/Icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--ico") == 0) {
        // The image plugins need an application.
        QCoreApplication app(argc, argv);
        QImageWriter ico(QString::fromLocal8Bit(argv[2]), "ico");
        return ico.write(zorvik::ProgramIconImage(zorvik::kProgramIconSize)) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER | --ico FILE\n", argv[0]);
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
