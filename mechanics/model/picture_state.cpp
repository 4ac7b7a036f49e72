/*
 * Advances the drawing state held in the experiment and returns the new line pieces to paint.
 * Graph curves take two passes, first those fed by variables and then those fed by collector
 * samples, both adding to one segment list. A step remembers where it ended as the start of the
 * next, so calling it twice for one frame moves that state twice. GIF frames use a counter that a
 * second function turns into a zero-based index.
 */
#include "mechanics/model/picture_state.h"

#include "common/base/number_text.h"
#include "mechanics/model/geometry.h"

#include <algorithm>
#include <array>

namespace mechanics {

namespace {

constexpr std::string_view no_variable = "数值0";
// The editor makes at most eight graphs; only they are plotted.
constexpr int plotted_graphs = 8;

bool names_variable(const std::string& name) { return !name.empty() && name != no_variable; }

// Rows count only up to the first free slot: used, used, free, used gives 2.
template <class Row>
int in_use(const std::vector<Row>& rows, int limit) {
    const int size = std::min<int>(static_cast<int>(rows.size()), limit);
    for (int i = 0; i < size; ++i) {
        if (is_free_slot(rows[static_cast<std::size_t>(i)])) return i;
    }
    return size;
}

/// A curve's value of one axis: 0 for "数值0" (or no name), else the variable's value.
std::optional<double> axis_value(const Experiment& e, const std::string& name) {
    if (!names_variable(name)) return 0.0;
    return graph_variable_value(e, name);
}

/// The index within a collector sample of a channel named "通道1" .. "通道8", or −1.
int channel_index(std::string_view source) {
    static constexpr std::array<std::string_view, 8> names{"通道1", "通道2", "通道3", "通道4",
                                                           "通道5", "通道6", "通道7", "通道8"};
    // Paired by position with `names`, and not in number order: "通道1" is column 4 of a sample,
    // "通道5" column 3 and "通道8" column 0.
    static constexpr std::array<int, 8> indexes{4, 5, 6, 7, 3, 2, 1, 0};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (source == names[i]) return indexes[i];
    }
    return -1;
}

// Gives 0 for a source that is neither the clock nor a channel, "数值0" included, and for a channel
// when no converter was passed.
double sample_value(const SampleRing& ring, int sample, std::string_view source, const std::string& kind,
                    const SensorValue& sensor_value) {
    if (source == "时钟") return ring.times[static_cast<std::size_t>(sample)];
    const int channel = channel_index(source);
    if (channel < 0 || !sensor_value) return 0;
    const std::int16_t raw = ring.raw[static_cast<std::size_t>(sample)][static_cast<std::size_t>(channel)];
    // The kind is handed over with double quotes as part of the text. A raw value of 8192 arrives
    // as 8192 × 5 / 16384 = 2.5 V.
    return sensor_value(sample_ring_volts(raw), "\"" + kind + "\"");
}

int previous_sample(int i) { return i == 0 ? sample_ring_size - 1 : i - 1; }
int next_sample(int i) { return i == sample_ring_size - 1 ? 0 : i + 1; }

void plot_sensor_curve(const Experiment& e, SensorCurvePage& page, SensorCurve& curve, int graph,
                       const SensorValue& sensor_value, std::vector<GraphSegment>& out) {
    const SampleRing& ring = e.recording.samples;
    const int next = std::clamp(ring.next, 0, sample_ring_size - 1);
    const int newest = previous_sample(next);
    int start = -1;
    int i = newest;
    for (int step = 1; step < sample_ring_size; ++step, i = previous_sample(i)) {
        const double t = ring.times[static_cast<std::size_t>(i)];
        // Empty entries are passed over. Without an earlier sample to stop at, nothing is drawn,
        // as on a page whose last time is still 0.
        if (t > 0 && t < page.last_time) {
            start = next_sample(i);
            break;
        }
    }
    if (start < 0) return;
    i = start;
    for (int count = 0; count < sample_ring_size; ++count, i = next_sample(i)) {
        // Still needed after the search: if the newest sample is older than the last time, `start`
        // is the entry after it and the loop covers the whole ring.
        if (ring.times[static_cast<std::size_t>(i)] >= page.last_time) {
            const double x = sample_value(ring, i, curve.x_source, curve.x_kind, sensor_value);
            const double y = sample_value(ring, i, curve.y_source, curve.y_kind, sensor_value);
            // The last point is kept as text. Unless both parts read as numbers, the piece has no
            // length and starts and ends at the new point.
            const auto last_x = base::parse_number(curve.last_x), last_y = base::parse_number(curve.last_y);
            if (last_x && last_y) {
                out.push_back({graph, curve.colour, *last_x, *last_y, x, y, true});
            } else {
                out.push_back({graph, curve.colour, x, y, x, y, true});
            }
            curve.last_x = base::format_number(x);
            curve.last_y = base::format_number(y);
        }
        if (i == newest) break;
    }
}

} // namespace

std::optional<double> graph_variable_value(const Experiment& e, std::string_view name) {
    const int found = e.variables.find_variable(name);
    if (found < 0) return std::nullopt;
    return base::parse_number(e.variables[found].value);
}

void reset_graph_curves(Experiment& e) {
    const int graphs = in_use(e.function_graphs, plotted_graphs);
    for (int g = 0; g < graphs; ++g) {
        FunctionGraph& graph = e.function_graphs[static_cast<std::size_t>(g)];
        for (int c = 0; c < graph_curve_count; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (!names_variable(graph.x_names[k]) && !names_variable(graph.y_names[k])) continue;
            // A name that reads as no number keeps the point it had.
            if (const auto x = axis_value(e, graph.x_names[k])) graph.previous_x[k] = *x;
            if (const auto y = axis_value(e, graph.y_names[k])) graph.previous_y[k] = *y;
        }
    }
}

std::vector<GraphSegment> advance_graph_curves(Experiment& e, double now_seconds, const SensorValue& sensor_value) {
    std::vector<GraphSegment> segments;
    const int graphs = in_use(e.function_graphs, plotted_graphs);
    for (int g = 0; g < graphs; ++g) {
        FunctionGraph& graph = e.function_graphs[static_cast<std::size_t>(g)];
        for (int c = 0; c < graph_curve_count; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (!names_variable(graph.x_names[k]) && !names_variable(graph.y_names[k])) continue;
            const auto x = axis_value(e, graph.x_names[k]);
            const auto y = axis_value(e, graph.y_names[k]);
            // Both axes must be readable before anything is stored, so this step never pairs a new
            // x with an old y.
            if (!x || !y) continue;
            graph.current_x[k] = *x;
            graph.current_y[k] = *y;
            segments.push_back({g, graph.curve_colours[k], graph.previous_x[k], graph.previous_y[k], *x, *y, false});
            graph.previous_x[k] = *x;
            graph.previous_y[k] = *y;
        }
    }
    for (int g = 0; g < graphs && g < function_graph_capacity; ++g) {
        SensorCurvePage& page = e.recording.sensor_pages[static_cast<std::size_t>(g)];
        for (SensorCurve& curve : page.curves) {
            if (curve.x_source == no_variable && curve.y_source == no_variable) continue;
            plot_sensor_curve(e, page, curve, g, sensor_value, segments);
        }
        // Set only after the last curve, because all curves of the page use the old time as their
        // lower bound.
        page.last_time = now_seconds;
    }
    return segments;
}

std::vector<AuxTrail> advance_aux_points(Experiment& e, bool running) {
    std::vector<AuxTrail> trails;
    const int points = in_use(e.aux_points, aux_point_capacity);
    for (int i = 0; i < points; ++i) {
        AuxPoint& point = e.aux_points[static_cast<std::size_t>(i)];
        const PixelPoint now = e.settings.canvas.to_pixel({point.x, point.y});
        if (running && point.trail_shown == 1) trails.push_back({i, {point.last_px, point.last_py}, now, point.colour});
        // Updated while stopped too, so a trail begun later starts at the latest drawn position
        // and not at an old one.
        point.last_px = now.x;
        point.last_py = now.y;
    }
    return trails;
}

void advance_animation(Body& body, std::int64_t now_ms, int frame_count, int first_delay_ms) {
    if (picture_kind(body.picture_file) != "gif" || body.animation_mode == AnimationMode::still || frame_count < 2)
        return;
    const double elapsed = static_cast<double>(now_ms - body.animation_clock_ms);
    // At speed 10 the factor is 1: with a first delay of 100 ms the frame changes after more than
    // 100 ms, at speed 20 after more than 50 ms.
    if (!(elapsed * (body.animation_speed * 0.1) > first_delay_ms)) return;
    // The counter runs from 1 to `frame_count`, with 0 before the first advance. With three frames
    // it goes 0, 1, 2, 3, 1, and the shown index goes 0, 0, 1, 2, 0.
    if (body.animation_frame >= frame_count || body.animation_frame < 0) body.animation_frame = 0;
    body.animation_frame += 1;
    body.animation_clock_ms = static_cast<std::int32_t>(now_ms);
}

// The upper limit matters when the counter exceeds the frames at hand: 5 with three frames shows
// index 2.
int shown_animation_frame(const Body& body, int frame_count) {
    if (frame_count < 1 || body.animation_frame < 1) return 0;
    return std::min(body.animation_frame - 1, frame_count - 1);
}

} // namespace mechanics
