#pragma once
#include <cstdint>
#include <random>
#include <string_view>

namespace script {

/// What an expression may ask of the lab it runs in. Only the mechanics lab's dialect calls
/// `run_clock_seconds` and `read_collector_channel`.
class ExpressionHost {
public:
    virtual ~ExpressionHost() = default;

    /// clock(): seconds since the run started, 0 while no run advances (paused or stopped).
    virtual double run_clock_seconds() { return 0; }
    /// geta(channel, kind): the collector channel converted for the sensor kind, given as written;
    /// 0 while no collector is open.
    virtual double read_collector_channel(int channel, std::string_view sensor_kind) {
        (void)channel;
        (void)sensor_kind;
        return 0;
    }
    /// random(n): a pseudo-random integer in 0 .. bound − 1; `bound` is at least 1.
    virtual std::int64_t random_below(std::int64_t bound) {
        return std::uniform_int_distribution<std::int64_t>(0, bound - 1)(random_engine_);
    }

private:
    std::minstd_rand random_engine_{std::random_device{}()};
};

} // namespace script
