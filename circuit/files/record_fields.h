#pragma once
// The field list of every record, one line a field, serving the clipboard text and the experiment
// file alike. `object_fields` are the lines of an object's clipboard text after its kind line, in the
// order the text has always had; the file stores the same lines and adds what only a file keeps
// (connection ids, curve bitmap sizes, picture bytes, a note's live-values flag) in `file_extra_fields`.
// Wires, black boxes, variables and programs live in files only.
//
// `R` is the record for reading and `const` record for writing; `Io` is a FieldReader or FieldWriter.

#include "circuit/files/line_fields.h"
#include "circuit/files/record_checks.h"
#include "circuit/model/experiment.h"
#include "circuit/model/geometry.h"

#include "common/script/program_table.h"
#include "common/script/variable_table.h"

#include <array>
#include <concepts>
#include <type_traits>

namespace circuit::file_io {

template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

/// Lines of a count that sizes `records` on reading, from 0 (or `min`) to `max`.
template <class Io, class Records>
void count_fields(Io& io, Records& records, std::int32_t min, std::int32_t max) {
    auto count = static_cast<std::int32_t>(records.size());
    io.integer(count, min, max);
    if constexpr (Io::reading) records.resize(io.ok() ? static_cast<std::size_t>(count) : 0);
}

/// The terminal offsets of both terminals for the eight view slots, then the half sizes for the eight
/// orientation slots. They follow from kind and orientation, so a reader drops them.
template <class Io, class R>
requires RecordOf<R, Component>
void listed_geometry_fields(Io& io, R& c) {
    ListedGeometry listed;
    if constexpr (!Io::reading) listed = listed_geometry(c);
    for (const auto& terminal : listed.terminal_offset) {
        for (Point offset : terminal) {
            io.derived(offset.x);
            io.derived(offset.y);
        }
    }
    for (Point half : listed.half_size) {
        io.derived(half.x);
        io.derived(half.y);
    }
}

/// A two-terminal component, 61 lines; its kind comes before them.
template <class Io, class R>
requires RecordOf<R, Component>
void object_fields(Io& io, R& c) {
    io.text(c.name);
    io.integer(c.orientation, 1, 7);
    io.integer(c.show_values, 0, 3);
    io.integer(c.open, 0, 1);
    io.point(c.position);
    io.number(c.resistance);
    io.number(c.emf);
    for (auto& param : c.kind_param) io.number(param);
    listed_geometry_fields(io, c);
    io.check(component_problem(c).empty(), component_problem(c));
}

/// A sliding rheostat, 12 lines.
template <class Io, class R>
requires RecordOf<R, Rheostat>
void object_fields(Io& io, R& r) {
    io.text(r.name);
    io.point(r.position);
    io.constant(1); // in use
    io.integer(r.show_values, 0, 1);
    io.number(r.total_resistance);
    io.number(r.spare);
    io.number(r.slider);
    io.check(r.slider >= 0 && r.slider <= 1, "滑动变阻器的滑片不在 0 到 1 之间。");
    for (auto& resistance : r.branch_resistance) io.number(resistance);
}

/// A two-range pointer meter, 7 lines.
template <class Io, class R>
requires RecordOf<R, PointerMeter>
void object_fields(Io& io, R& m) {
    io.text(m.name);
    io.point(m.position);
    for (auto& resistance : m.section_resistance) io.number(resistance);
    io.integer(m.polarity, polarity::reverse, polarity::forward);
    io.integer(m.range, PointerMeter::low, PointerMeter::high);
}

/// A double-throw switch, 6 lines.
template <class Io, class R>
requires RecordOf<R, DoubleThrowSwitch>
void object_fields(Io& io, R& sw) {
    io.text(sw.name);
    io.point(sw.position);
    io.constant(1); // in use
    io.integer(sw.spare);
    io.integer(sw.throw_position, DoubleThrowSwitch::neither, DoubleThrowSwitch::throw2);
}

/// A relay, 8 lines.
template <class Io, class R>
requires RecordOf<R, Relay>
void object_fields(Io& io, R& relay) {
    io.text(relay.name);
    io.point(relay.position);
    io.constant(1); // in use
    io.integer(relay.show_values, 0, 1);
    io.integer(relay.contact_closed, 0, 1);
    io.number(relay.coil_resistance);
    io.number(relay.pull_in_current);
}

/// A note box, 16 lines and its text lines.
template <class Io, class R>
requires RecordOf<R, NoteBox>
void object_fields(Io& io, R& note) {
    io.constant(1); // in use
    io.point(note.position);
    io.integer(note.width, 0, max_coordinate);
    io.integer(note.height, 0, max_coordinate);
    io.byte(note.font.charset);
    io.colour(note.font.colour);
    io.integer(note.font.height, -1000, 1000); // pixels
    io.signed_byte(note.font.pitch);
    io.integer(note.font.size, -1000, 1000); // points
    for (std::uint8_t bit : {base::font_bold, base::font_italic, base::font_underline, base::font_strike_out})
        io.bit(note.font.style, bit);
    io.text(note.font.name);
    io.lines(note.lines);
}

/// A curve object, 72 lines.
template <class Io, class R>
requires RecordOf<R, CurveObject>
void object_fields(Io& io, R& curve) {
    io.number(curve.x_scale);
    io.number(curve.y_scale);
    // The grid is drawn every step and its minor lines every tenth of one: a step below a pixel
    // would draw without end.
    io.single(curve.x_step_px, 1, 1000);
    io.single(curve.y_step_px, 1, 1000);
    io.single(curve.origin_dx, -max_coordinate, max_coordinate);
    io.single(curve.origin_dy, -max_coordinate, max_coordinate);
    io.colour(curve.back_colour);
    io.colour(curve.axis_colour);
    io.colour(curve.label_colour);
    io.boolean(curve.draw_axes);
    io.boolean(curve.draw_major);
    io.text(curve.major_style);
    io.check(valid_line_style(curve.major_style), "坐标线的样式不对。");
    io.boolean(curve.draw_minor);
    io.text(curve.minor_style);
    io.check(valid_line_style(curve.minor_style), "坐标线的样式不对。");
    io.boolean(curve.draw_labels);
    io.integer(curve.axis_width, 0, 1000);
    io.constant(1); // in use
    io.point(curve.centre);
    io.integer(curve.transparent, 0, 1);
    io.enumeration(curve.state, 0, 3);
    for (auto& line : curve.curves) {
        io.colour(line.colour);
        io.integer(line.aux1);
        io.text(line.x_var);
        io.text(line.y_var);
        io.integer(line.aux2);
        io.number(line.prev_x);
        io.number(line.cur_x);
        io.integer(line.aux3);
        io.number(line.prev_y);
        io.number(line.cur_y);
    }
    io.number(curve.own_clock);
}

/// A picture object, 3 lines: the image itself travels apart.
template <class Io, class R>
requires RecordOf<R, PictureObject>
void object_fields(Io& io, R& picture) {
    io.point(picture.position);
    io.enumeration(picture.format, 1, 2);
}

/// The solver branches of a compound component, in stored order.
template <class R>
requires RecordOf<R, Rheostat>
auto branch_ends(R& r) { return std::array{&r.branch[0], &r.branch[1], &r.branch[2], &r.branch[3]}; }
template <class R>
requires RecordOf<R, PointerMeter>
auto branch_ends(R& m) { return std::array{&m.section[0], &m.section[1]}; }
template <class R>
requires RecordOf<R, DoubleThrowSwitch>
auto branch_ends(R& sw) { return std::array{&sw.branch[0], &sw.branch[1]}; }
template <class R>
requires RecordOf<R, Relay>
auto branch_ends(R& relay) { return std::array{&relay.coil, &relay.contact}; }

/// The internal wires a compound component must have, in the order they are made.
inline std::array<InternalLink, 3> internal_links(const Rheostat& r) { return r.internal_links(); }
inline std::array<InternalLink, 1> internal_links(const PointerMeter& m) { return {m.internal_link()}; }
inline std::array<InternalLink, 1> internal_links(const DoubleThrowSwitch& sw) { return {sw.internal_link()}; }
inline std::array<InternalLink, 0> internal_links(const Relay& /*relay*/) { return {}; }

template <class Io, class R>
requires RecordOf<R, BranchEnds>
void id_fields(Io& io, R& branch) {
    io.integer(branch.end[0], 1, max_connection_id);
    io.integer(branch.end[1], 1, max_connection_id);
    io.integer(branch.id, 1, max_connection_id);
}

template <class Io, class R>
requires RecordOf<R, Component>
void file_extra_fields(Io& io, R& c) {
    io.integer(c.terminal_id[0], 1, max_connection_id);
    io.integer(c.terminal_id[1], 1, max_connection_id);
    io.integer(c.branch_id, 1, max_connection_id);
}

template <class Io, class R>
requires requires(R& compound) { branch_ends(compound); }
void file_extra_fields(Io& io, R& compound) {
    for (auto* branch : branch_ends(compound)) id_fields(io, *branch);
}

template <class Io, class R>
requires RecordOf<R, NoteBox>
void file_extra_fields(Io& io, R& note) { io.flag(note.live_values); }

template <class Io, class R>
requires RecordOf<R, CurveObject>
void file_extra_fields(Io& io, R& curve) {
    io.integer(curve.bitmap_width, 1, 2048);
    io.integer(curve.bitmap_height, 1, 2048);
}

template <class Io, class R>
requires RecordOf<R, PictureObject>
void file_extra_fields(Io& io, R& picture) {
    io.hex_block(picture.bytes, max_picture_bytes);
    io.check(picture_bytes_match(static_cast<std::int32_t>(picture.format), picture.bytes),
             "图片的数据与它的格式不符。");
}

template <class Io, class R>
requires RecordOf<R, Wire>
void file_fields(Io& io, R& wire) {
    io.enumeration(wire.shape, 1, 4);
    io.check(wire.shape != static_cast<Wire::Shape>(3), "导线的种类不对。");
    io.colour(wire.colour);
    io.integer(wire.end_id[0], 1, max_connection_id);
    io.integer(wire.end_id[1], 1, max_connection_id);
    io.integer(wire.id, 1, max_connection_id);
    count_fields(io, wire.points, 0, Wire::max_points);
    for (auto& point : wire.points) io.point(point);
}

template <class Io, class R>
requires RecordOf<R, BlackBox>
void file_fields(Io& io, R& box) {
    Point corner{box.area.left, box.area.top};
    std::int32_t width = box.area.width();
    std::int32_t height = box.area.height();
    io.point(corner);
    io.integer(width, 0, max_coordinate);
    io.integer(height, 0, max_coordinate);
    if constexpr (Io::reading) box.area = {corner.x, corner.y, corner.x + width, corner.y + height};
    io.colour(box.cover_colour);
    io.text(box.password_digest);
    io.check(is_valid_password_digest(box.password_digest), "黑盒子的密码记录不对。");
}

/// The origin ("变量类型") and value type, then name, description, value, initial value and binding.
template <class Io, class R>
requires RecordOf<R, script::Variable>
void file_fields(Io& io, R& variable) {
    io.integer(variable.type, 0, 2);
    io.integer(variable.reserved1);
    io.text(variable.name);
    io.text(variable.description);
    io.text(variable.value);
    io.text(variable.initial_value);
    io.text(variable.object_name);
}

/// The line count and the program's three other integers, then its lines.
template <class Io, class R>
requires RecordOf<R, script::Program>
void file_fields(Io& io, R& program) {
    auto count = static_cast<std::int32_t>(program.lines.size());
    io.integer(count, 0, script::Program::max_lines);
    io.integer(program.reserved_a);
    io.integer(program.reserved_b);
    io.integer(program.reserved_c);
    if constexpr (Io::reading) program.lines.resize(io.ok() ? static_cast<std::size_t>(count) : 0);
    for (auto& line : program.lines) io.text(line);
}

} // namespace circuit::file_io
