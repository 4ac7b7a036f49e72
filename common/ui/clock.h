#pragma once
#include <chrono>

namespace ui {

/// Monotonic wall time, from an arbitrary origin. The labs read time only through a `Clock&`, so
/// tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

/// The machine's steady clock.
class SteadyClock final : public Clock {
public:
    std::chrono::nanoseconds now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

/// One steady clock for the whole program.
const Clock& steady_clock();

namespace testing {

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    std::chrono::nanoseconds now() const override { return now_; }
    void advance(std::chrono::nanoseconds step) { now_ += step; }
    void set(std::chrono::nanoseconds time) { now_ = time; }

private:
    std::chrono::nanoseconds now_{0};
};

} // namespace testing
} // namespace ui
