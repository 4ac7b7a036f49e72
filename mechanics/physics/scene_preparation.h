#pragma once
// The model's part of rebuilding the still scene: what follows from the tables before anything is
// drawn. The presence switches are set from the tables, sliders are put back on their supports,
// every body returns to its initial state, windings are undone, and the variable pass runs. In edit
// mode one step evaluates the forces at the initial state, which the vectors of the still scene show,
// and after the last variable pass every visible body stands at its initial position again, sliders
// back on their planks and inclines, as the edit picture shows them. The painter draws afterwards.

#include "mechanics/model/experiment.h"
#include "mechanics/physics/frame_hooks.h"
#include "mechanics/physics/integrator.h"

namespace mechanics {

struct ScenePreparation {
    bool running = false;     // a run is advancing (Run prepares the scene this way)
    int dragged_support = -1; // slot of a plank or incline being dragged in the editor, or −1
    VariablePass* variables = nullptr;
};

void prepare_scene(Experiment& experiment, Integrator& integrator, const ScenePreparation& how);

/// Sets the presence switches of the kernel from the tables: on when a kind's first row has a name.
void update_presence_switches(Experiment& experiment);

} // namespace mechanics
