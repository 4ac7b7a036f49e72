/*
 * Carries out opening, previewing and saving, and returns what the window should show instead of
 * showing it. Both open functions and the browse session go through read_document, where the
 * caller's kind decides only which prompts a failure gives. Both saves go through write_document,
 * which turns the experiment into bytes before it writes to the target path. Reading takes the
 * current document as const; the one change made to a caller's document is its path, after a
 * successful Save As.
 */
#include "mechanics/files/file_commands.h"

#include "common/base/files.h"
#include "common/base/safe_path.h"

namespace mechanics {

namespace {

Prompt cannot_open() { return {std::string(cannot_open_message), std::string(hint_title), true}; }

/// The folder part of a path, or the current folder when it has none.
std::string folder_of(std::string_view path) {
    const std::string_view folder = base::folder_part(path);
    return folder.empty() ? std::string(".") : std::string(folder);
}

/// A 2.00 experiment's background: its file's name with "bmp" for the last three characters.
PictureBytes side_background(const std::string& path, const OpenOptions& options) {
    // Without an encoder the bitmap could not be used, so the disk is not searched. The length
    // test keeps the subtraction below from wrapping round on a shorter path.
    if (!options.bmp_to_jpeg || path.size() < 3) return {};
    // The dot belongs to the part that is kept: "a.exp" gives "a.bmp".
    const std::string side = path.substr(0, path.size() - 3) + "bmp";
    const base::FoundPath found = base::find_in_folder(folder_of(side), base::file_name_part(side));
    if (!found) return {};
    const base::FileRead read = base::read_file(found.path, max_experiment_file_bytes);
    if (!read) return {};
    // This pointer looks into read.bytes, which stays alive until the encoder has returned its own
    // vector.
    const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
    return PictureBytes(options.bmp_to_jpeg({data, read.bytes.size()}));
}

/// Who opens a file decides what its failure says: a preview says nothing.
enum class OpenedBy { command, preview, start_up };

/// Reads and checks the file at `path`; `prompts` says what the user must be told.
OpenOutcome read_document(const Document& current, const std::string& path, const OpenOptions& options, OpenedBy by) {
    OpenOutcome outcome;
    const bool silent = by == OpenedBy::preview;
    const base::FileRead file = base::read_file(path, max_experiment_file_bytes);
    if (!file) {
        outcome.problem = file.error;
        // A preview takes neither branch and leaves the reason in problem alone.
        if (by == OpenedBy::start_up) {
            outcome.prompts.push_back(
                {std::string(startup_cannot_open_message), std::string(startup_cannot_open_title), true});
        } else if (!silent) {
            outcome.prompts.push_back(cannot_open());
        }
        return outcome;
    }
    ReadOptions read_options{options.label_font, {}};
    // The version is needed ahead of the full read, because the background is an input of
    // read_experiment. For other versions no second file is looked for.
    if (identify_file(file.bytes).format == FileFormat::version200) {
        read_options.side_background = side_background(path, options);
    }
    ReadResult read = read_experiment(file.bytes, current.experiment, read_options);
    // Set before the test, so that the outcome of a refused file carries its format too.
    outcome.format = read.format;
    if (!read.ok()) {
        outcome.problem = std::move(read.problem);
        // Only at start-up is an unknown format told apart from other refusals; Open gives the
        // same message for both.
        const bool unrecognised = by == OpenedBy::start_up && read.format == FileFormat::unknown;
        if (!silent)
            outcome.prompts.push_back({std::string(unrecognised ? unrecognised_file_message : invalid_file_message),
                                       std::string(hint_title)});
        return outcome;
    }
    // Notes of a successful read are added for a preview as well; preview() drops them by
    // returning the document alone.
    for (std::string& note : read.notes) outcome.prompts.push_back({std::move(note)});
    outcome.document = Document{std::move(*read.experiment), path, true};
    return outcome;
}

SaveOutcome write_document(const Document& document, const std::string& path, const RunSnapshot* run) {
    SaveOutcome outcome;
    StoreResult stored = store_experiment(document.experiment, run);
    // A refused experiment returns here, before the write, so the file at path is not touched.
    if (!stored.ok()) {
        outcome.problem = stored.problem;
        outcome.prompt = Prompt{"保存失败。" + stored.problem};
        return outcome;
    }
    const base::FileWritten written = base::write_file_atomically(path, stored.bytes);
    if (!written) {
        outcome.problem = written.error;
        outcome.prompt = Prompt{std::string(save_failed_message)};
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

bool names_exp_file(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view tail = name.substr(name.size() - 4);
    // Setting bit 0x20 turns a capital into its small letter: 'E' is 0x45 and becomes 0x65, 'e'.
    // The dot is compared as it stands. With the length test above, a bare ".exp" passes.
    return tail[0] == '.' && (tail[1] | 0x20) == 'e' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 'p';
}

} // namespace

OpenOutcome open_experiment(const Document& current, const std::string& path, const OpenOptions& options) {
    return read_document(current, path, options, OpenedBy::command);
}

OpenOutcome open_startup_experiment(const Document& current, const std::string& path, const OpenOptions& options) {
    return read_document(current, path, options, OpenedBy::start_up);
}

SaveOutcome save_experiment(Document& document, const RunSnapshot* run) {
    if (document.path.empty()) {
        SaveOutcome outcome;
        outcome.needs_name = true;
        return outcome;
    }
    return write_document(document, document.path, run);
}

SaveOutcome save_experiment_as(Document& document, const std::string& path, const RunSnapshot* run) {
    SaveOutcome outcome = write_document(document, path, run);
    // After a failed write the document keeps its former path, so a later Save still goes to the
    // earlier file.
    if (outcome.saved) document.path = path;
    return outcome;
}

std::optional<Document> BrowseSession::preview(const std::string& selection, const OpenOptions& options) const {
    if (!names_exp_file(selection)) return std::nullopt;
    return read_document(remembered_, selection, options, OpenedBy::preview).document;
}

OpenOutcome BrowseSession::choose(const std::string& path, const OpenOptions& options) const {
    return read_document(remembered_, path, options, OpenedBy::command);
}

} // namespace mechanics
