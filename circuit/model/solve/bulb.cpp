/*
 * Fits the filament's curve to the rated values, then divides voltage by current to get the
 * resistance.
 */
#include "circuit/model/solve/bulb.h"

#include <cmath>

namespace circuit {

double bulb_resistance(const Component& bulb, double current) {
    const auto power = static_cast<float>(bulb.rated_power());
    const auto rated = static_cast<float>(bulb.rated_resistance());
    if (!(power > 0 && rated > 0 && std::isfinite(power) && std::isfinite(rated))) return bulb.resistance;

    const float i0 = std::sqrt(power / rated);
    const float u0 = power / i0;
    const float i1 = i0 / 2;
    const float u1 = u0 / 3;
    float a = 0;
    float b = u0 / i0;
    if (std::abs(i0 - i1) >= 1e-10f) {
        // Rated at 3 W and 12 ohm, I0 is 0.5 A and U0 6 V, so b = 4 and a = 16: 8 ohm at 0.25 A.
        b = (u1 * i0 * i0 - u0 * i1 * i1) / (i1 * i0 * i0 - i0 * i1 * i1);
        a = (u0 - b * i0) / (i0 * i0);
    }
    const float i = std::abs(static_cast<float>(current));
    if (!(std::abs(current) > 1e-10) || !std::isfinite(i)) return rated;
    return (a * i * i + b * i) / i;
}

} // namespace circuit
