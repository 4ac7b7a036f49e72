/*
 * Extends the sensor curves of a graph page by the samples that arrived since it was last drawn.
 * advance_sensor_curves finds the last sample before the page's time, walks the ring from there to
 * the newest, converts each sample's sources to x and y, and maps them to pixels. The state
 * between frames lives in the page: its last_time and, as text, the last point of each curve. The
 * ring is only read, so several pages can draw from it independently.
 */
#include "mechanics/sensors/logic/sensor_curves.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/sampler.h"

#include <cmath>

namespace mechanics::sensors {

namespace {

constexpr std::string_view zero_source = "数值0";
constexpr std::string_view clock_source = "时钟";
constexpr double grid_step = 30; // px per grid step of a function graph

double source_value(const std::string& source, const std::string& kind, const SampleRing& ring, int entry,
                    const SensorOffsets& offsets) {
    if (source == clock_source) return ring.times[static_cast<std::size_t>(entry)];
    const auto channel = channel_of(source);
    // The zero source names no channel and ends here too, which gives it its value.
    if (!channel) return 0;
    return sensor_value(ring_volts(ring, entry, *channel), kind, offsets);
}

std::optional<Pixel> graph_pixel(const FunctionGraph& graph, double x, double y) {
    // The added half pixel makes the truncation round to the nearest pixel. With 2 units per grid
    // step and the origin at 40, x = 5 gives 75 + 40 + 0.5 and so pixel 115. A scale of 0 yields
    // infinity or NaN and hence no pixel.
    const double px = x / graph.x_per_grid * grid_step + graph.axis_origin_x + 0.5;
    const double py = graph.picture_height - graph.axis_origin_y - y / graph.y_per_grid * grid_step + 0.5;
    if (!std::isfinite(px) || !std::isfinite(py)) return std::nullopt;
    return Pixel{base::truncate_to_pixel(px), base::truncate_to_pixel(py)};
}

int newest(const SampleRing& ring) { return (ring.next + sample_ring_size - 1) % sample_ring_size; }

// The newest sample taken before `last_time`, searching back over the whole ring; −1 when none.
int anchor(const SampleRing& ring, double last_time) {
    for (int back = 0, entry = newest(ring); back < sample_ring_size; ++back) {
        const double t = ring.times[static_cast<std::size_t>(entry)];
        // A time of 0 marks an entry never filled. On a page whose last_time is 0 nothing
        // qualifies, so its first frame only sets the time.
        if (t > 0 && t < last_time) return entry;
        entry = (entry + sample_ring_size - 1) % sample_ring_size;
    }
    return -1;
}

} // namespace

bool curve_is_on(const SensorCurve& curve) { return curve.x_source != zero_source || curve.y_source != zero_source; }

std::vector<CurveSegment> advance_sensor_curves(SensorCurvePage& page, const SampleRing& ring,
                                                const FunctionGraph& graph, const SensorOffsets& offsets, double now) {
    std::vector<CurveSegment> segments;
    bool any_on = false;
    const int start = anchor(ring, page.last_time);
    for (int i = 0; i < sensor_curve_count; ++i) {
        SensorCurve& curve = page.curves[static_cast<std::size_t>(i)];
        if (!curve_is_on(curve)) continue;
        any_on = true;
        if (start < 0) continue;
        for (int entry = (start + 1) % sample_ring_size; entry != (newest(ring) + 1) % sample_ring_size;
             entry = (entry + 1) % sample_ring_size) {
            // Passes over unfilled entries; a sample stamped exactly last_time still counts, as
            // the anchor lies strictly before it.
            if (!(ring.times[static_cast<std::size_t>(entry)] >= page.last_time)) continue;
            const double x = source_value(curve.x_source, curve.x_kind, ring, entry, offsets);
            const double y = source_value(curve.y_source, curve.y_kind, ring, entry, offsets);
            const auto to = graph_pixel(graph, x, y);
            // The last point stays unchanged here, so the next drawable sample connects to the
            // last one drawn.
            if (!to) continue;
            std::optional<Pixel> from;
            const auto last_x = base::parse_number(curve.last_x), last_y = base::parse_number(curve.last_y);
            // Text that is no number, such as an empty one, means the curve has no last point and
            // starts anew.
            if (last_x && last_y) from = graph_pixel(graph, *last_x, *last_y);
            segments.push_back({i, from, *to, curve.colour});
            curve.last_x = base::format_number(x);
            curve.last_y = base::format_number(y);
        }
    }
    // Set after the loop because all curves of the page compare with the old time. With every
    // curve off it stays put.
    if (any_on) page.last_time = now;
    return segments;
}

} // namespace mechanics::sensors
