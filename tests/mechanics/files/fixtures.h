#pragma once
#include "mechanics/model/experiment.h"

#include <string>
#include <string_view>

namespace mechanics::testing {

/// An experiment with every kind of object, a GIF body, a background picture, note programs, data
/// sources and sensor curves, and a distinct value in nearly every stored field.
Experiment full_experiment();

/// Expects every stored part of two experiments to be equal, table by table.
void expect_same_stored_content(const Experiment& a, const Experiment& b);

/// Little-endian values at a byte offset of `bytes`, for checking layouts by hand.
std::int32_t i32_at(std::string_view bytes, std::size_t offset);
double f64_at(std::string_view bytes, std::size_t offset);

} // namespace mechanics::testing
