/*
 * Checks the geometry behind wires with plain numbers, then draws whole circuits and probes the
 * resulting pixels. The drawing tests share a fixture that holds the circuit, the renderer, the
 * options and a canvas: a test fills the circuit, sets the options, calls draw() and reads colours
 * back. The probed coordinates hold only for the renderer's scale of 1 and the view in use, so
 * moving a component means working them out again. The window caption is tested apart from any
 * drawing.
 */
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/wire_drawing.h"

#include "circuit_builder.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace render_test;
constexpr double pi = std::numbers::pi;

// Counts any colour but white as ink, so it suits probes for the presence of a mark and relies on
// a white background; is() asks for one exact colour.
bool inked(const paint::Canvas& canvas, int x, int y) { return canvas.pixel(x, y) != base::colours::white; }
bool is(const paint::Canvas& canvas, int x, int y, base::Colour colour) { return canvas.pixel(x, y) == colour; }

// Angles lie in the range from 0 up to 2π, so (0, -1) gives 3π/2 where atan2 would give -π/2. A
// vector as short as 1e-101 counts as no vector and gives 0, not the 7π/4 of its direction.
TEST(VectorAngle, CoversTheFourQuadrantsAndTheDegenerateVector) {
    struct Case {
        double dx, dy, angle;
    } cases[] = {{1, 0, 0},      {0, 1, pi / 2},      {-1, 0, pi},          {0, -1, 3 * pi / 2},
                 {1, 1, pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4},
                 {0, 0, 0},      {1e-101, -1e-101, 0}};
    for (const Case& c : cases) EXPECT_NEAR(vector_angle(c.dx, c.dy), c.angle, 1e-12) << c.dx << ", " << c.dy;
}

// The threshold itself still counts as no current, in both directions: 1e-8 gives 0 and 1.1e-8
// gives 1.
TEST(WireCurrent, ArrowsOnlyBeyondTheThreshold) {
    EXPECT_EQ(current_sign(1e-8), 0);
    EXPECT_EQ(current_sign(-1e-8), 0);
    EXPECT_EQ(current_sign(6e-14), 0); // what a blocking diode lets through
    EXPECT_EQ(current_sign(1.1e-8), 1);
    EXPECT_EQ(current_sign(-2), -1);
}

// A chain of cubic pieces needs 3k + 1 points: the start, then three for each piece. The two ends
// and n bends seldom fit that, so points are repeated until they do.
TEST(CurvedWire, ControlPointsArePaddedToWholeCubicPieces) {
    const QPoint a(0, 0), b(90, 0);
    const std::vector<Point> bends = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    for (std::size_t n = 0; n <= bends.size(); ++n) {
        const auto points = bezier_control_points(a, std::span(bends).first(n), b);
        EXPECT_EQ((points.size() - 1) % 3, 0u) << n << " bends";
        EXPECT_EQ(points.front(), a);
        EXPECT_EQ(points.back(), b);
    }
    // Without bends the end is repeated to fill the piece; with one bend the bend itself is
    // doubled. Three bends make five points, padded to seven, which is two pieces.
    EXPECT_EQ(bezier_control_points(a, {}, b), (std::vector<QPoint>{a, b, b, b}));
    EXPECT_EQ(bezier_control_points(a, std::span(bends).first(1), b), (std::vector<QPoint>{a, {10, 10}, {10, 10}, b}));
    EXPECT_EQ(bezier_control_points(a, std::span(bends).first(3), b).size(), 7u);
}

class WireDrawing : public ::testing::Test {
protected:
    CircuitBuilder circuit;
    CircuitRenderer renderer{1.0};
    paint::Canvas canvas{400, 300};
    DrawOptions options{.view = View::symbol};

    void draw() { renderer.draw(canvas, circuit.experiment, options); }
};

TEST_F(WireDrawing, StraightWireRunsBetweenTheTerminalsWithOneArrowAtItsMiddle) {
    // This reference is read after the second add(), so the builder has to keep earlier references
    // valid.
    Component& left = circuit.add(Kind::resistor, {100, 100});
    Component& right = circuit.add(Kind::resistor, {300, 100});
    Wire& wire = circuit.wire(left.terminal_id[1], right.terminal_id[0]);
    wire.current = 0.5;
    options.show_current_direction = true;
    draw();
    // From (129, 100) to (270, 100): the middle is 199; the head opens back towards the first end.
    EXPECT_TRUE(is(canvas, 200, 100, wire.colour));
    // The probes lie 2 and 3 pixels off the line, where only the arms of an arrow head can leave
    // ink; on the line itself the wire would hide the difference.
    EXPECT_TRUE(inked(canvas, 199 - 11, 100 - 3));
    EXPECT_TRUE(inked(canvas, 199 - 11, 100 + 2));
    EXPECT_FALSE(inked(canvas, 199 + 11, 100 - 3));

    circuit.experiment.wires[0].current = -0.5; // reversed: the head turns round
    // Draws on the same canvas again, so the last check also shows that the old head is gone:
    // drawing has to start from a cleared background.
    draw();
    EXPECT_TRUE(inked(canvas, 199 + 11, 100 - 3));
    EXPECT_FALSE(inked(canvas, 199 - 11, 100 - 3));
}

// A wire laid in the picture view can run past a terminal that the symbol view moves and come
// back to it: the way back gets no head of its own, which would point against the current.
TEST_F(WireDrawing, AWayBackOverTheWireCarriesNoHeadAgainstTheCurrent) {
    Component& left = circuit.add(Kind::resistor, {100, 100});
    Component& right = circuit.add(Kind::resistor, {300, 100});
    // The wire goes right along y = 100, up x = 200 to 20, back down to 50 and on to the right
    // terminal. The upward and downward stretches overlap between 20 and 50.
    Wire& wire = circuit.wire(left.terminal_id[1], right.terminal_id[0], {{200, 100}, {200, 20}, {200, 50}});
    wire.current = 0.5;
    options.show_current_direction = true;
    draw();
    // The columns 195 to 197 miss the wire at x = 200 and meet only the left arm of a head. The
    // last stretch leaves to the right, so it cannot ink them either.
    const auto inked_left_of_the_line = [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = 195; x <= 197; ++x)
                if (inked(canvas, x, y)) return true;
        return false;
    };
    EXPECT_TRUE(inked_left_of_the_line(66, 70));  // the way up, from 100 to 20: its head at 60 points up
    EXPECT_FALSE(inked_left_of_the_line(25, 31)); // the way back down to 50 would have its head at 35
}

TEST_F(WireDrawing, SelectedWireAndItsBendMarksAreRedOthersKeepTheirColours) {
    Component& a = circuit.add(Kind::resistor, {100, 100});
    Component& b = circuit.add(Kind::resistor, {300, 200});
    circuit.wire(a.terminal_id[1], b.terminal_id[0], {{200, 100}});
    circuit.wire(a.terminal_id[0], b.terminal_id[1], {{60, 250}, {340, 250}});
    options.wire_selected = true;
    // Index 0 is a real wire, so the index alone cannot say that nothing is selected;
    // wire_selected carries that.
    options.selected_wire = 0;
    draw();
    EXPECT_TRUE(is(canvas, 160, 100, base::colours::red));
    EXPECT_TRUE(is(canvas, 200, 100, base::colours::red)); // its bend mark
    // Midway between the two bends, clear of their marks, so this probe sees the wire's own
    // colour.
    EXPECT_TRUE(is(canvas, 200, 250, circuit.experiment.wires[1].colour));
    EXPECT_TRUE(is(canvas, 60, 250, base::Colour::from_rgb(180, 180, 50))); // an olive bend mark
}

TEST_F(WireDrawing, InternalWiresAndWiresToNoTerminalAreNotDrawn) {
    const Rheostat& rheostat = circuit.add_rheostat({200, 150});
    (void)rheostat;
    // Ids that belong to no terminal here, so this wire has no ends to be drawn between.
    circuit.wire(9999, 9998);
    for (const View view : {View::picture, View::symbol}) {
        options.view = view;
        paint::Canvas with_wires(400, 300), bare(400, 300);
        renderer.draw(with_wires, circuit.experiment, options);
        // Removes the wires from a copy, because the second view still needs them in the original.
        // Equal images then prove that no wire left a single pixel.
        Experiment without = circuit.experiment;
        without.wires.clear();
        renderer.draw(bare, without, options);
        EXPECT_EQ(with_wires.image(), bare.image());
    }
}

TEST_F(WireDrawing, BlackBoxesCoverWiresAndNotesLast) {
    Component& a = circuit.add(Kind::resistor, {100, 100});
    Component& b = circuit.add(Kind::resistor, {300, 100});
    circuit.wire(a.terminal_id[1], b.terminal_id[0]);
    NoteBox note;
    // Both the note and the wire at y = 100 reach into the box area, so either would show through
    // if it were drawn after the box.
    note.position = {150, 90};
    note.lines = {"H2O"};
    circuit.experiment.notes.push_back(note);
    BlackBox box;
    box.area = {140, 80, 260, 130};
    box.cover_colour = base::Colour::from_rgb(10, 20, 30);
    circuit.experiment.black_boxes.push_back(box);
    draw();
    // Samples the inside only, from 141 to 258 and from 81 to 128, since the border has its own
    // colour. ASSERT ends the test at the first wrong pixel instead of reporting up to 170 of
    // them.
    for (int x = 141; x < 259; x += 7)
        for (int y = 81; y < 129; y += 5) ASSERT_TRUE(is(canvas, x, y, box.cover_colour)) << x << ", " << y;
    EXPECT_TRUE(is(canvas, 140, 80, base::colours::black)); // its outline
}

TEST(Caption, NamesTheFileWithoutItsFolder) {
    EXPECT_EQ(window_caption(""), "OrvankoPellinor 电学 2009.2    ");
    // Both kinds of separator end a folder name, whatever platform the test runs on.
    EXPECT_EQ(window_caption("C:\\电学例子\\串联.ele"), "OrvankoPellinor 电学 2009.2    串联.ele");
    EXPECT_EQ(window_caption("/home/pupil/并联.ele"), "OrvankoPellinor 电学 2009.2    并联.ele");
}

} // namespace
