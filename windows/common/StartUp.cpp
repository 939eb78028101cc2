/*
 * On Linux, before the QApplication exists, the constructor sets the Qt platform through
 * QT_QPA_PLATFORM when PlatformToPrefer picks one, and starts fontconfig's setup on its own
 * thread. The thread then runs while Qt connects to the display. ApplicationMade, or the
 * destructor if it was never called, joins that thread.
 */
#include "StartUp.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace zorvik {

QByteArray PlatformToPrefer(const EnvironmentLookup &env, int argc, char *argv[])
{
    const bool wayland = !env("WAYLAND_DISPLAY").isEmpty()
        || env("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (!wayland || !env("QT_QPA_PLATFORM").isEmpty() || env("DISPLAY").isEmpty())
        return {};
    // argv[0] is the program name, so the scan starts at 1; only an argument exactly equal to one
    // of the two spellings counts.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    return QByteArrayLiteral("xcb;wayland");
}

StartUp::StartUp([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
#ifdef Q_OS_LINUX
    const QByteArray platform
        = PlatformToPrefer([](const char *name) { return qgetenv(name); }, argc, argv);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // fontconfig reads its configuration and font caches while Qt connects
    // to the display: the start window's first text needs both.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

StartUp::~StartUp()
{
    // Destroying a std::thread that is still joinable calls std::terminate, so the thread is
    // joined here too.
    ApplicationMade();
}

void StartUp::ApplicationMade()
{
    if (fonts_.joinable())
        fonts_.join();
}

} // namespace zorvik
