#pragma once
#include "circuit/render/draw_context.h"

#include <string_view>
#include <vector>

namespace circuit {

/// What drawing a note finds out about it: the width of its widest line, which is its box's
/// width for the hit test and the frame, and whether it shows a live value, which keeps the run
/// loop refreshing it. The window writes both back into the note after the picture.
struct NoteLayout {
    int width = 0;
    bool live_values = false;
    friend bool operator==(const NoteLayout&, const NoteLayout&) = default;
};

/// Where a sign or digit of an expanded note line stands: charges (Fe3+, Cu2+) are raised, the
/// counts after an element or a bracket (H2SO4, (OH)2) lowered, numbers at the start or after a
/// blank left alone. Every other character is normal.
enum class NotePlace { normal, superscript, subscript };
NotePlace note_place(std::u32string_view line, std::size_t index);

/// The note in `slot`: its lines 1.1 font heights apart, with live values, chemical sub- and
/// superscripts (H2O, Fe3+) and reaction-condition marks ("═" followed by the condition), framed
/// in red when selected.
NoteLayout draw_note(DrawContext& context, int slot);

/// Writes the layouts back into the notes.
void apply_note_layouts(Experiment& experiment, const std::vector<NoteLayout>& layouts);

} // namespace circuit
