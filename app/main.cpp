#include "windows/common/Platform.h"
#include "windows/input/frmStart.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char *argv[])
{
    // fontconfig reads its configuration and font caches while Qt connects to
    // the display: the start window's first text needs both.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    zorvik::SetUpApplication(app);
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVIK_APP_ID));
    auto *start = new zorvik::frmStart();
    start->show();
    return app.exec();
}
