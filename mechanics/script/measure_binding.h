#pragma once
// Measured variables: each measurement record computes a quantity, a distance or an angle of the
// objects it names and feeds the variable it names; a program that changes a measured position,
// velocity or applied force moves the body.
#include "mechanics/model/experiment.h"
#include "mechanics/script/property_binding.h"

#include <array>
#include <span>
#include <vector>

namespace mechanics {

/// A measurement record with its variable and objects found.
struct MeasureBinding {
    int record = 0;
    int variable = -1;                      // −1: the record names none, or no such variable
    std::array<int, 3> objects{-1, -1, -1}; // slots of the named objects, −1 where none is found
};

/// One binding per record in use (up to the first free one).
std::vector<MeasureBinding> resolve_measure_bindings(const Experiment& experiment);

/// Every record's quantity from the scene into the record and its variable, then the records into
/// `measure_snapshot`. A record whose objects are not all found is left as it was.
void refresh_measures(Experiment& experiment, std::span<const MeasureBinding> bindings);

/// Measured quantities of one object that a program changed by more than the shown precision,
/// back into the body or auxiliary point. Distances, angles and accelerations never go back.
void write_back_measures(Experiment& experiment, std::span<const MeasureBinding> bindings,
                         const WriteBackContext& context);

/// A quantity of a body (codes 100 .. 115); directions in degrees in [0, 360).
double body_quantity(const Body& body, Quantity quantity);

} // namespace mechanics
