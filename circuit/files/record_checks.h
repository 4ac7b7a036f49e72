#pragma once
// What a record read from outside must satisfy beyond the form of its lines: the values its kind can
// take in the lab, and, for a whole experiment, connection ids that hold the circuit together.

#include "circuit/model/experiment.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace circuit::file_io {

/// Highest connection id a stored experiment may use, so that new ids never run past 32 bits.
inline constexpr ConnectionId max_connection_id = 1'000'000'000;

/// Largest picture a picture object may hold, in bytes.
inline constexpr std::size_t max_picture_bytes = std::size_t{64} << 20;

/// True when a component of `kind` can stand in `orientation`: 1, 3, 5 or 7 for the kinds that turn,
/// 1 or 3 for the mirrored accumulators, the polarity 1 or 2 for the meters, 1 for the rest.
bool valid_orientation(Kind kind, std::int32_t orientation);

/// Why `component` cannot stand in a circuit, or empty: an orientation its kind never takes, or a
/// selector outside its steps (the multimeter's range 0 to 7, the micro-ammeter's dial 1 to 3, the
/// signal lamp's colour 1 to 7).
std::string_view component_problem(const Component& component);

/// True when `style` is one of the two line-set styles, "网格" or "标尺".
bool valid_line_style(std::string_view style);

/// True when `bytes` begin as a file of `format` does ("BM" for a bitmap, FF D8 FF for a JPEG).
bool picture_bytes_match(std::int32_t format, std::span<const std::uint8_t> bytes);

/// Most records a table of a stored experiment may hold: as many as the editor can make.
int max_records(Table table);

/// Why the connection ids of `experiment` do not hold together, or empty when they do: every id is
/// positive, at most `node_id_counter` and used once; every drawn wire ends on terminals; every
/// compound component has each of its internal wires exactly once, and no internal wire joins
/// anything else.
std::string connection_problem(const Experiment& experiment);

} // namespace circuit::file_io
