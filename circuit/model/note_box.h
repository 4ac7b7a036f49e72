#pragma once
#include "circuit/model/geometry_types.h"

#include "common/base/font_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace circuit {

/// A note on the canvas: lines of text in one font. A line may hold markers "{name}" that show a
/// variable's current value.
struct NoteBox {
    Point position; // top-left corner
    /// Box size in pixels, written by the note dialog and by drawing; the hit test uses it.
    std::int32_t width = 0;
    std::int32_t height = 0;
    base::FontRecord font;
    std::vector<std::string> lines;
    /// Set while a line shows a variable's value, which keeps the run loop recomputing.
    bool live_values = false;

    friend bool operator==(const NoteBox&, const NoteBox&) = default;
};

} // namespace circuit
