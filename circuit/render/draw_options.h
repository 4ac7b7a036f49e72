#pragma once
#include "circuit/model/geometry_types.h"
#include "circuit/model/kinds.h"

#include <cstdint>

namespace circuit {

/// What the window shows besides the experiment itself: the view, the selection and the
/// current-direction switch. The drawing reads it and the experiment, and changes neither.
struct DrawOptions {
    View view = View::picture;
    /// The selected object's kind code (0 nothing, −1 a wire, 1000 note, 2000 black box,
    /// 3000 curve object, 4000 picture object) and its slot in that kind's table.
    std::int32_t selected_kind = 0;
    int selected_index = -1;
    /// The wire drawn in red, with its bend marks.
    bool wire_selected = false;
    int selected_wire = -1;
    bool show_current_direction = false;

    bool symbols() const { return view == View::symbol; }
    bool is_selected(Kind kind, int slot) const { return selected_kind == code(kind) && selected_index == slot; }
};

} // namespace circuit
