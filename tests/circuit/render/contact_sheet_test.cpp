// Contact sheets of every kind in both views and every orientation, wires attached, at pixel
// ratios 1 and 2, written beside the test program for looking at: contact_sheets/*.png.
#include "circuit/model/geometry.h"
#include "circuit/render/circuit_renderer.h"

#include "circuit_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace render_test;

// The folder sits beside the program's own directory, not inside it. mkpath also succeeds when the
// folder is already there, so later runs write over the earlier pictures.
QString sheet_folder() {
    QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../contact_sheets");
    QDir().mkpath(folder);
    return folder;
}

/// The orientation values a kind is shown in: its four turns, its two polarities, or upright.
std::vector<std::int32_t> orientations(Kind kind) {
    // The cases have no default label, so a compiler can warn when a new way of turning is not
    // handled here.
    switch (kind_info(kind).turning) {
    case Turning::quarter_turns: return {1, 3, 5, 7};
    case Turning::mirror: return {1, 3};
    case Turning::polarity: return {1, 2};
    case Turning::fixed: return {1};
    }
    // Reached only for a value outside the listed cases; the kind is then shown upright.
    return {1};
}

/// Each terminal gets a wire out to a bend point and back to the other terminal, so that the
/// sheet shows where wires meet the posts.
void loop_wire(CircuitBuilder& circuit, ConnectionId a, ConnectionId b, Point via1, Point via2) {
    // The two bends are absolute canvas points, so the caller works them out from where the
    // component stands.
    circuit.wire(a, b, {via1, via2});
}

// A circuit with the canvas size it needs. The size stays zero until the function that lays out
// the circuit sets it, which has to happen before the sheet is written.
struct Sheet {
    CircuitBuilder circuit;
    int width = 0, height = 0;
};

/// How far a kind's drawing reaches above and below its reference point: the frame with room for
/// the texts and the wires, and for the magnet that stands above a coil and the leads that run
/// below a rotor.
std::pair<int, int> reach(const KindInfo& info, int tall) {
    // The first number is the reach above, the second below. By default a longest side of 60 gives
    // 70 and is raised to 75, while one of 100 gives 90 each way.
    switch (info.kind) {
    case Kind::coil_and_magnet: return {205, 90};
    case Kind::ac_generator:
    case Kind::dc_generator:
    case Kind::dc_motor: return {90, 150};
    default: return {std::max(75, tall / 2 + 40), std::max(75, tall / 2 + 40)};
    }
}

/// One row per kind with its orientations, rows filling pages of about 1000 px.
std::vector<Sheet> component_sheets() {
    // Starts with one empty page so that sheets.back() is valid from the first row on.
    std::vector<Sheet> sheets(1);
    int y = 40;
    const int cell = 230;
    for (const KindInfo& info : all_kinds()) {
        // Kinds kept in tables of their own need other builder calls and are laid out in
        // compound_sheet().
        if (info.table != Table::components) continue;
        const Rect frame = info.geometry.frame;
        // The longer side serves for both directions, because a quarter turn swaps width and
        // height.
        const int tall = std::max(frame.height(), frame.width());
        const auto [above, below] = reach(info, tall);
        const int row_height = above + below;
        // With y at 940 a row of 150 would end at 1090, so the page is closed at height 960 and
        // the row starts a new one at 40. The test for y > 40 keeps a row taller than a page from
        // leaving an empty page before it.
        if (y + row_height > 1000 && y > 40) {
            sheets.back().height = y + 20;
            sheets.emplace_back();
            y = 40;
        }
        // Taken only after a possible page break, since emplace_back may move the pages and would
        // leave an older reference dangling.
        Sheet& sheet = sheets.back();
        int x = 20;
        for (const std::int32_t orientation : orientations(info.kind)) {
            // A cell is at least 230 wide and grows with the component: a longest side of 100 puts
            // the first centre at 20 + 115 = 135, and one of 200 makes the cell 260 wide.
            const int cx = x + std::max(cell, tall + 60) / 2, cy = y + above;
            Component& c = sheet.circuit.add(info.kind, {cx, cy}, orientation);
            c.show_values = 1;
            const std::array<ConnectionId, 2> ids = c.terminal_id;
            // The offsets are those of the component as turned, so the wire passes 25 px outside
            // and 20 px below the frame in each orientation.
            const Rect f = frame_offsets(c);
            loop_wire(sheet.circuit, ids[0], ids[1], {cx + f.left - 25, cy + f.bottom + 20},
                      {cx + f.right + 25, cy + f.bottom + 20});
            x += std::max(cell, tall + 60);
        }
        // A page is as wide as its widest row, so a later, shorter row must not shrink it.
        sheet.width = std::max(sheet.width, x + 60); // the texts reach past the last frame
        y += row_height;
    }
    // The page break sets the height only of the page it closes; the last page gets its height
    // here.
    sheets.back().height = y + 20;
    return sheets;
}

// Lays out the kinds that have tables of their own, one row for switches and relays, one for
// rheostats and one for pointer meters, with x carried along each row.
Sheet compound_sheet() {
    Sheet sheet;
    CircuitBuilder& c = sheet.circuit;
    int x = 140;
    for (const std::int32_t position : {0, 1, 2}) {
        const DoubleThrowSwitch& sw = c.add_double_throw({x, 100}, position);
        // Joins the two throw contacts by a loop below the switch, leaving the rest of the switch
        // without an outside wire.
        c.wire(sw.throw1_id(), sw.throw2_id(), {{x - 70, 170}, {x + 70, 170}});
        x += 220;
    }
    for (const bool closed : {false, true}) {
        Relay& relay = c.add_relay({x, 100}, closed);
        relay.show_values = 1;
        // Runs from the coil's first end to the contact's second, so one wire shows a post of each
        // branch.
        c.wire(relay.coil.end[0], relay.contact.end[1], {{x - 60, 170}, {x + 70, 170}});
        x += 200;
    }
    x = 160;
    // Both ends of the slider's travel and its middle.
    for (const double slider : {0.0, 0.5, 1.0}) {
        Rheostat& r = c.add_rheostat({x, 300}, slider);
        r.show_values = 1;
        c.wire(r.terminal_id(Rheostat::a), r.terminal_id(Rheostat::d), {{x - 120, 380}, {x + 120, 380}});
        // The second wire bends once above the rheostat, keeping it apart from the first, which
        // runs below.
        c.wire(r.terminal_id(Rheostat::b), r.terminal_id(Rheostat::c), {{x + 110, 260}});
        x += 280;
    }
    x = 100;
    for (const Kind kind : {Kind::pointer_voltmeter, Kind::pointer_ammeter}) {
        for (const std::int32_t polarity : {1, 2}) {
            PointerMeter& m = c.add_meter(kind, {x, 500}, polarity);
            c.wire(m.terminal_id(PointerMeter::common), m.terminal_id(PointerMeter::far),
                   {{x - 70, 600}, {x + 70, 600}});
            x += 180;
        }
    }
    // The size is fixed by hand and has to grow with the rows. The rightmost part is the second
    // relay at x = 1000, whose wire reaches 1070.
    sheet.width = 1200;
    sheet.height = 640;
    return sheet;
}

/// The states of the components as a solve leaves them: brightness, lit lamps, ringing bell,
/// blown fuse, meters reading, liquid levels, the magnet pushed in, the rod and rotors moving.
Sheet state_sheet() {
    Sheet sheet;
    CircuitBuilder& c = sheet.circuit;
    // Each bulb carries a current of 1 and a voltage equal to its level, so the power runs from 1
    // to 11 against a rating of 10. The tenth is just at its rating; the eleventh is over it and
    // marked open.
    for (int level = 1; level <= 11; ++level) {
        Component& bulb = c.add(Kind::bulb, {50 + (level - 1) * 80, 60});
        bulb.brightness_class() = 10;
        bulb.rated_power() = 10;
        bulb.current = 1;
        bulb.potential = {0, static_cast<double>(level)};
        bulb.open = level == 11 ? 1 : 0;
    }
    int x = 60;
    for (const int open : {1, 0}) {
        c.add(Kind::single_pole_switch, {x, 160}).open = open;
        x += 110;
    }
    for (const int blown : {0, 1}) {
        c.add(Kind::fuse, {x, 160}).open = blown;
        x += 80;
    }
    for (const double current : {0.0, 1.0}) {
        Component& bell = c.add(Kind::bell, {x, 160});
        bell.current = current;
        x += 100;
    }
    x = 50;
    // Pass 0 is an extra lamp: it takes colour 1 but no current, so an unlit lamp stands before
    // the seven lit ones.
    for (int colour = 0; colour <= 7; ++colour) {
        Component& lamp = c.add(Kind::signal_lamp, {x, 240});
        lamp.lamp_colour() = colour == 0 ? 1 : colour;
        lamp.current = colour == 0 ? 0 : 1;
        x += 95;
    }
    Component& volts = c.add(Kind::digital_voltmeter, {60, 340});
    volts.potential = {0, 1.5};
    // Negative currents here and further on put readings below zero on the sheet too.
    c.add(Kind::digital_ammeter, {150, 340}).current = -0.2;
    c.add(Kind::ohmmeter, {240, 340}).current = 0.01;
    c.add(Kind::galvanometer, {350, 340}).current = -0.0001;
    x = 490;
    for (const double dial : {1.0, 2.0, 3.0}) {
        Component& micro = c.add(Kind::microammeter, {x, 340});
        micro.dial() = dial;
        micro.current = -0.0002;
        x += 130;
    }
    PointerMeter& ammeter = c.add_meter(Kind::pointer_ammeter, {880, 340});
    // 0.3 times 0.125 puts 0.0375 at the far end of the second section. The reading comes from the
    // potential, so no current is set.
    ammeter.section[1].potential[1] = 0.3 * 0.125; // 0.3 A through common and the 0.6 A terminal
    PointerMeter& voltmeter = c.add_meter(Kind::pointer_voltmeter, {1010, 340});
    voltmeter.section[0].potential[1] = 2;
    x = 170;
    // Each range position gets only the quantity meant for it: a current of 1/148 at 0, a
    // potential of 5 at 3, and neither at 6.
    for (const double position : {0.0, 3.0, 6.0}) {
        Component& meter = c.add(Kind::multimeter, {x, 600});
        meter.range_position() = position;
        meter.current = position == 0.0 ? 1 / 148.0 : 0;
        meter.potential = {position == 3.0 ? 5.0 : 0.0, 0};
        x += 330;
    }
    Component& gauge = c.add(Kind::level_gauge, {1060, 600});
    gauge.liquid_level() = -20;
    Component& thermometer = c.add(Kind::thermometer, {1200, 600});
    thermometer.liquid_level() = -40;
    Component& coil = c.add(Kind::coil_and_magnet, {80, 1000});
    coil.magnet_height() = 125;
    Component& reversed = c.add(Kind::coil_and_magnet, {200, 1000});
    reversed.turns() = -6;
    reversed.magnet_strength() = -6;
    Component& rod = c.add(Kind::rod_on_rails, {440, 1000});
    rod.show_values = 3;
    rod.rod_speed() = 2;
    rod.current = -0.2;
    rod.rod_position() = 100;
    for (const Kind kind : {Kind::ac_generator, Kind::dc_generator, Kind::dc_motor}) {
        // The three machines share a row, 180 px apart, and are set to the same angle and emf so
        // that their drawings can be compared.
        Component& machine = c.add(kind, {kind == Kind::ac_generator   ? 720
                                          : kind == Kind::dc_generator ? 900
                                                                       : 1080,
                                          980});
        machine.show_values = 1;
        machine.rotor_angle() = 0.6;
        machine.emf = -1.5;
    }
    // Fixed by hand like the compound sheet: the thermometer at x = 1200 is the rightmost part and
    // the coils and rod at y = 1000 stand lowest, so a part placed beyond them needs a larger
    // canvas.
    sheet.width = 1290;
    sheet.height = 1120;
    return sheet;
}

// The ratio must be the one the renderer was made with. A failed ASSERT returns from this function
// only, so the test is marked as failed but the remaining sheets are still written. A folder that
// could not be made shows up here as a failed save.
void write(CircuitRenderer& renderer, const Sheet& sheet, View view, double ratio, const QString& name) {
    paint::Canvas canvas(sheet.width, sheet.height, ratio);
    DrawOptions options{.view = view};
    renderer.draw(canvas, sheet.circuit.experiment, options);
    ASSERT_TRUE(canvas.image().save(sheet_folder() + "/" + name + QStringLiteral(".png")));
}

// Checks only that each sheet is drawn and saved; what the pictures look like is left to the eye.
// One renderer serves both views at a ratio, so anything it keeps between draws is carried from
// sheet to sheet.
TEST(ContactSheet, EveryKindInBothViewsAndEveryOrientation) {
    for (const double ratio : {1.0, 2.0}) {
        CircuitRenderer renderer(ratio);
        const QString scale = ratio == 1.0 ? QStringLiteral("1x") : QStringLiteral("2x");
        for (const View view : {View::picture, View::symbol}) {
            const QString v = view == View::picture ? QStringLiteral("picture") : QStringLiteral("symbol");
            const std::vector<Sheet> sheets = component_sheets();
            // Pages are numbered from 1 and the name holds view and scale, as in
            // components1_picture_1x.png, so no sheet overwrites another in the same run.
            for (std::size_t page = 0; page < sheets.size(); ++page)
                write(renderer, sheets[page], view, ratio,
                      QStringLiteral("components%1_").arg(page + 1) + v + "_" + scale);
            write(renderer, compound_sheet(), view, ratio, "compounds_" + v + "_" + scale);
            write(renderer, state_sheet(), view, ratio, "states_" + v + "_" + scale);
        }
    }
}

} // namespace
