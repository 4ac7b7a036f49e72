/*
 * Builds the forms of the line note and the paragraph note, each loading from and storing to its
 * slot in the experiment. The line note also owns a script program whose number follows from its
 * slot, and its button edits that program directly in the experiment's table, outside the draft.
 * Creating a line note therefore needs a cancel step that restores the table. The paragraph note
 * passes its text through `memo_lines` and works out its box size when it is stored.
 */
#include "mechanics/dialogs/notes/note_dialogs.h"

#include "common/paint/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mechanics {

// "a\n\nb\n" gives "a", "" and "b": an empty line in the middle is kept, while the break at the
// end adds no further line. Empty text gives no lines at all, and a single break gives one empty
// line.
std::vector<std::string> memo_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

ui::FormDescription describe_line_note(Experiment& e, int slot, ui::FormMode mode, const DialogServices& services) {
    const auto index = static_cast<std::size_t>(slot);
    ui::FormDescription form;
    form.caption = "注释设置";
    ui::Group& body = form.add_page("");
    body.add_text("text", "注释字段：");
    body.add_check("framed", "显示边框");
    body.add_font("font", "", "选择字体");
    const int program = slot + 1; // program 0 is the clock's, program i + 1 line note i's
    body.add_button("编辑程序", [&e, program, edit = services.edit_program](ui::FormEditor& editor) {
        // The button does nothing when no program editor is supplied or when the note's program
        // number lies beyond the table's capacity.
        if (!edit || program >= script::ProgramTable::capacity) return;
        // The editor needs the note's program in the table; the table keeps it only once it has lines.
        const int before = e.programs.count();
        // For slot 2 the program is 3: a table of 2 programs grows to 4 for the editor and goes
        // back to 2 if program 3 still has no lines afterwards. A table that already reached the
        // program is not resized in either step.
        if (before <= program) e.programs.resize(program + 1);
        edit(editor.widget(), program);
        if (before <= program && e.programs[program].lines.empty()) e.programs.resize(before);
    });

    form.load = [&e, index] {
        const LineNote& note = e.line_notes.at(index);
        ui::Draft draft;
        draft.set_text("text", note.text);
        draft.set_flag("framed", note.look == LineNoteLook::button);
        draft.set_font("font", note.font);
        return draft;
    };
    form.add_check("text", [](ui::Draft& d) {
        return d.text("text").empty() ? ui::Verdict::refuse("请输入注释。", ui::Presentation::plain)
                                      : ui::Verdict::pass();
    });
    form.store = [&e, index](const ui::Draft& draft) {
        LineNote& note = e.line_notes.at(index);
        note.text = draft.text("text");
        note.look = draft.flag("framed") ? LineNoteLook::button : LineNoteLook::text;
        note.font = draft.font("font");
    };
    if (mode == ui::FormMode::create) {
        // A note that is not made keeps no program: what its program editor wrote is put back.
        const int programs_before = e.programs.count();
        // The copy is taken while the form is built, before the button can change the program. If
        // the table does not reach this number yet there is nothing to copy, and cancelling
        // shortens the table instead.
        const script::Program kept = program < programs_before ? e.programs[program] : script::Program{};
        form.on_cancel = [&e, program, programs_before, kept] {
            if (program < programs_before) {
                e.programs[program] = kept;
            } else if (e.programs.count() > programs_before) {
                // Runs only if the button left the table longer than it was, so an unchanged table
                // is not touched.
                e.programs.resize(programs_before);
            }
        };
    }
    return form;
}

ui::FormDescription describe_paragraph_note(Experiment& e, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    ui::FormDescription form;
    form.caption = "多行注释筐";
    ui::Group& body = form.add_page("");
    body.add_memo("lines", "多行注释文本：");
    body.add_font("font", "", "选择字体");

    form.load = [&e, index] {
        const ParagraphNote& note = e.paragraph_notes.at(index);
        std::string text;
        // Joins the lines with a break before each one but the first, which `memo_lines` undoes on
        // storing. The exception is an empty last line: "a" and "" become "a\n", which splits back
        // into "a" alone.
        for (std::size_t i = 0; i < note.lines.size(); ++i) text += (i == 0 ? "" : "\n") + note.lines[i];
        ui::Draft draft;
        draft.set_text("lines", text);
        draft.set_font("font", note.font);
        return draft;
    };
    form.add_check("lines", [](ui::Draft& d) {
        const std::vector<std::string> lines = memo_lines(d.text("lines"));
        // `all_of` is true for an empty range, so a memo without text is refused just like one
        // made of line breaks alone. A line of spaces counts as text.
        const bool blank = std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); });
        return blank ? ui::Verdict::refuse("请填入注释。", ui::Presentation::plain) : ui::Verdict::pass();
    });
    form.store = [&e, index](const ui::Draft& draft) {
        ParagraphNote& note = e.paragraph_notes.at(index);
        note.kind = 1;
        note.font = draft.font("font");
        note.lines = memo_lines(draft.text("lines"));
        // The box is as wide as the widest line in the note's font and 1.1 line heights per line.
        paint::Canvas measure(1, 1);
        measure.set_font(note.font);
        int widest = 0;
        for (const std::string& line : note.lines) widest = std::max(widest, measure.text_extent(line).width());
        note.width = widest;
        // The absolute value lets a negative font height count by its size. Three lines at height
        // -16 give 3 * 16 * 1.1 = 52.8, cut to 52.
        note.height = static_cast<int>(static_cast<double>(note.lines.size()) * std::abs(note.font.height) * 1.1);
    };
    return form;
}

} // namespace mechanics
