#include "windows/common/Platform.h"
#include "windows/input/frmStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorvik::SetUpApplication(app);
    auto *start = new zorvik::frmStart();
    start->show();
    return app.exec();
}
