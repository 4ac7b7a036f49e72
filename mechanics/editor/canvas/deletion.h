#pragma once
// Deleting the selected object with its variables, its display entry and its name, closing the gap
// in its table. Most kinds ask first; Cut deletes without asking.

#include "mechanics/editor/editor_host.h"
#include "mechanics/render/draw_context.h"

namespace mechanics {

/// Whether slot `selection.slot` holds an object of `selection.kind` (the origin cross always
/// exists, nothing selected never does).
bool selection_exists(const Experiment& experiment, const Selection& selection);

/// Deletes the selected object, after its question when `ask`. True when it was removed.
bool delete_object(EditorHost& host, const Selection& selection, bool ask);

} // namespace mechanics
