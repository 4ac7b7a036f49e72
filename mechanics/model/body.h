#pragma once
#include "common/base/colour.h"
#include "mechanics/model/picture_bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace mechanics {

/// Slots of the moving-object table; the editor and Paste fill at most 49 of them.
inline constexpr int body_capacity = 50;

enum class BodyKind : std::int32_t {
    free = 0, // ends the table
    ball = 1,
    slider = 2, // a block resting on a plank or an incline
    plank = 3,
    incline = 4,
};

/// How a slider rests on its support.
enum class SupportState : std::int32_t {
    off = -1,
    sliding = 0,
    held = 1, // static friction holds it; it moves with its support
};

enum class AnimationMode : std::int32_t {
    still = 0,         // "始终静止"
    while_running = 1, // "运行时动画"
    always = 2,        // "始终动画"
};

/// Index of a body vector in `Body::vector_flags` and `StrobeSettings::vectors`.
enum BodyVector : int {
    vector_v,
    vector_vx,
    vector_vy,
    vector_a,
    vector_ax,
    vector_ay,
    vector_applied_force,
    vector_resultant,
    vector_gravity,
    vector_electric,
    vector_unused_10, // not drawn
    vector_lorentz,
    vector_unused_12, // not drawn
    vector_spring,
    vector_support,
    vector_friction,
    vector_link, // string or rod
    body_vector_count
};

/// Index of a value text on a strobe photograph, in `StrobeSettings::texts`.
enum StrobeText : int {
    strobe_t,
    strobe_x,
    strobe_y,
    strobe_speed,
    strobe_vx,
    strobe_vy,
    strobe_v_angle,
    strobe_acceleration,
    strobe_ax,
    strobe_ay,
    strobe_a_angle,
    strobe_text_count
};

/// The strobe fields of a body: when photographs are stamped and what each one shows.
struct StrobeSettings {
    std::uint8_t on = 0;
    double interval = 1;  // s
    double next_time = 0; // s; Run sets it to `interval`
    std::array<std::uint8_t, strobe_text_count> texts{};
    std::array<std::uint8_t, body_vector_count> vectors{};

    friend bool operator==(const StrobeSettings&, const StrobeSettings&) = default;
};

/// A moving object: ball, slider, plank or incline. Fields in the order of the stored image; units SI,
/// angles in degrees where named so, world y up, screen fields in canvas pixels (y down).
struct Body {
    BodyKind kind = BodyKind::free;
    double length = 0;          // m: slider along its support, plank length, incline base width
    double height = 0;          // m: slider or plank thickness, incline height
    double ground_friction = 0; // plank or incline against the ground
    double slider_friction = 0; // plank or incline against the sliders on it
    double reserved_double_1 = 0;
    double block_resistance = 0;   // N; shown on the dialog's slider page, read by nothing else
    double left_angle = 0;         // degrees: slope for `incline_side` 0 (copied onto a slider resting on it)
    double right_angle = 0;        // degrees: slope for `incline_side` 1
    std::int32_t support_slot = 0; // slider: the plank or incline it rests on
    std::int32_t incline_side = 0; // 0: the vertical side is at the right; 1: at the left
    SupportState support_state = SupportState::sliding;
    std::int32_t reserved_int_1 = 0;
    std::int32_t reserved_int_2 = 0;
    std::int32_t fixed_on_support = 0; // 1: the slider is fixed on its plank at its offset
    double offset_x_on_support = 0;    // m, from the support's initial position
    double offset_y_on_support = 0;
    AnimationMode animation_mode = AnimationMode::still;
    std::int32_t enable = 0;     // 0: put back to the initial state after every step
    std::int32_t visible = 0;    // 0: not drawn, no trail
    double inelasticity = 0;     // 1 − e, the script's `k`; restitution is |(1 − k1)(1 − k2)|
    double animation_speed = 10; // tenths of real time
    double reserved_double_2 = 0;

    double x = 0, y = 0;                     // m, centre
    double vx = 0, vy = 0;                   // m/s
    double ax = 0, ay = 0;                   // m/s²
    double total_fx = 0, total_fy = 0;       // N, resultant of the current integration pass
    double working_mass = 0;                 // kg: rest mass, relativistic mass or with held sliders, for this pass
    double charge = 0;                       // C
    double x0 = 0, y0 = 0, vx0 = 0, vy0 = 0; // initial state, restored at Stop
    double mass = 0;                         // kg, as the user set it
    double applied_fx = 0, applied_fy = 0;   // N, constant external force
    double radius = 0;                       // m, ball
    double step_x = 0, step_y = 0, step_vx = 0, step_vy = 0; // state at the start of the sub-step
    double step_ax = 0, step_ay = 0;                         // (v − step v) / dt of the last sub-step
    std::uint8_t in_data_curve = 0;

    std::int32_t screen_x = 0, screen_y = 0;               // px, centre; follows the body while running
    std::int32_t screen_radius = 0;                        // px: trunc(r / metres_per_pixel + 0.5), at least 3
    base::Colour colour{};                                 // trail and strobe texts
    std::int32_t colour_r = 0, colour_g = 0, colour_b = 0; // body colour, 0..255
    std::int32_t trail_on = 0;
    std::int32_t reserved_int_3 = 0;
    /// 1: the display bitmap is the body's own (a picture, or a built slider, plank or incline) and is
    /// stored in the file; 0: the shaded ball, drawn anew when an experiment opens.
    std::int32_t picture_mode = 0;
    /// Box of the display bitmap around (screen_x, screen_y), px; the bitmap is drawn at its top-left.
    std::int32_t picture_left = 0, picture_top = 0, picture_right = 0, picture_bottom = 0;
    base::Colour transparent_colour{};
    std::int32_t transparent = 0;
    StrobeSettings strobe{};
    std::array<std::uint8_t, body_vector_count> vector_flags{}; // vectors drawn every frame

    std::string name{}; // unique among bodies; empty in a free slot
    std::string picture_file{};

    // Not part of the stored image.
    PictureBytes display_bitmap{};       // BMP file of the display bitmap, when `picture_mode` is 1
    PictureBytes animation{};            // GIF file of the animated picture, when `picture_file` ends in "gif"
    std::int32_t animation_frame = 0;    // frame of the animation now shown
    std::int32_t animation_clock_ms = 0; // clock of the last frame change

    friend bool operator==(const Body&, const Body&) = default;
};

inline bool is_free_slot(const Body& body) { return body.kind == BodyKind::free; }

} // namespace mechanics
