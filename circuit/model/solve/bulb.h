#pragma once
#include "circuit/model/component.h"

namespace circuit {

/// Resistance of a bulb carrying `current`, in ohm. The filament follows U(I) = A·I² + B·I through
/// its rated point (I0, U0) and (I0/2, U0/3): at the rated current it has the rated resistance, for
/// small currents a third of it, and without current (|I| ≤ 1e-10 A) the rated resistance.
/// Computed in single precision, as the lab always has. A bulb without usable rated values keeps
/// its resistance.
double bulb_resistance(const Component& bulb, double current);

/// True when the bulb burns out at `current`: strictly above its maximum current.
inline bool burns_out(const Component& bulb, double current) {
    return current > bulb.max_current() || -current > bulb.max_current();
}

} // namespace circuit
