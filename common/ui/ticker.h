#pragma once
#include "common/ui/clock.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace ui {

/// The pace of both labs: 64 ticks a second on a monotonic clock, the rate every speed in the labs
/// is tuned to. Ticks fall on a fixed grid from `start`. A tick that takes longer than a period
/// skips the grid points it overran rather than queueing them. A tick is never entered while another
/// runs: one that falls due inside a tick (a window opened by the tick runs its own event loop) is
/// skipped. The timer lives on the GUI thread and keeps firing under modal dialogs that were opened
/// outside a tick. A stopped ticker costs nothing, so a lab with nothing moving sleeps.
class Ticker : public QObject {
    Q_OBJECT
public:
    static constexpr int ticks_per_second = 64;
    static constexpr std::chrono::nanoseconds period{1'000'000'000 / ticks_per_second};

    explicit Ticker(std::function<void()> tick, const Clock& clock = steady_clock(), QObject* parent = nullptr);

    /// Starts the grid: the first tick is due one period from now. Starting a running ticker
    /// changes nothing.
    void start();
    /// No tick is due until the next `start`; a tick in progress finishes.
    void stop();
    bool running() const { return running_; }

    /// Runs a tick when one is due. The timer calls it; tests with a manual clock call it too.
    void poll();

    /// Runs `task` once the tick in progress has returned, or at once outside a tick. A window opened
    /// this way lets the ticks go on beneath it.
    void after_tick(std::function<void()> task);

    /// Ticks run since construction.
    long long ticks() const { return ticks_; }
    /// Grid points that passed without a tick: overrun by a slow tick, or due during one.
    long long skipped() const { return skipped_; }

private:
    void schedule();
    void run_after_tick_tasks();

    std::function<void()> tick_;
    const Clock& clock_;
    QTimer timer_;
    std::chrono::nanoseconds next_{0};
    bool running_ = false;
    bool in_tick_ = false;
    long long ticks_ = 0;
    long long skipped_ = 0;
    std::vector<std::function<void()>> after_tick_;
};

} // namespace ui
