#include "mechanics/files/old_versions.h"

#include "mechanics/files/sections.h"
#include "mechanics/files/settings_block.h"

#include <array>
#include <cstring>

namespace mechanics::file_io {

namespace {

/// Old variable records are 52 bytes: the version-5 head and 12 bytes with nothing usable.
constexpr std::size_t old_variable_size = 52;

/// Where a run of bytes of an old body record goes in the version-5 body image; `to` < 0 drops it.
struct Piece {
    int to;
    int size;
};

// 2.50 and 3.00, a 304-byte record: the state from 0 to 191 and the display fields, with their gaps.
constexpr Piece body_pieces_250[] = {{152, 192}, {344, 1},  {-1, 3},   {348, 64}, {412, 1},
                                     {-1, 3},    {416, 16}, {432, 17}, {460, 6},  {-1, 1}};
// 2.00: charge to radius, the data-curve switch, the screen and colour words, the strobe switch and
// period, and eight vector switches one by one.
constexpr Piece body_pieces_200[] = {{224, 72}, {344, 1}, {348, 36}, {412, 1}, {416, 8}, {432, 1}, {433, 1},
                                     {435, 1},  {439, 1}, {443, 1},  {446, 1}, {460, 1}, {463, 1}};

/// A ball made from the bytes of an old record laid over the image of a reset body.
template <std::size_t N>
Body body_from_old_record(base::ByteReader& in, const Piece (&pieces)[N]) {
    base::ByteWriter blank;
    FieldWriter writer(blank);
    const Body reset_body{};
    body_image(writer, reset_body);
    std::string image = blank.take();
    for (const Piece& piece : pieces) {
        const std::string_view bytes = in.bytes(static_cast<std::size_t>(piece.size));
        if (piece.to >= 0 && bytes.size() == static_cast<std::size_t>(piece.size)) {
            std::memcpy(image.data() + piece.to, bytes.data(), bytes.size());
        }
    }
    Body body;
    base::ByteReader image_reader(image);
    FieldReader reader(image_reader);
    body_image(reader, body);
    body.kind = BodyKind::ball;
    return body;
}

/// Section C of the old files: the rows and counters, without string wraps or pulley routes.
void old_field_rows(FieldReader& io, Experiment& e) {
    for_each_field_table([&](auto& table) { field_rows(io, table, e.name_counters); }, e.fields);
}

/// The old name section stores no counts: a row has a name while its stop column is not 0.0. The
/// line notes' texts stand after the arc tracks, for the notes that `line_note_walk` walks.
template <class LineNoteWalk>
void old_names(FieldReader& io, Experiment& e, LineNoteWalk line_note_walk) {
    for_each_field_table(
        [&](auto& table) {
            for (auto& row : table) {
                if (old_name_walk_stops_at(row)) break;
                io.text(row.name);
            }
            if constexpr (std::is_same_v<RowOf<decltype(table)>, ArcTrack>) {
                for (LineNote& note : line_note_walk()) line_note_texts(io, note);
            }
        },
        e.fields);
}

/// Sections D1, D2, D4 and D5 as 3.2, 3.5, 2.50 and 3.00 store them.
void old_object_tables(FieldReader& io, Experiment& e) {
    image_table(io, e.measurements, measurement_capacity, measurement_image_size,
                [](auto& part, auto& row) { measurement_image(part, row); });
    image_table(io, e.paragraph_notes, paragraph_note_capacity, paragraph_note_image_size,
                [](auto& part, auto& row) { paragraph_note_image(part, row); });
    image_table(io, e.aux_points, aux_point_capacity, aux_point_image_size,
                [](auto& part, auto& row) { aux_point_image(part, row); });
    io.i32(e.name_counters.aux_point);
    image_table(io, e.line_notes, line_note_capacity, line_note_image_size,
                [](auto& part, auto& row) { line_note_image(part, row); });
}

/// Sections D7 to D9 of 3.2, 3.5, 2.50 and 3.00: variables of 52 bytes, program heads, data curve.
void old_script_tables(FieldReader& io, Experiment& e, std::vector<script::Variable>& variables,
                       std::vector<script::Program>& programs) {
    image_table(io, variables, script::VariableTable::capacity, old_variable_size, [](auto& part, auto& row) {
        variable_head(part, row);
        part.unused(old_variable_size - variable_head_size);
    });
    image_table(io, programs, script::ProgramTable::capacity, program_head_size,
                [](auto& part, auto& row) { program_head(part, row); });
    io.image(data_curve_settings_size, [&](auto& part) { data_curve_settings(part, e.data_curve); });
}

/// Section E of 3.2, 3.5, 2.50 and 3.00: as version 5, but the variables have three texts and the
/// names no counts.
void old_texts(FieldReader& io, Experiment& e, std::vector<script::Variable>& variables,
               std::vector<script::Program>& programs, std::size_t body_limit) {
    body_texts(io, e, body_limit);
    aux_point_texts(io, e);
    measurement_texts(io, e);
    paragraph_note_texts(io, e);
    for (script::Variable& variable : variables) {
        io.text(variable.name);
        io.text(variable.description);
        io.text(variable.initial_value);
    }
    program_lines(io, programs);
    old_names(io, e, [&] { return leading(e.line_notes); });
    function_graph_texts(io, e);
}

void install_script_tables(Experiment& e, std::vector<script::Variable> variables,
                           std::vector<script::Program> programs) {
    e.variables.assign(std::move(variables));
    e.variables.restore_initial_values();
    e.programs.assign(std::move(programs));
}

} // namespace

void read_version320(base::ByteReader& in, Experiment& e, bool with_graphs) {
    FieldReader io(in);
    std::vector<script::Variable> variables;
    std::vector<script::Program> programs;
    settings_block(io, e, SettingsLayout::version320);
    old_field_rows(io, e);
    old_object_tables(io, e);
    image_table(io, e.bodies, body_capacity, body_image_size, [](auto& part, auto& row) { body_image(part, row); });
    io.i32(e.name_counters.body);
    io.unused(50);
    old_script_tables(io, e, variables, programs);
    if (with_graphs) {
        image_table(io, e.function_graphs, function_graph_capacity, function_graph_image_size,
                    [](auto& part, auto& row) { function_graph_image(part, row); });
    }
    old_texts(io, e, variables, programs, body_capacity);
    body_pictures(io, e, body_capacity, false);
    background(io, e);
    if (io.ok()) install_script_tables(e, std::move(variables), std::move(programs));
}

void read_version250(base::ByteReader& in, Experiment& e) {
    FieldReader io(in);
    std::vector<script::Variable> variables;
    std::vector<script::Program> programs;
    settings_block(io, e, SettingsLayout::version250);
    old_field_rows(io, e);
    old_object_tables(io, e);
    e.bodies.resize(in.count(body_capacity));
    for (Body& body : e.bodies) body = body_from_old_record(in, body_pieces_250);
    io.i32(e.name_counters.body);
    io.unused(20);
    old_script_tables(io, e, variables, programs);
    old_texts(io, e, variables, programs, old_body_capacity);
    body_pictures(io, e, old_body_capacity, false);
    background(io, e);
    if (io.ok()) install_script_tables(e, std::move(variables), std::move(programs));
}

void read_version200(base::ByteReader& in, Experiment& e, const PictureBytes& side_background) {
    FieldReader io(in);
    settings_block(io, e, SettingsLayout::version200);
    old_field_rows(io, e);
    e.bodies.resize(in.count(body_capacity));
    for (Body& body : e.bodies) body = body_from_old_record(in, body_pieces_200);
    io.i32(e.name_counters.body);
    io.unused(20);
    io.image(data_curve_settings_size, [&](auto& part) { data_curve_settings(part, e.data_curve); });
    // The line-note count doubles as their name counter; every stored note is in use.
    e.line_notes.resize(in.count(line_note_capacity));
    e.name_counters.line_note = static_cast<std::int32_t>(e.line_notes.size());
    for (LineNote& note : e.line_notes) {
        io.image(line_note_image_size - 4, [&](auto& part) { line_note_head(part, note); });
        note.look = LineNoteLook::text;
    }
    // The stored body names are dropped: the bodies are named by their slot.
    for (std::size_t slot = 0; slot < leading(e.bodies, old_body_capacity).size(); ++slot) {
        io.dropped_text();
        e.bodies[slot].name = "运动对象" + std::to_string(slot + 1);
    }
    old_names(io, e, [&] { return std::span<LineNote>(e.line_notes); });
    if (!side_background.empty()) {
        e.background_picture = side_background;
        e.settings.background_mode = 1;
    }
}

} // namespace mechanics::file_io
