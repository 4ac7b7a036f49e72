/*
 * Walks a lab's window through seeded random actions and stops at the first failure, reporting the
 * log that led up to it. run_journey sets up the modal answerer and the watchdog, then calls the
 * journey's step in a loop; a step draws one action, carries it out on the real widgets, waits for
 * popups to close and returns a failure text or an empty one. Two random streams are kept apart:
 * the journey's own picks the actions, while the shared dice serve dialogs and prompts. The action
 * log is written by the walk and read by the watchdog's thread, so it has a lock.
 */
#include "tests/journeys/driver.h"

#include "tests/journeys/answers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>

namespace journeys {

// This is the SplitMix64 generator. The state moves by an odd constant and wraps modulo 2^64, so
// it passes through every 64-bit value before repeating, and any seed will do, zero included.
std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Gives 0 to n - 1. For n of zero or less it gives 0 without drawing, so a caller with an empty
// list must test for that before using the result as an index.
int Random::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

void ActionLog::add(const QString& line) {
    // PELLINOR_JOURNEY_VERBOSE prints every action as it happens.
    static const bool verbose = qEnvironmentVariableIsSet("PELLINOR_JOURNEY_VERBOSE");
    if (verbose) std::fprintf(stderr, "%s\n", qPrintable(line));
    // The watchdog's thread may be reading the lines through recent() at this moment.
    const std::lock_guard lock(mutex_);
    // Only the last 40 lines are kept, so a long round does not grow the log and a report stays
    // readable.
    lines_.push_back(line);
    while (lines_.size() > 40) lines_.pop_front();
}

QString ActionLog::recent() const {
    const std::lock_guard lock(mutex_);
    QString text;
    for (const QString& line : lines_) text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
}

// The thread starts inside the initialiser list and uses the mutex, the condition and the flags at
// once, so thread_ has to be declared after them in the class.
Watchdog::Watchdog(const ActionLog& log, std::chrono::milliseconds limit)
    : log_(log), limit_(limit), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        // The flag is set under the mutex, so the thread sees it either before it waits or when it
        // is woken. The lock is released before join(), since the thread needs it to leave its
        // wait.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The thread uses this object's members, so it has to end before they do; destroying a
    // std::thread that is still joinable would also terminate the process.
    thread_.join();
}

void Watchdog::begin(const QString& journey, long long step) {
    const std::lock_guard lock(mutex_);
    in_action_ = true;
    // The time starts anew with each step, so the limit applies to one step and not to the whole
    // journey.
    started_ = std::chrono::steady_clock::now();
    journey_ = journey;
    step_ = step;
}

void Watchdog::end() {
    const std::lock_guard lock(mutex_);
    // Time outside a step is not measured, so the wait for windows after the last step is not
    // covered by the limit.
    in_action_ = false;
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // The wait has no predicate: after a timeout, a notification or a spurious wake, the
        // conditions are simply tested again. A stuck step is therefore noticed up to about 200 ms
        // after its limit.
        wake_.wait_for(lock, std::chrono::milliseconds(200));
        if (!in_action_ || std::chrono::steady_clock::now() - started_ < limit_) continue;
        // recent() takes the log's lock while this one is held. That cannot deadlock as long as
        // nothing calls begin() or end() while holding the log's lock.
        std::fprintf(stderr, "\n%s: step %lld has not returned after %lld ms; the last actions:\n%s\n",
                     qPrintable(journey_), step_, static_cast<long long>(limit_.count()), qPrintable(log_.recent()));
        std::fflush(stderr);
        // The stuck thread cannot be unwound from here, so the whole process ends. The report is
        // flushed first because abort() need not write out buffered output.
        std::abort();
    }
}

// The words are matched anywhere in the caption, so "退出(&X)" counts as well. The role catches a
// quit command with a different caption. Both menu walks ask this before using an entry, so a
// submenu whose title matches is left out with all its contents.
bool is_off_limits(const QAction& action) {
    static const QStringList words = {QStringLiteral("退出"), QStringLiteral("打印"), QStringLiteral("帮助"),
                                      QStringLiteral("动画"), QStringLiteral("说明"), QStringLiteral("网站")};
    const QString text = action.text();
    for (const QString& word : words) {
        if (text.contains(word)) return true;
    }
    return action.menuRole() == QAction::QuitRole;
}

namespace {

/// The commands of the window's menus and tool bars that a journey may use now.
std::vector<QAction*> usable_commands(QMainWindow& window) {
    std::vector<QAction*> found;
    std::vector<QAction*> pending;
    for (QAction* action : window.menuBar()->actions()) pending.push_back(action);
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) pending.push_back(action);
    }
    // Walks the menus with a stack instead of recursion. An entry with a submenu is replaced by
    // the entries inside it and is not a command itself.
    while (!pending.empty()) {
        QAction* action = pending.back();
        pending.pop_back();
        // Testing before the descent means that a disabled submenu hides everything inside it.
        if (action->isSeparator() || !action->isEnabled() || is_off_limits(*action)) continue;
        if (QMenu* menu = action->menu()) {
            for (QAction* inner : menu->actions()) pending.push_back(inner);
            continue;
        }
        // The same action often sits in both a menu and a tool bar; listing it once keeps it from
        // being picked twice as often.
        if (std::find(found.begin(), found.end(), action) == found.end()) found.push_back(action);
    }
    return found;
}

QString describe(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// A file that cannot be opened and a file of no bytes both give an empty array; the save checks
// treat either as nothing written.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Journey {
public:
    Journey(const QString& name, LabUnderTest& lab, RandomPrompts& prompts, std::shared_ptr<Random> dice,
            ActionLog& log, const QString& folder, std::uint64_t seed)
        : name_(name), lab_(lab), prompts_(prompts), dice_(std::move(dice)), log_(log), folder_(folder), seed_(seed),
          random_(seed) {}

    QString step(long long number);
    int saves_checked() const { return saves_checked_; }

private:
    QPoint canvas_point();
    void mouse(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);
    QString click();
    QString drag();
    QString key();
    QString command();
    QString palette();
    QString run_control();
    QString ticks();
    QString save_and_reopen(long long number);
    /// Saves as `path` and gives what was written; nothing when nothing was.
    QByteArray save_copy(const QString& path);

    QString name_;
    LabUnderTest& lab_;
    RandomPrompts& prompts_;
    // Shared with the answerer and the prompts. The number of draws from it can depend on when the
    // timer fires, so the walk's own choices must come from random_.
    std::shared_ptr<Random> dice_;
    ActionLog& log_;
    QString folder_;
    std::uint64_t seed_;
    Random random_;
    // Recent places on the canvas, kept even when the window is replaced.
    std::vector<QPoint> visited_;
    int saves_checked_ = 0;
    // Set after a menu or palette command and taken back by the next step, so it affects one step
    // only.
    bool armed_ = false;
    // Filled by save_and_reopen and handed out by step, which empties it again.
    QString failure_;
};

QPoint Journey::canvas_point() {
    QWidget& canvas = lab_.canvas();
    // Half the time near a place already used, where an object may well stand now.
    if (!visited_.empty() && random_.chance(50)) {
        // A nearby point is not remembered itself, so repeated picks stay around the original
        // place instead of drifting away from it. It may fall slightly outside the canvas.
        const QPoint near = random_.pick(visited_) + QPoint(random_.between(-8, 8), random_.between(-8, 8));
        return near;
    }
    // The size is raised to at least 1, so a canvas without an extent gives the point (0, 0).
    const QPoint p(random_.below(std::max(1, canvas.width())), random_.below(std::max(1, canvas.height())));
    visited_.push_back(p);
    // The oldest place is dropped beyond 24, so the picks follow recent activity.
    if (visited_.size() > 24) visited_.erase(visited_.begin());
    return p;
}

// Sends the event straight to the canvas and returns once it is handled. Building it by hand lets
// a move carry the buttons held down, which a canvas needs to tell a drag from a hover; for a
// move, `button` itself is NoButton.
void Journey::mouse(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(at);
    QMouseEvent event(type, local, canvas.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

QString Journey::click() {
    QWidget& canvas = lab_.canvas();
    const QPoint at = canvas_point();
    // Of ten draws, six are left clicks, two right clicks, one a hover and one a double click.
    const int kind = random_.below(10);
    if (kind < 6) {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, at);
        return QStringLiteral("click ") + describe(at);
    }
    if (kind < 8) {
        QTest::mouseClick(lab_.canvas().isVisible() ? &canvas : &canvas, Qt::RightButton, {}, at);
        return QStringLiteral("right click ") + describe(at);
    }
    if (kind < 9) {
        mouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        return QStringLiteral("hover ") + describe(at);
    }
    // Qt's order: press, release, the double click in place of the second press, release.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, at);
    QPointer<QWidget> still(&canvas);
    if (still) QTest::mouseDClick(&lab_.canvas(), Qt::LeftButton, {}, at);
    if (still) QTest::mouseRelease(&lab_.canvas(), Qt::LeftButton, {}, at);
    return QStringLiteral("double click ") + describe(at);
}

QString Journey::drag() {
    QWidget& canvas = lab_.canvas();
    const QPoint from = canvas_point();
    // Most drags end within about 120 pixels of their start, and the rest go to another canvas
    // point, which may be a place used before. A short drag may end outside the canvas.
    const QPoint to =
        random_.chance(60) ? from + QPoint(random_.between(-120, 120), random_.between(-120, 120)) : canvas_point();
    const Qt::MouseButton button = random_.chance(85) ? Qt::LeftButton : Qt::RightButton;
    // The press or a move can lead to the canvas being destroyed, so the guard is tested before
    // each further event.
    QPointer<QWidget> still(&canvas);
    QTest::mousePress(&canvas, button, {}, from);
    const int steps = random_.between(1, 6);
    // Multiplying before dividing spaces the moves evenly and puts the last one exactly on the
    // target: from (10, 10) to (70, 40) in 3 steps gives (30, 20), (50, 30) and (70, 40).
    for (int i = 1; i <= steps && still; ++i)
        mouse(canvas, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
    QApplication::processEvents();
    if (still) QTest::mouseRelease(&lab_.canvas(), button, {}, to);
    return QStringLiteral("%1 drag %2 to %3")
        .arg(button == Qt::LeftButton ? "left" : "right", describe(from), describe(to));
}

QString Journey::key() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // Ctrl+V is listed twice, so that pasting comes up twice as often as any other single entry.
    static const std::vector<Key> keys = {
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Escape, {}, "Esc"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Enter, {}, "keypad Enter"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
        {Qt::Key_0, {}, "0"},
        {Qt::Key_1, {}, "1"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_9, {}, "9"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_F1, {}, "F1"},
        {Qt::Key_F5, {}, "F5"},
        {Qt::Key_Plus, {}, "+"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_PageDown, {}, "PageDown"},
    };
    const Key& key = random_.pick(keys);
    // F1 opens the help, which a journey leaves alone.
    if (key.key == Qt::Key_F1) return QStringLiteral("no key");
    // Keys go where a pupil's would, to the focused widget. When nothing has the focus, or it lies
    // in another window, the canvas gets them.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &lab_.window()) target = &lab_.canvas();
    QTest::keyClick(target, key.key, key.modifiers);
    return QStringLiteral("key %1 to %2")
        .arg(QString::fromLatin1(key.name), QString::fromLatin1(target->metaObject()->className()));
}

QString Journey::command() {
    const std::vector<QAction*> commands = usable_commands(lab_.window());
    if (commands.empty()) return QStringLiteral("no command enabled");
    QAction* action = random_.pick(commands);
    // The caption is read first, because the command may rebuild the menus and delete the action.
    // trigger() returns only after any dialog the command runs has been answered.
    const QString text = action->text();
    action->trigger();
    return QStringLiteral("command ") + text;
}

QString Journey::palette() {
    std::vector<QAbstractButton*> buttons = lab_.palette_buttons();
    // isVisibleTo() asks whether the button would show if its window did, so buttons on a hidden
    // page are dropped while the state of the window itself does not matter.
    std::erase_if(buttons, [](QAbstractButton* b) { return !b->isEnabled() || !b->isVisibleTo(b->window()); });
    if (buttons.empty()) return QStringLiteral("no palette button");
    QAbstractButton* button = random_.pick(buttons);
    // The tool tip names a button that has only a picture; the caption is the fallback. Like a
    // command's text, it is read before the click.
    const QString text = button->toolTip().isEmpty() ? button->text() : button->toolTip();
    button->click();
    return QStringLiteral("palette ") + text;
}

QString Journey::run_control() {
    std::vector<QAction*> actions = lab_.run_actions();
    // A lab may list a null action for a run command it does not have.
    std::erase_if(actions, [](QAction* a) { return a == nullptr || !a->isEnabled(); });
    if (actions.empty()) return QStringLiteral("no run command enabled");
    QAction* action = random_.pick(actions);
    const QString text = action->text();
    action->trigger();
    return QStringLiteral("run command ") + text;
}

QString Journey::ticks() {
    // Four times in five a few ticks go by; otherwise a long stretch lets a run get further before
    // the next action.
    const int count = random_.chance(80) ? random_.between(1, 8) : random_.between(20, 120);
    for (int i = 0; i < count; ++i) lab_.tick();
    return QStringLiteral("%1 ticks").arg(count);
}

/// Where two files first differ: the byte offset and the bytes from there on, in hex.
QString first_difference(const QByteArray& a, const QByteArray& b) {
    // For "abcd" and "abXd" this stops at 2. If one file is the beginning of the other, it stops
    // at the shorter length, and that file's bytes come out empty in the message.
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return QStringLiteral("%1 and %2 bytes, first differing at byte %3: %4 against %5")
        .arg(a.size())
        .arg(b.size())
        .arg(at)
        .arg(QString::fromLatin1(a.mid(at, 24).toHex(' ')), QString::fromLatin1(b.mid(at, 24).toHex(' ')));
}

/// Keeps the two files of a failed comparison in PELLINOR_JOURNEY_KEEP, when it names a folder.
void keep(const QString& first, const QString& second) {
    const QString folder = qEnvironmentVariable("PELLINOR_JOURNEY_KEEP");
    if (folder.isEmpty()) return;
    for (const QString& path : {first, second}) {
        const QString kept = QDir(folder).filePath(QFileInfo(path).fileName());
        // QFile::copy() refuses to overwrite, so an older file of that name has to go first.
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
}

// The old file is removed first, so an empty result means that this save wrote nothing and not
// that a stale copy was read.
QByteArray Journey::save_copy(const QString& path) {
    QFile::remove(path);
    prompts_.save_next_to(path);
    lab_.save_as(path);
    // If the save asked for no file, the path would still be waiting and would be taken by some
    // later, unrelated save.
    prompts_.save_next_to({});
    return contents(path);
}

QString Journey::save_and_reopen(long long number) {
    // Step 7 writes journey-3. These files are not deleted at the end, so at most four of them
    // stay in the folder, where later open requests can pick them.
    const QString first = QDir(folder_).filePath(QStringLiteral("journey-%1.%2").arg(number % 4).arg(lab_.suffix()));
    const QString second = QDir(folder_).filePath(QStringLiteral("again.") + lab_.suffix());
    QFile::remove(first);
    QFile::remove(second);
    // The message count before the save tells a refusal that was explained from a silent one: if
    // no file appears and the count has not moved, the step fails.
    const int before = prompts_.message_count();
    prompts_.save_next_to(first);
    const bool available = lab_.save_as(first);
    prompts_.save_next_to({});
    if (!available) return QStringLiteral("save as not available");
    if (!QFile::exists(first)) {
        // A save may be refused with a message (a run in progress, an experiment too large to store).
        if (prompts_.message_count() == before)
            failure_ = QStringLiteral("save as %1 wrote nothing and said nothing").arg(first);
        return QStringLiteral("save refused: ") + prompts_.messages_since(before).join(QStringLiteral(" / "));
    }
    const QByteArray saved = contents(first);
    const bool fresh = random_.chance(30);
    const int before_open = prompts_.message_count();
    // The fresh window tests loading from startup and leaves the journey's own window alone; the
    // other way replaces the experiment the journey is working on.
    if (!(fresh ? lab_.open_in_fresh_window(first) : lab_.open(first))) {
        failure_ = QStringLiteral("the saved file %1 does not open again%2: %3")
                       .arg(first, fresh ? QStringLiteral(" in a fresh window") : QString(),
                            prompts_.messages_since(before_open).join(QStringLiteral(" / ")));
        return QStringLiteral("save and reopen");
    }
    // Counts the saves that opened again, whatever the comparison below finds.
    ++saves_checked_;
    if (!fresh) {
        // Opening may complete a file (a clock set back, a shaded ball's transparent colour made
        // black), so it is what was saved after an opening that must come back unchanged.
        const QByteArray again = save_copy(second);
        // The second file is what the window saves after opening the first; opening it and saving
        // once more gives the third. The last two must agree byte for byte.
        if (!again.isEmpty() && lab_.open(second)) {
            const QString third = QDir(folder_).filePath(QStringLiteral("third.") + lab_.suffix());
            const QByteArray once_more = save_copy(third);
            if (!once_more.isEmpty() && once_more != again) {
                failure_ = QStringLiteral("reopening %1 changed what it saves: %2")
                               .arg(second, first_difference(again, once_more));
                // Has to run before the files are removed below.
                keep(second, third);
            }
            QFile::remove(third);
        }
        QFile::remove(second);
    }
    return QStringLiteral("save %1 bytes and reopen%2").arg(saved.size()).arg(fresh ? " in a fresh window" : "");
}

QString Journey::step(long long number) {
    // Dialog answers draw from dice of their own, set afresh for every step, so that a step repeats
    // exactly however often the answerer's timer happened to look.
    dice_->reseed(seed_ * 0x100000001b3ULL + static_cast<std::uint64_t>(number));
    // A tool armed from the palette or a menu is mostly used at once, as a pupil would.
    const int roll = std::exchange(armed_, false) && random_.chance(70) ? random_.below(350) : random_.below(1000);
    QString done;
    // The limits are shares of 1000: 230 clicks, 120 drags, 130 keys, 160 commands and so on. An
    // armed tool usually draws below 350 instead, which leaves only clicks and drags: 200 clicks
    // and 300 drags.
    if (roll < 230) {
        done = click();
    } else if (roll < 350) {
        done = drag();
    } else if (roll < 480) {
        done = key();
    } else if (roll < 640) {
        done = command();
        armed_ = true;
    } else if (roll < 760) {
        done = palette();
        armed_ = true;
    } else if (roll < 840) {
        done = run_control();
    } else if (roll < 960) {
        done = ticks();
    } else if (roll < 985) {
        done = save_and_reopen(number);
    } else if (roll < 990) {
        lab_.restart();
        done = QStringLiteral("a fresh window");
    } else {
        // Real time passes here with the event loop running, so the window's own timers can fire
        // between actions.
        QTest::qWait(random_.between(1, 30));
        done = QStringLiteral("a pause");
    }
    QApplication::processEvents();
    // A pupil acts again only once a menu the step opened has closed: with the menu up, no command of
    // the window can be reached.
    for (int i = 0; i < 2000 && QApplication::activePopupWidget() != nullptr; ++i) QTest::qWait(1);
    // Written after the action, so the indented lines about its dialogs and prompts stand above
    // the step they belong to.
    log_.add(QStringLiteral("%1 step %2: %3").arg(name_).arg(number).arg(done));
    // Hands the failure over and clears it, so one failure is reported by one step.
    return std::exchange(failure_, QString());
}

} // namespace

JourneyResult run_journey(const QString& name, LabUnderTest& lab, RandomPrompts& prompts, std::shared_ptr<Random> dice,
                          ActionLog& log, const QString& folder, std::uint64_t seed, long long steps) {
    JourneyResult result;
    const QString journey = QStringLiteral("%1 journey, seed %2").arg(name).arg(seed);
    // The answerer holds the same dice as the walk, so reseeding in step() reaches it. The walk
    // and the watchdog are created later and thus destroyed earlier, so the answerer is still
    // there while they end.
    ModalAnswerer answerer(log, dice);
    Watchdog watchdog(log, watchdog_limit());
    Journey walk(name, lab, prompts, dice, log, folder, seed);
    for (long long number = 0; number < steps; ++number) {
        watchdog.begin(journey, number);
        const QString failure = walk.step(number);
        watchdog.end();
        // The failing step counts too: a failure at step 0 gives a count of 1.
        result.steps = number + 1;
        if (!failure.isEmpty()) {
            // Seed and step number are in the text so that the journey can be repeated. The
            // failure and the log go in through one arg() call, so a "%1" inside the failure is
            // not taken for a place to fill.
            result.failure = QStringLiteral("%1, step %2: %3\nthe last actions:\n%4")
                                 .arg(journey)
                                 .arg(number)
                                 .arg(failure, log.recent());
            break;
        }
    }
    // Whatever the last step left open is answered before the window goes.
    const bool settled = QTest::qWaitFor(
        [] { return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr; },
        3000);
    // An earlier failure is kept, since a window left open may only be its consequence.
    if (!settled && result.failure.isEmpty())
        result.failure = journey + QStringLiteral(": a window stayed open after the last step");
    result.saves_checked = walk.saves_checked();
    result.dialogs_answered = answerer.answered();
    return result;
}

void stock_folder(const QString& folder) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    picture.save(QDir(folder).filePath(QStringLiteral("底图.bmp")));
    picture.save(QDir(folder).filePath(QStringLiteral("photo.jpg")));
    picture.save(QDir(folder).filePath(QStringLiteral("small.png")));
    // These carry the labs' file suffixes but hold no experiment, so a random open request also
    // meets a file that cannot be read as one.
    for (const char* name : {"坏的.exp", "坏的.ele"}) {
        QFile junk(QDir(folder).filePath(QString::fromUtf8(name)));
        if (junk.open(QIODevice::WriteOnly)) junk.write("not an experiment\n");
    }
}

LongRound long_round_from_environment() {
    LongRound round;
    // Gives 0 when the variable is unset or is not a number.
    round.steps = qEnvironmentVariableIntValue("PELLINOR_JOURNEY_STEPS");
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("PELLINOR_JOURNEY_SEED").toULongLong(&ok);
    // The default seed stays unless the whole text parses; testing the flag and not the value lets
    // a seed of 0 be asked for.
    if (ok) round.seed = seed;
    return round;
}

std::chrono::milliseconds watchdog_limit() {
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("PELLINOR_JOURNEY_WATCHDOG_MS", &ok);
    // An unset, unreadable, zero or negative value falls back to 20 seconds; a limit of 0 would
    // end the process at the first look during a step.
    return std::chrono::milliseconds(ok && limit > 0 ? limit : 20000);
}

} // namespace journeys
