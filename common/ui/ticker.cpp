/*
 * Drives the tick callback along a fixed grid with a single-shot timer that is armed anew while
 * the ticker runs. next_ is the coming grid point and moves by whole periods, so late timers do
 * not add up to drift.
 */
#include "common/ui/ticker.h"

namespace ui {

const Clock& steady_clock() {
    static const SteadyClock clock;
    return clock;
}

Ticker::Ticker(std::function<void()> tick, const Clock& clock, QObject* parent)
    : QObject(parent), tick_(std::move(tick)), clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Ticker::poll);
}

void Ticker::start() {
    if (running_) return;
    running_ = true;
    next_ = clock_.now() + period;
    schedule();
}

void Ticker::stop() {
    running_ = false;
    timer_.stop();
}

void Ticker::poll() {
    if (!running_) return;
    const std::chrono::nanoseconds now = clock_.now();
    if (now < next_) {
        schedule();
        return;
    }
    if (in_tick_) {
        // Due while a tick runs (a nested event loop): this point passes without a tick.
        ++skipped_;
        next_ += period;
        schedule();
        return;
    }
    // Moved on before the tick, so that a poll nested in it sees the next point, not this one
    // again.
    next_ += period; // this point is served
    in_tick_ = true;
    tick_();
    in_tick_ = false;
    ++ticks_;

    const std::chrono::nanoseconds after = clock_.now();
    if (next_ <= after) {
        // With a period of 15.625 ms, being 20 ms past next_ gives 1 + 1 = 2 skipped points; being
        // exactly on it gives 1.
        const long long overrun = (after - next_) / period + 1;
        skipped_ += overrun;
        next_ += overrun * period;
    }
    schedule();
    // The timer is armed and in_tick_ is clear by now, so ticks go on while a task runs its own
    // event loop.
    run_after_tick_tasks();
}

void Ticker::after_tick(std::function<void()> task) {
    if (!in_tick_) {
        task();
        return;
    }
    after_tick_.push_back(std::move(task));
}

void Ticker::schedule() {
    if (!running_) return;
    const auto remaining = next_ - clock_.now();
    // Rounded up, so that the timer does not aim before the grid point: 15.625 ms becomes 16.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    timer_.start(static_cast<int>(std::max<long long>(0, milliseconds)));
}

void Ticker::run_after_tick_tasks() {
    std::vector<std::function<void()>> tasks;
    // Swapped out, so that a task that leads to further queueing does not alter the vector being
    // walked.
    tasks.swap(after_tick_);
    for (auto& task : tasks) task();
}

} // namespace ui
