#pragma once

#include "RecordingSurface.h"
#include "model/Beam.h"
#include "windows/common/Platform.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zorvik::testing {

// The rows of a list, as shown.
inline QStringList ListLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The results list's node lines: its first rows, one a node.
inline QStringList NodeLines(const QListWidget *list)
{
    return ListLines(list).mid(0, Beam.SpanCount + 1);
}

// A message box seen by the test, and dismissed with its button.
struct SeenMessage {
    QString title, text, buttonText;
    QMessageBox::Icon icon;
};

// The titles of modal windows seen without a window under them. Under
// Wayland the compositor places a dialog only by its parent; the tests'
// cleanup checks that this stays empty.
inline std::vector<QString> &ModalsWithoutParent()
{
    static std::vector<QString> titles;
    return titles;
}

// Empties the list, giving the titles it held, "|"-separated.
inline QString TakeModalsWithoutParent()
{
    QStringList titles;
    for (const QString &t : ModalsWithoutParent())
        titles << t;
    ModalsWithoutParent().clear();
    return titles.join(QLatin1Char('|'));
}

// While alive, answers every modal message box with OK, recording it, and
// hands any other modal window to the next queued handler.
class ModalDriver {
public:
    ModalDriver()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    void OnNextDialog(std::function<void(QWidget *)> handler)
    {
        handlers_.push_back(std::move(handler));
    }

    std::vector<SeenMessage> messages;

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == busy_)
            return;
        if (modal != checked_) {
            checked_ = modal;
            if (!modal->windowHandle() || !modal->windowHandle()->transientParent())
                ModalsWithoutParent().push_back(modal->windowTitle());
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *ok = box->buttons().value(0);
            messages.push_back(
                { box->windowTitle(), box->text(), ok ? ok->text() : QString(), box->icon() });
            if (ok)
                ok->click();
            return;
        }
        if (handlers_.empty())
            return;
        auto handler = std::move(handlers_.front());
        handlers_.pop_front();
        // Run outside this timer's slot, so that it keeps answering the message
        // boxes the handler's actions open.
        busy_ = modal;
        QTimer::singleShot(0, modal, [this, handler, modal] {
            handler(modal);
            busy_ = nullptr;
        });
    }

    QTimer timer_;
    std::deque<std::function<void(QWidget *)>> handlers_;
    QWidget *busy_ = nullptr;
    QPointer<QWidget> checked_;
};

// The application as the program sets it up, with the program's end recorded
// instead of leaving the event loop.
inline int &ProgramEnds()
{
    static int ends = 0;
    return ends;
}

inline void SetUpTestApplication()
{
    auto *app = static_cast<QApplication *>(QCoreApplication::instance());
    SetUpApplication(*app);
    SetProgramEndHandler([] { ++ProgramEnds(); });
}

// Lets queued work (window closes, the end check) run.
inline void Settle()
{
    QTest::qWait(20);
}

inline std::vector<QWidget *> VisibleWindows()
{
    std::vector<QWidget *> visible;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            visible.push_back(w);
    return visible;
}

// The one visible window, if it is a T.
template <typename T> T *OnlyVisible()
{
    const auto visible = VisibleWindows();
    if (visible.size() != 1)
        return nullptr;
    return qobject_cast<T *>(visible[0]);
}

// Whether a frame's caption shows in the colour: some of the caption's pixels
// have its hue, clearly saturated (the text is antialiased, so lighter).
inline bool CaptionIsDrawnIn(QWidget *frame, const QColor &colour)
{
    const QImage image = frame->grab().toImage();
    const int captionHeight = frame->fontMetrics().height();
    int near = 0;
    for (int y = 0; y < captionHeight && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int hueApart = std::abs(c.hsvHue() - colour.hsvHue());
            near += c.hsvSaturation() > 100 && std::min(hueApart, 360 - hueApart) < 20;
        }
    return near > 10;
}

// A control named by a path: "frmStart/txtN" is txtN in the window, and a
// path without a slash is the window itself.
inline QWidget *ControlAt(QWidget *window, const QString &path)
{
    return path.contains('/') ? window->findChild<QWidget *>(path.section('/', 1)) : window;
}

// Return, or the keypad's Enter, on a control.
inline void PressReturn(QWidget *control, bool keypadEnter = false)
{
    control->setFocus();
    QTest::keyClick(control, keypadEnter ? Qt::Key_Enter : Qt::Key_Return,
        keypadEnter ? Qt::KeypadModifier : Qt::NoModifier);
}

// Where the user is now: "end" once the program has ended, else the name of
// the one visible window ("" if there is not exactly one).
inline QString WhereNow()
{
    if (ProgramEnds() > 0)
        return QStringLiteral("end");
    const auto visible = VisibleWindows();
    return visible.size() == 1 ? visible[0]->objectName() : QString();
}

inline void CloseEverything()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow())
            w->close();
    Settle();
    ProgramEnds() = 0;
}

} // namespace zorvik::testing
