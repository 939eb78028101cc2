#pragma once

#include <QByteArray>

#include <functional>
#include <thread>

namespace zorvik {

// What the program does before and right after its QApplication exists.
//   StartUp startUp(argc, argv);
//   QApplication app(argc, argv);
//   startUp.ApplicationMade();
// The platform to ask Qt for before it starts, or empty to leave its own
// choice. The windows open at their stated places, which a native Wayland
// session ignores: where the user has chosen no platform (-platform or
// QT_QPA_PLATFORM) and an X server is there (XWayland), the program runs
// through it, with Wayland as the fallback.
using EnvironmentLookup = std::function<QByteArray(const char *name)>;
QByteArray PlatformToPrefer(const EnvironmentLookup &env, int argc, char *argv[]);

class StartUp {
public:
    StartUp(int argc, char *argv[]);
    ~StartUp();
    void ApplicationMade();

private:
    std::thread fonts_;
};

} // namespace zorvik
