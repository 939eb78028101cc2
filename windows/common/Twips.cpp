#include "Twips.h"

#include "Platform.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace zorvik {

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect ToPixels(const Place &place)
{
    return { TwipsToPixels(place.x), TwipsToPixels(place.y), TwipsToPixels(place.w),
        TwipsToPixels(place.h) };
}

namespace {

// Takes the keyboard when the window is shown. Windows shows a tool window
// or one without a frame without activating it, and would leave the keyboard
// with the window under it.
class ActivateWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // On the next turn: the platform shows the window after this event.
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] {
                if (window->isVisible())
                    window->activateWindow();
            });
        }
        return false;
    }
};

} // namespace

void SetUpWindow(
    QWidget *window, const QString &caption, const Place &place, Border border, bool withIcon)
{
    Qt::WindowFlags flags;
    switch (border) {
    case Border::FixedSingle:
    case Border::Sizable:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    case Border::FixedTool:
    case Border::SizableTool:
        flags
            = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    }
    window->setWindowFlags(flags);
    if (border == Border::None || border == Border::FixedTool || border == Border::SizableTool)
        window->installEventFilter(new ActivateWhenShown(window));
    window->setWindowTitle(caption);
    // Labels draw their text from the top of their place, not centred in it.
    for (QLabel *label : window->findChildren<QLabel *>())
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A window without an icon would inherit its parent's: give it a blank one.
    window->setWindowIcon(withIcon ? ProgramIcon() : BlankIcon());
    // Before show(), setGeometry() places the client area, not the frame.
    const QRect rect = ToPixels(place);
    window->setGeometry(rect);
    if (border == Border::FixedSingle || border == Border::FixedTool || border == Border::None)
        window->setFixedSize(rect.size());
}

void PlaceControl(QWidget *control, const Place &place)
{
    control->setGeometry(ToPixels(place));
}

void WidenToText(QLabel *label)
{
    const int reach = label->fontMetrics().tightBoundingRect(label->text()).right() + 1;
    if (reach > label->width())
        label->resize(reach, label->height());
}

} // namespace zorvik
