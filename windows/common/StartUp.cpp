#include "StartUp.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace zorvik {

namespace {

#ifdef Q_OS_LINUX
// The windows open at their stated places, which a native Wayland session
// ignores. Where the user has chosen no platform (-platform or
// QT_QPA_PLATFORM) and an X server is there (XWayland), the program runs
// through it; Wayland stays the way if X cannot be reached.
void PreferAPlatformThatPlacesWindows(int argc, char *argv[])
{
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (!wayland || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
#endif

} // namespace

StartUp::StartUp([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
#ifdef Q_OS_LINUX
    PreferAPlatformThatPlacesWindows(argc, argv);
    // fontconfig reads its configuration and font caches while Qt connects
    // to the display: the start window's first text needs both.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

StartUp::~StartUp()
{
    ApplicationMade();
}

void StartUp::ApplicationMade()
{
    if (fonts_.joinable())
        fonts_.join();
}

} // namespace zorvik
