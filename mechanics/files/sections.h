#pragma once
// Runs of the experiment file that every version stores alike, as field lists over `Io` (see
// field_io.h). The version-5 file is made of them (version5.cpp); the old readers reuse them where
// their layout agrees (old_versions.cpp).

#include "mechanics/files/field_kind_traits.h"
#include "mechanics/files/record_images.h"
#include "mechanics/model/experiment.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace mechanics::file_io {

/// The slots before the first free one, at most `limit`: the walks of the text and picture sections.
template <class T>
std::span<T> leading(std::vector<T>& table, std::size_t limit = SIZE_MAX) {
    const auto end = std::find_if(table.begin(), table.end(), [](const T& row) { return is_free_slot(row); });
    return {table.data(), std::min(static_cast<std::size_t>(end - table.begin()), limit)};
}
template <class T>
std::span<const T> leading(const std::vector<T>& table, std::size_t limit = SIZE_MAX) {
    const auto end = std::find_if(table.begin(), table.end(), [](const T& row) { return is_free_slot(row); });
    return {table.data(), std::min(static_cast<std::size_t>(end - table.begin()), limit)};
}

/// Whether a picture file name ends in "gif", in any case: such a body also stores its animation.
inline bool names_gif(std::string_view file) {
    if (file.size() < 3) return false;
    const std::string_view tail = file.substr(file.size() - 3);
    return (tail[0] | 0x20) == 'g' && (tail[1] | 0x20) == 'i' && (tail[2] | 0x20) == 'f';
}

/// A table's count and its record images.
template <class Io, class Table, class Image>
void image_table(Io& io, Table& table, std::size_t capacity, std::size_t image_size, Image image) {
    io.count(table, capacity, image_size);
    for (auto& row : table) io.image(image_size, [&](auto& part) { image(part, row); });
}

/// The rows of one field kind: count, the doubles of each row, the kind's name counter.
template <class Io, class Table, class Counters>
void field_rows(Io& io, Table& table, Counters& counters) {
    using Row = RowOf<Table>;
    io.count(table, field_kind_capacity, Row::columns.size() * sizeof(double));
    for (auto& row : table) {
        for (const auto column : Row::columns) io.f64(row.*column);
    }
    io.i32(name_counter_of<Row>(counters));
}

template <class Io, RecordOf<Experiment> E>
void body_texts(Io& io, E& e, std::size_t limit) {
    for (auto& body : leading(e.bodies, limit)) {
        io.text(body.name);
        io.text(body.picture_file);
    }
}

template <class Io, RecordOf<Experiment> E>
void aux_point_texts(Io& io, E& e) {
    for (auto& point : leading(e.aux_points)) {
        io.text(point.name);
        io.text(point.vector_x_variable);
        io.text(point.vector_y_variable);
        io.text(point.label);
        io.text(point.label_font.name);
    }
}

template <class Io, RecordOf<Experiment> E>
void measurement_texts(Io& io, E& e) {
    for (auto& measurement : leading(e.measurements)) {
        io.text(measurement.variable_name);
        io.text(measurement.caption);
        io.text(measurement.value_text);
        for (auto& object : measurement.objects) io.text(object.name);
    }
}

template <class Io, RecordOf<Experiment> E>
void paragraph_note_texts(Io& io, E& e) {
    for (auto& note : leading(e.paragraph_notes)) {
        io.text(note.font.name);
        io.lines(note.lines);
    }
}

/// Every program stores all its 500 lines; those past its line count are empty.
template <class Io, class Programs>
void program_lines(Io& io, Programs& programs) {
    for (auto& program : programs) {
        for (std::size_t line = 0; line < static_cast<std::size_t>(script::Program::max_lines); ++line) {
            if (line < program.lines.size()) {
                io.text(program.lines[line]);
            } else {
                io.dropped_text();
            }
        }
    }
}

template <class Io, class Note>
void line_note_texts(Io& io, Note& note) {
    io.text(note.text);
    io.text(note.font.name);
}

template <class Io, RecordOf<Experiment> E>
void function_graph_texts(Io& io, E& e) {
    for (auto& graph : leading(e.function_graphs)) {
        for (auto& name : graph.x_names) io.text(name);
        for (auto& name : graph.y_names) io.text(name);
    }
}

/// The display bitmaps of the bodies that have their own, each followed by its animation when the
/// picture file is a GIF and the version stores animations.
template <class Io, RecordOf<Experiment> E>
void body_pictures(Io& io, E& e, std::size_t limit, bool with_animations) {
    for (auto& body : leading(e.bodies, limit)) {
        if (body.picture_mode != 1) continue;
        io.picture(body.display_bitmap);
        if (with_animations && names_gif(body.picture_file)) io.picture(body.animation);
    }
}

template <class Io, RecordOf<Experiment> E>
void background(Io& io, E& e) {
    io.u8(e.settings.background_mode);
    if (e.settings.background_mode != 0) io.picture(e.background_picture);
}

} // namespace mechanics::file_io
