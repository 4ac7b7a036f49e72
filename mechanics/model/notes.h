#pragma once
#include "common/base/font_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mechanics {

/// Slots of the line-note and paragraph-note tables; the editor fills at most 99 line notes and 98
/// paragraph notes, Paste at most 99 of each.
inline constexpr int line_note_capacity = 100;
inline constexpr int paragraph_note_capacity = 100;

enum class LineNoteLook : std::int32_t {
    free = 0, // ends the table
    text = 1,
    button = 2,
};

/// A single-line note that can also act as a button: during a run a click on note i runs program
/// i + 1. Notes live in canvas pixels and stay put when the origin or the scale changes.
struct LineNote {
    std::int32_t x = 0, y = 0;   // px, top-left of the text
    std::int32_t text_width = 0; // px, as last drawn; with the font height it bounds the clickable area
    std::int32_t reserved_word = 0;
    base::FontRecord font{}; // its name is the note's second text
    LineNoteLook look = LineNoteLook::free;
    std::string text{}; // variable names in braces show live values
    std::string name{}; // not stored in files

    friend bool operator==(const LineNote&, const LineNote&) = default;
};

inline bool is_free_slot(const LineNote& note) { return note.look == LineNoteLook::free; }

/// A box of several lines of text.
struct ParagraphNote {
    std::int32_t kind = 0;              // 0 free (ends the table), 1 used
    std::int32_t x = 0, y = 0;          // px, top-left
    std::int32_t width = 0, height = 0; // px, the selection frame
    base::FontRecord font{};
    std::vector<std::string> lines{};
    std::string name{}; // not stored in files

    friend bool operator==(const ParagraphNote&, const ParagraphNote&) = default;
};

inline bool is_free_slot(const ParagraphNote& note) { return note.kind == 0; }

} // namespace mechanics
