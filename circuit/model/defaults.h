#pragma once
#include "circuit/model/component.h"
#include "circuit/model/compound_components.h"
#include "circuit/model/kinds.h"

namespace circuit {

/// A two-terminal component of `kind` with the values it is placed with, upright (polarity 1),
/// without name, position or ids. `kind` must live in the component table.
Component make_component(Kind kind);

/// A pointer meter of kind 41 or 51 as it is placed: on its high range, with its two section
/// resistances (voltmeter 990 and 4000 ohm, ammeter 0.025 and 0.1 ohm).
PointerMeter make_pointer_meter(Kind kind);

} // namespace circuit
