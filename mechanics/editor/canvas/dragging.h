#pragma once
// Moving and resizing the selected object with the left button held, and what the release writes.
// A drag step changes data only (and the pictures that the step itself reshapes); the scene is
// rebuilt afterwards, once per burst of moves.

#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/render/scene_renderer.h"
#include "mechanics/script/variable_binding.h"

namespace mechanics {

/// A drag from the press that grabbed an object to the release.
struct Drag {
    Selection selection{};
    int handle = 0;           // see `PressHit`
    PixelPoint anchor{};      // the grabbed point as last moved, or the last mouse point of a resize
    PixelPoint grab_offset{}; // press point − anchor at the press
    PixelPoint press{};
    bool moved = false; // the pointer left the press point: only then does the release write positions
};

/// The drag as the press left it.
Drag start_drag(const PressHit& hit, PixelPoint press);

/// What a drag step may redraw or write back besides the tables.
struct DragServices {
    SceneRenderer& renderer;
    VariableBinding& binding;
};

/// One step of the drag to mouse point `mouse`.
void drag_step(Experiment& experiment, Drag& drag, PixelPoint mouse, const DragServices& services);

/// What the release writes for the dragged object at `release`, after a drag that moved. The
/// lengths of strings and rods follow the bodies afterwards.
void drop(Experiment& experiment, const Drag& drag, PixelPoint release);

/// Smallest picture of a function graph that a corner drag leaves, px.
inline constexpr int smallest_graph_side = 30;

} // namespace mechanics
