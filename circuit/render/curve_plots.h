#pragma once
// The bitmaps of the curve objects: each holds its coordinate system and the trace that recording
// adds to it segment by segment, and is copied onto the circuit with the rest.
#include "circuit/model/curve_object.h"
#include "circuit/render/draw_context.h"

#include "common/paint/keyed_bitmap.h"

#include <array>
#include <cstdint>
#include <memory>

namespace circuit {

/// Paints the empty coordinate system of a curve object over the whole canvas: background, minor
/// and major grid or ruler ticks, the axes with their arrow heads, the scale labels and, with
/// `buttons`, the three buttons "记录", "停止" and "清除" along the top edge. Grid steps of 0 or
/// less draw no grid and no labels (a step would never end).
void draw_coordinate_system(paint::Canvas& canvas, const CurveObject& curve, bool buttons = true);

/// The pixel of the plot at which a curve point lies: the origin at the bitmap's centre plus the
/// origin offsets, 30 px for one unit of the scale.
QPoint plot_pixel(const CurveObject& curve, QSize bitmap, double x, double y);

/// One bitmap per curve slot, at the screen's pixel ratio.
class CurvePlots {
public:
    static constexpr int slot_count = 10;

    explicit CurvePlots(double pixel_ratio = 1.0) : ratio_(pixel_ratio) {}

    /// The slot's bitmap, `width` × `height` pixels, repainted empty.
    void create(int slot, const CurveObject& curve);
    void remove(int slot);
    /// The bitmaps follow their objects when the table closes a gap at `slot`.
    void close_gap(int slot);
    bool has(int slot) const;
    /// Repaints the coordinate system, erasing the trace.
    void repaint(int slot, const CurveObject& curve);
    /// One segment of a curve's trace in its colour, 2 px wide, between two curve points.
    void plot_segment(int slot, const CurveObject& curve, int curve_index, double x0, double y0, double x1, double y1);

    /// The bitmap to copy onto the circuit: with the background colour left out when the object
    /// is transparent.
    const QImage* image(int slot, const CurveObject& curve);
    const paint::Canvas* canvas(int slot) const;
    /// Changes whenever the slot's bitmap changes, so a picture knows when to copy it again.
    std::uint64_t generation(int slot) const;

private:
    struct Plot {
        paint::Canvas canvas;
        paint::KeyedBitmap keyed; // made again after every change of the plot
        bool keyed_stale = true;
        std::uint64_t generation = 0;
    };
    double ratio_;
    std::array<std::unique_ptr<Plot>, slot_count> plots_{};
};

/// The curve object in `slot`, centred on its centre (its top-left corner 120 px up and left of
/// it), transparent where the object asks, framed in red when selected.
void draw_curve_object(DrawContext& context, CurvePlots& plots, int slot);

} // namespace circuit
