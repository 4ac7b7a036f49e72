/*
 * Typesets notes in a single pass per line and measures them while drawing. draw_note expands the
 * live values of each line, converts the text to code points and hands it to typeset_line, which
 * asks note_place where every sign and digit belongs. Drawing leaves the experiment untouched: the
 * measured width and the live flag travel back in a NoteLayout, and apply_note_layouts stores them
 * afterwards.
 */
#include "circuit/render/note_drawing.h"

#include "circuit/render/note_text.h"

#include "common/base/utf8.h"
#include "common/paint/fonts.h"

#include <QString>
#include <cmath>

namespace circuit {
namespace {

constexpr char32_t condition_mark = U'═';

bool is_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_sign(char32_t c) { return c == '+' || c == '-'; }

} // namespace

// Decides from the two neighbours alone; `i` must lie inside the line, and 0 stands for a missing
// neighbour.
NotePlace note_place(std::u32string_view line, std::size_t i) {
    const char32_t c = line[i];
    const bool first = i == 0;
    const char32_t before = first ? 0 : line[i - 1];
    const char32_t after = i + 1 < line.size() ? line[i + 1] : 0;
    if (is_sign(c)) {
        // A sign is a charge when it closes a word or precedes another sign. The + of "Cu2+" is
        // raised, while those of "a + b" and "a+b" stay on the line.
        if (!first && before != ' ' && (after == 0 || after == ' ' || is_sign(after))) return NotePlace::superscript;
        return NotePlace::normal;
    }
    if (!is_digit(c) || first || before == ' ') return NotePlace::normal;
    // This test has to precede the one for counts: the 3 of "Fe3+" also follows a letter and would
    // otherwise be lowered.
    if (is_sign(after)) return NotePlace::superscript;
    if (is_letter(before) || before == ']' || before == ')') return NotePlace::subscript;
    return NotePlace::normal;
}

namespace {

/// The note's font at a fraction of its size (the height when it has no size).
base::FontRecord scaled(const base::FontRecord& font, double factor) {
    // Only the measure in use is scaled: a size of 10 at 0.6 becomes 6, and with size 0 the height
    // shrinks instead.
    base::FontRecord smaller = font;
    if (font.size != 0)
        smaller.size = px(font.size * factor);
    else
        smaller.height = px(font.height * factor);
    return smaller;
}

QString text_of(const std::u32string& line, std::size_t from, std::size_t to) {
    return QString::fromUcs4(line.data() + from, static_cast<qsizetype>(to - from));
}

/// Typesets one expanded line from (x, y) and answers where it ends.
int typeset_line(paint::Canvas& canvas, const base::FontRecord& font, const std::u32string& line, int x, int y) {
    // Ordinary characters are gathered and written in one piece. In "H2O" the 2 flushes "H", is
    // placed by itself and moves `run` to 2; the closing flush writes "O".
    std::size_t run = 0; // start of the ordinary characters not yet written
    // Moves `x` past the text but leaves `run` alone, so the caller must set `run` itself. It
    // measures with the current font, which is why every branch below restores the note's font
    // before going on.
    const auto flush = [&](std::size_t end) {
        if (end > run) {
            const QString text = text_of(line, run, end);
            canvas.text_out(x, y, text);
            x += canvas.text_extent(text).width();
        }
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        if (c == condition_mark) {
            flush(i);
            base::FontRecord mark_font = font;
            mark_font.name = "宋体";
            canvas.set_font(mark_font);
            const QString mark = QStringLiteral("══");
            canvas.text_out(x, y, mark);
            const int mark_width = canvas.text_extent(mark).width();
            x += mark_width;
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != ' ') ++end;
            const QString condition = text_of(line, i + 1, end);
            canvas.set_font(scaled(font, 0.6));
            const int width = canvas.text_extent(condition).width();
            // Centres the condition over the mark without moving `x`. With a mark 40 wide starting
            // at 100, a condition 20 wide starts at 110; one wider than the mark sticks out on
            // both sides.
            canvas.text_out(x - mark_width + (mark_width - width) / 2, y - 6, condition);
            canvas.set_font(font);
            i = end; // the blank after the condition is consumed
            // When the condition reaches the end of the line there is no blank to skip, and `run`
            // stops at the line's size, leaving the last flush nothing to write.
            run = std::min(end + 1, line.size());
            continue;
        }
        if (!is_sign(c) && !is_digit(c)) continue;
        flush(i);
        run = i + 1;
        const QString single = text_of(line, i, i + 1);
        const NotePlace place = note_place(line, i);
        if (place == NotePlace::normal) {
            canvas.text_out(x, y, single);
            x += canvas.text_extent(single).width();
            continue;
        }
        const base::FontRecord small = scaled(font, 1 - 1.0 / 3);
        canvas.set_font(small);
        // The height can be negative, so its magnitude is used: for 12 pixels a superscript rises
        // by 3 and a subscript sinks by 8.
        const double height = std::abs(paint::effective_height(small));
        canvas.text_out(x, place == NotePlace::superscript ? px(y - height * 0.25) : px(y + height * 2 / 3), single);
        x += canvas.text_extent(single).width();
        canvas.set_font(font);
    }
    flush(line.size());
    return x;
}

} // namespace

NoteLayout draw_note(DrawContext& context, int slot) {
    paint::Canvas& canvas = context.canvas;
    const NoteBox& note = context.experiment.notes[static_cast<std::size_t>(slot)];
    canvas.set_brush_style(paint::BrushStyle::clear);
    // typeset_line expects this font to be set already and leaves it set for the next line.
    canvas.set_font(note.font);
    NoteLayout layout;
    const double line_height = note.font.height != 0 ? note.font.height : paint::effective_height(note.font);
    for (std::size_t j = 0; j < note.lines.size(); ++j) {
        // Values are inserted before typesetting, so their digits follow the same placing rules as
        // typed ones.
        const NoteLine expanded = expand_note_line(note.lines[j], context.experiment.variables);
        layout.live_values = layout.live_values || expanded.live;
        // Each offset is computed from the line number, so rounding does not add up: a height of
        // 20 puts the lines at 0, 22 and 44. The magnitude keeps lines running downwards for a
        // negative height.
        const int y = note.position.y + px(std::abs(line_height * 1.1 * static_cast<double>(j)));
        const int end = typeset_line(canvas, note.font, base::to_code_points(expanded.text), note.position.x, y);
        layout.width = std::max(layout.width, end - note.position.x);
    }
    if (context.options.is_selected(Kind::note, slot))
        draw_selection_frame(canvas, note.position.x, note.position.y, note.position.x + layout.width,
                             note.position.y + note.height);
    return layout;
}

void apply_note_layouts(Experiment& experiment, const std::vector<NoteLayout>& layouts) {
    // Layouts and notes are paired by index. Stopping at the shorter list leaves notes without a
    // layout unchanged.
    for (std::size_t i = 0; i < layouts.size() && i < experiment.notes.size(); ++i) {
        experiment.notes[i].width = layouts[i].width;
        experiment.notes[i].live_values = layouts[i].live_values;
    }
}

} // namespace circuit
