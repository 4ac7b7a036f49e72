/*
 * Stands in for a lab when tests run programs: actions are appended to calls as short texts in the
 * order they arrive, and queries return fixed or preset values. Tests set folder and clock
 * beforehand, install callbacks to act during a command, and compare calls afterwards.
 */
#pragma once
#include "common/script/program_host.h"

#include <functional>
#include <string>
#include <vector>

/// A lab that records what programs ask of it.
class RecordingHost : public script::ProgramHost {
public:
    std::string folder;
    double clock = 0;
    std::vector<std::string> calls;
    /// Runs inside control_run, as a lab's Stop or Run would run its pass.
    std::function<void(script::RunCommand)> on_run_command;

    std::string base_folder() const override { return folder; }
    void beep() override { calls.push_back("beep"); }
    void play_sound(const std::string& path) override { calls.push_back("sound " + path); }
    void control_run(script::RunCommand command) override {
        // Indexed by the numeric value of RunCommand, so the order must match the enumerators.
        static const char* const names[] = {"pause", "stop", "restart"};
        // Recorded before the callback runs, so the entry is there even if the callback throws.
        calls.push_back(names[static_cast<int>(command)]);
        if (on_run_command) on_run_command(command);
    }
    void open_address(const std::string& url) override { calls.push_back("address " + url); }
    void open_document(const std::string& path) override { calls.push_back("document " + path); }
    void show_message(std::string_view text) override { calls.push_back("message " + std::string(text)); }
    void request_exit() override { calls.push_back("exit"); }
    void strobe_photograph(std::string_view name) override { calls.push_back("strobe " + std::string(name)); }
    void open_experiment(const std::string& path) override {
        calls.push_back("experiment " + path);
        if (on_open_experiment) on_open_experiment();
    }
    std::function<void()> on_open_experiment; // what the lab does on loading, e.g. the new program 0

    double run_clock_seconds() override { return clock; }
    // The reading is fixed at 2.5; the recorded text shows which channel and kind were asked for.
    double read_collector_channel(int channel, std::string_view kind) override {
        calls.push_back("geta " + std::to_string(channel) + " " + std::string(kind));
        return 2.5;
    }
    // Returns the largest value below the bound, making random results predictable: a bound of 10
    // gives 9.
    std::int64_t random_below(std::int64_t bound) override { return bound - 1; }
};
