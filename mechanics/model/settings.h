#pragma once
#include "common/base/colour.h"
#include "mechanics/model/canvas_mapping.h"

#include <array>
#include <cstdint>
#include <string>

namespace mechanics {

/// Index of a byte of `Settings::kernel_switches`. The bytes marked "present" are recomputed from the
/// tables whenever the still scene is rebuilt; the five others are the user's and stored in files.
enum KernelSwitch : int {
    switch_damping,            // present
    switch_gravity,            // user
    switch_mutual_gravitation, // user
    switch_point_charges,      // present
    switch_e_fields,           // present
    switch_gravity_centres,    // present
    switch_mutual_coulomb,     // user
    switch_b_fields,           // present
    switch_hanging_springs,    // present
    switch_connecting_springs, // present
    switch_hanging_strings,    // present; kept by the reset
    switch_connecting_strings, // present; kept by the reset
    switch_hanging_rods,       // present; kept by the reset
    switch_connecting_rods,    // present; kept by the reset
    switch_relativity,         // user
    switch_straight_tracks,    // present; gates no rule of the step: balls on tracks move as in free space
    switch_arc_tracks,         // present
    switch_collisions,         // user
    kernel_switch_count
};

struct PhysicalConstants {
    double g = 9.8;       // m/s²
    double G = 6.672e-11; // N·m²/kg²
    double k = 9e9;       // N·m²/C²
    double c = 3e8;       // m/s, for the relativistic mass
    friend bool operator==(const PhysicalConstants&, const PhysicalConstants&) = default;
};

/// The experiment-wide settings that a new experiment starts from; stored in files.
struct Settings {
    CanvasMapping canvas{};
    double time_step = 0.0005; // s, one integration sub-step
    std::int32_t steps_per_frame = 100;
    double pause_time = 0;             // s: the run pauses at every multiple of it; 0 never
    std::int32_t output_precision = 3; // n > 0: n significant digits; n < 0: |n| decimals
    PhysicalConstants constants{};
    std::uint8_t show_axes = 1;
    base::Colour axes_colour{0xFFFFFF}; // axes, grids and axis labels
    std::int32_t line_width = 1;        // px: 1 normal, 2 thick (trails too)
    base::Colour background_colour{};
    std::uint8_t background_mode = 0; // 0 no picture, 1 top-left, 2 centred, 3 stretched
    std::string background_picture_file{};
    std::int32_t data_output_object = -1; // body slot shown in the real-time data window, −1 none
    std::array<std::uint8_t, kernel_switch_count> kernel_switches{};

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// Index into `VectorDisplay::force_colours`, by cause.
enum ForceColour : int {
    force_colour_applied = 0,
    force_colour_resultant = 1,
    force_colour_gravity = 2,
    force_colour_electric = 3,
    force_colour_lorentz = 5,
    force_colour_spring = 7,
    force_colour_support = 8,
    force_colour_friction = 9,
    force_colour_link = 10, // strings and rods
    force_colour_count = 11
};

/// Lengths and colours of the body vectors. A scale is the quantity drawn as 50 px.
struct VectorDisplay {
    double velocity_scale = 10;
    double acceleration_scale = 10;
    double force_scale = 10;
    base::Colour velocity_colour{0xFFFFFF};
    base::Colour acceleration_colour{0x0000FF};
    std::array<base::Colour, force_colour_count> force_colours = [] {
        std::array<base::Colour, force_colour_count> colours{};
        colours.fill(base::Colour{0x00FFFF});
        return colours;
    }();
    friend bool operator==(const VectorDisplay&, const VectorDisplay&) = default;
};

enum class UpdateMode : std::int32_t {
    draw_once = 0,    // "只绘制一次"
    when_changed = 1, // "变化时更新": redrawn after a point charge moves
};

/// The equipotential-band dialog's choices; `confirmed` once its OK was pressed.
struct EquipotentialSettings {
    std::int32_t confirmed = 0;
    base::Colour colour{};
    std::int32_t width = 0;        // 0..20
    std::int32_t transparency = 0; // opacity 0..20, 20 opaque
    UpdateMode update_mode = UpdateMode::draw_once;
    std::int32_t as_background = 0; // 1: also painted into the background picture
    friend bool operator==(const EquipotentialSettings&, const EquipotentialSettings&) = default;
};

/// The field-line dialog's choices; the field-line tool draws with them even before any OK.
struct FieldLineSettings {
    std::int32_t confirmed = 0;
    base::Colour colour{};
    std::int32_t density = 0;     // lines per charge, 0..20
    std::int32_t width_index = 0; // pen width − 1: "细线", "粗线2", "粗线3"
    UpdateMode update_mode = UpdateMode::draw_once;
    std::int32_t as_background = 0;
    friend bool operator==(const FieldLineSettings&, const FieldLineSettings&) = default;
};

/// Settings that a new experiment takes over from the one before (or from program start) instead
/// of resetting them. The vector display and grid flags are also stored in files.
struct KeptSettings {
    VectorDisplay vectors{};
    std::uint8_t show_grid = 1;            // 100-px grid
    std::uint8_t show_fine_grid = 0;       // 10-px grid
    double coulomb_divisor = 1;            // divides every Coulomb force; nothing changes it
    EquipotentialSettings equipotential{}; // the reset clears `confirmed`
    FieldLineSettings field_lines{};       // the reset clears `confirmed`
    friend bool operator==(const KeptSettings&, const KeptSettings&) = default;
};

/// The simulated time of the run.
struct RunClock {
    double sim_time = 0;        // s, the script's `t`
    double next_pause_time = 0; // s; Run sets it to `pause_time`
    friend bool operator==(const RunClock&, const RunClock&) = default;
};

} // namespace mechanics
