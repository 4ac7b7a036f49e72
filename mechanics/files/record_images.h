#pragma once
// The record images of the experiment file, one field list each, serving reader and writer alike. An
// image is a record's numbers at fixed offsets, with the gaps of the lab's in-memory records marked
// `unused`; the record's texts are stored elsewhere in the file. Offsets are in the comments where a
// run of fields begins. Sizes: body 480, auxiliary point 84, measurement 64, line note 44, paragraph
// note 44, function graph 288, variable head 40, program head 16, string wraps 1864, pulley route 120.

#include "common/base/font_record.h"
#include "common/script/program_table.h"
#include "common/script/variable_table.h"
#include "mechanics/files/field_io.h"
#include "mechanics/model/aux_point.h"
#include "mechanics/model/body.h"
#include "mechanics/model/display_entry.h"
#include "mechanics/model/function_graph.h"
#include "mechanics/model/measurement.h"
#include "mechanics/model/notes.h"
#include "mechanics/model/pulley_route.h"
#include "mechanics/model/recording.h"
#include "mechanics/model/string_wraps.h"

namespace mechanics::file_io {

inline constexpr std::size_t body_image_size = 480;
inline constexpr std::size_t aux_point_image_size = 84;
inline constexpr std::size_t measurement_image_size = 64;
inline constexpr std::size_t line_note_image_size = 44;
inline constexpr std::size_t paragraph_note_image_size = 44;
inline constexpr std::size_t function_graph_image_size = 288;
inline constexpr std::size_t variable_head_size = 40;
inline constexpr std::size_t program_head_size = 16;
inline constexpr std::size_t string_wraps_size = 1864;
inline constexpr std::size_t pulley_route_size = 120;
inline constexpr std::size_t data_curve_settings_size = 50;

template <class Io, class Array>
void words(Io& io, Array& values) {
    for (auto& value : values) io.i32(value);
}
template <class Io, class Array>
void doubles(Io& io, Array& values) {
    for (auto& value : values) io.f64(value);
}
template <class Io, class Array>
void bytes(Io& io, Array& values) {
    for (auto& value : values) io.u8(value);
}

/// A label font inside an image, 21 bytes from its charset to its style byte: each word on its 4-byte
/// place, as the records lay it out. The face name is one of the record's texts.
template <class Io, RecordOf<base::FontRecord> F>
void image_font(Io& io, F& font) {
    io.u8(font.charset);
    io.unused(3);
    io.colour(font.colour);
    io.i32(font.height);
    io.u8(font.pitch);
    io.unused(3);
    io.i32(font.size);
    io.u8(font.style);
}

/// A label font written field by field, 15 bytes and its face name.
template <class Io, RecordOf<base::FontRecord> F>
void packed_font(Io& io, F& font) {
    io.u8(font.charset);
    io.colour(font.colour);
    io.i32(font.height);
    io.u8(font.pitch);
    io.i32(font.size);
    io.u8(font.style);
    io.text(font.name);
}

template <class Io, RecordOf<Body> B>
void body_image(Io& io, B& body) {
    io.i32(body.kind);
    io.unused(4);
    io.f64(body.length); // 8
    io.f64(body.height);
    io.f64(body.ground_friction);
    io.f64(body.slider_friction);
    io.f64(body.reserved_double_1);
    io.f64(body.block_resistance); // 48
    io.f64(body.left_angle);
    io.f64(body.right_angle);
    io.i32(body.support_slot); // 72
    io.i32(body.incline_side);
    io.i32(body.support_state);
    io.i32(body.reserved_int_1);
    io.i32(body.reserved_int_2);
    io.i32(body.fixed_on_support); // 92
    io.f64(body.offset_x_on_support);
    io.f64(body.offset_y_on_support);
    io.i32(body.animation_mode); // 112
    io.i32(body.enable);
    io.i32(body.visible);
    io.unused(4);
    io.f64(body.inelasticity); // 128
    io.f64(body.animation_speed);
    io.f64(body.reserved_double_2);
    io.f64(body.x); // 152: the state block that the 2.50 records held at 0
    io.f64(body.y);
    io.f64(body.vx);
    io.f64(body.vy);
    io.f64(body.ax);
    io.f64(body.ay);
    io.f64(body.total_fx);
    io.f64(body.total_fy);
    io.f64(body.working_mass);
    io.f64(body.charge); // 224
    io.f64(body.x0);
    io.f64(body.y0);
    io.f64(body.vx0);
    io.f64(body.vy0);
    io.f64(body.mass); // 264
    io.f64(body.applied_fx);
    io.f64(body.applied_fy);
    io.f64(body.radius); // 288
    io.f64(body.step_x);
    io.f64(body.step_y);
    io.f64(body.step_vx);
    io.f64(body.step_vy);
    io.f64(body.step_ax);
    io.f64(body.step_ay);
    io.u8(body.in_data_curve); // 344
    io.unused(3);
    io.i32(body.screen_x); // 348
    io.i32(body.screen_y);
    io.i32(body.screen_radius);
    io.colour(body.colour);
    io.i32(body.colour_r);
    io.i32(body.colour_g);
    io.i32(body.colour_b);
    io.i32(body.trail_on); // 376
    io.i32(body.reserved_int_3);
    io.i32(body.picture_mode); // 384
    io.i32(body.picture_left);
    io.i32(body.picture_top);
    io.i32(body.picture_right);
    io.i32(body.picture_bottom);
    io.colour(body.transparent_colour); // 404
    io.i32(body.transparent);
    io.u8(body.strobe.on); // 412
    io.unused(3);
    io.f64(body.strobe.interval); // 416
    io.f64(body.strobe.next_time);
    bytes(io, body.strobe.texts); // 432
    bytes(io, body.strobe.vectors);
    bytes(io, body.vector_flags); // 460
    io.unused(3);
}

template <class Io, RecordOf<AuxPoint> P>
void aux_point_image(Io& io, P& point) {
    io.i32(point.kind);
    io.unused(4);
    io.f64(point.x); // 8
    io.f64(point.y);
    io.i32(point.last_px); // 24
    io.i32(point.last_py);
    io.f64(point.vector_scale); // 32
    io.colour(point.colour);    // 40
    io.i32(point.vector_mode);
    io.i32(point.vector_shown);
    io.i32(point.trail_shown);
    io.i32(point.label_width);        // 56
    image_font(io, point.label_font); // 60
    io.u8(point.reserved_flag_1);     // 81
    io.u8(point.reserved_flag_2);
    io.unused(1);
}

template <class Io, RecordOf<Measurement> M>
void measurement_image(Io& io, M& measurement) {
    io.i32(measurement.kind);
    io.i32(measurement.guide_lines_shown);
    io.i32(measurement.label_x);
    io.i32(measurement.label_y);
    io.colour(measurement.colour); // 16
    io.i32(measurement.label_width);
    io.i32(measurement.label_height);
    io.unused(4);
    io.f64(measurement.value);           // 32
    io.i32(measurement.objects[0].type); // 40
    io.i32(measurement.quantity);        // 44
    io.i32(measurement.objects[1].type); // 48
    io.i32(measurement.reserved_word_2);
    io.i32(measurement.objects[2].type); // 56
    io.i32(measurement.reserved_word_3);
}

/// The first 40 bytes of a line note; the 2.00 files store only these.
template <class Io, RecordOf<LineNote> N>
void line_note_head(Io& io, N& note) {
    io.i32(note.x);
    io.i32(note.y);
    io.i32(note.text_width);
    io.i32(note.reserved_word);
    image_font(io, note.font); // 16
    io.unused(3);
}

template <class Io, RecordOf<LineNote> N>
void line_note_image(Io& io, N& note) {
    line_note_head(io, note);
    io.i32(note.look); // 40
}

template <class Io, RecordOf<ParagraphNote> N>
void paragraph_note_image(Io& io, N& note) {
    io.i32(note.kind);
    io.i32(note.x);
    io.i32(note.y);
    io.i32(note.width);
    io.i32(note.height);
    image_font(io, note.font); // 20
    io.unused(3);
}

template <class Io, RecordOf<FunctionGraph> G>
void function_graph_image(Io& io, G& graph) {
    io.i32(graph.kind);
    io.i32(graph.centre_x);
    io.i32(graph.centre_y);
    io.i32(graph.reserved_word);
    io.f64(graph.x_per_grid); // 16
    io.f64(graph.y_per_grid);
    io.f64(graph.axis_origin_x);
    io.f64(graph.axis_origin_y);
    io.colour(graph.back_colour); // 48
    io.colour(graph.axis_colour);
    io.i32(graph.back_transparent);
    for (auto& colour : graph.curve_colours) io.colour(colour); // 60
    words(io, graph.reserved_x_words);                          // 80
    io.unused(4);
    doubles(io, graph.previous_x); // 104
    doubles(io, graph.current_x);
    words(io, graph.reserved_y_words); // 184
    io.unused(4);
    doubles(io, graph.previous_y); // 208
    doubles(io, graph.current_y);
}

template <class Io, RecordOf<script::Variable> V>
void variable_head(Io& io, V& variable) {
    io.i32(variable.reserved0);
    io.i32(variable.type);
    io.i32(variable.reserved1);
    io.i32(variable.measure_kind);
    io.i32(variable.object_kind); // 16
    words(io, variable.reserved);
}

/// The head of a program; its first word is the line count, so reading it sizes the program.
template <class Io, RecordOf<script::Program> P>
void program_head(Io& io, P& program) {
    io.count(program.lines, script::Program::max_lines);
    io.i32(program.reserved_a);
    io.i32(program.reserved_b);
    io.i32(program.reserved_c);
}

template <class Io, RecordOf<HangingStringWraps> W>
void string_wraps_image(Io& io, W& wraps) {
    words(io, wraps.wrap_nails);
    io.i32(wraps.wrap_count); // 400
    io.i32(wraps.reserved);
    io.f64(wraps.body_angle); // 408
    doubles(io, wraps.nail_angles);
    doubles(io, wraps.nail_angle_diffs);
    io.f64(wraps.prev_body_angle); // 736
    doubles(io, wraps.prev_nail_angles);
    doubles(io, wraps.prev_nail_angle_diffs);
    doubles(io, wraps.wrap_diffs); // 1064
}

template <class Io, RecordOf<PulleyRoute> R>
void pulley_route_image(Io& io, R& route) {
    words(io, route.pulleys);
    io.i32(route.pulley_count); // 80
    words(io, route.reserved);
}

/// The settings of the data-curve window, 50 bytes without gaps.
template <class Io, RecordOf<DataCurveSettings> S>
void data_curve_settings(Io& io, S& settings) {
    io.f64(settings.start_time);
    io.f64(settings.end_time);
    io.u8(settings.x_quantity);
    io.f64(settings.x_origin);
    io.f64(settings.x_scale);
    io.u8(settings.y_quantity);
    io.f64(settings.y_origin);
    io.f64(settings.y_scale);
}

/// A display entry, written field by field: 111 bytes of numbers, then its texts and lines. The
/// fourteen parameter words stand where the file keeps four words, three doubles and four words.
template <class Io, RecordOf<DisplayEntry> D>
void display_entry_fields(Io& io, D& entry) {
    io.i32(entry.kind);
    io.i32(entry.enable);
    io.i32(entry.visible);
    words(io, entry.styles);
    io.i32(entry.size);
    for (auto& colour : entry.colours) io.colour(colour);
    words(io, entry.parameters);
    packed_font(io, entry.label_font);
    io.text(entry.name);
    for (auto& text : entry.texts) io.text(text);
    io.lines(entry.lines);
}

template <class Io, RecordOf<SensorCurve> C>
void sensor_curve_fields(Io& io, C& curve) {
    io.colour(curve.colour);
    io.text(curve.x_source);
    io.text(curve.y_source);
    io.text(curve.x_kind);
    io.text(curve.y_kind);
    io.text(curve.draw_mode);
}

template <class Io, RecordOf<DataSource> S>
void data_source_fields(Io& io, S& source) {
    io.text(source.kind);
    io.text(source.name);
    io.text(source.association);
    io.text(source.sensor_kind);
}

} // namespace mechanics::file_io
