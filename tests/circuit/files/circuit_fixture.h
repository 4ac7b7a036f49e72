#pragma once
#include "circuit/model/experiment.h"

#include <string>
#include <vector>

namespace circuit::testing {

/// Places a two-terminal component as the editor does: default name, three fresh ids, its variables.
Component& place_component(Experiment& e, Kind kind, Point at, std::int32_t orientation = 1);

/// An experiment with one of every kind (both polarities of the meters, turned components), straight
/// and curved wires, black boxes, notes, curve objects, both picture formats, user variables and two
/// programs. Every value survives the 15-digit texts unchanged.
Experiment every_kind_experiment();

/// Slot of the first component of `kind`.
int slot_of(const Experiment& e, Kind kind);

/// Bytes that begin like a bitmap file, `size` long.
std::vector<std::uint8_t> bitmap_bytes(std::size_t size);

/// The lines of a text or file, and a text of lines joined with CR LF.
std::vector<std::string> lines_of(const std::string& text);
std::string text_of(const std::vector<std::string>& lines);

} // namespace circuit::testing
