// Time from "计算" in the span table to the moment diagram painted, in the
// real windows, for a beam of mixed spans:
//   compute_latency [SPANS [RUNS [WAIT_MS]]]
// prints every run and the median, in milliseconds. The span table is shown
// up to WAIT_MS before "计算" (200 by default): time for a screen reader to
// read it. Where ZORVIK_READER_DONE names a file, "计算" is pressed as soon as
// that file exists: the reader has read the whole table (and removes it).
// With ZORVIK_SPEECH_MARKS set, the keys are pressed from outside, as a
// user does (a window opened without a key pressed is not activated by the
// window manager, and a reader does not speak it): each run puts the focus
// on "计算", prints "ready", and waits until the results window is shown.
#include "SampleBeam.h"
#include "windows/common/Platform.h"
#include "windows/input/frmInput.h"
#include "windows/output/frmCompute.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace zorvik;

namespace {

// Ends the loop once a diagram window has painted (after its paint event).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QEventLoop *loop)
        : loop_(loop)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("frmDrawM"))
            QTimer::singleShot(0, loop_, &QEventLoop::quit);
        return false;
    }

private:
    QEventLoop *loop_;
};

// The event loop runs freely meanwhile: a reader's every call is answered at
// once, as in the program.
void WaitForReader(int waitMs)
{
    const QString done = qEnvironmentVariable("ZORVIK_READER_DONE");
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (waited.elapsed() >= waitMs || (!done.isEmpty() && QFile::exists(done)))
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    if (!done.isEmpty() && QFile::remove(done))
        std::printf("the reader read the span table in %lld ms\n", waited.elapsed());
}

bool ResultsShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmCompute *>(w) && w->isVisible())
            return true;
    return false;
}

double OneRun(int spans, int waitMs)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans);
    Beam.EI0 = 1;
    Beam.Flag0 = true;
    Beam.FlagN = false;
    auto *table = new frmInput(); // allocates the beam
    bench::FillMixedSpans();
    for (int k = 1; k <= spans; ++k)
        table->RewriteRow(k);
    table->show();
    if (!QTest::qWaitForWindowExposed(table))
        std::fprintf(stderr, "span table not exposed\n");
    table->activateWindow();
    WaitForReader(waitMs);

    if (qEnvironmentVariableIsSet("ZORVIK_SPEECH_MARKS")) {
        table->Command1->setFocus();
        std::printf("ready\n");
        std::fflush(stdout);
        // An event loop, not QTest::qWait(), whose naps would slow every
        // call of the reader.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (ResultsShown())
                loop.quit();
        });
        poll.start(20);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        poll.stop();
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit); // the reader speaks the results
        loop.exec();
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(200);
        return 0;
    }

    QEventLoop loop;
    PaintWatch watch(&loop);
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    table->Command1->click();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // never wait for ever
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&watch);

    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QTest::qWait(200);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    SetProgramEndHandler([] {}); // the runs close every window in turn
    const int spans = argc > 1 ? std::atoi(argv[1]) : kMaxSpans;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const int waitMs = argc > 3 ? std::atoi(argv[3]) : 200;
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        times.push_back(OneRun(spans, waitMs));
        std::printf("run %d: %.1f ms\n", r + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.1f ms (%d spans, accessibility %s)\n", times[times.size() / 2], spans,
        QAccessible::isActive() ? "active" : "inactive");
    return 0;
}
