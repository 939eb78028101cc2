#include "Platform.h"

#include "Accessibility.h"
#include "Icon.h"
#include "compute/ModuleCompute.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#endif

namespace zorvik {

namespace {

// Every window that closes may have been the last one on screen.
class CloseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            EndProgramIfNoWindowVisible();
        return false;
    }
};

#ifdef Q_OS_WIN
// Whether the last Return that went down was already down: Windows says so
// in the key message itself. Qt's own repeat flag on Windows means only that
// it saw no release since the last press, and the release of a Return that
// closes a message box can be lost (seen under Wine): the next press would
// then pass for a repeat.
bool lastReturnWasDown = false;

class KeyDownWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "windows_generic_MSG") {
            const auto *msg = static_cast<const MSG *>(message);
            if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
                lastReturnWasDown = (msg->lParam & 0x40000000) != 0; // the previous key state
        }
        return false;
    }
};
#endif

// A key held down repeats; a press that only follows a release Qt did not
// see is a press.
bool IsRepeat(const QKeyEvent *key)
{
#ifdef Q_OS_WIN
    return key->isAutoRepeat() && lastReturnWasDown;
#else
    return key->isAutoRepeat();
#endif
}

// Return and Enter press the focused push button, as Space does: the
// platform the program's users come from works so.
class ReturnPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Held down, the key repeats: one press, one click.
        if (!IsRepeat(key) && button->isEnabled())
            button->click();
        return true;
    }
};

// The window a message without a window of its own stands over: the active
// one, else any on screen.
QWidget *WindowToSpeakOver()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            return w;
    return nullptr;
}

std::function<void()> &EndHandler()
{
    static std::function<void()> handler = [] { QCoreApplication::quit(); };
    return handler;
}

} // namespace

void InstallFontSubstitutions()
{
    QFont::insertSubstitution(kSongFamily, QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(kKaiFamily, QStringLiteral("AR PL UKai CN"));
}

QFont SongFont(double pointSize, bool bold)
{
    QFont font(kSongFamily);
#ifdef Q_OS_WIN
    // Its English names; every Windows 10 has SimSun, whatever its language.
    font.setFamilies({ kSongFamily, QStringLiteral("SimSun"), QStringLiteral("NSimSun") });
#endif
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont KaiFont(double pointSize, bool italic)
{
    QFont font(kKaiFamily);
#ifdef Q_OS_WIN
    // Windows since Vista names the GB2312 KaiTi 楷体. Without the Chinese
    // supplemental fonts there is none: SimSun, which every Windows 10 has,
    // keeps the square glyphs the labels' places were made for.
    font.setFamilies({ kKaiFamily, QStringLiteral("楷体"), QStringLiteral("KaiTi"), kSongFamily,
        QStringLiteral("SimSun") });
#endif
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void SetUpApplication(QApplication &app)
{
#ifndef Q_OS_WIN
    InstallFontSubstitutions(); // Windows has the fonts themselves
#endif
    app.setFont(SongFont(9));
    // The windows end the program themselves when none is left to see. Qt's
    // own rule would end it when the diagram hands over to the results list,
    // a tool window it does not count.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new CloseWatcher(&app));
    app.installEventFilter(new ReturnPressesButton(&app));
#ifdef Q_OS_WIN
    app.installNativeEventFilter(new KeyDownWatch);
#endif
    InstallAccessibility();
    // Qt's own Chinese texts for the standard buttons: OK reads 确定.
    auto *translator = new QTranslator(&app);
    if (translator->load(
            QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    ModuleCompute::SetErrorReporter([](const std::string &text) {
        ShowMessage(WindowToSpeakOver(), QString::fromStdString(text), MessageIcon::None);
    });
}

QIcon ProgramIcon()
{
    return QIcon(QPixmap::fromImage(ProgramIconImage(kProgramIconSize)));
}

QIcon BlankIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

void ShowMessage(QWidget *parent, const QString &text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
        QStringLiteral("错误"), text, QMessageBox::Ok, parent);
    box.exec();
}

void SetProgramEndHandler(std::function<void()> handler)
{
    EndHandler() = handler ? std::move(handler) : [] { QCoreApplication::quit(); };
}

void EndProgram()
{
    // Closing the windows queues their own end checks: they find it done.
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    QApplication::closeAllWindows();
    // Hidden windows survive closeAllWindows(): close them too.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow())
            w->close();
    QTimer::singleShot(0, qApp, [] { ending = false; });
    EndHandler()();
}

void EndProgramIfNoWindowVisible()
{
    // Queued: a flow shows its next window right after closing the current one.
    QTimer::singleShot(0, qApp, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow())
                return;
        EndProgram();
    });
}

} // namespace zorvik
