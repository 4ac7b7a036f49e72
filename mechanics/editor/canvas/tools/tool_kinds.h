#pragma once
// The tool classes behind `make_tool`.

#include "mechanics/editor/canvas/tools/tool.h"

#include <array>

namespace mechanics {

/// A tool whose whole work is done in one press, by `work`.
using PressWork = void (*)(const ToolEntry& entry, ToolContext& context, PixelPoint p);
template <PressWork work>
class OnePressTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override { work(entry(), context, p); }
};

/// A point charge, gravitation centre, nail or pulley at the press.
void place_point_object(const ToolEntry& entry, ToolContext& context, PixelPoint p);
/// A ball, slider, plank or incline.
void place_body(const ToolEntry& entry, ToolContext& context, PixelPoint p);
/// An auxiliary point, line note, paragraph note or function graph, and its dialog.
void place_note(const ToolEntry& entry, ToolContext& context, PixelPoint p);
/// The body that the real-time data window shows.
void pick_data_output(const ToolEntry& entry, ToolContext& context, PixelPoint p);
/// An electric field line through the clicked point.
void draw_field_line(const ToolEntry& entry, ToolContext& context, PixelPoint p);

using PointTool = OnePressTool<place_point_object>;
using BodyTool = OnePressTool<place_body>;
using NoteTool = OnePressTool<place_note>;
using DataOutputTool = OnePressTool<pick_data_output>;
using FieldLineTool = OnePressTool<draw_field_line>;

/// Two presses: the first point waits, with a band from it, and the second makes the object.
class TwoPointTool : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) final;
    std::optional<RubberBand> band(const Experiment& experiment) const final;

protected:
    virtual void first_placed(ToolContext&) {}
    virtual void create(ToolContext& context, Vec2 first, Vec2 second) = 0;
    virtual RubberBand band_from(const CanvasMapping& mapping, Vec2 first) const = 0;

private:
    std::optional<Vec2> first_{};
};

/// The corners of an electric field, magnetic field or damping medium.
class AreaTool final : public TwoPointTool {
public:
    using TwoPointTool::TwoPointTool;

private:
    void create(ToolContext& context, Vec2 first, Vec2 second) override;
    RubberBand band_from(const CanvasMapping& mapping, Vec2 first) const override;
};

/// Springs, strings and rods: a body, then a suspension point, another body, or pulleys and a body.
class LinkTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
    std::optional<RubberBand> band(const Experiment& experiment) const override;

private:
    void finish_hanging(ToolContext& context, PixelPoint p);
    void finish_connecting(ToolContext& context, int other);
    int body_ = -1;              // the first pick
    std::vector<int> pulleys_{}; // a connecting string's route so far
};

/// Straight tracks (two ends) and arc tracks (centre, then a point of the circle).
class TrackTool final : public TwoPointTool {
public:
    using TwoPointTool::TwoPointTool;

private:
    void first_placed(ToolContext& context) override;
    void create(ToolContext& context, Vec2 first, Vec2 second) override;
    RubberBand band_from(const CanvasMapping& mapping, Vec2 first) const override;
};

/// The four measurements: one body, one auxiliary point, two objects or three.
class MeasureTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
    std::optional<RubberBand> band(const Experiment& experiment) const override;

private:
    void create(ToolContext& context);
    std::vector<MeasuredObject> picks_{};
    QPointF last_pick_{};
};

} // namespace mechanics
