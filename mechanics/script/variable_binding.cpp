/*
 * Keeps the resolved bindings and runs both directions of the pass over them. Each direction
 * resolves first, which rebuilds the bindings only when the signature no longer matches the scene.
 */
#include "mechanics/script/variable_binding.h"

#include "mechanics/script/scene_access.h"
#include "mechanics/script/value_text.h"

#include <bitset>

namespace mechanics {

void VariableBinding::resolve(const Experiment& e) {
    if (signature_.matches(e)) return;
    properties_ = resolve_property_bindings(e);
    measures_ = resolve_measure_bindings(e);
    // Captured last, so a resolve that throws leaves the old signature and the next pass tries
    // again.
    signature_.capture(e);
}

void VariableBinding::refresh_variables(Experiment& e) {
    resolve(e);
    if (e.variables.count() > 0) {
        ValueTextBuffer buffer;
        store_value(e.variables, 0, format_value_text(e.clock.sim_time, buffer));
    }
    refresh_properties(e, properties_);
    refresh_measures(e, measures_);
}

void VariableBinding::write_back_variables(Experiment& e, bool experiment_running) {
    resolve(e);
    std::bitset<body_capacity> moved;
    const WriteBackContext context{!experiment_running && e.clock.sim_time == 0, &moved};
    write_back_properties(e, properties_, context);
    write_back_measures(e, measures_, context);
    if (moved.none()) return;
    const int count = scene::in_use(e.bodies);
    for (int i = 0; i < count; ++i) {
        // Converted after both write-backs, so a body given a new x and a new y gets one
        // conversion from the final pair.
        if (!moved.test(static_cast<std::size_t>(i))) continue;
        Body& body = e.bodies[static_cast<std::size_t>(i)];
        const PixelPoint p = e.settings.canvas.to_pixel({body.x, body.y});
        body.screen_x = p.x;
        body.screen_y = p.y;
    }
}

} // namespace mechanics
