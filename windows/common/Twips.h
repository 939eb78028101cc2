#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace zorvik {

// Window places and sizes are in twips, 1440 to the inch: 15 to a pixel at the
// 96 logical dots per inch Qt reports. Qt scales its pixels by the screen's
// real DPI (on Windows 1.5 device pixels each at 144 DPI), so a twip stays a
// twentieth of a point on every screen.
inline constexpr int kTwipsPerPixel = 15;

struct Place {
    int x, y, w, h; // twips
};

int TwipsToPixels(double twips);
QRect ToPixels(const Place &place);

enum class Border {
    FixedSingle, // title bar, minimise but no maximise, fixed size
    None, // no title bar
    FixedTool, // small title bar with a close box, fixed size
    SizableTool, // small title bar with a close box, resizable
    Sizable, // title bar, minimise but no maximise, resizable
};

// Gives a top-level window its caption, border kind and client area on the
// screen; `withIcon` shows the program icon. Call it once the window's
// controls exist: it also aligns every label's text to the top.
void SetUpWindow(
    QWidget *window, const QString &caption, const Place &place, Border border, bool withIcon);

// Places a control relative to its parent.
void PlaceControl(QWidget *control, const Place &place);

// A label whose text reaches beyond its place grows to the right to hold it:
// Windows draws bold text a pixel wider a character where a font has no bold
// face of its own. For labels with room to their right.
void WidenToText(QLabel *label);

} // namespace zorvik
