/*
 * Builds circuits in code and runs a real main window on test doubles with a clock the test moves
 * by hand. The circuit helpers write straight into an experiment and tell no window, so a test
 * asks for a recompute or redraw afterwards. Every window made here points at the fixture's own
 * prompts, sound, shell and clock, which must therefore outlive it. Time passes for the window's
 * ticker through tick, which moves the clock and then polls.
 */
#include "tests/circuit/editor/window/window_fixture.h"

#include "circuit/files/experiment_file.h"
#include "circuit/model/defaults.h"
#include "circuit/model/names.h"
#include "circuit/script/object_variables.h"

#include "common/base/text_lines.h"

#include <QApplication>

namespace circuit::testing {

Component& place(Experiment& e, Kind kind, Point at) {
    Component c = make_component(kind);
    // Chosen before the component is appended, so the name is worked out from the others alone.
    c.name = default_name(e, kind);
    c.position = at;
    c.terminal_id[0] = take_id(e);
    c.terminal_id[1] = take_id(e);
    c.branch_id = take_id(e);
    e.components.push_back(c);
    // Needs the component in the list already, as it is given by index: the first one placed has
    // index 0.
    define_object_variables(e, kind, static_cast<int>(e.components.size()) - 1);
    return e.components.back();
}

// Ends are 0 or 1 and are not checked. The wire keeps terminal ids, not references to the
// components.
void wire(Experiment& e, const Component& from, int from_end, const Component& to, int to_end) {
    Wire w;
    w.end_id = {from.terminal_id[static_cast<std::size_t>(from_end)], to.terminal_id[static_cast<std::size_t>(to_end)]};
    w.id = take_id(e);
    e.wires.push_back(w);
}

// The tests rely on this order: 0 cell, 1 switch, 2 resistor, 3 ammeter, wired as one loop.
void series_circuit(Experiment& e) {
    place(e, Kind::dry_cell, {200, 300});
    place(e, Kind::single_pole_switch, {400, 300});
    Component& resistor = place(e, Kind::resistor, {400, 150});
    resistor.resistance = 10;
    place(e, Kind::digital_ammeter, {200, 150});
    // Closes the switch; with 1 the loop is broken and no current flows.
    e.components[1].open = 0;
    const auto& c = e.components;
    wire(e, c[0], 1, c[1], 0);
    wire(e, c[1], 1, c[2], 1);
    wire(e, c[2], 0, c[3], 1);
    wire(e, c[3], 0, c[0], 0);
}

std::string file_text(const Experiment& e) { return store_experiment(e).bytes; }

::testing::AssertionResult same_text(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    const std::vector<std::string> left = base::split_lines(a);
    const std::vector<std::string> right = base::split_lines(b);
    std::size_t line = 0;
    while (line < left.size() && line < right.size() && left[line] == right[line]) ++line;
    return ::testing::AssertionFailure() << "line " << line + 1 << ": \"" << (line < left.size() ? left[line] : "")
                                         << "\" against \"" << (line < right.size() ? right[line] : "") << "\"";
}

void WindowTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    window = make_window();
}

void WindowTest::TearDown() {
    // A prompt the test did not expect fails it here, even if every other check passed.
    EXPECT_TRUE(prompts.unexpected().isEmpty()) << prompts.unexpected().join(QStringLiteral("; ")).toStdString();
    window.reset();
}

std::unique_ptr<MainWindow> WindowTest::make_window(const QString& startup_file) {
    MainWindowOptions options;
    options.prompts = &prompts;
    options.sound = &sound;
    options.shell = &shell;
    options.clock = &clock;
    // The splash would keep input from the lab.
    options.splash = false;
    options.startup_file = startup_file;
    auto made = std::make_unique<MainWindow>(std::move(options));
    made->show();
    QApplication::processEvents();
    return made;
}

void WindowTest::tick(int count) {
    // Polls after every period, so three ticks are three polls and not one long step.
    for (int i = 0; i < count; ++i) {
        clock.advance(ui::Ticker::period);
        window->ticker().poll();
    }
}

std::string WindowTest::path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }

} // namespace circuit::testing
