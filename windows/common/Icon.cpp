/*
 * Draws the icon at the 32-pixel design size, scaled to the size asked for, on a grey ground. It
 * then reduces the image to an indexed one over a fixed 16-colour palette. For a transparent
 * ground, the grey entry's colour is made fully transparent.
 */
#include "Icon.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace zorvik {

QImage ProgramIconImage(int size, IconGround ground)
{
    const QColor grey(192, 192, 192); // the ground; the picture has none of it
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(grey);
    {
        QPainter painter(&image);
        // Without antialiasing, edges keep their pure colours, so each pixel converts to one
        // palette entry and grey stays on the ground alone.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(double(size) / kProgramIconSize, double(size) / kProgramIconSize);
        // The moment curve: hogging at the supports, sagging in the middle.
        QPainterPath curve;
        curve.moveTo(3, 12);
        curve.quadTo(16, 34, 29, 12);
        painter.setPen(QColor(0, 0, 255));
        painter.setBrush(Qt::NoBrush);
        // Hatch lines run every 3 units from x=5 to x=27, each 8 minus 0.055 times its squared
        // distance from 16. At x=16 that gives 8; at x=5 it gives 8 − 6.655 = 1.345, truncated to
        // 1.
        for (int x = 5; x <= 27; x += 3)
            painter.drawLine(x, 18, x, 18 + static_cast<int>(8 - 0.055 * (x - 16) * (x - 16)));
        painter.drawPath(curve);
        painter.fillRect(2, 17, 28, 3, QColor(0, 0, 0)); // the beam
        painter.setPen(QColor(255, 0, 0)); // supports
        painter.setBrush(QColor(255, 0, 0));
        const QPoint left[] = { { 3, 20 }, { 0, 25 }, { 6, 25 } };
        const QPoint right[] = { { 28, 20 }, { 25, 25 }, { 31, 25 } };
        painter.drawPolygon(left, 3);
        painter.drawPolygon(right, 3);
    }
    QList<QRgb> palette;
    for (const QColor &c :
        { QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0),
            QColor(0, 0, 128), QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
            QColor(128, 128, 128), QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0),
            QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255) })
        palette.append(c.rgb());
    // Threshold dithering maps each pixel to a palette colour without dither patterns, so flat
    // areas stay flat.
    QImage icon = image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    if (ground == IconGround::Transparent)
        icon.setColor(int(palette.indexOf(grey.rgb())), qRgba(0, 0, 0, 0));
    return icon;
}

} // namespace zorvik
