#pragma once
// The four measurement dialogs: one quantity of a body, a coordinate of an auxiliary point, the
// distance between two objects and the angle at the second of three. Each completes the measurement
// record the editor chose and may give it a new variable. Cancel writes nothing.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

#include <array>

namespace mechanics {

struct MeasurementRequest {
    /// object_measure, aux_point_measure, distance_measure or angle_measure.
    KindCode tool = KindCode::object_measure;
    /// The free record the measurement goes into; the table's size appends it.
    int slot = 0;
    /// The picked body (object measure) or auxiliary point (point measure), by slot.
    int measured_object = 0;
    /// The picked objects of a distance (two) or an angle (three).
    std::array<MeasuredObject, 3> objects{};
};

ui::FormDescription describe_measurement(Experiment& experiment, const MeasurementRequest& request);

} // namespace mechanics
