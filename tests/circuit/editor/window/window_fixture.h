#pragma once
// The real main window on the offscreen platform, with scripted prompts, recorded sounds and
// shell, and a clock that moves only when a test ticks.
#include "circuit/editor/window/main_window.h"
#include "circuit/model/experiment.h"

#include "common/ui/clock.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace circuit::testing {

/// Places a two-terminal component as the editor does: default name, fresh ids, its variables.
Component& place(Experiment& e, Kind kind, Point at);

/// A drawn wire from terminal `from_end` of `from` to terminal `to_end` of `to`.
void wire(Experiment& e, const Component& from, int from_end, const Component& to, int to_end);

/// A cell, a switch (closed), a 10 Ω resistor and a digital ammeter in one loop.
void series_circuit(Experiment& e);

/// The experiment as its file holds it: what a save and a reopen must keep.
std::string file_text(const Experiment& e);
/// Whether two file texts are the same, naming the first line where they differ.
::testing::AssertionResult same_text(const std::string& a, const std::string& b);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A window shown and activated, opening `startup_file` as the command line does.
    std::unique_ptr<MainWindow> make_window(const QString& startup_file = {});

    /// `count` ticks of the run loop, a period of the clock apart.
    void tick(int count = 1);
    /// A path in the test's own folder.
    std::string path(const char* name) const;

    ui::testing::ScriptedPrompts prompts;
    ui::testing::RecordingSound sound;
    ui::testing::RecordingShell shell;
    ui::testing::ManualClock clock;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

} // namespace circuit::testing
