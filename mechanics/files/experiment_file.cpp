/*
 * Picks a reader by the head of a file, turns the bytes into a checked experiment, and turns an
 * experiment back into version-5 bytes. Reading and storing both cut the tables at the first free
 * slot and then run the same check, so the same rules hold in both directions. Each works on its
 * own copy and hands back either a result or the text of a problem. Storing also parses its own
 * output before giving it out.
 */
#include "mechanics/files/experiment_file.h"

#include "mechanics/files/file_checks.h"
#include "mechanics/files/old_completion.h"
#include "mechanics/files/old_versions.h"
#include "mechanics/files/sections.h"
#include "mechanics/files/version5.h"

namespace mechanics {

using file_io::head_size;

FileHead identify_file(std::string_view bytes) {
    if (bytes.size() < head_size) return {};
    const std::string_view head = bytes.substr(0, head_size);
    const auto at = [&](std::size_t i) { return head[i]; };
    const bool qelt = head.substr(0, 4) == "qelt";
    if (qelt && at(6) == '2' && at(8) == '0' && at(9) == '0') return {FileFormat::version200};
    if ((qelt && at(6) == '2' && at(8) == '5' && at(9) == '0') ||
        (qelt && at(6) == '3' && at(8) == '0' && at(9) == '0') || head == "vokel.y3.0") {
        return {FileFormat::version250};
    }
    if (head == "vokel.y3.2") return {FileFormat::version320};
    if (head == "vokel.y3.5") return {FileFormat::version350};
    // Only bytes 7 to 9 count here: a head ending in "5s0" is version 5 with a recording section,
    // one ending in "5.0" is version 5 without it.
    if (at(7) == '5' && (at(8) == '.' || at(8) == 's') && at(9) == '0') return {FileFormat::version5, at(8) == 's'};
    return {};
}

ReadResult read_experiment(std::string_view bytes, const Experiment& current, const ReadOptions& options) {
    ReadResult result;
    const FileHead head = identify_file(bytes);
    result.format = head.format;
    if (head.format == FileFormat::unknown) {
        result.problem = "文件头不是任何版本的实验文件。";
        return result;
    }
    Experiment e = reset_experiment(current);
    base::ByteReader in(bytes);
    in.skip(head_size);
    switch (head.format) {
    case FileFormat::version200: file_io::read_version200(in, e, options.side_background); break;
    case FileFormat::version250: file_io::read_version250(in, e); break;
    case FileFormat::version320: file_io::read_version320(in, e, false); break;
    // Shares the 3.20 reader; true makes it expect the function graphs as well.
    case FileFormat::version350: file_io::read_version320(in, e, true); break;
    case FileFormat::version5: file_io::read_version5(in, e, head.recording_section); break;
    case FileFormat::unknown: break;
    }
    // Failures inside the readers surface only here, so the contents of e must not be relied on
    // earlier.
    if (!in.ok()) {
        result.problem = in.error();
        return result;
    }
    // A file of another writer may hold no variables; the lab then gives the table its time
    // variable, as for a new experiment.
    if (e.variables.count() == 0) e.variables.reset();
    std::vector<std::string> notes;
    // Completion comes before the cut and the check, so that what it adds is checked too.
    if (head.format != FileFormat::version5) notes = file_io::complete_old_experiment(e, options.label_font);
    file_io::cut_tables_at_first_free_slot(e);
    if (std::string problem = file_io::check_experiment(e); !problem.empty()) {
        result.problem = std::move(problem);
        return result;
    }
    // Applies to files of every version, so values stored for these bodies are overwritten.
    for (Body& body : file_io::leading(e.bodies)) {
        if (body.picture_mode != 0) continue;
        body.transparent_colour = base::colours::black;
        body.transparent = 1;
    }
    result.experiment = std::move(e);
    result.notes = std::move(notes);
    return result;
}

StoreResult store_experiment(const Experiment& e, const RunSnapshot* run) {
    // A copy, because restoring the snapshot and cutting the tables would otherwise change the
    // experiment in use.
    Experiment stored = e;
    if (run != nullptr) restore_run_snapshot(stored, *run);
    file_io::cut_tables_at_first_free_slot(stored);
    if (std::string problem = file_io::check_experiment(stored); !problem.empty()) return {{}, std::move(problem)};
    file_io::WrittenFile file = file_io::write_version5(stored);
    if (!file.error.empty()) return {{}, std::move(file.error)};
    // The reader is the judge of what the file holds: store nothing it would not take back.
    Experiment back = reset_experiment(stored);
    base::ByteReader in(file.bytes);
    in.skip(head_size);
    // Only whether the bytes can be parsed matters; the experiment read back is dropped.
    file_io::read_version5(in, back, true);
    if (!in.ok()) return {{}, "保存的数据不能被读回（" + in.error() + "）。"};
    return {std::move(file.bytes), {}};
}

} // namespace mechanics
