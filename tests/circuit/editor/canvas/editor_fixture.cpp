// The run loop's headers name a member `slots`, which Qt's keyword macro would swallow: they come
// before any Qt header.
#include "circuit/model/run/recompute.h"
#include "circuit/model/run/run_loop.h"

#include "editor_fixture.h"

#include <QTest>

namespace circuit::testing {

// The lambda given to services_ reaches canvas_ through recompute_now(), and canvas_ stays null
// until the constructor's body creates it, so it must not be called during initialisation.
FakeHost::FakeHost()
    : renderer_(1.0, paint::MissingArtwork::placeholder),
      script_(script_hooks_), services_{experiment_, prompts_, renderer_.sprites().artwork(),
                                        [this] { recompute_now(); }, 1.0},
      window_(std::make_unique<QWidget>()) {
    reset_experiment(experiment_);
    state_.startup_done = true;
    window_->resize(1000, 700);
    canvas_ = new CanvasView(*this, window_.get());
    canvas_->setGeometry(0, 0, 1000, 700);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

FakeHost::~FakeHost() = default;

// The member hides the free function of the same name, so the call needs its qualifier: plain
// lookup would stop at the member, which takes no argument.
void FakeHost::request_recompute() { circuit::request_recompute(state_); }

void FakeHost::recompute_now() {
    ++immediate_recomputes;
    recompute(experiment_, state_, script_, now_ms_);
    canvas_->picture_changed();
}

void FakeHost::live_solve() {
    circuit::live_solve(experiment_, state_, now_ms_);
    canvas_->picture_changed();
}

void FakeHost::move_magnet(MagnetDrag& drag, int y) {
    circuit::move_magnet(experiment_, state_, drag, y, now_ms_);
    canvas_->update();
}

void FakeHost::catch_up_clocks() { script_.advance_clocks(experiment_, catch_up_clock(state_, now_ms_)); }

void FakeHost::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the loop runs, so the first tick sees 1015.625 ms. A step is
        // 15.625 ms, which a double holds exactly: 64 ticks add 1000 ms with no rounding drift.
        now_ms_ += 1000.0 / 64;
        const RunEvents events = circuit::tick(experiment_, state_, script_, canvas_->activity(), now_ms_);
        if (!events.short_circuit_warning.empty()) warnings.emplace_back(events.short_circuit_warning);
        if (events.redraw) canvas_->picture_changed();
    }
}

EditorTest::EditorTest() = default;

} // namespace circuit::testing
