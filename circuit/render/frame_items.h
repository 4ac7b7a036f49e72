#pragma once
// The display list of one picture: every object the frame draws, in drawing order, with the box
// of canvas pixels it may touch and its look, a digest of everything its pixels depend on. Two
// pictures whose items have the same looks and boxes are the same picture, so a redraw can be
// limited to the boxes of the items that changed (circuit_renderer.h).
#include "circuit/render/curve_plots.h"
#include "circuit/render/draw_context.h"
#include "circuit/render/note_drawing.h"
#include "circuit/render/picture_drawing.h"
#include "circuit/render/wire_drawing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace circuit {

enum class ItemType : std::uint8_t {
    picture_selection,
    rod_on_rails,
    coil_and_magnet,
    component,
    double_throw_switch,
    relay,
    rheostat,
    voltmeter,
    ammeter,
    rotating_machine,
    curve_object,
    note,
    wire,
    black_box,
};

struct FrameItem {
    ItemType type;
    int index; // slot in the item's table
    Rect box;  // right and bottom exclusive
    std::string look;
    /// Finer boxes within `box` that hold all the item paints, for a long wire; empty: the box.
    std::vector<Rect> cover;

    /// Whether the item may paint a pixel of `area`.
    bool touches(const Rect& area) const;
    friend bool operator==(const FrameItem&, const FrameItem&) = default;
};

/// Everything a picture of the circuit draws besides the background and the picture objects.
struct FrameResources {
    CurvePlots& plots;
    PictureCache& pictures;
    const TerminalPositions& terminals;
};

/// The items of the picture, in the frame's order.
std::vector<FrameItem> frame_items(DrawContext& context, FrameResources& resources);

/// Draws one item; a note also reports its layout into `layouts` (one per note).
void draw_item(DrawContext& context, FrameResources& resources, const FrameItem& item,
               std::vector<NoteLayout>& layouts);

} // namespace circuit
