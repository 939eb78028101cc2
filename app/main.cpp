#include "windows/common/Platform.h"
#include "windows/common/StartUp.h"
#include "windows/input/frmStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zorvik::StartUp startUp(argc, argv);
    QApplication app(argc, argv);
    startUp.ApplicationMade();
    zorvik::SetUpApplication(app);
#ifdef ZORVIK_APP_ID
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVIK_APP_ID));
#endif
    auto *start = new zorvik::frmStart();
    start->show();
    return app.exec();
}
