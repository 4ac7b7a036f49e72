#pragma once
// The binding of the mechanics lab's variables to its scene. The variable pass runs a refresh
// (the scene into the variables), program 0, and a write-back (changed variables into the scene)
// once per frame, and after loads, edits and mouse actions.
#include "mechanics/model/experiment.h"
#include "mechanics/script/measure_binding.h"
#include "mechanics/script/property_binding.h"
#include "mechanics/script/scene_signature.h"

#include <vector>

namespace mechanics {

/// Resolves each bound variable once per layout of the scene and the variables, and then moves
/// the numbers each pass without searching and without allocating.
class VariableBinding {
public:
    /// The time into variable 0, every bound property into its variable, every measurement into
    /// its record and variable, and the records into `measure_snapshot`.
    void refresh_variables(Experiment& experiment);

    /// Every object-property variable into its object, and every measured position, velocity or
    /// applied force that differs from the last refresh at the shown precision into its body or
    /// auxiliary point. Only when the lab is stopped at t = 0 do written positions and velocities
    /// become the initial state too; a paused run keeps its initial state. Bodies that moved take
    /// their new screen position, so their vectors and stamps follow them while paused. A value
    /// that is no number is skipped.
    void write_back_variables(Experiment& experiment, bool experiment_running);

    /// Drops the resolved bindings; the next pass resolves them anew.
    void forget() { signature_ = {}; }

private:
    void resolve(const Experiment& experiment);

    SceneSignature signature_;
    std::vector<PropertyBinding> properties_;
    std::vector<MeasureBinding> measures_;
};

} // namespace mechanics
