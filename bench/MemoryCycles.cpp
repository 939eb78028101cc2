// Resident memory over long sessions in one process: each cycle of windows
// runs 1000 times, and the resident set size is printed every 100 cycles.
//   memory_cycles [CYCLES [NAME]]
// NAME picks one cycle by the start of its name ("diagram", "span", ...).
#include "SampleBeam.h"
#include "windows/common/Platform.h"
#include "windows/input/frmInput.h"
#include "windows/input/frmStart.h"
#include "windows/input/frmSubInput.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"
#include "windows/output/frmPreview.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

using namespace zorvik;

namespace {

// Reads the second field of /proc/self/statm, the resident pages, and scales it by the page size
// to MiB. If the read fails, both values stay 0 and the result is 0.
double ResidentMb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Callers dereference the result unchecked, so each cycle needs its window visible at that moment.
template <typename T> T *Visible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Lets the closes, deferred deletes and paints of one step happen.
void Settle()
{
    QTest::qWait(1);
    // Delivered explicitly, so windows closed with deleteLater are freed within the step instead
    // of piling up as resident memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the modal window the next step opens, once it is up.
void CloseNextModal()
{
    // A click that opens a modal window does not return until it closes. This timer fires inside
    // that modal loop and closes it.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

frmInput *OpenTable()
{
    Beam.SpanCount = 3;
    Beam.EI0 = 1;
    auto *table = new frmInput();
    bench::FillMixedSpans();
    for (int k = 1; k <= 3; ++k)
        table->RewriteRow(k);
    table->show();
    return table;
}

const char *only = nullptr;

void Run(const char *name, int cycles, const std::function<void()> &setUp,
    const std::function<void()> &cycle)
{
    // rfind(only, 0) == 0 is a prefix test, so "span" selects "span dialog".
    if (only && std::string(name).rfind(only, 0) != 0)
        return;
    setUp();
    Settle();
    std::printf("%s\n", name);
    // atHalf is taken at the 100-cycle print equal to cycles / 2. For 1000 cycles that is 500, and
    // the last line shows the growth over the second half.
    double atHalf = 0, first = ResidentMb();
    for (int i = 1; i <= cycles; ++i) {
        cycle();
        if (i % 100 == 0) {
            const double now = ResidentMb();
            std::printf("  %5d cycles: %7.2f MB (%+.2f)\n", i, now, now - first);
            if (i == cycles / 2)
                atHalf = now;
        }
    }
    std::printf("  last %d cycles: %+.2f MB\n", cycles / 2, ResidentMb() - atHalf);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    Settle();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetProgramEndHandler([] {});
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    only = argc > 2 ? argv[2] : nullptr;
    std::printf("resident memory at the start: %.2f MB\n", ResidentMb());

    Run(
        "start window <-> span table", cycles, [] { (new frmStart())->show(); },
        [] {
            Visible<frmStart>()->btnConfirm->click();
            Settle();
            Visible<frmInput>()->Command3->click();
            Settle();
        });
    Run(
        "diagram <-> results", cycles,
        [] {
            frmInput *table = OpenTable();
            // The cycle starts from the diagram window that this click leaves open.
            table->Command1->click();
        },
        [] {
            Visible<frmDrawM>()->btnReturn->click();
            Settle();
            Visible<frmCompute>()->btnDrawM->click();
            Settle();
        });
    Run(
        "span dialog", cycles, [] { OpenTable(); },
        [] {
            // Queued before the click, because the click returns only after the span dialog
            // closes.
            CloseNextModal();
            Visible<frmInput>()->Command2->click();
            Settle();
        });
    Run(
        "preview", cycles, [] { OpenTable(); },
        [] {
            CloseNextModal();
            Visible<frmInput>()->cmdPreview->click();
            Settle();
        });
    return 0;
}
