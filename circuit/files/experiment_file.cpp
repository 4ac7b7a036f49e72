/*
 * Reads and writes experiments through a single description of the file's layout. The section
 * templates run with a FieldReader to parse and a FieldWriter to write, so both directions keep
 * the same order of lines. Opening loads the bytes and parses them; saving builds the bytes in
 * memory, parses them back and only then writes to disk. Problems travel up as text in the result
 * structs.
 */
#include "circuit/files/experiment_file.h"

#include "circuit/files/record_fields.h"

#include "common/base/text_lines.h"

#include <algorithm>

namespace circuit {
namespace {

using file_io::FieldReader;
using file_io::FieldWriter;
using file_io::max_records;

// Writing puts out the name. Reading replaces `line` with the file's own line, which must then
// equal the name exactly: "[Wires]" does not pass for "[wires]".
template <class Io>
void title(Io& io, std::string_view name) {
    std::string line(name);
    io.text(line);
    if constexpr (Io::reading) io.check(line == name, "这里应当是“" + std::string(name) + "”一节。");
}

/// A counted table of objects with their clipboard lines and their file-only lines. Components lead
/// with their kind code, since their table holds many kinds.
template <class Io, class Records>
void object_section(Io& io, std::string_view name, Records& records, Table table) {
    title(io, name);
    // Has to come before the loop: on reading, the count gives the table the length that the loop
    // then runs over.
    file_io::count_fields(io, records, 0, max_records(table));
    for (auto& record : records) {
        // Decided at compile time for each table. The other tables get no kind line, as their
        // section name already tells what they hold.
        if constexpr (file_io::RecordOf<std::remove_reference_t<decltype(record)>, Component>) {
            auto kind_code = code(record.kind);
            io.integer(kind_code);
            // An unknown code gives null, and a known kind from another table is refused too. A
            // failed check does not leave the loop, so the condition is tested again before `info`
            // is used.
            const KindInfo* info = find_kind(kind_code);
            io.check(info != nullptr && info->table == Table::components, "元件的种类不对。");
            if constexpr (Io::reading) {
                if (info != nullptr && info->table == Table::components) record.kind = info->kind;
            }
        }
        // The order of these two calls is the order of lines within a record.
        file_io::object_fields(io, record);
        file_io::file_extra_fields(io, record);
    }
}

/// A counted table of records that only files hold.
template <class Io, class Records>
void file_section(Io& io, std::string_view name, Records& records, std::int32_t min, std::int32_t max) {
    // The minimum is a parameter because wires and black boxes may be absent, while variables and
    // programs need at least one record.
    title(io, name);
    file_io::count_fields(io, records, min, max);
    for (auto& record : records) file_io::file_fields(io, record);
}

// The order of the calls is the file format. Moving one changes reader and writer together, so
// they would still agree with each other but no longer with files saved before.
template <class Io, class E>
void experiment_sections(Io& io, E& e) {
    title(io, "[ids]");
    io.integer(e.node_id_counter, 0, file_io::max_connection_id);
    object_section(io, "[components]", e.components, Table::components);
    object_section(io, "[rheostats]", e.rheostats, Table::rheostats);
    object_section(io, "[voltmeters]", e.voltmeters, Table::voltmeters);
    object_section(io, "[ammeters]", e.ammeters, Table::ammeters);
    object_section(io, "[double_throw_switches]", e.double_throw_switches, Table::double_throw_switches);
    object_section(io, "[relays]", e.relays, Table::relays);
    file_section(io, "[wires]", e.wires, 0, max_records(Table::wires));
    file_section(io, "[black_boxes]", e.black_boxes, 0, max_records(Table::black_boxes));
    object_section(io, "[notes]", e.notes, Table::notes);
    object_section(io, "[curves]", e.curves, Table::curves);
    object_section(io, "[pictures]", e.pictures, Table::pictures);
    if constexpr (Io::reading) {
        // Both tables are read into plain vectors and handed over through `assign` only if
        // everything up to here was accepted.
        std::vector<script::Variable> variables;
        file_section(io, "[variables]", variables, 1, script::VariableTable::capacity);
        std::vector<script::Program> programs;
        file_section(io, "[programs]", programs, 1, script::ProgramTable::capacity);
        if (io.ok()) {
            e.variables.assign(std::move(variables));
            e.programs.assign(std::move(programs));
        }
    } else {
        file_section(io, "[variables]", e.variables.records(), 1, script::VariableTable::capacity);
        file_section(io, "[programs]", e.programs.programs(), 1, script::ProgramTable::capacity);
    }
    title(io, "[end]");
}

// Leaves `experiment` unset, which is what makes ok() false; the text alone does not.
ExperimentRead refused(std::string problem) {
    ExperimentRead result;
    result.problem = std::move(problem);
    return result;
}

} // namespace

// Failures gather in `in` and are judged once after the sections, so a wrong header does not
// return at once. The experiment reaches the result only after the last check.
ExperimentRead read_experiment(std::string_view bytes) {
    // A byte that is no GB18030 character reads as U+FFFD: it can only sit inside a text, since every
    // other line must be a number or a keyword.
    base::LineReader in(base::decode_file_lines(bytes));
    FieldReader io(in);

    std::string header = in.text();
    io.check(header == experiment_file_header, "这不是本程序的电学实验文件，或它来自更高的版本。");
    Experiment e;
    experiment_sections(io, e);
    const std::vector<std::string> rest = in.rest();
    // Empty lines may follow "[end]", but one with any character in it fails the file. Testing
    // in.ok() first keeps an earlier error from being reported as stray text.
    if (in.ok() && !std::all_of(rest.begin(), rest.end(), [](const std::string& line) { return line.empty(); }))
        in.fail("文件在“[end]”之后还有多余的文字。");
    if (!in.ok()) return refused(in.error());
    // Runs on a fully parsed experiment, since connections join objects of different tables.
    if (std::string problem = file_io::connection_problem(e); !problem.empty()) return refused(std::move(problem));

    // Index 0 exists because "[variables]" must hold at least one record. The value stored in the
    // file is dropped.
    e.variables.set_value(0, "0");
    ExperimentRead result;
    result.experiment = std::move(e);
    return result;
}

// Each save costs a full parse. Only the verdict of that parse counts: the copy read back is not
// compared with `e`.
ExperimentStored store_experiment(const Experiment& e) {
    base::LineWriter out;
    out.text(experiment_file_header);
    FieldWriter io(out);
    experiment_sections(io, e);
    ExperimentStored stored;
    stored.bytes = base::encode_file_lines(out.lines());
    if (ExperimentRead back = read_experiment(stored.bytes); !back.ok()) {
        stored.problem = std::move(back.problem);
        // A refused experiment hands out its problem and no bytes.
        stored.bytes.clear();
    }
    return stored;
}

ExperimentRead open_experiment_file(const std::string& path) {
    // The limit is 256 << 20, or 268,435,456 bytes. A read error becomes the problem text
    // unchanged.
    base::FileRead file = base::read_file(path, max_experiment_file_bytes);
    if (!file) return refused(std::move(file.error));
    return read_experiment(file.bytes);
}

base::FileWritten save_experiment_file(const std::string& path, const Experiment& e) {
    ExperimentStored stored = store_experiment(e);
    // Returns before `path` is used at all, so a refused experiment leaves the old file as it was.
    if (!stored.ok()) {
        base::FileWritten failed;
        failed.error = std::move(stored.problem);
        return failed;
    }
    return base::write_file_atomically(path, stored.bytes);
}

} // namespace circuit
