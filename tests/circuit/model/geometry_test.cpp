/*
 * Checks where the model puts component terminals and how large it says the pictures are. A table
 * of upright offsets is the reference for two-terminal kinds. One test compares it directly, and
 * another turns its points step by step and compares the results with the model at the later
 * orientations. Kinds that mirror or swap polarity are left out of that loop and have tests with
 * literal numbers. The remaining tests cover pointer meters and compound components, which have
 * their own record types, then the eight-slot listing and the turn command.
 */
#include "circuit/model/defaults.h"
#include "circuit/model/geometry.h"

#include <gtest/gtest.h>

namespace circuit {
namespace {

/// Terminal geometry of every two-terminal kind at orientation 1, typed from the lab's geometry
/// tables: terminals in the picture and the symbol view, the picture's half size, and whether that
/// half size swaps at a quarter turn (the apparatus and the meters keep theirs in every slot).
struct Upright {
    Kind kind;
    // Terminal points are offsets from the component's position, not canvas coordinates. `half`
    // holds half the width and half the height, so the frame reaches that far to both sides of the
    // position.
    Point picture0, picture1, symbol0, symbol1, half;
    // Read only by the test that turns the table. Rows that leave it out swap width and height at
    // odd quarter turns.
    bool half_turns = true;
};

// Offsets are often unequal on the two sides (the resistor has -30 and 29), so expected values
// can't be got by negating one terminal. The order within a row matters too: the micro-ammeter has
// the galvanometer's two points, but its terminal 0 is the one at x = 34.
const Upright uprights[] = {
    {Kind::resistor, {-30, 0}, {29, 0}, {-30, 0}, {29, 0}, {29, 10}},
    {Kind::power_supply, {-31, -34}, {27, -34}, {-25, 0}, {23, 0}, {41, 36}},
    {Kind::bulb, {-15, 9}, {19, 9}, {-25, 0}, {25, 0}, {34, 30}},
    {Kind::single_pole_switch, {-36, 16}, {33, 16}, {-36, 16}, {33, 16}, {47, 28}},
    {Kind::fuse, {-28, 0}, {28, 0}, {-28, 0}, {28, 0}, {34, 7}},
    {Kind::resistance_wire, {-28, 1}, {27, 1}, {-28, 1}, {27, 1}, {35, 11}},
    {Kind::resistance_box, {-39, -14}, {-39, 16}, {0, -30}, {0, 30}, {43, 32}},
    {Kind::dry_cell, {-44, 0}, {43, 0}, {-44, 0}, {43, 0}, {42, 13}},
    {Kind::accumulator, {-32, -37}, {24, -32}, {-12, 0}, {12, 0}, {40, 38}, false},
    {Kind::dry_cell_pack, {-48, 0}, {48, 0}, {-48, 0}, {48, 0}, {47, 18}},
    {Kind::accumulator_pack, {-35, -27}, {30, -42}, {-35, 0}, {35, 0}, {50, 49}, false},
    {Kind::battery_9v, {-8, -34}, {8, -34}, {-8, 0}, {8, 0}, {20, 40}},
    {Kind::digital_voltmeter, {-16, 30}, {18, 30}, {-16, 30}, {18, 30}, {36, 35}, false},
    {Kind::digital_ammeter, {-16, 30}, {18, 30}, {-16, 30}, {18, 30}, {36, 35}, false},
    {Kind::galvanometer, {-36, 50}, {34, 50}, {-36, 50}, {34, 50}, {60, 54}, false},
    {Kind::ohmmeter, {-16, 30}, {18, 30}, {-16, 30}, {18, 30}, {36, 35}, false},
    {Kind::multimeter, {148, 85}, {148, 120}, {148, 85}, {148, 120}, {156, 160}, false},
    {Kind::microammeter, {34, 50}, {-36, 50}, {34, 50}, {-36, 50}, {60, 54}, false},
    {Kind::signal_lamp, {-41, 0}, {40, 0}, {-24, 0}, {21, 0}, {41, 19}},
    {Kind::bell, {-28, -38}, {30, -38}, {-18, 0}, {16, 0}, {43, 45}},
    {Kind::diode, {-26, 0}, {28, 0}, {-26, 0}, {28, 0}, {33, 8}},
    {Kind::lead_wire, {-36, 0}, {36, 0}, {-36, 0}, {36, 0}, {42, 6}},
    {Kind::level_gauge, {-23, -71}, {22, -71}, {-23, -71}, {22, -71}, {52, 72}},
    {Kind::thermometer, {52, -110}, {52, 114}, {52, -110}, {52, 114}, {53, 138}},
    {Kind::coil_and_magnet, {40, -31}, {40, 22}, {40, -31}, {40, 22}, {45, 44}, false},
    {Kind::rod_on_rails, {126, -39}, {126, 40}, {126, -39}, {126, 40}, {135, 44}, false},
    {Kind::ac_generator, {6, 67}, {-13, 94}, {6, 67}, {-13, 94}, {83, 57}, false},
    {Kind::dc_motor, {3, 72}, {-13, 94}, {3, 72}, {-13, 94}, {83, 57}, false},
    {Kind::dc_generator, {3, 72}, {-13, 94}, {3, 72}, {-13, 94}, {83, 57}, false},
};

// Writes the orientation straight into the record, so a test can ask for values that the turn
// command would not produce. Meters with polarity keep theirs in the same field. The position is
// away from zero and the two ids differ, so mixing up offsets with canvas positions, or one
// terminal with the other, shows in the results.
Component placed(Kind kind, std::int32_t orientation) {
    Component c = make_component(kind);
    c.orientation = orientation;
    c.position = {400, 300};
    c.terminal_id = {11, 12};
    return c;
}

TEST(TerminalGeometry, EveryKindUprightInBothViews) {
    for (const Upright& row : uprights) {
        // Adds the kind's code to failures inside the loop; without it they would not tell which
        // row was wrong.
        SCOPED_TRACE(code(row.kind));
        const Component c = placed(row.kind, orientation::upright);
        EXPECT_EQ(terminal_offset(c, 0, View::picture), row.picture0);
        EXPECT_EQ(terminal_offset(c, 1, View::picture), row.picture1);
        EXPECT_EQ(terminal_offset(c, 0, View::symbol), row.symbol0);
        EXPECT_EQ(terminal_offset(c, 1, View::symbol), row.symbol1);
        // The half size takes no view: one value serves both the picture and the symbol.
        EXPECT_EQ(half_size(c), row.half);
    }
}

// Turned slots are quarter turns of the upright ones, (dx, dy) → (dy, −dx) a step; half sizes swap
// at odd turns for the kinds whose picture turns, and stay for those drawn the same way round.
TEST(TerminalGeometry, TurningKindsInAllFourOrientations) {
    // Indexed by the number of quarter turns: n turns from upright is orientation 2n + 1.
    const std::int32_t orientations[] = {1, 3, 5, 7};
    for (const Upright& row : uprights) {
        const Turning turning = kind_info(row.kind).turning;
        // For these kinds the orientation field does not count quarter turns, so the rotation
        // below would give wrong expectations. The accumulator and polarity tests further down
        // cover such behaviour.
        if (turning == Turning::mirror || turning == Turning::polarity) continue;
        for (int steps = 0; steps < 4; ++steps) {
            SCOPED_TRACE(testing::Message() << code(row.kind) << " turned " << steps);
            // Fresh copies for each step count, since the loop below turns them from upright every
            // time.
            Point p0 = row.picture0, p1 = row.picture1, s0 = row.symbol0, s1 = row.symbol1;
            for (int i = 0; i < steps; ++i) {
                // The braces build the new point from both old coordinates before the assignment,
                // so no temporary is needed. The power supply's picture terminal 0 goes (-31,
                // -34), (-34, 31), (31, 34), (34, -31).
                p0 = {p0.y, -p0.x};
                p1 = {p1.y, -p1.x};
                s0 = {s0.y, -s0.x};
                s1 = {s1.y, -s1.x};
            }
            const Component c = placed(row.kind, orientations[steps]);
            EXPECT_EQ(terminal_offset(c, 0, View::picture), p0);
            EXPECT_EQ(terminal_offset(c, 1, View::picture), p1);
            EXPECT_EQ(terminal_offset(c, 0, View::symbol), s0);
            EXPECT_EQ(terminal_offset(c, 1, View::symbol), s1);
            // True after one or three turns only. The power supply's 41 by 36 becomes 36 by 41
            // there, while a row with `half_turns` false keeps its half size even though its
            // terminals are still expected to turn.
            const bool swaps = row.half_turns && steps % 2 == 1;
            EXPECT_EQ(half_size(c), (swaps ? Point{row.half.y, row.half.x} : row.half));
        }
    }
}

// Spells the turned values out, so that a mistake in the rotation loop of the test above can't
// hide the same mistake in the model. With -30 on one side and 29 on the other, a wrong sign is
// visible: (-30, 0) must become (0, 30), and (29, 0) must become (0, -29).
TEST(TerminalGeometry, ResistorTurnedOnceTwiceThrice) {
    struct Case {
        std::int32_t orientation;
        Point t0, t1, half;
    };
    const Case cases[] = {
        {3, {0, 30}, {0, -29}, {10, 29}}, {5, {30, 0}, {-29, 0}, {29, 10}}, {7, {0, -30}, {0, 29}, {10, 29}}};
    for (const Case& k : cases) {
        const Component c = placed(Kind::resistor, k.orientation);
        for (View view : {View::picture, View::symbol}) {
            EXPECT_EQ(terminal_offset(c, 0, view), k.t0);
            EXPECT_EQ(terminal_offset(c, 1, view), k.t1);
        }
        EXPECT_EQ(half_size(c), k.half);
        // At orientation 3 this is 390, 271, 410, 329: the turned half size of 10 by 29 around
        // (400, 300).
        EXPECT_EQ(frame(c), (Rect{400 - k.half.x, 300 - k.half.y, 400 + k.half.x, 300 + k.half.y}));
    }
}

// Accumulators are mirrored at orientation 3, not turned, and keep their upright picture at 5 and
// 7 (which only files can give them), so their terminals are never left at the centre.
TEST(TerminalGeometry, AccumulatorsMirrorAtThree) {
    const Component mirrored = placed(Kind::accumulator, 3);
    // Mirroring exchanges the x values of the two terminals and leaves each y where it was: (-32,
    // -37) and (24, -32) become (24, -37) and (-32, -32). Negating x instead would put terminal 0
    // at 32, off the drawn post.
    EXPECT_EQ(terminal_offset(mirrored, 0, View::picture), (Point{24, -37}));
    EXPECT_EQ(terminal_offset(mirrored, 1, View::picture), (Point{-32, -32}));
    EXPECT_EQ(terminal_offset(mirrored, 0, View::symbol), (Point{12, 0}));
    EXPECT_EQ(terminal_offset(mirrored, 1, View::symbol), (Point{-12, 0}));
    EXPECT_EQ(half_size(mirrored), (Point{40, 38}));

    const Component pack = placed(Kind::accumulator_pack, 3);
    EXPECT_EQ(terminal_offset(pack, 0, View::picture), (Point{30, -27}));
    EXPECT_EQ(terminal_offset(pack, 1, View::picture), (Point{-35, -42}));

    for (std::int32_t o : {5, 7}) {
        const Component c = placed(Kind::accumulator, o);
        EXPECT_EQ(terminal_offset(c, 0, View::picture), (Point{-32, -37}));
        EXPECT_EQ(terminal_offset(c, 1, View::picture), (Point{24, -32}));
    }
}

// At polarity 2 the two terminals trade places in both views, so terminal 0 of the voltmeter moves
// from x = -16 to x = 18. The ids stay with their terminal index, which is what reverses the
// meter.
TEST(TerminalGeometry, PolarityTwoSwapsMeterTerminalsAndKeepsTheFrame) {
    struct Case {
        Kind kind;
        Point t0, t1, half;
    };
    const Case cases[] = {{Kind::digital_voltmeter, {18, 30}, {-16, 30}, {36, 35}},
                          {Kind::digital_ammeter, {18, 30}, {-16, 30}, {36, 35}},
                          {Kind::galvanometer, {34, 50}, {-36, 50}, {60, 54}}};
    for (const Case& k : cases) {
        const Component c = placed(k.kind, polarity::forward);
        for (View view : {View::picture, View::symbol}) {
            EXPECT_EQ(terminal_offset(c, 0, view), k.t0);
            EXPECT_EQ(terminal_offset(c, 1, view), k.t1);
        }
        EXPECT_EQ(half_size(c), k.half); // the voltmeter's frame does not vanish at polarity 2
    }
}

TEST(TerminalGeometry, TerminalsCarryIdsAndCanvasPositions) {
    // Index t of the result pairs id t with the position plus offset t: 300 + 30 gives 330, and
    // 300 - 29 gives 271.
    const auto ts = terminals(placed(Kind::resistor, 3), View::picture);
    EXPECT_EQ(ts[0], (Terminal{11, {400, 330}}));
    EXPECT_EQ(ts[1], (Terminal{12, {400, 271}}));
}

TEST(TerminalGeometry, PointerMetersByPolarity) {
    struct Case {
        Kind kind;
        std::int32_t polarity;
        // These are x offsets; the terminals share the y offset 50. The names follow the order of
        // the result rather than the place on the meter: on the ammeter at polarity 1, `middle` is
        // at 33 and `far` at 6.
        int common, middle, far;
    };
    // The two polarities are not exact mirror images (6 against -7, 6 against -8), so each needs
    // its own numbers.
    const Case cases[] = {{Kind::pointer_voltmeter, 1, -37, 6, 33},
                          {Kind::pointer_voltmeter, 2, 33, -7, -37},
                          {Kind::pointer_ammeter, 1, -37, 33, 6},
                          {Kind::pointer_ammeter, 2, 33, -37, -8}};
    for (const Case& k : cases) {
        PointerMeter meter = make_pointer_meter(k.kind);
        meter.position = {100, 100};
        meter.polarity = k.polarity;
        // Four different ids show which section ends are reported: the first end of section 0,
        // then both ends of section 1. Id 2, the second end of section 0, is not among the
        // results.
        meter.section[0].end = {1, 2};
        meter.section[1].end = {4, 5};
        for (View view : {View::picture, View::symbol}) {
            const auto ts = terminals(meter, k.kind, view);
            EXPECT_EQ(ts[0], (Terminal{1, {100 + k.common, 150}}));
            EXPECT_EQ(ts[1], (Terminal{4, {100 + k.middle, 150}}));
            EXPECT_EQ(ts[2], (Terminal{5, {100 + k.far, 150}}));
        }
        // The frame is 60 by 54 either side of the position for both kinds and both polarities.
        EXPECT_EQ(frame(meter), (Rect{40, 46, 160, 154}));
    }
}

TEST(TerminalGeometry, CompoundComponents) {
    Rheostat rheostat;
    // At the origin, canvas positions equal the offsets, so the tables below can be compared
    // directly.
    rheostat.position = {0, 0};
    for (int b = 0; b < 4; ++b) rheostat.branch[b].end = {10 * b + 1, 10 * b + 2};
    const auto picture = terminals(rheostat, View::picture);
    const auto symbol = terminals(rheostat, View::symbol);
    const Point picture_offsets[] = {{-94, -23}, {95, -23}, {-46, 19}, {48, 19}};
    const Point symbol_offsets[] = {{-63, -15}, {62, -15}, {-63, 6}, {62, 6}};
    // The branches get the ids 1/2, 11/12, 21/22 and 31/32. Terminals A and C take the first end
    // of their branch, B and D the second.
    const ConnectionId ids[] = {1, 12, 21, 32}; // A, B, C, D
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(picture[t], (Terminal{ids[t], picture_offsets[t]}));
        EXPECT_EQ(symbol[t], (Terminal{ids[t], symbol_offsets[t]}));
    }
    // Reaches 96 to the left and 97 to the right, so a single half width could not describe it.
    EXPECT_EQ(frame(rheostat), (Rect{-96, -34, 97, 34}));

    DoubleThrowSwitch sw;
    sw.branch[0].end = {1, 2};
    sw.branch[1].end = {4, 5};
    const auto sw_terminals = terminals(sw, View::symbol);
    // Three terminals stand for two branches. The shared one reports the second end of branch 0,
    // id 2, and the first end of branch 1, id 4, is not listed.
    EXPECT_EQ(sw_terminals[0], (Terminal{1, {-48, 9}}));
    EXPECT_EQ(sw_terminals[1], (Terminal{2, {0, 27}}));
    EXPECT_EQ(sw_terminals[2], (Terminal{5, {46, 9}}));

    Relay relay;
    relay.coil.end = {1, 2};
    relay.contact.end = {4, 5};
    const auto relay_terminals = terminals(relay, View::picture);
    // The coil's two ends come before the contact's, and all four ids appear.
    EXPECT_EQ(relay_terminals[0], (Terminal{1, {-35, 24}}));
    EXPECT_EQ(relay_terminals[1], (Terminal{2, {-10, 24}}));
    EXPECT_EQ(relay_terminals[2], (Terminal{4, {39, -2}}));
    EXPECT_EQ(relay_terminals[3], (Terminal{5, {39, 12}}));
}

// The listing follows the slot rule: slot 2j is orientation 2j + 1 in the picture view, 2j + 1
// the same orientation in the symbol view.
TEST(TerminalGeometry, ListedSlotsOfAPowerSupply) {
    // The supply stands at orientation 5, yet slot 0 must still hold the upright values: the
    // listing does not start from the current orientation.
    const ListedGeometry listed = listed_geometry(placed(Kind::power_supply, 5));
    const Point terminal0[] = {{-31, -34}, {-25, 0}, {-34, 31}, {0, 25}, {31, 34}, {25, 0}, {34, -31}, {0, -25}};
    // Neighbouring slots share a half size because the view does not affect it.
    const Point halves[] = {{41, 36}, {41, 36}, {36, 41}, {36, 41}, {41, 36}, {41, 36}, {36, 41}, {36, 41}};
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(listed.terminal_offset[0][slot], terminal0[slot]) << slot;
        EXPECT_EQ(listed.half_size[slot], halves[slot]) << slot;
    }
    const ListedGeometry meter = listed_geometry(placed(Kind::digital_voltmeter, polarity::forward));
    // Both slots carry the swapped offsets of polarity 2; upright, terminal 0 would be at -16 and
    // terminal 1 at 18.
    EXPECT_EQ(meter.terminal_offset[0][1], (Point{18, 30}));
    EXPECT_EQ(meter.terminal_offset[1][2], (Point{-16, 30}));
}

// Turning kinds step by 2 and wrap from 7 to 1. Accumulators alternate between 1 and 3, and a
// value outside that pair, such as 5, comes back unchanged. Polarity meters and the kinds in the
// loop ignore the command.
TEST(TerminalGeometry, TurnCommandSteps) {
    EXPECT_EQ(turned_orientation(Kind::resistor, 1), 3);
    EXPECT_EQ(turned_orientation(Kind::resistor, 7), 1);
    EXPECT_EQ(turned_orientation(Kind::accumulator, 1), 3);
    EXPECT_EQ(turned_orientation(Kind::accumulator, 3), 1);
    EXPECT_EQ(turned_orientation(Kind::accumulator_pack, 5), 5);
    EXPECT_EQ(turned_orientation(Kind::digital_voltmeter, 2), 2);
    for (Kind k : {Kind::ohmmeter, Kind::multimeter, Kind::microammeter, Kind::level_gauge, Kind::thermometer,
                   Kind::coil_and_magnet, Kind::rod_on_rails, Kind::ac_generator, Kind::dc_motor, Kind::dc_generator})
        EXPECT_EQ(turned_orientation(k, 1), 1) << code(k);
}

} // namespace
} // namespace circuit
