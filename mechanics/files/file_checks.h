#pragma once
// The checks an experiment must pass to be shown after reading or to be stored: what the tables and
// settings say must be usable as they stand, so that no later step indexes outside a table, divides
// by a zero scale or runs a frame of no steps. The reader refuses a file that fails them, and the
// writer refuses to store an experiment that the reader would refuse.

#include "mechanics/model/experiment.h"

#include <string>

namespace mechanics::file_io {

/// Widest and highest picture of a function graph, in pixels.
inline constexpr int max_graph_picture_side = 4096;

/// Most sub-steps in one frame: at a few microseconds a step, a frame still ends within a second on a
/// classroom PC, while a stored count near 2^31 would hold the first frame for hours.
inline constexpr int max_steps_per_frame = 100000;

/// Most significant digits or decimals of a shown value, as the settings dialog accepts them; a
/// stored 0 is read as 3.
inline constexpr int max_output_digits = 10;

/// Why `e` cannot be used as it stands, in words for the user; empty when it passes.
std::string check_experiment(const Experiment& e);

/// Cuts every table at its first free slot, as the lab's walks end there, and the data sources at the
/// first without a kind.
void cut_tables_at_first_free_slot(Experiment& e);

} // namespace mechanics::file_io
