#pragma once
// The tool classes behind `make_tool`.

#include "mechanics/editor/canvas/tools/tool.h"

#include <array>

namespace mechanics {

/// One press places a point charge, gravitation centre, nail or pulley.
class PointTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
};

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

/// A ball, slider, plank or incline.
class BodyTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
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

/// Auxiliary points, line notes, paragraph notes and function graphs: one press and their dialog.
class NoteTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
};

/// Picks the body that the real-time data window shows.
class DataOutputTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
};

/// One click draws an electric field line through the clicked point.
class FieldLineTool final : public Tool {
public:
    using Tool::Tool;
    void press(ToolContext& context, PixelPoint p) override;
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
