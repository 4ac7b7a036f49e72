#pragma once
#include "circuit/model/geometry_types.h"

#include "common/base/colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace circuit {

/// Name of a curve's variable that plots nothing ("no variable").
inline constexpr std::string_view no_variable = "无变量";

/// One of the five curves of a curve object: a variable against another, or against the
/// object's own clock "t".
struct Curve {
    base::Colour colour = base::colours::black;
    std::int32_t aux1 = 1; // carried by files and the clipboard; nothing else reads them
    std::string x_var{no_variable};
    std::string y_var{no_variable};
    std::int32_t aux2 = 0;
    double prev_x = 0; // the point plotted last
    double cur_x = 0;  // the values read at the latest sample
    std::int32_t aux3 = 0;
    double prev_y = 0;
    double cur_y = 0;

    bool bound() const { return x_var != no_variable || y_var != no_variable; }
    friend bool operator==(const Curve&, const Curve&) = default;
};

/// A small plotter on the canvas with its own bitmap, axes and five curves. The plotted trace
/// itself belongs to the drawing; the experiment keeps the settings and the last points.
struct CurveObject {
    static constexpr std::int32_t default_size = 240; // pixels, the bitmap made when placed

    enum class State : std::int32_t { idle = 0, recording = 1, stopped = 2, cleared = 3 };

    double x_scale = 1; // value of one grid step
    double y_scale = 1;
    float x_step_px = 30; // pixels of one grid step
    float y_step_px = 30;
    float origin_dx = -60; // origin of the axes from the bitmap centre, y down
    float origin_dy = 60;
    base::Colour back_colour = base::colours::white;
    base::Colour axis_colour = base::colours::black;
    base::Colour label_colour = base::colours::red;
    bool draw_axes = true;
    bool draw_major = true;
    std::string major_style = "网格"; // "网格" grid lines or "标尺" ruler ticks
    bool draw_minor = true;
    std::string minor_style = "标尺";
    bool draw_labels = true;
    std::int32_t axis_width = 2; // pixels
    Point centre;                // canvas position of the bitmap's centre
    std::int32_t transparent = 0;
    State state = State::stopped;
    std::array<Curve, 5> curves{};
    double own_clock = 0; // seconds
    /// Size of the object's bitmap; files store it.
    std::int32_t bitmap_width = default_size;
    std::int32_t bitmap_height = default_size;

    friend bool operator==(const CurveObject&, const CurveObject&) = default;
};

} // namespace circuit
