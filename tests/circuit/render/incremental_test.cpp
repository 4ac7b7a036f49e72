// The picture redrawn only where it changed is, after every change, the picture drawn whole.
#include "circuit/render/circuit_renderer.h"

#include "circuit_builder.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace render_test;

// A BMP file built in memory, in the form PictureObject::bytes takes. The red line falls one row
// per column and starts again every h columns (at 90 by 60 it reaches row 59 in column 59 and is
// back at row 0 in column 60), so a picture drawn a pixel off in either direction differs from the
// whole drawing.
std::vector<std::uint8_t> bmp_bytes(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 230, 255));
    for (int x = 0; x < w; ++x) image.setPixel(x, x % h, qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return {bytes.begin(), bytes.end()};
}

/// A circuit with one of nearly everything, wired neighbour to neighbour.
CircuitBuilder busy_circuit() {
    CircuitBuilder c;
    const Kind kinds[] = {Kind::resistor,
                          Kind::bulb,
                          Kind::single_pole_switch,
                          Kind::digital_voltmeter,
                          Kind::galvanometer,
                          Kind::signal_lamp,
                          Kind::bell,
                          Kind::fuse,
                          Kind::accumulator,
                          Kind::multimeter,
                          Kind::microammeter,
                          Kind::level_gauge,
                          Kind::thermometer,
                          Kind::diode,
                          Kind::dry_cell_pack,
                          Kind::ohmmeter};
    std::vector<ConnectionId> ids;
    int i = 0;
    for (const Kind kind : kinds) {
        // Six to a row, 150 px apart, rows 200 px apart: i = 7 stands at (80 + 150, 330 + 200) =
        // (230, 530).
        Component& component = c.add(kind, {80 + (i % 6) * 150, 330 + (i / 6) * 200}, 1);
        // Every second component shows its values, so both forms of drawing are in the picture.
        component.show_values = i % 2;
        ids.push_back(component.terminal_id[0]);
        ids.push_back(component.terminal_id[1]);
        ++i;
    }
    c.add(Kind::rod_on_rails, {1050, 120}).show_values = 3;
    c.add(Kind::coil_and_magnet, {850, 230});
    c.add(Kind::ac_generator, {150, 120}).show_values = 1;
    c.add(Kind::dc_motor, {400, 120});
    c.add_rheostat({650, 100}).show_values = 1;
    c.add_relay({1100, 400}, false).show_values = 1;
    c.add_double_throw({1100, 550});
    c.add_meter(Kind::pointer_ammeter, {1100, 700});
    // ids holds two terminals per component, so ids[k + 1] is the second terminal of one component
    // and ids[k + 2] the first of the next. Sixteen kinds give 32 ids and 15 wires; k = 0, 6, 12,
    // 18 and 24 are curved. Writing the bound as k + 2 < size avoids an unsigned subtraction that
    // would wrap on a short list.
    for (std::size_t k = 0; k + 2 < ids.size(); k += 2)
        c.wire(ids[k + 1], ids[k + 2], {{100 + int(k) * 30, 780}},
               k % 6 == 0 ? Wire::Shape::curved : Wire::Shape::straight);
    NoteBox note;
    note.position = {600, 760};
    // The first line changes with the variable table, the second exercises subscripts and
    // superscripts.
    note.lines = {"U={t}V", "H2SO4 Cu2+"};
    note.height = 30;
    c.experiment.notes.push_back(note);
    CurveObject curve;
    curve.centre = {750, 550};
    c.experiment.curves.push_back(curve);
    PictureObject picture;
    picture.position = {500, 550};
    picture.bytes = bmp_bytes(90, 60);
    c.experiment.pictures.push_back(picture);
    BlackBox box;
    box.area = {300, 600, 380, 660};
    c.experiment.black_boxes.push_back(box);
    return c;
}

// The parameter is the ratio of device pixels to logical pixels.
class Incremental : public ::testing::TestWithParam<double> {};

// One renderer lives through all 60 steps, so anything it wrongly keeps from an earlier picture
// shows up in a later comparison. The twelve cases each come round five times, and their changes
// add up rather than being undone.
TEST_P(Incremental, EveryPictureIsTheWholeRedraw) {
    const double ratio = GetParam();
    CircuitBuilder circuit = busy_circuit();
    Experiment& e = circuit.experiment;
    CircuitRenderer renderer(ratio);
    // The experiment's curve object has index 0, and its plots must be created under the same
    // index before case 9 can plot into them.
    renderer.curve_plots().create(0, e.curves[0]);
    DrawOptions options;
    // A fixed seed repeats the same changes on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<>(low, high)(random); };
    // Same size and ratio as the picture asked for below: images of different sizes never compare
    // equal.
    paint::Canvas whole(1240, 900, ratio);
    for (int step = 0; step < 60; ++step) {
        switch (step % 12) {
        case 0: // a solve: new readings everywhere
            for (Component& c : e.components) {
                c.current = uniform(-0.5, 0.5);
                c.potential = {uniform(-3, 3), uniform(-3, 3)};
            }
            for (Wire& w : e.wires) w.current = uniform(-1, 1);
            // MeterDrawing puts the needle in the middle of the 0–0.6 scale with 0.3 × 0.125 here,
            // so 0.1 corresponds to 0.8: the needle is also driven past the end of its scale.
            e.ammeters[0].section[1].potential[1] = uniform(0, 0.1);
            break;
        case 1: e.components[pick(e.components.size())].open ^= 1; break;
        // A move changes two places: the old one has to be cleared and the new one drawn.
        case 2: e.components[pick(e.components.size())].position.x += 7; break;
        case 3: options.selected_kind = code(e.components[0].kind), options.selected_index = 0; break;
        // The selection passes from the component of case 3 to the picture, so the frame around
        // the component has to vanish in the same step.
        case 4: options.selected_kind = code(Kind::picture_object), options.selected_index = 0; break;
        case 5: e.rheostats[0].slider = uniform(0, 1), e.relays[0].contact_closed ^= 1; break;
        // pick(3) yields 0, 1 or 2 and may repeat the present position, in which case nothing
        // changes.
        case 6: e.double_throw_switches[0].throw_position = static_cast<std::int32_t>(pick(3)); break;
        case 7: options.show_current_direction = !options.show_current_direction; break;
        // Step 8 stores "2.960000"; the note line holding {t} is there to follow the variable
        // table.
        case 8: e.variables.set_value(0, std::to_string(step * 0.37)); break;
        case 9:
            for (Component& c : e.components)
                if (c.kind == Kind::rod_on_rails || c.kind == Kind::ac_generator) c.kind_param[1] += 3.5;
            // The trace lives in the renderer's plots, not in the experiment, so this change
            // appears in no field of the curve object. At step 9 the segment runs from (0, 0) to
            // (0.9, 1).
            renderer.curve_plots().plot_segment(0, e.curves[0], 0, 0, 0, step * 0.1, 1);
            break;
        case 10:
            options.wire_selected = !options.wire_selected, options.selected_wire = 1;
            e.black_boxes[0].area = e.black_boxes[0].area.moved_by({5, 3});
            break;
        case 11:
            // Case 11 falls on steps 11, 23, 35, 47 and 59. The first and last change nothing,
            // which checks a picture asked for twice; a removed wire leaves pixels to clear with
            // no object to account for them; from step 47 on, the changes are made in symbol view.
            if (step == 23) e.wires.pop_back();
            if (step == 35) e.pictures[0].position.x += 20;
            if (step == 47) options.view = View::symbol;
            break;
        }
        const paint::Canvas& picture = renderer.picture(e, options, 1240, 900, ratio);
        renderer.draw(whole, e, options);
        // Stops at the first difference, because later steps build on this picture and would only
        // repeat it.
        ASSERT_TRUE(picture.image() == whole.image()) << "step " << step;
    }
}

// A turning rotor under the bounding box of a long curved wire that passes far from it redraws
// the rotor alone, and still gives the whole redraw's picture.
TEST_P(Incremental, AChangeInsideALongCurvedWiresBoxLeavesTheWireAlone) {
    const double ratio = GetParam();
    CircuitBuilder c;
    const ConnectionId from = c.add(Kind::resistor, {80, 80}, 1).terminal_id[0];
    const ConnectionId to = c.add(Kind::resistor, {1150, 820}, 1).terminal_id[1];
    // The ends and the two points between them span x 80 to 1150 and y 40 to 860, so the wire's
    // box covers most of the canvas and contains the generator.
    c.wire(from, to, {{1150, 40}, {80, 860}}, Wire::Shape::curved);
    c.add(Kind::ac_generator, {620, 420});
    const int generator_slot = static_cast<int>(c.experiment.components.size()) - 1;
    Experiment& e = c.experiment;
    CircuitRenderer renderer(ratio);
    const DrawOptions options;
    paint::Canvas whole(1240, 900, ratio);
    // The first picture has nothing to build on. Taking it here keeps its full drawing out of the
    // areas measured in the loop.
    renderer.picture(e, options, 1240, 900, ratio);
    for (int step = 0; step < 6; ++step) {
        e.components[static_cast<std::size_t>(generator_slot)].rotor_angle() += 0.4;
        const paint::Canvas& picture = renderer.picture(e, options, 1240, 900, ratio);
        renderer.draw(whole, e, options);
        ASSERT_TRUE(picture.image() == whole.image()) << "step " << step;
        long changed = 0;
        // The limit is 1240 × 900 / 8 = 139500, while the wire's box alone is about 1070 × 820 =
        // 877400, so redrawing that box would fail clearly.
        for (const Rect& part : renderer.changed_region()) changed += long(part.width()) * part.height();
        EXPECT_GT(changed, 0);
        EXPECT_LT(changed, 1240L * 900 / 8) << "the rotor's tiles, not the wire's box";
    }
}

// A needle that moves redraws the tiles under its meter as one rectangle, not row by row, so
// that the meter and the wires across it are drawn once.
TEST_P(Incremental, AMovingNeedleRedrawsOneRectangle) {
    const double ratio = GetParam();
    CircuitBuilder c;
    const ConnectionId left = c.add(Kind::resistor, {100, 300}).terminal_id[0];
    Component& meter = c.add(Kind::galvanometer, {400, 300});
    // The wire's points run along y 250 from x 100 to 460, across the meter at (400, 300), so the
    // redrawn part holds more than the meter.
    c.wire(left, meter.terminal_id[1], {{100, 250}, {460, 250}});
    Experiment& e = c.experiment;
    CircuitRenderer renderer(ratio);
    const DrawOptions options;
    paint::Canvas whole(800, 600, ratio);
    renderer.picture(e, options, 800, 600, ratio);
    e.components[1].current = -0.00005;
    const paint::Canvas& picture = renderer.picture(e, options, 800, 600, ratio);
    ASSERT_EQ(renderer.changed_region().size(), 1u);
    const Rect part = renderer.changed_region().front();
    // One rectangle alone would not show that rows were joined, since a change within a single 32
    // px row gives one too.
    EXPECT_GT(part.height(), 32) << "more than one row of tiles";
    renderer.draw(whole, e, options);
    EXPECT_TRUE(picture.image() == whole.image());
}

// At 1.5 an odd logical coordinate falls between device pixels (7 becomes 10.5), which is where a
// redrawn part could miss or double an edge.
INSTANTIATE_TEST_SUITE_P(AtScreenRatios, Incremental, ::testing::Values(1.0, 1.5, 2.0));

} // namespace
