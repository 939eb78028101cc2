// Writes the program icon from the picture the windows show:
//   zorvik_icons FOLDER       <FOLDER>/<size>.png at the sizes of the
//                             desktop's icon theme, on a transparent ground;
//   zorvik_icons --ico FILE   a Windows .ico of 16, 24, 32, 48 and 256
//                             pixels, on a transparent ground.
#include "windows/common/Icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void Put16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void Put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// An .ico whose images are PNG, as Windows reads them since Vista: a header,
// one entry a size, then the pictures.
bool WriteIco(const QString &file)
{
    const int sizes[] = { 16, 24, 32, 48, 256 };
    std::vector<QByteArray> pictures;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!zorvik::ProgramIconImage(size, zorvik::IconGround::Transparent)
                 .convertToFormat(QImage::Format_ARGB32)
                 .save(&buffer, "PNG"))
            return false;
        pictures.push_back(png);
    }
    QByteArray ico;
    Put16(ico, 0); // reserved
    Put16(ico, 1); // an icon
    Put16(ico, quint16(pictures.size()));
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int size = sizes[i];
        ico.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        Put16(ico, 1); // colour planes
        Put16(ico, 32); // bits a pixel
        Put32(ico, quint32(pictures[i].size()));
        Put32(ico, offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray &png : pictures)
        ico.append(png);
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // The image writers need an application.
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--ico") == 0)
        return WriteIco(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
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
