/*
 * Puts one object behind six hook interfaces, so a test can hand hooks() to a run and then read
 * plain public fields. Calls that need an answer return values the test has preset; the others
 * count or store what they were given, apart from two that do nothing. Callbacks let a test act in
 * the middle of a program or of a window opening. The interfaces share state in two places: a
 * write-back notes the window's Stop count, and both clock readings advance the same counter.
 */
#pragma once
// Hooks that record what a run asks of the outside, for the run-control tests.

#include "mechanics/model/picture_state.h"
#include "mechanics/physics/frame_hooks.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mechanics::test {

// Holds values copied at the moment of the call, so later motion of the body does not alter a
// stored stamp.
struct Stamp {
    int slot = 0;
    double t = 0;
    Vec2 position{};
};

struct FakeHooks : VariablePass, RunPainter, RunRecorder, RunWindow, FrameCapture, WallClock {
    int stopped = 0; // Stops the window was told of

    // Variable pass.
    int refreshes = 0;
    int write_backs = 0;
    std::vector<ProgramOutcome> program_results{}; // served in turn; then ok
    std::function<void()> inside_program{};        // what the next program does to the run, once (停止)
    void refresh_variables(Experiment&) override { ++refreshes; }
    ProgramOutcome run_program(Experiment&, int) override {
        // The member is emptied before the callback runs, so a nested run_program does not call it
        // again and the callback may install a successor. It runs before the outcome is chosen, so
        // it can still queue one.
        if (inside_program) std::exchange(inside_program, nullptr)();
        if (program_results.empty()) return {};
        const ProgramOutcome outcome = program_results.front();
        program_results.erase(program_results.begin());
        return outcome;
    }
    std::vector<int> stops_at_write_back{}; // how many Stops the window had seen at each write-back
    void write_back_variables(Experiment&) override {
        ++write_backs;
        // 0 means this write-back came before run_stopped, 1 that it came after the first Stop.
        stops_at_write_back.push_back(stopped);
    }

    // Painter.
    int rebuilds = 0;
    int frames_drawn = 0;
    int trails = 0;
    std::vector<Stamp> stamps{};
    void rebuild_still_scene(Experiment&) override { ++rebuilds; }
    void reset_graph_bitmaps(Experiment&) override {}
    void draw_trail(PixelPoint, PixelPoint, base::Colour, int) override { ++trails; }
    void stamp_strobe(Experiment& e, int slot) override {
        const Body& b = e.bodies[static_cast<std::size_t>(slot)];
        stamps.push_back({slot, e.clock.sim_time, {b.x, b.y}});
    }
    AnimationFrames animation{};     // of every body
    std::vector<int> shown_frames{}; // the animation frame of body 0 as each frame was drawn
    void draw_frame(Experiment& e) override {
        ++frames_drawn;
        // Without bodies the frame is counted but nothing is appended, so shown_frames can be
        // shorter than frames_drawn.
        if (!e.bodies.empty()) shown_frames.push_back(shown_animation_frame(e.bodies[0], animation.count));
    }
    AnimationFrames animation_frames(const Experiment&, int) override { return animation; }

    // Recorder.
    std::vector<BodySample> real_time{};
    int curve_samples = 0;
    int runs_started = 0;
    std::vector<double> frame_times; // elapsed seconds of each recorded frame
    int window_opened = 0;
    double clock_when_window_opened = -1;
    std::function<void()> inside_window{};
    void real_time_sample(const BodySample& s) override { real_time.push_back(s); }
    void data_curve_sample(int, const BodySample&) override { ++curve_samples; }
    void run_started(Experiment&) override { ++runs_started; }
    void record_frame(Experiment&, double elapsed) override { frame_times.push_back(elapsed); }
    void clear_strobe_data() override {}
    void open_real_time_window(Experiment&) override {
        ++window_opened;
        // Unlike inside_program, this callback is kept and runs at each opening; the count is
        // already raised when it runs.
        if (inside_window) inside_window();
    }

    // Window.
    bool value_editor_ok = true;
    int started = 0;
    std::vector<bool> pauses{};
    std::vector<double> times{};
    std::vector<std::string> messages{};
    std::vector<std::string> stop_reasons{};
    std::vector<ProgramOutcome> errors_shown{};
    bool halt_on_error = false;
    int videos = 0;
    bool commit_value_editor(Experiment&) override { return value_editor_ok; }
    void run_started() override { ++started; }
    void run_stopped() override { ++stopped; }
    void pause_changed(bool paused) override { pauses.push_back(paused); }
    void show_time(double t) override { times.push_back(t); }
    // Stored as a string, because the viewed text need not outlive the call.
    void show_stop_reason(std::string_view m) override { stop_reasons.emplace_back(m); }
    void show_message(std::string_view m) override { messages.emplace_back(m); }
    bool show_program_error(const ProgramOutcome& o) override {
        errors_shown.push_back(o);
        return halt_on_error;
    }
    void start_video_program() override { ++videos; }

    // Capture.
    bool capture_works = true;
    std::vector<int> saved_frames{};
    bool save_frame(int n) override {
        if (!capture_works) return false;
        saved_frames.push_back(n);
        return true;
    }

    // Clock: every reading is `ms_step` milliseconds later.
    std::int64_t ms = 1000;
    std::int64_t ms_step = 1;
    // std::exchange returns the old value: with the defaults the first reading is 1000, and a
    // seconds() right after it gives 1.001.
    std::int64_t milliseconds() override { return std::exchange(ms, ms + ms_step); }
    double seconds() override { return static_cast<double>(std::exchange(ms, ms + ms_step)) / 1000; }

    RunHooks hooks() { return {this, this, this, this, this, this}; }
};

} // namespace mechanics::test
