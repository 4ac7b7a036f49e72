#include "mechanics/model/experiment.h"

namespace mechanics {

Experiment reset_experiment(const Experiment& previous) {
    Experiment fresh;
    fresh.kept_settings = previous.kept_settings;
    fresh.kept_settings.equipotential.confirmed = 0;
    fresh.kept_settings.field_lines.confirmed = 0;
    // The string and rod presence switches survive a reset; the next scene rebuild recomputes them.
    for (const int kept :
         {switch_hanging_strings, switch_connecting_strings, switch_hanging_rods, switch_connecting_rods}) {
        fresh.settings.kernel_switches[kept] = previous.settings.kernel_switches[kept];
    }
    return fresh;
}

} // namespace mechanics
