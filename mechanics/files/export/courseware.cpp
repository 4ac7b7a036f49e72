/*
 * Publishes an experiment as a package and a web page beside it. The chosen name is first turned
 * into the two paths, then the typed sizes are checked and the experiment is stored in memory; a
 * failure in either step returns before anything is written. The sounds named by the programs are
 * then gathered and packed behind the experiment. The package is written first and the page only
 * after it, since the page refers to the package by name.
 */
#include "mechanics/files/export/courseware.h"

#include "common/base/byte_writer.h"
#include "common/base/files.h"
#include "common/base/gb18030.h"
#include "common/base/number_text.h"
#include "common/base/safe_path.h"
#include "mechanics/files/experiment_file.h"

#include <array>
#include <cstdio>

namespace mechanics {

namespace {

bool ends_with_nxp(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view end = name.substr(name.size() - 4);
    // Setting bit 0x20 turns an ASCII capital into its small letter, so 'N' (0x4E) compares as 'n'
    // (0x6E) and ".NXP" is accepted.
    return end[0] == '.' && (end[1] | 0x20) == 'n' && (end[2] | 0x20) == 'x' && (end[3] | 0x20) == 'p';
}

/// Text for an HTML element's content.
std::string html_escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        // Line ends are dropped, so a text cannot spread over several lines of the page.
        case '\r':
        case '\n': break;
        default: out += c;
        }
    }
    return out;
}

/// Text inside a double-quoted script string in a script element: no quote, backslash, line end or
/// "<" can end the string or the element.
std::string script_escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Taken as unsigned because bytes from 0x80 up may be negative as plain char and would
        // then pass the test for control characters below.
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line in a script.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xA8) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // Together with the loop's own step this passes over all three bytes.
            i += 2;
        } else if (c == '"' || c == '\\' || c == '\'' || c == '<' || c == '>' || c == '&' || c < 0x20 || c == 0x7F) {
            std::array<char, 8> code{};
            // Four characters and the closing zero fit in the buffer: a double quote becomes \x22.
            std::snprintf(code.data(), code.size(), "\\x%02X", static_cast<unsigned>(c));
            out += code.data();
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Tells text that is not an integer from a number out of range. Both limits are accepted: with a
// maximum of 1024, 50 and 1024 pass while 49 and 1025 are refused.
std::string size_problem(std::string_view typed, int maximum, std::string_view range_message) {
    const std::optional<int> value = base::parse_integer(typed);
    if (!value) return std::string(integer_message);
    if (*value < 50 || *value > maximum) return std::string(range_message);
    return {};
}

std::string summary_line(std::string_view memo) {
    std::string joined;
    for (char c : memo)
        if (c != '\n' && c != '\r') joined += c;
    return joined;
}

} // namespace

std::string width_problem(std::string_view typed) { return size_problem(typed, 1024, width_range_message); }

std::string height_problem(std::string_view typed) { return size_problem(typed, 768, height_range_message); }

// Another ending is kept and added to: "demo.v2" becomes "demo.v2.nxp", and its page
// "demo.v2.htm".
std::string courseware_package_path(std::string_view chosen) {
    return ends_with_nxp(chosen) ? std::string(chosen) : std::string(chosen) + ".nxp";
}

std::string courseware_page_path(std::string_view package_path) {
    const std::string_view stem =
        ends_with_nxp(package_path) ? package_path.substr(0, package_path.size() - 4) : package_path;
    return std::string(stem) + ".htm";
}

// The experiment must come first: read_experiment ignores what follows the end of an experiment,
// so it can still read the package.
std::string courseware_package_bytes(std::string_view experiment, const std::vector<SoundFile>& sounds,
                                     bool full_screen) {
    base::ByteWriter out;
    out.bytes(experiment);
    write_sound_files(out, sounds);
    out.u32(full_screen ? 1 : 0);
    return out.take();
}

// Width and height go in as typed, without escaping, so a caller must have passed them through
// width_problem and height_problem first, as publish_courseware does.
std::string courseware_page(const CoursewareSettings& settings, std::string_view package_name) {
    const std::string title = html_escaped(settings.title);
    // The size must match the list: a missing entry would leave an empty line at the end of the
    // page, and an extra one does not compile.
    const std::array<std::string, 21> lines{
        "<HTML>",
        "<title>" + title + "</title>",
        "<H1 align=\"center\">" + title + "</H1>",
        "<p>" + html_escaped(summary_line(settings.summary)),
        "<P>",
        "<p>" + html_escaped(settings.author),
        "<P>",
        "<OBJECT",
        "  id=\"kvpo1\"",
        "    classid=\"clsid:" + std::string(web_player_class_id) + "\"",
        "    width=" + settings.width,
        "    height=" + settings.height,
        "    align=center",
        "    hspace=0",
        "    vspace=0",
        "></OBJECT>",
        "<script>",
        "    kvpo1.caption=location.href",
        "    kvpo1.filename=\"" + script_escaped(package_name) + "\"",
        "</script>",
        "</HTML>",
    };
    std::string page;
    for (const std::string& line : lines) page += line + "\r\n";
    // Converted only now, because script_escaped looks for UTF-8 byte sequences and would not find
    // them in the code page.
    return base::to_gb18030(page);
}

PublishOutcome publish_courseware(const Experiment& experiment, std::string_view experiment_path,
                                  const RunSnapshot* run, const CoursewareSettings& settings,
                                  std::string_view chosen_path) {
    PublishOutcome outcome;
    outcome.package_path = courseware_package_path(chosen_path);
    outcome.page_path = courseware_page_path(outcome.package_path);
    // Both sizes are checked before returning, so a width of 40 with a height of 900 gives the two
    // messages one after the other.
    if (std::string size = width_problem(settings.width) + height_problem(settings.height); !size.empty()) {
        outcome.message = outcome.problem = size;
        return outcome;
    }
    const StoreResult stored = store_experiment(experiment, run);
    if (!stored.ok()) {
        outcome.message = "保存失败。" + stored.problem;
        outcome.problem = stored.problem;
        return outcome;
    }
    const std::vector<SoundFile> sounds = read_sound_files(sound_names(experiment.programs), experiment_path);
    const base::FileWritten package = base::write_file_atomically(
        outcome.package_path, courseware_package_bytes(stored.bytes, sounds, settings.full_screen));
    // Skipped when the package could not be written, so no new page points to a missing package.
    // If only the page fails, the package already written stays on disk and the outcome still
    // counts as not published.
    const base::FileWritten page =
        package ? base::write_file_atomically(outcome.page_path,
                                              courseware_page(settings, base::file_name_part(outcome.package_path)))
                : base::FileWritten{};
    if (!package || !page) {
        outcome.message = std::string(courseware_save_failed_message);
        // The user sees the same message in both cases; the problem text keeps the error of the
        // file that failed.
        outcome.problem = package ? page.error : package.error;
        return outcome;
    }
    outcome.published = true;
    return outcome;
}

} // namespace mechanics
