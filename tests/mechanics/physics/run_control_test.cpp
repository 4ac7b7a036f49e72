/*
 * Checks how a run is started, paused, stopped and restarted, and what each frame does on the way.
 * Typically a test builds a scene in a Lab, starts it, lets run_frame advance it by
 * steps_per_frame sub-steps of 0.0005 s, and compares the bodies or the records of the fake hooks.
 * Those hooks serve both as inputs, such as the clock, refusals and calls made from inside a
 * frame, and as logs of what run control asked for. Inputs must therefore be set before the call
 * that is to meet them, and expected counts depend on the calls made so far. The pixel test drives
 * the Integrator directly instead, and the last test only parses text.
 */
#include "fake_hooks.h"
#include "lab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mechanics::test {
namespace {

/// A lab whose run control reports to fake hooks.
struct HookedLab : Lab {
    FakeHooks fake;
    // The Lab base is built before the fake member, so by the time this body runs both the control
    // and the hooks exist.
    HookedLab() { control.set_hooks(fake.hooks()); }
};

/// Something of every moving kind: a spring, a string, a collision, a track, a slider on a plank.
void busy_scene(Lab& lab) {
    // Expects an empty lab: the body slots 0 and 2 used below count the balls in the order they
    // are added here.
    lab.e.settings.kernel_switches[switch_collisions] = 1;
    lab.ball(0, 0, 1, 2);
    lab.ball(0.5, 0.05, -1, 0);
    lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
            {.anchor_x = 0, .anchor_y = 1, .natural_length = 0.5, .stiffness = 30, .body_slot = 0});
    lab.ball(1, -1);
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string,
            {.anchor_x = 2, .anchor_y = 0, .in_use = 1, .body_slot = 2});
    lab.track(-3, -2, 3, -2.5);
    const int plank = lab.block(BodyKind::plank, 0, -3, 2, 0.1, 2);
    // The push keeps the plank moving, so the slider rests on a support that is itself in motion.
    lab.body(plank).applied_fx = 5;
    const int slider = lab.block(BodyKind::slider, 0, -2.9, 0.2, 0.1, 1);
    lab.body(slider).support_slot = plank;
    lab.e.fields.point_charges.push_back({"点电荷1", 5, 5, 1e-6});
    lab.entry(KindCode::point_charge, "点电荷1");
}

TEST(RunControl, StopPutsTheSceneBackAndASecondRunRepeatsTheFirstExactly) {
    Lab lab;
    busy_scene(lab);
    const std::vector<Body> before = lab.e.bodies;
    lab.start();
    // Twenty frames of 100 sub-steps make one second of motion. The value is not set again for the
    // later runs, and their comparison needs it still to be 100.
    lab.e.settings.steps_per_frame = 100;
    for (int i = 0; i < 20; ++i) lab.control.run_frame(lab.e);
    const std::vector<Body> first_run = lab.e.bodies;
    EXPECT_NE(first_run[0].x, before[0].x0);

    lab.control.stop(lab.e);
    // The starting values x0 and vy0 are the reference, because Stop has to return the current
    // state to them.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(lab.e.bodies[i].x, before[i].x0) << i;
        EXPECT_EQ(lab.e.bodies[i].vy, before[i].vy0) << i;
        EXPECT_EQ(lab.e.bodies[i].name, before[i].name) << i;
    }
    EXPECT_FALSE(lab.control.snapshot_held());
    EXPECT_EQ(lab.t(), 0);

    // The first pass restarts from a stopped scene, the second over a run still in progress.
    for (const bool stop_between : {true, false}) {
        if (stop_between) lab.control.stop(lab.e);
        lab.start(); // after Stop, or while still running: either way a restart
        for (int i = 0; i < 20; ++i) lab.control.run_frame(lab.e);
        for (std::size_t i = 0; i < first_run.size(); ++i) {
            // Equality is exact on purpose: the arithmetic repeats identically only if nothing is
            // carried over from the previous run, so a tolerance would hide leftover state.
            EXPECT_EQ(lab.e.bodies[i].x, first_run[i].x) << i; // bit for bit
            EXPECT_EQ(lab.e.bodies[i].y, first_run[i].y) << i;
            EXPECT_EQ(lab.e.bodies[i].vx, first_run[i].vx) << i;
            EXPECT_EQ(lab.e.bodies[i].vy, first_run[i].vy) << i;
        }
    }
}

TEST(RunControl, PauseNeedsARunAndOnlyFreezesTheFrames) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.control.pause(); // no snapshot: there is nothing to resume
    EXPECT_FALSE(lab.control.experiment_running());
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::idle);
    // A pause without a run must not reach the hook either, or the interface would show a state
    // that does not exist.
    EXPECT_TRUE(lab.fake.pauses.empty());

    lab.start();
    lab.control.run_frame(lab.e);
    const double t = lab.t();
    lab.control.pause();
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::idle);
    EXPECT_EQ(lab.t(), t);
    lab.control.pause();
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::advanced);
    // One entry for each effective toggle, true for pausing and false for resuming; the early call
    // without a run has left none.
    EXPECT_EQ(lab.fake.pauses, (std::vector<bool>{true, false}));

    lab.control.pause();
    lab.start(); // Run while paused restarts from the snapshot, running
    EXPECT_TRUE(lab.control.experiment_running());
    // The ball had fallen during the earlier frames, so an exact 0 shows that the restart went
    // back to the snapshot and did not merely resume.
    EXPECT_EQ(lab.body(0).y, 0);
    lab.control.forget_run(); // a new experiment drops the snapshot
    EXPECT_FALSE(lab.control.snapshot_held());
    EXPECT_FALSE(lab.control.experiment_running());
}

TEST(RunControl, ARefusedValueEditorStartsNoRun) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.fake.value_editor_ok = false;
    // Calls run() directly because its return value is what reports the refusal.
    EXPECT_FALSE(lab.control.run(lab.e));
    EXPECT_FALSE(lab.control.experiment_running());
    EXPECT_FALSE(lab.control.snapshot_held());
    EXPECT_EQ(lab.fake.started, 0);
}

TEST(RunControl, LeavingTheCanvasStopsTheRunAndEndsTheFrame) {
    HookedLab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    lab.ball(0, 0, 2000, 0); // 30000 px at 0.01 m/px lie 300 m away
    lab.start();
    // A frame now covers 0.05 s, in which the ball travels 100 m, so it leaves after a few frames.
    lab.e.settings.steps_per_frame = 100;
    // Drops what starting the run recorded, so the count at the end covers only frames.
    lab.fake.stops_at_write_back.clear();
    FrameOutcome outcome = FrameOutcome::advanced;
    int frames = 0;
    // The limit of 1000 only keeps a failing test from looping for ever; the outcome check below
    // tells the two endings apart.
    while (outcome == FrameOutcome::advanced && frames < 1000) {
        outcome = lab.control.run_frame(lab.e);
        ++frames;
    }
    EXPECT_EQ(outcome, FrameOutcome::stopped);
    EXPECT_EQ(lab.fake.stop_reasons, std::vector<std::string>{std::string(out_of_range_message)});
    EXPECT_FALSE(lab.control.experiment_running());
    EXPECT_EQ(lab.body(0).x, 0);                  // back at the snapshot
    EXPECT_EQ(lab.fake.frames_drawn, frames - 1); // the stopping frame draws nothing after Stop
    EXPECT_EQ(lab.fake.times.size(), static_cast<std::size_t>(frames - 1));
    // Every frame wrote the variables back before the Stop, the stopping one too.
    const auto before_stop = std::count(lab.fake.stops_at_write_back.begin(), lab.fake.stops_at_write_back.end(), 0);
    EXPECT_EQ(before_stop, frames);
}

TEST(RunControl, AStateThatIsNoLongerANumberIsOutOfRange) {
    // A body without mass, and one pushed past the speed of light with relativity on.
    for (const bool relativity : {false, true}) {
        Lab lab;
        const int b = lab.ball(0, 0, relativity ? 3.1e8 : 0, 0, relativity ? 1 : 0);
        lab.e.settings.kernel_switches[switch_relativity] = relativity ? 1 : 0;
        lab.e.settings.canvas.metres_per_pixel = 1e12; // nothing finite leaves this canvas
        lab.start();
        // Ordinary comparisons with NaN are false, so a plain test for being beyond a limit would
        // let these states through. They must be caught as not being numbers.
        EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::stopped) << relativity;
        EXPECT_EQ(lab.body(b).x, 0);
    }
}

TEST(RunControl, ABodysPixelStopsAtTheEndsOfTheIntRangeAndFallsToZeroBeyondWhatItCanHold) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // One unusable coordinate sends both pixels to 0: y = 1 alone would give 150 - 100 + 0.5, cut
    // to 50, yet the case with x = 1e17 expects (0, 0). Values that merely exceed an int are held
    // at its ends, each axis for itself.
    struct Case {
        double x, y;
        int screen_x, screen_y;
    };
    // 0.01 m a pixel, the origin's pixel at (200, 150), cut toward zero after half a pixel is added
    // (-99.5 gives -99): 3e7 m lie 3e9 pixels away, 1e17 m 1e19.
    for (const Case c :
         {Case{1.234, -2.5, 323, 400}, Case{-1.234, 2.5, 77, -99}, Case{3e7, -3e7, top, top},
          Case{-3e7, 3e7, bottom, bottom}, Case{1e17, 1, 0, 0}, Case{1, -1e17, 0, 0}, Case{nan, 1, 0, 0}}) {
        Lab lab;
        // With no gravity and no velocity the step leaves the position as it was, so the pixel
        // belongs to exactly the coordinates of the case.
        lab.e.settings.kernel_switches[switch_gravity] = 0;
        const int b = lab.ball(c.x, c.y);
        // There is no Run here to set up the current position, so it is written directly.
        lab.body(b).x = c.x;
        lab.body(b).y = c.y;
        Integrator integrator;
        integrator.prepare(lab.e);
        integrator.integrate_step(lab.e, true);
        EXPECT_EQ(lab.body(b).screen_x, c.screen_x) << c.x << ", " << c.y;
        EXPECT_EQ(lab.body(b).screen_y, c.screen_y) << c.x << ", " << c.y;
    }
}

TEST(RunControl, PauseInstantsBetweenSubStepsAreServedAtTheFirstSubStepAfterThem) {
    // With frames of 0.05 s, 0.02 puts several instants near one frame, 0.12 falls inside the
    // third, and 0.5 coincides with the end of a frame.
    for (const double period : {0.02, 0.12, 0.5}) {
        HookedLab lab;
        lab.ball(0, 0);
        lab.e.settings.data_output_object = 0;
        lab.e.settings.pause_time = period;
        lab.start();
        lab.e.settings.steps_per_frame = 100; // 0.05 s per frame
        std::vector<double> paused_at;
        // The third instant comes at 1.5 s at the latest, and 200 frames allow 10 s, so the limit
        // matters only when pauses fail to come.
        for (int frame = 0; frame < 200 && paused_at.size() < 3; ++frame) {
            if (lab.control.run_frame(lab.e) == FrameOutcome::paused) {
                paused_at.push_back(lab.t());
                lab.control.pause(); // resume
            }
        }
        ASSERT_EQ(paused_at.size(), 3u) << period;
        // The tolerance is far below a sub-step of 0.0005 s, so serving an instant one sub-step
        // late fails, as does drift from one period to the next.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(paused_at[k], period * (k + 1), 1e-9) << period;
        // The real-time window was sampled at each instant, with the state of that sub-step.
        for (const double instant : paused_at) {
            const auto sample = std::find_if(lab.fake.real_time.begin(), lab.fake.real_time.end(),
                                             [&](const BodySample& s) { return std::fabs(s.t - instant) < 1e-12; });
            // Must hold before the sample is dereferenced, since find_if returns the end when
            // nothing matches.
            ASSERT_NE(sample, lab.fake.real_time.end()) << period << " " << instant;
            EXPECT_NEAR(sample->velocity.y, -9.8 * instant, 1e-9);
            EXPECT_NEAR(sample->position.y, -4.9 * instant * instant, 1e-9);
        }
    }
}

TEST(RunControl, StrobePhotographsAreTakenAtTheirInstantsWithThatSubStepsState) {
    for (const double interval : {0.02, 0.12, 0.05}) {
        HookedLab lab;
        const int b = lab.ball(0, 0, 1, 0);
        lab.body(b).strobe.on = 1;
        lab.body(b).strobe.interval = interval;
        // No body is selected for data output, so the photographs cannot depend on the real-time
        // window.
        lab.e.settings.data_output_object = -1;
        lab.start();
        lab.e.settings.steps_per_frame = 100;
        for (int frame = 0; frame < 10; ++frame) lab.control.run_frame(lab.e); // 0.5 s
        // The small addition keeps a quotient that rounding leaves just below a whole number from
        // losing a photograph. The three intervals give 25, 4 and 10.
        const auto expected = static_cast<std::size_t>(std::floor(0.5 / interval + 1e-9));
        ASSERT_EQ(lab.fake.stamps.size(), expected) << interval;
        for (std::size_t k = 0; k < expected; ++k) {
            const Stamp& s = lab.fake.stamps[k];
            // The first photograph is due one interval after the start, not at t = 0.
            EXPECT_NEAR(s.t, interval * (k + 1), 1e-9);
            EXPECT_NEAR(s.position.x, s.t, 1e-9); // x = v t at the photographed sub-step
            EXPECT_NEAR(s.position.y, -4.9 * s.t * s.t, 1e-9);
        }
    }
}

TEST(RunControl, FramesSampleTheShownBodyAndDrawTrails) {
    HookedLab lab;
    const int b = lab.ball(0, 0, 3, 0);
    lab.body(b).trail_on = 1;
    lab.body(b).in_data_curve = 1;
    lab.e.settings.data_output_object = b;
    lab.start();
    EXPECT_EQ(lab.fake.window_opened, 1);
    lab.e.settings.steps_per_frame = 10;
    lab.control.run_frame(lab.e);
    lab.control.run_frame(lab.e);
    ASSERT_EQ(lab.fake.real_time.size(), 2u); // the last sub-step of each frame
    EXPECT_NEAR(lab.fake.real_time[1].t, 0.01, 1e-12);
    EXPECT_NEAR(lab.fake.real_time[1].velocity.x, 3, 1e-12);
    EXPECT_NEAR(lab.fake.real_time[1].acceleration.y, -9.8, 1e-9);
    EXPECT_EQ(lab.fake.curve_samples, 2);
    // Trails are drawn for each sub-step, 2 * 10 = 20, while the window and the curve get one
    // sample per frame.
    EXPECT_EQ(lab.fake.trails, 20);
    lab.body(b).visible = 0; // an invisible body leaves no trail
    lab.control.run_frame(lab.e);
    EXPECT_EQ(lab.fake.trails, 20);
}

TEST(RunControl, TheRealTimeClockStartsBeforeItsWindowOpens) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.e.settings.data_output_object = 0;
    // Stays negative if the window hook is never called, so the check below fails in that case
    // too.
    double start_seen = -1;
    lab.fake.inside_window = [&] {
        start_seen = lab.control.real_time_start();
        lab.control.run_frame(lab.e); // frames run under the modal window
    };
    lab.fake.ms = 5000;
    lab.start();
    // The fake clock counts milliseconds and the start time is in seconds, so 5000 ms must read as
    // at least 5.0.
    EXPECT_GE(start_seen, 5.0);
    // The frame run from inside the hook must already find an active run, although start() has not
    // yet returned.
    EXPECT_EQ(lab.fake.frames_drawn, 1);
}

TEST(RunControl, TheRealTimeWindowsRestartStartsTimeStrobesRecordingAndClockAgain) {
    HookedLab lab;
    const int b = lab.ball(0, 0, 1, 0);
    lab.body(b).strobe.interval = 0.05;
    lab.start();
    lab.e.settings.steps_per_frame = 20;
    for (int i = 0; i < 10; ++i) lab.control.run_frame(lab.e);
    // Ten frames of 20 sub-steps reach t = 0.1, so the zero expected later comes from the restart.
    ASSERT_GT(lab.t(), 0.09);
    lab.body(b).strobe.next_time = 0.45; // as a photograph taken at 0.4 leaves it
    const int runs = lab.fake.runs_started;
    lab.fake.ms = 90000;

    lab.control.restart_from_real_time_window(lab.e);
    EXPECT_EQ(lab.t(), 0);
    EXPECT_EQ(lab.e.variables[0].value, "0");
    EXPECT_EQ(lab.body(b).x, lab.body(b).x0);
    // The next photograph is due one interval after the new start. Had 0.45 survived, those due
    // before it would be missed.
    EXPECT_EQ(lab.body(b).strobe.next_time, 0.05);
    EXPECT_EQ(lab.fake.runs_started, runs + 1); // rows are due from t = 0 again
    EXPECT_GE(lab.control.real_time_start(), 90.0);
}

TEST(RunControl, ProgramErrorsStopOrSuspendTheRun) {
    {
        HookedLab lab; // a statement that needs the experiment's folder
        lab.ball(0, 0);
        lab.start();
        // The last field is the line the error is reported at, as the second half of the test
        // confirms; the second is the error code.
        lab.fake.program_results = {{false, program_error_unsaved, 0, 3}};
        EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::stopped);
        EXPECT_EQ(lab.fake.messages, std::vector<std::string>{std::string(unsaved_program_message)});
        EXPECT_FALSE(lab.control.run_active());
        // The error ends the frame before it draws anything.
        EXPECT_EQ(lab.fake.frames_drawn, 0);
    }
    for (const bool halt : {false, true}) {
        HookedLab lab;
        lab.ball(0, 0);
        lab.start();
        // Stands for the choice made when the error is shown: true ends the run, false lets the
        // same frame go on and finish.
        lab.fake.halt_on_error = halt;
        lab.fake.program_results = {{false, 7, 0, 2}};
        const FrameOutcome outcome = lab.control.run_frame(lab.e);
        ASSERT_EQ(lab.fake.errors_shown.size(), 1u);
        EXPECT_EQ(lab.fake.errors_shown[0].line, 2);
        EXPECT_EQ(outcome, halt ? FrameOutcome::stopped : FrameOutcome::advanced);
        EXPECT_EQ(lab.control.experiment_running(), !halt);
        EXPECT_EQ(lab.control.run_active(), !halt);
    }
}

TEST(RunControl, FrameCaptureNumbersFramesEndsOnAFailureAndStartsTheVideoAtStop) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.start();
    lab.control.start_frame_capture(7);
    lab.control.run_frame(lab.e);
    lab.control.run_frame(lab.e);
    // Numbering begins at the number passed in and rises by one per frame.
    EXPECT_EQ(lab.fake.saved_frames, (std::vector<int>{7, 8}));
    lab.control.stop(lab.e);
    EXPECT_EQ(lab.fake.videos, 1);
    EXPECT_FALSE(lab.control.frame_capture_on());
    // Capture ended with the first Stop, so a second one must not ask for another video.
    lab.control.stop(lab.e);
    EXPECT_EQ(lab.fake.videos, 1);

    lab.start();
    lab.control.start_frame_capture(0);
    lab.fake.capture_works = false;
    lab.control.run_frame(lab.e);
    // The first failed save switches capture off, which is also why the next frame adds no second
    // message.
    EXPECT_FALSE(lab.control.frame_capture_on());
    EXPECT_EQ(lab.fake.messages, std::vector<std::string>{std::string(frame_capture_failed_message)});
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::advanced); // the run goes on
    lab.control.stop(lab.e);
    EXPECT_EQ(lab.fake.videos, 1); // nothing was captured to make a video of
}

TEST(RunControl, AStopOrRestartFromTheProgramEndsTheFrame) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.start();
    // The hook calls back into run control while run_frame is still working, so the frame has to
    // notice on return that its run is over.
    lab.fake.inside_program = [&lab] { lab.control.stop(lab.e); };
    const int write_backs = lab.fake.write_backs;
    const int drawn = lab.fake.frames_drawn;
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::stopped);
    EXPECT_EQ(lab.fake.frames_drawn, drawn);
    EXPECT_EQ(lab.fake.frame_times.size(), 0u); // nothing recorded for the ended run

    lab.start();
    lab.fake.inside_program = [&lab] { lab.control.run(lab.e); }; // 重新运行
    EXPECT_EQ(lab.control.run_frame(lab.e), FrameOutcome::advanced);
    EXPECT_TRUE(lab.control.experiment_running());
    // The frame reports that it advanced, but takes no sub-steps on behalf of the run it was
    // started for; stepping begins with the next frame.
    EXPECT_EQ(lab.t(), 0); // the restarted run has not stepped yet
    EXPECT_GE(lab.fake.write_backs, write_backs);
}

TEST(RunControl, RecordingSeesEveryFrameAndEveryRun) {
    HookedLab lab;
    lab.ball(0, 0);
    lab.start();
    for (int frame = 0; frame < 20; ++frame) lab.control.run_frame(lab.e);
    EXPECT_EQ(lab.fake.runs_started, 1);
    // One recording call per frame, however many sub-steps the frame contains.
    EXPECT_EQ(lab.fake.frame_times.size(), 20u);
    lab.control.stop(lab.e);
    lab.start();
    EXPECT_EQ(lab.fake.runs_started, 2); // every Run starts the schedule anew
}

TEST(RunControl, EachFrameAdvancesAnAnimatedPictureBeforeDrawingIt) {
    HookedLab lab;
    lab.e.settings.kernel_switches[switch_gravity] = 0;
    const int b = lab.ball(0, 0);
    lab.body(b).picture_file = "马.GIF";
    lab.body(b).animation_mode = AnimationMode::while_running;
    lab.body(b).animation_speed = 10;
    lab.fake.animation = {3, 100};
    lab.fake.ms_step = 0; // the clock moves only when the test moves it
    // Sets the clock, runs one frame and returns the picture frame last drawn, so each expectation
    // below reads as a time and what is shown then.
    const auto frame_at = [&](std::int64_t ms) {
        lab.fake.ms = ms;
        lab.control.run_frame(lab.e);
        return lab.fake.shown_frames.back();
    };
    lab.fake.ms = 1000;
    lab.start();
    EXPECT_EQ(frame_at(1050), 0); // the first frame stands its 100 ms
    EXPECT_EQ(frame_at(1101), 0); // the first advance shows the first frame once more
    // The probes are 101 ms apart, just past the 100 ms a picture frame stands, so each one makes
    // exactly one advance due.
    EXPECT_EQ(frame_at(1202), 1);
    EXPECT_EQ(frame_at(1303), 2);
    EXPECT_EQ(frame_at(1404), 0);     // wraps round
    lab.body(b).animation_speed = 20; // twice as fast
    // At double speed a frame stands 50 ms, and 51 have passed.
    EXPECT_EQ(frame_at(1455), 1);
    lab.body(b).visible = 0; // a hidden body stands still
    // More than 500 ms have passed, so a picture that kept running while hidden would have moved
    // on.
    EXPECT_EQ(frame_at(2000), 1);
    lab.body(b).visible = 1;

    lab.fake.ms = 5000;
    lab.start(); // a second Run starts the animation anew, whatever the snapshot kept
    EXPECT_EQ(lab.body(b).animation_frame, 0);
    // The clock must restart as well as the frame, or the time since the previous run would count
    // as already elapsed.
    EXPECT_EQ(lab.body(b).animation_clock_ms, 5000);
    EXPECT_EQ(frame_at(5050), 0);
    lab.fake.animation = {1, 100}; // a picture of one frame is never animated
    frame_at(9000);
    // Four seconds would be ample for an advance, so the index stays 0 because there is no second
    // frame to show.
    EXPECT_EQ(lab.body(b).animation_frame, 0);
}

TEST(TimingMode, OnlyOneMeansTheTimer) {
    EXPECT_EQ(timing_mode_from_text("1"), TimingMode::timer);
    // Surrounding blanks and line ends are ignored, as in text read from a file.
    EXPECT_EQ(timing_mode_from_text(" 1\r\n"), TimingMode::timer);
    // The text must be exactly 1 once trimmed: 11 begins with it but still gives idle, as do empty
    // and non-numeric texts.
    for (const char* text : {"0", "", "2", "abc", "11"})
        EXPECT_EQ(timing_mode_from_text(text), TimingMode::idle) << text;
}

} // namespace
} // namespace mechanics::test
