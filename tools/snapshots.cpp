// Renders every window of the program, with a sample beam computed, to PNG
// files in the folder given as the only argument. Under X with a window
// manager the pictures include the window frames.
#include "model/Beam.h"
#include "windows/common/Platform.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

using namespace zorvik;

namespace {

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Three spans of dead, live and design loads; the middle one carries a
// point load and a uniform load.
void SetSampleBeam()
{
    const struct {
        double ei, l;
        SpanLoads loads;
    } spans[]
        = { { 1, 4, { { kUniformLoad, 10, 1, kDeadCase }, { kUniformLoad, 6, 1, kLiveCase } } },
              { 2, 6, { { kPointLoad, 30, 0.4, kLiveCase }, { kUniformLoad, 5, 1, kDeadCase } } },
              { 1.5, 5, { { kUniformLoad, 8, 0.6 } } } };
    for (int k = 1; k <= 3; ++k) {
        Beam.EI(k) = spans[k - 1].ei;
        Beam.L(k) = spans[k - 1].l;
        Beam.Loads(k) = spans[k - 1].loads;
    }
}

bool Save(QWidget *w, const QString &file)
{
    w->show();
    w->raise();
    w->activateWindow();
    Wait(400); // the window manager's frame arrives after the first turn
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = w->frameGeometry();
        picture = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        picture = w->grab();
    }
    const bool saved = picture.save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetProgramEndHandler([] {});
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!QDir().mkpath(out.path()))
        return 1;

    bool ok = true;
    const auto shoot = [&](QWidget *w, const char *name) {
        ok = Save(w, out.filePath(QString::fromLatin1(name) + ".png")) && ok;
        w->close();
        Wait(100);
    };

    shoot(new frmStart(), "frmStart");

    Beam.SpanCount = 3;
    Beam.EI0 = 1;
    Beam.Flag0 = true;
    Beam.FlagN = false;
    auto *table = new frmInput(); // allocates the beam
    SetSampleBeam();
    for (int k = 1; k <= 3; ++k)
        table->RewriteRow(k);
    table->show();
    Wait(200);

    Beam.CurrentI = 2;
    auto *dialog = new frmSubInput(table);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    shoot(dialog, "frmSubInput");
    auto *preview = new frmPreview(table);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    shoot(preview, "frmPreview");
    shoot(table, "frmInput");

    // The diagram stays open while the results are taken: closing the last
    // visible window ends the program.
    auto *results = new frmCompute(); // computes
    auto *diagram = new frmDrawM();
    diagram->show();
    shoot(results, "frmCompute");
    shoot(diagram, "frmDrawM");
    return ok ? 0 : 1;
}
