#pragma once
// A seeded stream of random use for a lab's real main window: clicks, drags and keys on the canvas,
// palette buttons, menu commands, dialog answers, runs and ticks, and saves that must open again.
// One seed gives one sequence of actions, so a failure names the seed and step that repeat it.

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QAbstractButton;
class QAction;
class QMainWindow;
class QWidget;

namespace journeys {

/// A small generator whose sequence is the same on every machine and library (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}
    void reseed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t next();
    /// A whole number in [0, n); 0 when n is not positive.
    int below(int n);
    /// A whole number in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

private:
    std::uint64_t state_;
};

/// The last actions of a journey, readable from the watchdog's thread.
class ActionLog {
public:
    void add(const QString& line);
    QString recent() const;

private:
    mutable std::mutex mutex_;
    std::deque<QString> lines_;
};

/// Ends the program, naming the seed, the step and the last actions, when one action runs longer
/// than `limit` of wall time: a hung window cannot report anything itself.
class Watchdog {
public:
    Watchdog(const ActionLog& log, std::chrono::milliseconds limit);
    ~Watchdog();
    void begin(const QString& journey, long long step);
    void end();

private:
    void watch();

    const ActionLog& log_;
    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool in_action_ = false;
    std::chrono::steady_clock::time_point started_{};
    QString journey_;
    long long step_ = 0;
    std::thread thread_;
};

/// Whether a command must stay out of a journey: it quits, prints, shows help or starts another program.
bool is_off_limits(const QAction& action);

/// One lab's window as the driver uses it.
class RandomPrompts;

class LabUnderTest {
public:
    virtual ~LabUnderTest() = default;
    virtual QMainWindow& window() = 0;
    /// The extension of the lab's experiment files, without the point.
    virtual QString suffix() const = 0;
    virtual QWidget& canvas() = 0;
    /// The palette or component-box buttons that arm tools.
    virtual std::vector<QAbstractButton*> palette_buttons() = 0;
    /// Run, Pause and Stop.
    virtual std::vector<QAction*> run_actions() = 0;
    /// One period of the lab's clock, and the ticker's poll.
    virtual void tick() = 0;
    /// Saves the experiment as `path` through the window's save-as command; false when the command
    /// cannot be used now.
    virtual bool save_as(const QString& path) = 0;
    virtual bool open(const QString& path) = 0;
    /// Opens `path` in a new window of the lab made for the purpose.
    virtual bool open_in_fresh_window(const QString& path) = 0;
    /// Replaces the window with a fresh one.
    virtual void restart() = 0;
};

struct JourneyResult {
    long long steps = 0;
    int saves_checked = 0;
    int dialogs_answered = 0;
    QString failure; // empty when every check held
};

/// Drives `lab` through `steps` random actions from `seed`, checking after each one; stops at the first
/// failure. `folder` holds the files the journey saves and opens.
JourneyResult run_journey(const QString& name, LabUnderTest& lab, RandomPrompts& prompts, std::shared_ptr<Random> dice,
                          ActionLog& log, const QString& folder, std::uint64_t seed, long long steps);

/// Puts a few pictures into `folder`, for the commands that open one.
void stock_folder(const QString& folder);

/// The count and seed of a long round, from PELLINOR_JOURNEY_STEPS and PELLINOR_JOURNEY_SEED; zero steps
/// when none is asked for.
struct LongRound {
    long long steps = 0;
    std::uint64_t seed = 1;
};
LongRound long_round_from_environment();

/// The wall time one action may take, PELLINOR_JOURNEY_WATCHDOG_MS or 20 s (sanitizer builds are slow).
std::chrono::milliseconds watchdog_limit();

} // namespace journeys
