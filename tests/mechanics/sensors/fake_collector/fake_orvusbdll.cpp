// A collector library of our own with the six functions the lab calls, a block the tests set, steps that
// the tests make fail, and a log of every call.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(_WIN32)
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

struct State {
    unsigned char block[256] = {};
    int failing_open_step = 0; // 1 open, 2 time-outs, 3 exclusive use, 4 parallel mode
    int failing_reads = 0;     // the next reads that fail
    std::string log;
};

State state;

void note(const char* call, std::uint32_t a, std::int64_t b = -1, std::int64_t c = -1) {
    char text[96];
    if (c >= 0)
        std::snprintf(text, sizeof text, "%s(%u,%lld,%lld);", call, a, static_cast<long long>(b),
                      static_cast<long long>(c));
    else if (b >= 0)
        std::snprintf(text, sizeof text, "%s(%u,%lld);", call, a, static_cast<long long>(b));
    else
        std::snprintf(text, sizeof text, "%s(%u);", call, a);
    state.log += text;
}

} // namespace

FAKE_EXPORT void* CH341OpenDevice(std::uint32_t index) {
    note("open", index);
    static int device;
    // The library's handle of a device that did not open is −1.
    return state.failing_open_step == 1
               ? reinterpret_cast<void*>(std::intptr_t{-1}) // NOLINT(performance-no-int-to-ptr)
               : &device;
}

FAKE_EXPORT int CH341SetTimeout(std::uint32_t index, std::uint32_t write_ms, std::uint32_t read_ms) {
    note("timeout", index, write_ms, read_ms);
    return state.failing_open_step == 2 ? 0 : 1;
}

FAKE_EXPORT int CH341SetExclusive(std::uint32_t index, std::uint32_t exclusive) {
    note("exclusive", index, exclusive);
    return state.failing_open_step == 3 ? 0 : 1;
}

FAKE_EXPORT int CH341InitParallel(std::uint32_t index, std::uint32_t mode) {
    note("parallel", index, mode);
    return state.failing_open_step == 4 ? 0 : 1;
}

FAKE_EXPORT int CH341MemReadAddr0(std::uint32_t index, void* buffer, std::uint32_t* length) {
    note("read", index, *length);
    if (state.failing_reads > 0) {
        --state.failing_reads;
        return 0;
    }
    std::memcpy(buffer, state.block, std::min<std::uint32_t>(*length, sizeof state.block));
    return 1;
}

FAKE_EXPORT void CH341CloseDevice(std::uint32_t index) { note("close", index); }

// Control of the tests.

FAKE_EXPORT void fake_collector_reset() { state = State{}; }
FAKE_EXPORT void fake_collector_set_block(const unsigned char* block) { std::memcpy(state.block, block, 256); }
FAKE_EXPORT void fake_collector_fail_open_step(int step) { state.failing_open_step = step; }
FAKE_EXPORT void fake_collector_fail_reads(int count) { state.failing_reads = count; }
FAKE_EXPORT int fake_collector_log(char* out, int size) {
    const int length = static_cast<int>(state.log.size());
    if (out && size > 0) {
        const int n = std::min(length, size - 1);
        std::memcpy(out, state.log.data(), static_cast<std::size_t>(n));
        out[n] = 0;
    }
    state.log.clear();
    return length;
}
