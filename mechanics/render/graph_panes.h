#pragma once
// The function-graph panes: each graph's own picture, with its frame (background, grid, axes and
// value labels) and the curves that grow in it one segment per frame during a run. The curves live
// only in these pictures: a new frame wipes them.

#include "common/paint/canvas.h"
#include "common/paint/keyed_bitmap.h"
#include "mechanics/model/picture_state.h"
#include "mechanics/render/draw_context.h"

#include <array>
#include <optional>
#include <vector>

namespace mechanics {

/// Paints the frame of `graph` into `pane`, at the pane's own size: the dialog's preview uses it too.
void draw_graph_frame(paint::Canvas& pane, const FunctionGraph& graph, int line_width);

/// The column of value `v` on the x axis of a pane, and the row of `v` on its y axis, px.
int graph_column(const FunctionGraph& graph, double v);
int graph_row(const FunctionGraph& graph, int pane_height, double v);

class GraphPanes {
public:
    /// The pane of graph `slot`, made (with a fresh frame) when it does not exist at the record's size.
    paint::Canvas& pane(int slot, const FunctionGraph& graph, int line_width, double ratio);
    /// Every pane of a graph in use gets a fresh frame; the curves are gone.
    void reset(const Experiment& experiment, double ratio);
    /// The frame of one graph anew, as after it was edited, loaded or resized.
    void redraw_frame(int slot, const Experiment& experiment, double ratio);
    /// New curve segments into their panes.
    void plot(const std::vector<GraphSegment>& segments, const Experiment& experiment, double ratio);
    /// Every pane in use onto the canvas, with the selected one's frame and handles.
    void draw(const DrawContext& c);
    void clear();

private:
    struct Pane {
        std::optional<paint::Canvas> canvas;
        std::uint64_t generation = 0;
        std::uint64_t keyed_generation = ~std::uint64_t{0};
        paint::KeyedBitmap keyed;
    };
    std::array<Pane, function_graph_capacity> panes_{};
};

} // namespace mechanics
