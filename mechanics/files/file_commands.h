#pragma once
// The logic of the lab's file commands, without their windows: Open (also of the file that the
// program statement "打开" names, which the interpreter has found), browsing with a preview, Save and
// Save As. The window runs the dialogs, shows the prompts and swaps
// in what an open gives; these functions decide what is read, kept and written.
//
// Every open reads the whole file into a fresh experiment first. A missing, unreadable or refused
// file changes neither the experiment on show nor its path. After a swap the window runs the
// post-load steps: the bodies' display bitmaps, the variable refresh, program 0, the write-back and
// the scene rebuild.

#include "common/base/font_record.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/run_snapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

/// The experiment on show and where it is stored.
struct Document {
    Experiment experiment{};
    std::string path{}; // the experiment file; empty while it was never saved or opened
    bool open = false;  // false while the lab shows its start picture
};

/// A message box for the window to show.
struct Prompt {
    std::string text;
    std::string title{};    // empty: a plain message box
    bool ok_cancel = false; // OK and Cancel instead of OK alone

    friend bool operator==(const Prompt&, const Prompt&) = default;
};

inline constexpr std::string_view cannot_open_message = "不能打开这个文件,请检查这个文件是否存在.";
/// The file named at start-up: one that cannot be read ("warning", OK and Cancel), and one whose
/// head is no version's ("提示", OK).
inline constexpr std::string_view startup_cannot_open_message = "Can not open this file ,please check you system.";
inline constexpr std::string_view startup_cannot_open_title = "warning";
inline constexpr std::string_view unrecognised_file_message = "这是一个无效的实验文件，或版本不同。";
inline constexpr std::string_view save_failed_message = "保存失败。请检查文件是否为只读属性。";
/// Asked (Yes, No, Cancel; "提示") before New, Open, browsing and closing while the experiment on show
/// has changed. Yes saves, and the command goes on only when that save succeeded; Cancel stops it.
inline constexpr std::string_view save_question = "您是否保存当前的实验？";
inline constexpr std::string_view hint_title = "提示";

/// Turns the bytes of a BMP file into those of a JPEG file; empty when they hold no picture.
using JpegEncoder = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>;

struct OpenOptions {
    base::FontRecord label_font = default_label_font(); // the lab's note font, for old files
    /// For the background of a 2.00 experiment, the bitmap beside its file; given by the drawing
    /// layer, as this one decodes no pictures. Without it such a background is left out.
    JpegEncoder bmp_to_jpeg{};
};

struct OpenOutcome {
    /// What to show: swap it in (after stopping a run) when set.
    std::optional<Document> document;
    std::vector<Prompt> prompts; // to show in order, whether or not something opened
    std::string problem;         // why a file was refused, for a closer look
    /// The version read. After an old one the window has the dialogs confirm the field objects
    /// (`confirm_old_objects`) before the post-load steps.
    FileFormat format = FileFormat::unknown;

    bool opened() const { return document.has_value(); }
};

/// The Open command and the file chosen in the browse dialog.
OpenOutcome open_experiment(const Document& current, const std::string& path, const OpenOptions& options = {});
/// The file named at start-up: read as Open reads it, with the start-up's own messages.
OpenOutcome open_startup_experiment(const Document& current, const std::string& path, const OpenOptions& options = {});

struct SaveOutcome {
    bool saved = false;
    bool needs_name = false; // never saved: the window runs Save As instead
    std::optional<Prompt> prompt;
    std::string problem; // what failed, for a closer look
};

/// Save: writes the experiment to its file, atomically; the old file stays whole when that fails.
/// During a run give the snapshot taken at Run, so that the experiment is stored as it was then.
SaveOutcome save_experiment(Document& document, const RunSnapshot* run = nullptr);

/// Save As with the chosen name, which becomes the experiment's file once it is written.
SaveOutcome save_experiment_as(Document& document, const std::string& path, const RunSnapshot* run = nullptr);

/// The browse-open command from the moment its dialog opens. It keeps the experiment as it was,
/// unsaved changes included, so that a cancelled browse gives it back from memory.
class BrowseSession {
public:
    explicit BrowseSession(Document current) : remembered_(std::move(current)) {}

    /// The experiment to show behind the dialog when a file is selected; nullopt for a selection that
    /// is no ".exp" file (in any case) or cannot be read, which changes nothing. The caller runs the
    /// post-load steps with the statements "打开" and "退出" switched off.
    std::optional<Document> preview(const std::string& selection, const OpenOptions& options = {}) const;

    /// The chosen file, opened as the Open command opens it. When it cannot be opened, the window puts
    /// back `cancelled()`, since a preview may be on show.
    OpenOutcome choose(const std::string& path, const OpenOptions& options = {}) const;

    /// Cancelled: the experiment as it was before browsing.
    const Document& cancelled() const { return remembered_; }

private:
    Document remembered_;
};

} // namespace mechanics
