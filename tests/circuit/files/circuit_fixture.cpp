/*
 * Builds experiments in memory for the file and clipboard tests. An object is filled in as a
 * local, given ids from the experiment's counter, joined by its internal wires where it has them,
 * and pushed into its table; variables are defined last, by slot. place_component does this for
 * two-terminal kinds, and every_kind_experiment calls it before it fills the other tables by hand.
 * Ids follow the order of the calls, so moving one object renumbers those after it.
 */
#include "tests/circuit/files/circuit_fixture.h"

#include "circuit/model/defaults.h"
#include "circuit/model/names.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/script/object_variables.h"

#include "common/base/text_lines.h"

namespace circuit::testing {
namespace {

// Hands out ids in the order first end, second end, branch, as place_component does.
void take_ids(Experiment& e, BranchEnds& branch) {
    branch.end[0] = take_id(e);
    branch.end[1] = take_id(e);
    branch.id = take_id(e);
}

// Leaves id and colour at their defaults; the caller takes an id before pushing the wire.
Wire wire(ConnectionId from, ConnectionId to, std::vector<Point> points, Wire::Shape shape) {
    Wire w;
    w.end_id = {from, to};
    w.points = std::move(points);
    w.shape = shape;
    return w;
}

} // namespace

// The component is pushed before its variables are defined, because define_object_variables finds
// it by slot, the new size less one. The result refers to the stored component, not to the local
// c, so a caller can rename it in place; variables already defined keep the default name.
Component& place_component(Experiment& e, Kind kind, Point at, std::int32_t orientation) {
    Component c = make_component(kind);
    c.name = default_name(e, kind);
    c.position = at;
    c.orientation = orientation;
    c.terminal_id[0] = take_id(e);
    c.terminal_id[1] = take_id(e);
    c.branch_id = take_id(e);
    e.components.push_back(c);
    define_object_variables(e, kind, static_cast<int>(e.components.size()) - 1);
    return e.components.back();
}

// Searches e.components only, so a kind kept in another table gives -1, as does one that was not
// placed.
int slot_of(const Experiment& e, Kind kind) {
    for (std::size_t i = 0; i < e.components.size(); ++i)
        if (e.components[i].kind == kind) return static_cast<int>(i);
    return -1;
}

// Needs a size of at least 2 for the two letters. The other bytes are i * 7 + 3 cut to eight bits:
// index 36 gives 255, and index 37 wraps from 262 to 6.
std::vector<std::uint8_t> bitmap_bytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    bytes[0] = 'B';
    bytes[1] = 'M';
    return bytes;
}

// The checked-in every_kind.ele must read back equal to this, and other tests count on its slots,
// sizes and wire order, so a change here reaches them too.
Experiment every_kind_experiment() {
    Experiment e;
    int x = 40;
    // x drives the variation. It runs 40, 77, 114, so show_values goes 0, 1, 0 and y goes 160,
    // 127, 164. For a kind with quarter turns, 114 divides by 3 and gives a half turn, while 40
    // and 77 give a three-quarter turn.
    for (const KindInfo& info : all_kinds()) {
        if (info.table != Table::components) continue;
        std::int32_t orientation = orientation::upright;
        if (info.turning == Turning::quarter_turns)
            orientation = x % 3 == 0 ? orientation::half_turn : orientation::three_quarter_turn;
        if (info.turning == Turning::mirror) orientation = orientation::quarter_turn;
        if (info.turning == Turning::polarity) orientation = polarity::forward;
        Component& c = place_component(e, info.kind, {x, 120 + x % 70}, orientation);
        c.show_values = x % 2;
        x += 37;
    }
    e.components[0].name = "电池 甲";
    e.components[1].resistance = 0.125;
    e.components[1].emf = -1e-5;
    e.components[2].kind_param = {1e15, 2.5e-7, -0.0001, 123456789012345, 0};
    e.components[3].open = 1;

    Rheostat r;
    r.name = default_name(e, Kind::rheostat);
    r.position = {300, 400};
    r.show_values = 1;
    r.slider = 0.25;
    r.total_resistance = 20;
    // A slider at 0.25 of 20 gives 5, which leaves 15 for the other part.
    r.branch_resistance = {0, 0, 5, 15};
    // Ids come before the internal wires, since the links are asked of r and a wire's ends are
    // ids.
    for (BranchEnds& branch : r.branch) take_ids(e, branch);
    for (InternalLink link : r.internal_links()) add_internal_wire(e, link);
    e.rheostats.push_back(r);
    define_object_variables(e, Kind::rheostat, 0);

    for (Kind kind : {Kind::pointer_voltmeter, Kind::pointer_ammeter}) {
        // Reverse comes first, so slot 1 of each meter table is the forward meter on its low
        // range.
        for (std::int32_t polarity : {polarity::reverse, polarity::forward}) {
            PointerMeter m = make_pointer_meter(kind);
            m.name = default_name(e, kind);
            m.position = {500 + 100 * polarity, 300};
            m.polarity = polarity;
            m.range = polarity == polarity::forward ? PointerMeter::low : PointerMeter::high;
            for (BranchEnds& section : m.section) take_ids(e, section);
            add_internal_wire(e, m.internal_link());
            auto& meters = kind == Kind::pointer_ammeter ? e.ammeters : e.voltmeters;
            meters.push_back(m);
            define_object_variables(e, kind, static_cast<int>(meters.size()) - 1);
        }
    }

    DoubleThrowSwitch sw;
    sw.name = default_name(e, Kind::double_throw_switch);
    sw.position = {700, 500};
    sw.throw_position = DoubleThrowSwitch::throw2;
    for (BranchEnds& branch : sw.branch) take_ids(e, branch);
    add_internal_wire(e, sw.internal_link());
    e.double_throw_switches.push_back(sw);

    Relay relay;
    relay.name = default_name(e, Kind::relay);
    relay.position = {800, 500};
    relay.show_values = 1;
    relay.contact_closed = 1;
    relay.pull_in_current = 0.05;
    take_ids(e, relay.coil);
    take_ids(e, relay.contact);
    e.relays.push_back(relay);

    // Eight internal wires are already in the table: three of the rheostat, one for each of the
    // four meters and one of the switch. Drawn wires start at slot 8, and the refusal tests count
    // lines on that basis.
    Wire straight = wire(e.components[0].terminal_id[1], e.components[1].terminal_id[0], {{10, 20}, {-5, 30}},
                         Wire::Shape::straight);
    straight.colour = base::Colour{8404992};
    straight.id = take_id(e);
    e.wires.push_back(straight);
    // The locals r and relay carry the same ids as their stored copies, so they can still name the
    // ends.
    Wire curved = wire(r.terminal_id(Rheostat::d), relay.contact.end[1], {{1, 2}, {3, 4}, {5, 6}}, Wire::Shape::curved);
    curved.id = take_id(e);
    e.wires.push_back(curved);
    Wire direct = wire(sw.throw1_id(), e.voltmeters[1].terminal_id(PointerMeter::far), {}, Wire::Shape::straight);
    direct.id = take_id(e);
    e.wires.push_back(direct);
    e.node_id_counter += 5; // refused placements leave the counter ahead of the last id

    BlackBox box;
    box.area = {100, 80, 260, 190};
    box.cover_colour = base::Colour{0x8000000F};
    box.password_digest = "pbkdf2-sha256$20000$00112233445566778899aabbccddeeff$"
                          "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    e.black_boxes.push_back(box);
    e.black_boxes.emplace_back();

    NoteBox note;
    note.position = {30, 700};
    note.width = 120;
    note.height = 39;
    note.font.colour = base::colours::blue;
    note.font.height = -16;
    note.font.size = 12;
    note.font.style = base::font_bold | base::font_strike_out;
    note.font.name = "楷体";
    // The empty middle line must survive in a file that is itself made of lines.
    note.lines = {"电压 {电阻1.u} 伏", "", "第三行"};
    note.live_values = true;
    e.notes.push_back(note);
    NoteBox empty_note;
    empty_note.font.pitch = 0xFF; // a signed byte of -1
    e.notes.push_back(empty_note);

    CurveObject curve;
    curve.centre = {900, 200};
    curve.x_scale = 0.5;
    curve.origin_dx = -60.5F;
    curve.major_style = "标尺";
    curve.draw_minor = false;
    curve.transparent = 1;
    curve.state = CurveObject::State::recording;
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = "电阻1.i";
    curve.curves[0].colour = base::colours::red;
    curve.curves[0].prev_y = 0.004;
    curve.curves[4].aux3 = 7;
    curve.own_clock = 12.5;
    e.curves.push_back(curve);
    CurveObject small;
    small.bitmap_width = 200;
    small.bitmap_height = 180;
    small.centre = {-10, 1000};
    e.curves.push_back(small);

    PictureObject bitmap;
    bitmap.position = {400, 600};
    bitmap.bytes = bitmap_bytes(1500);
    e.pictures.push_back(bitmap);
    PictureObject jpeg;
    jpeg.position = {450, 650};
    jpeg.format = PictureObject::Format::jpeg;
    jpeg.bytes.assign(1024, 0x41);
    // These three bytes are how a JPEG file starts; the rest is filler and no image data.
    jpeg.bytes[0] = 0xFF;
    jpeg.bytes[1] = 0xD8;
    jpeg.bytes[2] = 0xFF;
    e.pictures.push_back(jpeg);

    script::Variable user;
    user.type = 2;
    user.name = "速度";
    user.description = "用户变量";
    // Value and initial value differ, so a mix-up of the two would show.
    user.value = "3.5";
    user.initial_value = "1";
    e.variables.append(user);

    script::ProgramTable programs;
    programs.resize(2);
    programs[0].lines = {"如果 电阻1.i > 0.5 那么", "速度 = 速度 + 1", "结束"};
    programs[1].lines = {"x = 1"};
    programs[1].reserved_b = 9;
    e.programs = programs;
    return e;
}

std::vector<std::string> lines_of(const std::string& text) { return base::split_lines(text); }
std::string text_of(const std::vector<std::string>& lines) { return base::join_lines(lines); }

} // namespace circuit::testing
