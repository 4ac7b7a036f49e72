#pragma once
// State that the picture of a scene follows from and that advances with the drawing of each frame:
// the curves of the function graphs, the trails of the auxiliary points and the frames of animated
// pictures. These steps run before the painting, in the order of the frame; the painting then only
// reads the experiment.

#include "mechanics/model/canvas_mapping.h"
#include "mechanics/model/experiment.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace mechanics {

/// The value of a variable named in a function graph: its value text as a number. Nullopt for a name no
/// variable has, or a text that is no number; "数值0" is not looked up (it means 0).
std::optional<double> graph_variable_value(const Experiment& experiment, std::string_view name);

/// At Run and Stop the curves start again: each curve with a variable takes the current values as its
/// previous point.
void reset_graph_curves(Experiment& experiment);

/// One new piece of a curve in a function graph's own coordinates (values, not pixels).
struct GraphSegment {
    int graph = 0; // slot
    base::Colour colour{};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool sensor = false; // from the sensor-curve page rather than from variables
    friend bool operator==(const GraphSegment&, const GraphSegment&) = default;
};

/// A collector channel's voltage as the value of a sensor kind ("力", "温度", ...).
using SensorValue = std::function<double(double volts, std::string_view sensor_kind)>;

/// One plotting step of every function graph in use: the newest values of each curve's variables and
/// the collector samples since the page's last time become segments; the previous points, the pages'
/// last points and last time (`now_seconds`, on the run's real-time clock) advance. A curve whose
/// variable cannot be read plots nothing and keeps its previous point.
std::vector<GraphSegment> advance_graph_curves(Experiment& experiment, double now_seconds,
                                               const SensorValue& sensor_value);

/// A trail piece of an auxiliary point, px.
struct AuxTrail {
    int point = 0; // slot
    PixelPoint from{};
    PixelPoint to{};
    base::Colour colour{};
};

/// Every auxiliary point is drawn at its rounded canvas position, which becomes its last position; while
/// a run advances, each point whose trail is on leaves a trail from where it was last drawn.
std::vector<AuxTrail> advance_aux_points(Experiment& experiment, bool running);

/// Advances the animated picture of a body that shows a GIF with more than one frame and is animated:
/// when `now_ms` − the frame clock, times the animation speed in tenths, exceeds the first frame's delay,
/// the next frame (wrapping to the first) is shown and the clock restarts. The frame shown afterwards is
/// `shown_animation_frame`.
void advance_animation(Body& body, std::int64_t now_ms, int frame_count, int first_delay_ms);

/// The frame of a body's animation now shown: the display picture's frame 0 until the first advance.
int shown_animation_frame(const Body& body, int frame_count);

} // namespace mechanics
