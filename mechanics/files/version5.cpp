/*
 * Reads and writes sections B to J of the version-5 experiment file through one shared field list,
 * so both directions follow the same byte order. The list runs once with a FieldReader, which
 * fills the experiment, and once with a FieldWriter, which stores it. Numbers come first as
 * images, the texts of the same records follow, then nails, pulleys, display entries, pictures and
 * the recording section. Later sections walk tables that earlier ones sized and filled, so the
 * order of calls is both the file format and a precondition for reading.
 */
#include "mechanics/files/version5.h"

#include "mechanics/files/sections.h"
#include "mechanics/files/settings_block.h"

namespace mechanics::file_io {

namespace {

/// A display entry's numbers, its five texts and its line count.
constexpr std::size_t display_entry_min_bytes = 111 + 5 * min_text_bytes + 4;

/// Sections B to J. `variables` and `programs` are the records of the two script tables.
template <class Io, RecordOf<Experiment> E, class Variables, class Programs>
void version5_sections(Io& io, E& e, Variables& variables, Programs& programs, bool recording_section) {
    auto& counters = e.name_counters;
    settings_block(io, e, SettingsLayout::version5);

    for_each_field_table(
        [&](auto& table) {
            using Row = RowOf<decltype(table)>;
            field_rows(io, table, counters);
            // The column list of a row holds only doubles, so wraps and routes are stored apart:
            // one image per row, after all rows of the kind and its name counter.
            if constexpr (std::is_same_v<Row, HangingString>) {
                for (auto& row : table) {
                    io.image(string_wraps_size, [&](auto& part) { string_wraps_image(part, row.wraps); });
                }
            } else if constexpr (std::is_same_v<Row, ConnectingString>) {
                for (auto& row : table) {
                    io.image(pulley_route_size, [&](auto& part) { pulley_route_image(part, row.route); });
                }
            }
        },
        e.fields);

    // Failures stay in `io`, so each stage asks once before it walks tables whose counts may not
    // have been read properly.
    if (!io.ok()) return;
    image_table(io, e.measurements, measurement_capacity, measurement_image_size,
                [](auto& part, auto& row) { measurement_image(part, row); });
    image_table(io, e.paragraph_notes, paragraph_note_capacity, paragraph_note_image_size,
                [](auto& part, auto& row) { paragraph_note_image(part, row); });
    io.i32(counters.paragraph_note);
    image_table(io, e.bodies, body_capacity, body_image_size, [](auto& part, auto& row) { body_image(part, row); });
    io.i32(counters.body);
    image_table(io, e.aux_points, aux_point_capacity, aux_point_image_size,
                [](auto& part, auto& row) { aux_point_image(part, row); });
    io.i32(counters.aux_point);
    image_table(io, e.line_notes, line_note_capacity, line_note_image_size,
                [](auto& part, auto& row) { line_note_image(part, row); });
    io.i32(counters.line_note);
    // This gap belongs to the layout; without it the variable count and all that follows would be
    // read 50 bytes too early.
    io.unused(50);
    image_table(io, variables, script::VariableTable::capacity, variable_head_size,
                [](auto& part, auto& row) { variable_head(part, row); });
    image_table(io, programs, script::ProgramTable::capacity, program_head_size,
                [](auto& part, auto& row) { program_head(part, row); });
    io.image(data_curve_settings_size, [&](auto& part) { data_curve_settings(part, e.data_curve); });
    image_table(io, e.function_graphs, function_graph_capacity, function_graph_image_size,
                [](auto& part, auto& row) { function_graph_image(part, row); });

    if (!io.ok()) return;
    // These walks end at the first free slot, which is judged from the records filled above. With
    // slots 0 and 1 used, 2 free and 3 used, only the texts of 0 and 1 are stored, which is why
    // writing needs compact tables.
    body_texts(io, e, body_capacity);
    aux_point_texts(io, e);
    measurement_texts(io, e);
    paragraph_note_texts(io, e);
    for (auto& variable : variables) {
        io.text(variable.name);
        io.text(variable.description);
        io.text(variable.initial_value);
        io.text(variable.object_name);
        io.text(variable.reserved_text1);
        io.text(variable.reserved_text2);
    }
    // Uses the line counts that the program heads set: a program of 3 lines stores 3 texts and
    // then 497 dropped ones.
    program_lines(io, programs);
    for_each_field_table(
        [&](auto& table) {
            io.same_count(table);
            for (auto& row : table) io.text(row.name);
            if constexpr (std::is_same_v<RowOf<decltype(table)>, ArcTrack>) {
                // The texts of the line notes stand in the middle of the field names, right after
                // those of the arc tracks.
                io.same_count(e.line_notes);
                for (auto& note : e.line_notes) line_note_texts(io, note);
            }
        },
        e.fields);
    function_graph_texts(io, e);

    if (!io.ok()) return;
    // Nails and pulleys are stored field by field with their texts inline. The last argument is
    // the least one row can take: a word, two doubles and an empty name.
    io.count(e.nails, nail_capacity, 4 + 16 + min_text_bytes);
    for (auto& nail : e.nails) {
        io.i32(nail.used);
        io.f64(nail.x);
        io.f64(nail.y);
        io.text(nail.name);
    }
    io.i32(counters.nail);
    io.count(e.pulleys, pulley_capacity, 4 + 16 + 4 + 2 * min_text_bytes);
    for (auto& pulley : e.pulleys) {
        io.i32(pulley.used);
        io.f64(pulley.x);
        io.f64(pulley.y);
        io.i32(pulley.reserved_word);
        io.text(pulley.name);
        io.text(pulley.reserved_text);
    }
    io.i32(counters.pulley);

    io.count(e.display_entries, display_entry_capacity, display_entry_min_bytes);
    for (auto& entry : e.display_entries) display_entry_fields(io, entry);

    if (!io.ok()) return;
    // Needs both earlier passes: the picture mode comes from the body images, and the file name
    // that decides about an animation from the body texts.
    body_pictures(io, e, body_capacity, true);
    background(io, e);
    for (auto& graph : leading(e.function_graphs)) {
        io.i32(graph.picture_width);
        io.i32(graph.picture_height);
    }

    io.i32(e.settings.output_precision);

    // Being last, the recording can be left out: a file without it ends here and `e.recording`
    // stays untouched.
    if (!recording_section || !io.ok()) return;
    auto& recording = e.recording;
    for (auto& page : recording.sensor_pages) {
        for (auto& curve : page.curves) sensor_curve_fields(io, curve);
    }
    io.f64(recording.graph_sample_period);
    io.count(recording.data_sources, max_data_sources, 4 * min_text_bytes);
    for (auto& source : recording.data_sources) data_source_fields(io, source);
    io.i32(recording.acquisition_mode);
    io.i32(recording.acquisition_time_base);
    io.f64(recording.acquisition_period);
}

} // namespace

void read_version5(base::ByteReader& in, Experiment& e, bool recording_section) {
    FieldReader io(in);
    std::vector<script::Variable> variables;
    std::vector<script::Program> programs;
    version5_sections(io, e, variables, programs, recording_section);
    // The script tables are replaced only after a full read, while the other tables of `e` were
    // filled directly and may be partly read after a failure.
    if (!io.ok()) return;
    e.variables.assign(std::move(variables));
    e.variables.restore_initial_values();
    e.programs.assign(std::move(programs));
    // A stored precision of 0 becomes 3 digits.
    if (e.settings.output_precision == 0) e.settings.output_precision = 3;
}

// Writes the head itself, whereas reading starts behind it. On failure the bytes collected so far
// are dropped and only the error is returned.
WrittenFile write_version5(const Experiment& e) {
    base::ByteWriter out;
    out.bytes(version5_head);
    FieldWriter io(out);
    version5_sections(io, e, e.variables.records(), e.programs.programs(), true);
    if (!io.ok()) return {{}, io.error()};
    return {out.take(), {}};
}

} // namespace mechanics::file_io
