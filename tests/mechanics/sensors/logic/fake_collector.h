/*
 * Lets a test steer the collector library through control functions looked up by name: set the
 * block, make opening or reads fail, and take the log. FakeLibrary holds the controls, and
 * fake_connection builds the connection under test from the same library path. A process normally
 * loads one copy of a library per path, so what the first sets is what the second sees. The
 * constructor resets the library, so create FakeLibrary before setting anything up.
 */
#pragma once
// The test collector library, loaded the way the lab loads the maker's, with the controls it adds.

#include "mechanics/sensors/logic/block_decoding.h"
#include "mechanics/sensors/logic/collector_connection.h"
#include "mechanics/sensors/logic/library_collector.h"

#include <QLibrary>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mechanics::sensors {

// Every group's byte 0 has bit 2 set: channel 3 samples 512, 2.5 V.
inline CollectorBlock half_scale_on_channel_3() {
    // Zeroing clears the other channels' bits, so channel 1 reads 0 V.
    CollectorBlock block{};
    for (int g = 0; g < groups_per_block; ++g) block[block_index(g, 0)] = 0x04;
    return block;
}

class FakeLibrary {
public:
    FakeLibrary() : library_(FAKE_COLLECTOR_LIBRARY) {
        EXPECT_TRUE(library_.load()) << library_.errorString().toStdString();
        reset_ = reinterpret_cast<void (*)()>(library_.resolve("fake_collector_reset"));
        set_block_ = reinterpret_cast<void (*)(const unsigned char*)>(library_.resolve("fake_collector_set_block"));
        fail_open_ = reinterpret_cast<void (*)(int)>(library_.resolve("fake_collector_fail_open_step"));
        fail_reads_ = reinterpret_cast<void (*)(int)>(library_.resolve("fake_collector_fail_reads"));
        log_ = reinterpret_cast<int (*)(char*, int)>(library_.resolve("fake_collector_log"));
        reset_();
    }
    void set_block(const CollectorBlock& block) { set_block_(block.data()); }
    void fail_open_step(int step) { fail_open_(step); }
    void fail_reads(int count) { fail_reads_(count); }
    std::string take_log() {
        char text[4096];
        log_(text, sizeof text);
        // The string ends at the first null character, so log_ must terminate its text within the
        // size passed.
        return text;
    }

private:
    QLibrary library_;
    void (*reset_)();
    void (*set_block_)(const unsigned char*);
    void (*fail_open_)(int);
    void (*fail_reads_)(int);
    int (*log_)(char*, int);
};

inline CollectorConnection fake_connection(std::vector<std::string>* reports = nullptr) {
    CollectorConnection connection(std::make_unique<LibraryCollector>(FAKE_COLLECTOR_LIBRARY));
    // The reporter keeps the bare pointer, so the vector must outlive the connection; each message
    // is copied into it.
    if (reports) connection.set_reporter([reports](std::string_view m) { reports->emplace_back(m); });
    return connection;
}

} // namespace mechanics::sensors
