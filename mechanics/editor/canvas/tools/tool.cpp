/*
 * Chooses the tool object for an entry and holds what the tools share: opening a creation dialog,
 * converting world points to canvas points, and the two-press sequence. `TwoPointTool::press`
 * keeps the first point and hands both to the subclass's `create`, while `band` asks the subclass
 * for the figure to draw in between. Point objects and areas end in `create_with_entry`; a field
 * line is only drawn and leaves no row.
 */
#include "mechanics/editor/canvas/tools/tool.h"

#include "mechanics/dialogs/object_dialogs.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/tools/field_creation.h"
#include "mechanics/editor/canvas/tools/tool_kinds.h"

#include <cmath>
#include <utility>

namespace mechanics {

// The tool stores a reference to `entry`, so the entry must outlive it. Codes without a tool give
// null, which the caller has to handle.
std::unique_ptr<Tool> make_tool(const ToolEntry& entry) {
    switch (entry.code) {
    case KindCode::body: return std::make_unique<BodyTool>(entry);
    case KindCode::point_charge:
    case KindCode::gravity_centre:
    case KindCode::nail:
    case KindCode::pulley: return std::make_unique<PointTool>(entry);
    case KindCode::e_field:
    case KindCode::b_field:
    case KindCode::damping_medium: return std::make_unique<AreaTool>(entry);
    case KindCode::hanging_spring:
    case KindCode::connecting_spring:
    case KindCode::hanging_string:
    case KindCode::connecting_string:
    case KindCode::hanging_rod:
    case KindCode::connecting_rod: return std::make_unique<LinkTool>(entry);
    case KindCode::straight_track:
    case KindCode::arc_track: return std::make_unique<TrackTool>(entry);
    case KindCode::aux_point:
    case KindCode::line_note:
    case KindCode::paragraph_note:
    case KindCode::function_graph: return std::make_unique<NoteTool>(entry);
    case KindCode::data_output: return std::make_unique<DataOutputTool>(entry);
    case KindCode::field_line: return std::make_unique<FieldLineTool>(entry);
    case KindCode::object_measure:
    case KindCode::distance_measure:
    case KindCode::angle_measure:
    case KindCode::aux_point_measure: return std::make_unique<MeasureTool>(entry);
    default: return nullptr;
    }
}

// An empty result can also mean that there was no form to show. Callers therefore judge from the
// row itself whether the object was kept, and use the returned rows only for its variables.
std::optional<std::vector<ui::VariableRow>> run_create_dialog(ToolContext& context, KindCode kind, int slot) {
    EditorHost& host = context.host();
    auto form = describe_object_dialog(host.experiment(), kind, slot, ui::FormMode::create, host.dialog_services());
    if (!form) return std::nullopt;
    return run_dialog(host, std::move(*form));
}

QPointF canvas_point(const CanvasMapping& m, Vec2 w) { return {m.canvas_x(w.x), m.canvas_y(w.y)}; }

// Drops the fraction, so a canvas position of 12.7 becomes 12.0, where `canvas_point` keeps 12.7.
QPointF truncated_point(const CanvasMapping& m, Vec2 w) {
    const PixelPoint p = m.to_pixel_truncated(w);
    return {double(p.x), double(p.y)};
}

void place_point_object(const ToolEntry& entry, ToolContext& context, PixelPoint p) {
    Experiment& e = context.experiment();
    const Vec2 at = e.settings.canvas.to_world(p);
    switch (entry.code) {
    case KindCode::point_charge:
        create_with_entry(context, e.fields.point_charges, entry.code, PointCharge{.x = at.x, .y = at.y});
        break;
    case KindCode::gravity_centre:
        create_with_entry(context, e.fields.gravity_centres, entry.code, GravityCentre{.x = at.x, .y = at.y});
        break;
    // The `true` for nails and pulleys disarms the tool before the dialog opens; charges and
    // gravity centres disarm it afterwards. A full table leaves the tool armed in all four cases.
    case KindCode::nail: create_with_entry(context, e.nails, entry.code, Nail{.x = at.x, .y = at.y}, true); break;
    case KindCode::pulley: create_with_entry(context, e.pulleys, entry.code, Pulley{.x = at.x, .y = at.y}, true); break;
    default: break;
    }
}

void TwoPointTool::press(ToolContext& context, PixelPoint p) {
    // The point is kept in world coordinates and mapped again for each band, so it stays at its
    // place in the world if the canvas mapping changes between the presses.
    const Vec2 at = context.experiment().settings.canvas.to_world(p);
    if (!first_) {
        first_ = at;
        first_placed(context);
        return;
    }
    // `first_` is emptied before `create` runs, so no band shows during the dialog. If `create`
    // makes nothing, the next press counts as a first point again.
    create(context, *std::exchange(first_, std::nullopt), at);
}

std::optional<RubberBand> TwoPointTool::band(const Experiment& e) const {
    if (!first_) return std::nullopt;
    return band_from(e.settings.canvas, *first_);
}

void AreaTool::create(ToolContext& context, Vec2 first, Vec2 at) {
    Experiment& e = context.experiment();
    // The corners may be pressed in any order. Presses at (5, 1) and (2, 4) give left 2, bottom 1,
    // right 5 and top 4.
    const Vec2 low{std::min(first.x, at.x), std::min(first.y, at.y)};
    const Vec2 high{std::max(first.x, at.x), std::max(first.y, at.y)};
    switch (code()) {
    case KindCode::e_field:
        create_with_entry(context, e.fields.e_fields, code(),
                          EField{.left = low.x, .bottom = low.y, .right = high.x, .top = high.y});
        break;
    case KindCode::b_field:
        create_with_entry(context, e.fields.b_fields, code(),
                          BField{.left = low.x, .bottom = low.y, .right = high.x, .top = high.y});
        break;
    case KindCode::damping_medium:
        create_with_entry(context, e.fields.damping_media, code(),
                          DampingMedium{.left = low.x, .bottom = low.y, .right = high.x, .top = high.y, .law = 0});
        break;
    default: break;
    }
}

RubberBand AreaTool::band_from(const CanvasMapping& mapping, Vec2 first) const {
    const QColor colour = code() == KindCode::e_field   ? QColor(160, 160, 255)
                          : code() == KindCode::b_field ? QColor(180, 255, 160)
                                                        : QColor(220, 220, 200);
    // The band starts at the corner that was pressed, not at the lower left one, since the pointer
    // may move to any side of it.
    return RubberBand{RubberBand::Shape::rectangle, colour, Qt::DotLine, 1, truncated_point(mapping, first)};
}

void draw_field_line(const ToolEntry&, ToolContext& context, PixelPoint p) {
    // The line goes straight onto the renderer's canvas, so the picture is shown without a
    // rebuild, which would make the still scene anew. `finish()` is not called: the tool stays
    // armed and each further press asks for another line.
    context.host().renderer().draw_field_line_through(context.experiment(), p);
    context.show_picture();
}

} // namespace mechanics
