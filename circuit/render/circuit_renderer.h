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
#include "circuit/render/frame_items.h"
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

    /// The picture of the circuit at `width` × `height` logical pixels: the canvas the window
    /// shows, saves and prints. It is redrawn only where something changed since the last call,
    /// the background and every object there drawn again in order, so it is always the picture a
    /// whole redraw gives. The white background with the picture objects is a layer of its own.
    const paint::Canvas& picture(const Experiment& experiment, const DrawOptions& options, int width, int height,
                                 double pixel_ratio);
    /// The last picture, as `picture` left it.
    const paint::Canvas& last_picture() const { return canvas_; }
    /// Where the last `picture` differs from the one before, in logical pixels: nothing when it
    /// is the same, the whole canvas when it was drawn whole.
    const std::vector<Rect>& changed_region() const { return changed_; }

    /// The whole circuit onto another canvas, from the white background up.
    void draw(paint::Canvas& canvas, const Experiment& experiment, const DrawOptions& options);

    /// What the last picture or draw found out about the notes, one per note: the window writes
    /// the widths and live flags back into them (apply_note_layouts).
    const std::vector<NoteLayout>& note_layouts() const { return layouts_; }

    ComponentSprites& sprites() { return sprites_; }
    CurvePlots& curve_plots() { return plots_; }

private:
    bool prepare_still_layer(int width, int height, double ratio, const Experiment& experiment);
    void redraw_whole(DrawContext& context, FrameResources& resources, const std::vector<FrameItem>& items,
                      bool background_known, bool fresh);
    void redraw_region(DrawContext& context, FrameResources& resources, const std::vector<FrameItem>& items,
                       const std::vector<Rect>& region);

    ComponentSprites sprites_;
    PictureCache pictures_;
    CurvePlots plots_;
    paint::Canvas still_{1, 1};
    bool still_valid_ = false;
    bool still_plain_ = false; // white all over: no picture objects
    paint::Canvas canvas_{1, 1};
    paint::Canvas scratch_{1, 1}; // a partial redraw across a long curved wire is made here first
    std::vector<Rect> changed_;
    std::vector<FrameItem> drawn_; // the items of the picture on `canvas_`
    bool drawn_valid_ = false;
    View drawn_view_ = View::picture;
    std::vector<NoteLayout> layouts_;
};

} // namespace circuit
