// The yardstick for the start-up time: a bare Qt window of the start
// window's client size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setGeometry(275, 180, 283, 245); // the start window's place, in pixels
    window.show();
    return app.exec();
}
