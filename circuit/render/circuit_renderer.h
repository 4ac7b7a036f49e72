#pragma once
// The whole circuit on the canvas, in its fixed order, so that what is drawn later covers what
// was drawn before: picture objects, the rods on rails, the coils and magnets, every other
// two-terminal component, double-throw switches, relays, rheostats, the two-range voltmeters and
// ammeters, the generators and motors, curve objects, notes, the wires, and last the black boxes,
// which hide whatever lies under them.
//
// Drawing changes nothing in the experiment: the states that follow from a solve (burnt bulbs,
// blown fuses, relay contacts, diodes, the apparatus' motion) are model steps taken before.
#include "circuit/model/experiment.h"
#include "circuit/render/component_sprites.h"
#include "circuit/render/curve_plots.h"
#include "circuit/render/draw_options.h"
#include "circuit/render/note_drawing.h"
#include "circuit/render/picture_drawing.h"

#include "common/paint/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace circuit {

/// The main window's caption for the experiment file `path`: the lab's title, its version and the
/// file's name without its folder (nothing for a new experiment).
std::string window_caption(std::string_view path);

class CircuitRenderer {
public:
    /// `pixel_ratio` is the screen's, at which the curve objects' bitmaps are kept.
    explicit CircuitRenderer(double pixel_ratio = 1.0, paint::MissingArtwork missing = paint::missing_artwork_default);

    /// Redraws the whole circuit onto `canvas`. The white background with the picture objects is
    /// kept as a layer of its own and copied back only where the last picture drew over it. The
    /// notes' widths and live flags are handed back for the window to store (apply_note_layouts).
    std::vector<NoteLayout> draw(paint::Canvas& canvas, const Experiment& experiment, const DrawOptions& options);

    /// The curve objects and the notes again over the canvas as it stands, while a curve object's
    /// origin is dragged.
    std::vector<NoteLayout> draw_curves_and_notes(paint::Canvas& canvas, const Experiment& experiment,
                                                  const DrawOptions& options);

    ComponentSprites& sprites() { return sprites_; }
    CurvePlots& curve_plots() { return plots_; }

private:
    void prepare_still_layer(const paint::Canvas& canvas, const Experiment& experiment);

    ComponentSprites sprites_;
    PictureCache pictures_;
    CurvePlots plots_;
    paint::Canvas still_{1, 1};
    bool still_valid_ = false;
};

} // namespace circuit
