#pragma once
#include "circuit/model/experiment.h"

#include <functional>

namespace paint {
class ArtworkCache;
}
namespace ui {
class Prompts;
}

namespace circuit {

/// What the property dialogs and pickers of the electricity lab use of the lab: the experiment they
/// edit, the prompts they ask through, the artwork they show and the live solve.
struct DialogServices {
    Experiment& experiment;
    ui::Prompts& prompts;
    paint::ArtworkCache& artwork;
    /// Solves and redraws the circuit at once. The resistance box, the rheostat and the generators
    /// call it on every change while they are open, so the meters follow the controls.
    std::function<void()> live_recompute;
    /// The screen's pixel ratio, at which pictures are rasterised.
    double pixel_ratio = 1.0;

    void recompute_now() const {
        if (live_recompute) live_recompute();
    }
};

} // namespace circuit
