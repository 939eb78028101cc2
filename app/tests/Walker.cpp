// A seeded random walk through the program's real windows, headless:
//   walker [--seed S] [--actions N] [--verbose]
// Clicks, typing, combo-box picks, resizes of the diagram, close boxes and
// answers to message boxes, chosen at random. After every action it checks
// that the program runs with a window to see or has ended by one of its quit
// paths, that no turn of the event loop took more than 2 s, that the beam
// model holds only values the windows accept, and that every listed or drawn
// moment is finite. On a failure it prints the seed and the actions so far.
#include "CheckingSurface.h"
#include "model/Beam.h"
#include "model/Bounds.h"
#include "model/NumberText.h"
#include "windows/common/Platform.h"
#include "windows/common/Twips.h"
#include "windows/input/frmStart.h"
#include "windows/output/frmCompute.h"
#include "windows/output/frmDrawM.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <tuple>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <thread>

using namespace zorvik;

namespace {

// Step compares the times of two Steps queued 1 ms apart, so the gap holds one action and the
// events it caused. Example: Steps at 10 000 ms and 12 500 ms give 2 500 ms, which fails. The
// watchdog in main allows 30 times this before it calls the loop stuck.
constexpr qint64 kLongestTurnMs = 2000;
// Note drops the oldest entry once the deque holds more than this, so a failure report shows at
// most the last 60 notes.
constexpr int kLoggedActions = 60; // the last ones are printed on a failure

// Start opens the program and queues the first Step. Each Step checks the state the previous
// action left, queues the next Step, then performs one random action. Every choice is drawn from
// random_ seeded with seed_, and the replay line that Fail prints relies on that.
class Walker {
public:
    // random_ is seeded once here. Every Pick and Chance then draws from it in call order.
    Walker(unsigned seed, int actions, bool verbose)
        : seed_(seed)
        , actions_(actions)
        , verbose_(verbose)
        , random_(seed)
    {
    }

    void Start()
    {
        // The handler only counts ends. Check compares ends_ with endsSeen_ to notice that the
        // program quit since the last step.
        SetProgramEndHandler([this] { ++ends_; });
        StartProgram();
        // lastActionMs_ starts at 0. Without this, the watchdog would see the whole steady-clock
        // time as the gap and could stop the walk at once.
        lastActionMs_ = NowMs();
        // A zero-delay timer, so the first Step runs only once QApplication::exec in main has
        // started the loop.
        QTimer::singleShot(0, qApp, [this] { Step(); });
    }

    int Actions() const { return done_; }
    // Counts the ends that Check has noticed, which can trail ends_ until the next Step.
    int Ends() const { return endsSeen_; }
    // For the watchdog thread.
    qint64 MsSinceLastAction() const { return NowMs() - lastActionMs_.load(); }
    void Fail(const std::string &what) const
    {
        // done_ is atomic, so it is read with load() before it goes to printf.
        std::fprintf(stderr, "\nWALK FAILED: %s\nseed %u, action %d of %d\nlast actions:\n",
            what.c_str(), seed_, done_.load(), actions_);
        for (const std::string &line : log_)
            std::fprintf(stderr, "  %s\n", line.c_str());
        // Step runs Check before it compares done_ with actions_. With --actions set to done_, a
        // replay therefore makes the same actions and reaches the same check before Finish.
        std::fprintf(stderr, "replay: walker --seed %u --actions %d\n", seed_, done_.load());
        std::fflush(stderr);
        // abort ends the process at once, so no later event or window close runs after the report.
        std::abort();
    }

private:
    // Runs at the start and again whenever Check or Act finds no reachable window. ResetBeam runs
    // before the new start window is created.
    void StartProgram()
    {
        ResetBeam();
        auto *start = new frmStart();
        start->show();
    }

    // One action, then the next one is queued before this one runs, so that
    // the walk goes on inside the modal loops an action opens.
    static qint64 NowMs()
    {
        using namespace std::chrono;
        // steady_clock is used, so changes to the wall clock cannot make a turn look long. Only
        // differences between these values are ever used.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void Step()
    {
        const qint64 now = NowMs();
        // done_ > 0 exempts the first Step, whose gap holds the program's start-up rather than an
        // action.
        if (done_ > 0 && now - lastActionMs_ > kLongestTurnMs)
            Fail("a turn of the event loop took " + std::to_string(now - lastActionMs_) + " ms");
        // Updated before the queued events are worked, so the watchdog thread measures from this
        // point.
        lastActionMs_ = now;
        // Work the previous action queued (closes, the end check) first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Check runs before the count test, so the state after the last action is checked too.
        Check();
        if (done_ >= actions_) {
            Finish();
            return;
        }
        // Incremented before Act, so the notes an action writes carry its number, starting at 1.
        ++done_;
        // Steps can nest: a Step running inside a modal loop opened by an earlier Act returns into
        // that loop. The outer Step finishes only when that window closes.
        QTimer::singleShot(1, qApp, [this] { Step(); });
        Act();
    }

    void Finish()
    {
        // Closes every top-level window, hidden ones too. exit(0) then gives main's exec the
        // status that main returns.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::exit(0);
    }

    void Note(const std::string &what)
    {
        // Each entry is prefixed with the number of the action in progress, for example "#12 key
        // Tab on …".
        log_.push_back("#" + std::to_string(done_) + " " + what);
        if (verbose_)
            std::printf("%s\n", log_.back().c_str());
        // The trim comes after the push. The 61st entry makes the size 61, and the oldest is
        // dropped.
        if (log_.size() > kLoggedActions)
            log_.pop_front();
    }

    // Returns 0 to n-1, so n must be at least 1. Callers make sure of this with empty checks or
    // std::max(1, …). Chance(p) is true with probability p.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    // Uses the object name, else the class name. A widget inside a window gets its window's name
    // in front, for example "frmInput/Command1". The window's own call adds no prefix, so the
    // recursion is one level deep.
    static std::string Name(const QObject *o)
    {
        if (!o)
            return "-";
        std::string name = o->objectName().toStdString();
        if (name.empty())
            name = o->metaObject()->className();
        const QWidget *w = qobject_cast<const QWidget *>(o);
        if (w && !w->isWindow() && w->window())
            name = Name(w->window()) + "/" + name;
        return name;
    }

    // The windows a user can reach now: the open popup, else the modal
    // window, else every visible window.
    std::vector<QWidget *> Reachable() const
    {
        // A popup comes first because it takes the input, so a user could reach no other window
        // while it is open.
        if (QWidget *popup = QApplication::activePopupWidget())
            return { popup };
        if (QWidget *modal = QApplication::activeModalWidget())
            return { modal };
        std::vector<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow())
                windows.push_back(w);
        return windows;
    }

    void Act()
    {
        const std::vector<QWidget *> windows = Reachable();
        if (windows.empty()) {
            // A walk never stops for lack of a window; it starts the program again as a user
            // would.
            Note("no window: start the program again");
            StartProgram();
            return;
        }
        QWidget *window = windows[static_cast<std::size_t>(Pick(int(windows.size())))];
        // Outside popups, the chosen window is raised and made active like a user's click. Focused
        // and the key actions then go to its focus widget.
        if (!QApplication::activePopupWidget()) {
            window->activateWindow();
            window->raise();
        }
        // Message boxes are answered 70% of the time; otherwise they get the generic actions
        // below.
        if (auto *box = qobject_cast<QMessageBox *>(window); box && Chance(0.7)) {
            AnswerMessage(box);
            return;
        }
        if (window == QApplication::activePopupWidget() && Chance(0.6)) {
            LeaveList(window);
            return;
        }
        if (Chance(0.15)) {
            GoForward(window); // as a user following the road of one computation
            return;
        }
        // Each case has weight 1/10. ClickControl gets 3/10 plus 0.85 of the default's 1/10, about
        // 0.385. Type gets 2/10, and Key, combo and resize get 1/10 each. The close box gets only
        // 0.015.
        switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
            ClickControl(window);
            break;
        case 3:
            ClickAnywhere(window);
            break;
        case 4:
        case 5:
            Type(window);
            break;
        case 6:
            Key(window);
            break;
        case 7:
            PickFromCombo(window);
            break;
        case 8:
            ResizeDiagram();
            break;
        default:
            if (Chance(0.15))
                CloseBox(window);
            else
                ClickControl(window);
            break;
        }
    }

    // The buttons that lead on towards a result.
    void GoForward(QWidget *window)
    {
        // Labels are compared exactly, spaces included. The first visible, enabled match in
        // findChildren order wins. With no match the call falls back to ClickControl.
        static const char *const forward[]
            = { "下一步>", "定义", "确定", "计算", "显示结果", "返 回", "预览", "返回" };
        for (QPushButton *b : window->findChildren<QPushButton *>())
            for (const char *text : forward)
                if (b->isVisible() && b->isEnabled() && b->text() == QString::fromUtf8(text)) {
                    Note("click " + Name(b) + " to go on");
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
        ClickControl(window);
    }

    // An open combo-box list: pick an entry with the mouse or the keys, or
    // leave it.
    void LeaveList(QWidget *popup)
    {
        auto *view = popup->findChild<QAbstractItemView *>();
        // Half the time a random row is clicked at the centre of its visual rectangle in viewport
        // coordinates.
        if (view && view->model() && view->model()->rowCount() > 0 && Chance(0.5)) {
            const QModelIndex row = view->model()->index(Pick(view->model()->rowCount()), 0);
            Note("click entry " + std::to_string(row.row()) + " of the open list");
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
            return;
        }
        const bool escape = Chance(0.5);
        Note(std::string("key ") + (escape ? "Escape" : "Return") + " in the open list");
        // Keys go to the list view when there is one, and to the popup itself otherwise.
        QTest::keyClick(
            view ? static_cast<QWidget *>(view) : popup, escape ? Qt::Key_Escape : Qt::Key_Return);
    }

    static bool EndsTheProgram(const QWidget *control)
    {
        const auto *button = qobject_cast<const QPushButton *>(control);
        // Only push buttons with one of these two exact labels count. No other control is treated
        // as a quit path here.
        return button
            && (button->text() == QStringLiteral("退 出")
                || button->text() == QStringLiteral("退出程序"));
    }

    void AnswerMessage(QMessageBox *box)
    {
        Note("answer message box \"" + box->text().toStdString() + "\"");
        // The three answers are the first button by mouse, Return for the default button, and
        // Escape. value(0) gives null rather than going out of range on a box with no buttons.
        switch (Pick(3)) {
        case 0:
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
    }

    std::vector<QWidget *> Controls(QWidget *window) const
    {
        std::vector<QWidget *> controls;
        // w->window() == window leaves out controls of child windows, such as dialogs parented to
        // this one. Those are reached as windows of their own.
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->window() == window
                && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                    || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w)))
                controls.push_back(w);
        return controls;
    }

    void ClickControl(QWidget *window)
    {
        const auto controls = Controls(window);
        if (controls.empty()) {
            ClickAnywhere(window);
            return;
        }
        QWidget *target = controls[static_cast<std::size_t>(Pick(int(controls.size())))];
        // The redraw comes from the full list and can land on the quit button again. With one quit
        // button among n = 10 controls, it is clicked with 0.1 × (0.3 + 0.7 × 0.1) = 0.037 instead
        // of 0.1.
        if (EndsTheProgram(target) && Chance(0.7)) // now and then, not at every chance
            target = controls[static_cast<std::size_t>(Pick(int(controls.size())))];
        // std::max(1, …) keeps Pick's range non-empty for a control of zero width or height.
        QPoint at(Pick(std::max(1, target->width())), Pick(std::max(1, target->height())));
        // Item views take mouse events on their viewport, so the point is drawn again inside the
        // viewport.
        if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
            target = view->viewport();
            at = QPoint(Pick(std::max(1, target->width())), Pick(std::max(1, target->height())));
        } else if (qobject_cast<QRadioButton *>(target)) {
            // x = 4 at half height lands on the indicator rather than the label.
            at = QPoint(4, target->height() / 2); // on the circle
        }
        Note("click " + Name(target) + " at " + std::to_string(at.x()) + ","
            + std::to_string(at.y()));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    void ClickAnywhere(QWidget *window)
    {
        const QPoint at(Pick(std::max(1, window->width())), Pick(std::max(1, window->height())));
        // childAt gives the deepest child under the point, and the click goes there in that
        // child's own coordinates. With no child, the window itself is clicked at the point.
        QWidget *target = window->childAt(at);
        const QPoint local = target ? target->mapFrom(window, at) : at;
        if (!target)
            target = window;
        Note("click " + Name(target) + " at " + std::to_string(local.x()) + ","
            + std::to_string(local.y()));
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    QWidget *Focused(QWidget *window) const
    {
        QWidget *focus = QApplication::focusWidget();
        // The focus widget counts only if it belongs to this window; otherwise the window itself
        // gets the keys.
        return focus && focus->window() == window ? focus : window;
    }

    std::string Text()
    {
        static const char *const tokens[] = { "0", "1", "2", "5", "9", "12", "-", "+", ".", "E",
            "e", "D", "d", " ", ",", "x", "abc", "是", "否", "跨", "荷载", "1e400", "1e-320",
            "1.7976931348623157e308", "0.000001", "1000000", "10000", "0.001", "1e12", "1001" };
        std::string text;
        // A 5% chance of a run of 1000 to 4999 nines. Otherwise 1 to 4 tokens are joined, for
        // example "1e400" and "-" giving "1e400-".
        if (Chance(0.05)) {
            text.assign(static_cast<std::size_t>(1000 + Pick(4000)), '9'); // a very long text
            return text;
        }
        for (int n = 1 + Pick(4); n > 0; --n)
            text += tokens[Pick(int(std::size(tokens)))];
        return text;
    }

    void Type(QWidget *window)
    {
        QWidget *target = Focused(window);
        // For an editable combo box, the text goes to its line edit.
        if (auto *combo = qobject_cast<QComboBox *>(target); combo && combo->lineEdit())
            target = combo->lineEdit();
        const std::string text = Text();
        Note("type \""
            + (text.size() > 40 ? text.substr(0, 40) + "...(" + std::to_string(text.size()) + ")"
                                : text)
            + "\" into " + Name(target));
        // The whole string goes as one key click whose event text is the string, not one event per
        // character.
        QTest::sendKeyEvent(
            QTest::Click, target, Qt::Key_unknown, QString::fromStdString(text), Qt::NoModifier);
    }

    void Key(QWidget *window)
    {
        // Copy and paste too: whatever was copied last (a beam, the results)
        // is pasted.
        static const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char *> keys[]
            = { { Qt::Key_Tab, {}, "Tab" }, { Qt::Key_Backtab, {}, "Shift+Tab" },
                  { Qt::Key_Return, {}, "Return" }, { Qt::Key_Enter, Qt::KeypadModifier, "Enter" },
                  { Qt::Key_Escape, {}, "Escape" }, { Qt::Key_Space, {}, "Space" },
                  { Qt::Key_Up, {}, "Up" }, { Qt::Key_Down, {}, "Down" },
                  { Qt::Key_Left, {}, "Left" }, { Qt::Key_Right, {}, "Right" },
                  { Qt::Key_Backspace, {}, "Backspace" }, { Qt::Key_Delete, {}, "Delete" },
                  { Qt::Key_Home, {}, "Home" }, { Qt::Key_End, {}, "End" },
                  { Qt::Key_PageDown, {}, "PageDown" },
                  { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
                  { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" } };
        const auto &[key, modifiers, name] = keys[Pick(int(std::size(keys)))];
        QWidget *target = Focused(window);
        Note(std::string("key ") + name + " on " + Name(target));
        QTest::keyClick(target, key, modifiers);
    }

    void PickFromCombo(QWidget *window)
    {
        std::vector<QComboBox *> combos;
        for (QComboBox *c : window->findChildren<QComboBox *>())
            if (c->isVisible() && c->window() == window)
                combos.push_back(c);
        // With no visible combo box in the window, the call falls back to a random key.
        if (combos.empty()) {
            Key(window);
            return;
        }
        QComboBox *combo = combos[static_cast<std::size_t>(Pick(int(combos.size())))];
        if (Chance(0.3)) {
            Note("open the list of " + Name(combo));
            // The open list becomes the active popup. Reachable then returns it, and Act can pick
            // an entry or leave it.
            combo->showPopup();
            return;
        }
        // The combo box gets focus first, as a mouse user would give it, before the arrow key
        // steps its current entry.
        combo->setFocus(Qt::MouseFocusReason);
        const Qt::Key key = Chance(0.5) ? Qt::Key_Down : Qt::Key_Up;
        Note(std::string("pick ") + (key == Qt::Key_Down ? "next" : "previous") + " entry of "
            + Name(combo));
        QTest::keyClick(combo, key);
    }

    void ResizeDiagram()
    {
        for (QWidget *w : Reachable())
            if (auto *diagram = qobject_cast<frmDrawM *>(w)) {
                // From 1 x 1 to very large, spread in the logarithm.
                const auto side = [this] { return int(std::pow(10.0, Pick(1000) / 1000.0 * 3.6)); };
                const QSize size(side(), side());
                Note("resize the diagram to " + std::to_string(size.width()) + " x "
                    + std::to_string(size.height()));
                diagram->resize(size);
                return;
            }
        Note("no diagram to resize");
    }

    void CloseBox(QWidget *window)
    {
        Note("close box of " + Name(window));
        // What the window manager sends; only windows a user can reach get it.
        if (QWindow *handle = window->windowHandle()) {
            QCloseEvent close;
            QCoreApplication::sendEvent(handle, &close);
        }
    }

    void Check()
    {
        // After an end, the program must have left no reachable window; then it is started again.
        // The model and moment checks wait for the next Step.
        if (ends_ > endsSeen_) {
            endsSeen_ = ends_;
            Note("the program ended");
            if (Reachable().empty())
                StartProgram(); // the user starts it again
            else
                Fail("the program ended with a window still open");
            return;
        }
        if (Reachable().empty())
            Fail("the program runs without a window to see");
        CheckModel();
        CheckMoments();
    }

    void CheckModel()
    {
        // n == 0 means no spans are allocated, so there is nothing to check. Spans are indexed
        // from 1 to n.
        const BeamModel &b = Beam;
        const int n = b.EI.Count();
        if (n == 0)
            return;
        if (b.SpanCount != n)
            Fail("the span count differs from the allocated spans");
        if (!kEI0Bounds.Contain(std::fabs(b.EI0)))
            Fail("EI0 outside the accepted range");
        for (int k = 1; k <= n; ++k) {
            const std::string span = "span " + std::to_string(k) + ": ";
            // EI == 0 marks an undefined span, which must hold no length and no loads.
            if (b.EI(k) == 0) {
                if (b.L(k) != 0 || !b.Loads(k).empty())
                    Fail(span + "an undefined span holds values");
                continue;
            }
            if (!kEIBounds.Contain(b.EI(k)) || !kLBounds.Contain(b.L(k)))
                Fail(span + "EI or L outside the accepted range");
            if (b.Loads(k).size() > std::size_t(kMaxLoadsPerSpan))
                Fail(span + "more loads than a span takes");
            for (const Load &load : b.Loads(k)) {
                if (load.type != kUniformLoad && load.type != kPointLoad)
                    Fail(span + "an unknown load type");
                if (!kLoadBounds.Contain(load.q) || !kPosABounds.Contain(load.a))
                    Fail(span + "a load outside the accepted range");
            }
        }
    }

    void CheckMoments()
    {
        if (frmCompute *results = frmCompute::Current())
            for (int i = 0; i < results->List1->count(); ++i) {
                const std::string line = results->List1->item(i)->text().toStdString();
                // The number is read after the first ':'. With no ':', find gives npos, and npos +
                // 1 wraps to 0, so the whole line is read.
                const double m = ReadNumber(line.substr(line.find(':') + 1));
                if (line.find("INF") != std::string::npos || line.find("NaN") != std::string::npos
                    || !std::isfinite(m))
                    Fail("the results list shows " + line);
            }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *diagram = qobject_cast<frmDrawM *>(w); diagram && diagram->isVisible()) {
                // The checking surface is sized in twips, the diagram's pixel size times
                // kTwipsPerPixel, and DrawM records any fault on it.
                testing::CheckingSurface area(diagram->width() * double(kTwipsPerPixel),
                    diagram->height() * double(kTwipsPerPixel));
                diagram->DrawM(area);
                if (!area.fault.empty())
                    Fail("the diagram: " + area.fault);
            }
    }

    const unsigned seed_;
    const int actions_;
    const bool verbose_;
    std::mt19937 random_;
    // lastActionMs_ and done_ are atomic because the watchdog thread reads them while the GUI
    // thread writes them.
    std::atomic<qint64> lastActionMs_ { 0 };
    std::atomic<int> done_ = 0;
    // ends_ is written by the program-end handler, and endsSeen_ only by Check.
    int ends_ = 0;
    int endsSeen_ = 0;
    std::deque<std::string> log_;
};

} // namespace

int main(int argc, char *argv[])
{
    unsigned seed = 1;
    int actions = 1000;
    bool verbose = false;
    // Unknown options and an option missing its value are ignored. A --seed or --actions value
    // that is not a number reads as 0.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (option == "--actions" && i + 1 < argc)
            actions = std::atoi(argv[++i]);
        else if (option == "--verbose")
            verbose = true;
    }
    // The offscreen platform's notes on what it cannot do are no findings.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Debug and info messages are dropped, and so are messages starting "This plugin".
        // Everything else goes to stderr.
        if (type != QtDebugMsg && type != QtInfoMsg
            && !text.startsWith(QLatin1String("This plugin")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // offscreen is the default, but a platform set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);

    Walker walker(seed, actions, verbose);
    // An event loop stuck for good never reaches the next action's check.
    std::thread([&walker, seed] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            // 30 × 2000 = 60 000 ms without a Step. _Exit ends the process without running the
            // stuck main thread's cleanup.
            if (walker.MsSinceLastAction() > 30 * kLongestTurnMs) {
                std::fprintf(stderr, "\nWALK FAILED: the event loop is stuck\nseed %u, action %d\n",
                    seed, walker.Actions());
                std::_Exit(1);
            }
        }
    }).detach();
    walker.Start();
    // Returns the status that Finish's exit(0) sets.
    const int status = QApplication::exec();
    std::printf(
        "seed %u: %d actions, the program ended %d times\n", seed, walker.Actions(), walker.Ends());
    return status;
}
