#pragma once
// The sensor curves of a function graph, drawn frame by frame from the collector's sample ring.
//
// Each frame continues every curve of a page from its last point through the samples taken since the
// page's last frame; the drawing strokes the segments this returns into the graph's picture with a pen
// 2 px wide. A curve reads its x and y from "数值0" (zero), "时钟" (the sample's time) or a channel
// converted by the curve's sensor kind.

#include "mechanics/model/function_graph.h"
#include "mechanics/model/recording.h"
#include "mechanics/sensors/logic/body_readouts.h"
#include "mechanics/sensors/logic/sensor_conversion.h"

#include <optional>
#include <vector>

namespace mechanics::sensors {

/// One new piece of a curve: from its last point (none when the curve starts here) to the new one, in
/// pixels of the graph's picture.
struct CurveSegment {
    int curve = 0; // 0 to 7
    std::optional<Pixel> from;
    Pixel to;
    base::Colour colour;
    friend bool operator==(const CurveSegment&, const CurveSegment&) = default;
};

/// Whether a curve is drawn: not both of its sources "数值0".
bool curve_is_on(const SensorCurve& curve);

/// The pieces that the samples since the page's last frame add to its curves, oldest first; the page then
/// remembers each curve's last point and `now` (the run's elapsed seconds) as the time it has drawn up
/// to. A page whose last time lies before every sample it still has draws nothing and only takes the time.
std::vector<CurveSegment> advance_sensor_curves(SensorCurvePage& page, const SampleRing& ring,
                                                const FunctionGraph& graph, const SensorOffsets& offsets, double now);

} // namespace mechanics::sensors
