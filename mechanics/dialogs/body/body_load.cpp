// Loading the moving-object dialog from its body.

#include "mechanics/dialogs/body/body_parts.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/geometry.h"

#include <algorithm>

namespace mechanics {

namespace {

// Turns a stored body into the draft with which the moving-object dialog opens. load_body writes
// the keys of every kind whatever the body is, formatting numbers as text and replacing
// out-of-range codes by values the rows can show. Flags pass through load_flags, where the box
// tables pair each stored number with its row key. The picture is handed back through a reference
// beside the draft and has to be read before the rows that depend on it.
template <std::size_t N>
void load_flags(ui::Draft& d, const std::array<FlagBox, N>& boxes, const std::uint8_t* flags, std::string (*key)(int)) {
    for (const FlagBox& box : boxes) d.set_flag(key(box.flag), flags[box.flag] == 1);
}

} // namespace

// The body is only read. picture changes only for a ball in picture mode that has a file name;
// otherwise it stays as the caller passed it, and describe_body passes an empty one.
ui::Draft load_body(const Experiment& e, int slot, ui::FormMode mode, BodyPicture& picture) {
    const Body& b = e.bodies.at(static_cast<std::size_t>(slot));
    const double m = e.settings.canvas.metres_per_pixel;
    ui::Draft d;
    // The speed bar turns a position of 0 into 1 as it is set, so a stored 0 opens as 1.
    d.set_index("speed", std::max(1, std::clamp(static_cast<int>(b.animation_speed), 0, 20)));
    d.set_flag("enable", b.enable == 1);
    d.set_flag("visible", b.visible == 1);
    d.set_text("name", b.name);
    d.set_text("mass", real_text(b.mass));
    d.set_text("radius", real_text(b.radius));
    // The radius for the preview is limited to 0 to 100 pixels, while "radius" keeps the stored
    // value. At 0.01 metres per pixel, 0.5 is 50 pixels and is kept; 2 is 200 pixels and becomes
    // 0.
    d.set_text("radius_shown", exact_text(b.radius / m <= 100 && b.radius >= 0 ? b.radius : 0));
    d.set_text("charge", real_text(b.charge));
    d.set_text("x0", real_text(b.x0));
    d.set_text("y0", real_text(b.y0));
    // The body stores the complement of what the dialog shows: an inelasticity of 0.2 opens as
    // 0.8.
    d.set_text("elasticity", real_text(1 - b.inelasticity));
    // Every opening shows the velocity and the force in Cartesian form.
    d.set_index("v_form", 0);
    d.set_text("vx", real_text(b.vx0));
    d.set_text("vy", real_text(b.vy0));
    d.set_text("v_size", "");
    d.set_text("v_angle", "");
    d.set_index("f_form", 0);
    d.set_text("fx", real_text(b.applied_fx));
    d.set_text("fy", real_text(b.applied_fy));
    d.set_text("f_size", "");
    d.set_text("f_angle", "");

    // A new ball starts green, with its trail shown, whatever the slot held.
    const bool new_ball = mode == ui::FormMode::create && b.kind == BodyKind::ball;
    const int r = new_ball ? 100 : b.colour_r, g = new_ball ? 255 : b.colour_g, bl = new_ball ? 100 : b.colour_b;
    // Bars and swatch are set from the same three values, so they agree when the dialog opens.
    d.set_index("colour_r", r);
    d.set_index("colour_g", g);
    d.set_index("colour_b", bl);
    d.set_colour("colour", base::Colour::from_rgb(r, g, bl));
    d.set_flag("trail", new_ball || b.trail_on == 1);

    load_flags(d, velocity_vectors_boxes, b.vector_flags.data(), vector_key);
    load_flags(d, acceleration_vectors_boxes, b.vector_flags.data(), vector_key);
    load_flags(d, passive_force_vectors_boxes, b.vector_flags.data(), vector_key);
    load_flags(d, other_force_vectors_boxes, b.vector_flags.data(), vector_key);

    // The picture, when the body is drawn as one.
    d.set_index("look", b.picture_mode == 1 ? 1 : 0);
    // The name is filled in below only if the file really gave a picture. Otherwise it stays empty
    // and the animation rows are hidden, though "look" still selects the picture tab.
    d.set_text("picture_file", "");
    if (b.picture_mode == 1 && b.kind == BodyKind::ball && !b.picture_file.empty()) {
        picture = picture_of(b);
        if (!picture.empty()) d.set_text("picture_file", b.picture_file);
    }
    const bool animated = !d.text("picture_file").empty() && picture.animated();
    d.set_flag("animation_shown", animated);
    d.set_flag("speed_shown", animated);
    // The size comes from the picture just read, the edges from the body, so a stored placement is
    // kept.
    d.set_index("pic_w", picture.width());
    d.set_index("pic_h", picture.height());
    d.set_index("pic_left", b.picture_left);
    d.set_index("pic_top", b.picture_top);
    d.set_index("pic_right", b.picture_right);
    d.set_index("pic_bottom", b.picture_bottom);
    d.set_flag("transparent", b.transparent == 1);
    d.set_colour("transparent_colour", b.transparent_colour);

    d.set_flag("strobe", b.strobe.on == 1);
    d.set_text("strobe_interval", real_text(b.strobe.interval));
    // Rejoins the two stored arrays under the numbering of the strobe tables: number n from
    // strobe_text_count upwards is vectors[n - strobe_text_count]. Together they must fit 28
    // entries; an entry not filled stays 0 and opens unticked.
    std::array<std::uint8_t, 28> options{};
    std::copy(b.strobe.texts.begin(), b.strobe.texts.end(), options.begin());
    std::copy(b.strobe.vectors.begin(), b.strobe.vectors.end(), options.begin() + strobe_text_count);
    load_flags(d, strobe_position_boxes, options.data(), strobe_key);
    load_flags(d, strobe_velocity_boxes, options.data(), strobe_key);
    load_flags(d, strobe_acceleration_boxes, options.data(), strobe_key);
    load_flags(d, strobe_passive_forces_boxes, options.data(), strobe_key);
    load_flags(d, strobe_other_forces_boxes, options.data(), strobe_key);

    for (int i = 0; i < 16; ++i)
        d.set_text(quantity_key(i),
                   quantity_variable_name(e, MeasuredType::body, b.name, static_cast<Quantity>(100 + i)));

    const int mode_index = static_cast<int>(b.animation_mode);
    d.set_index("animation", mode_index >= 0 && mode_index <= 2 ? mode_index : -1);

    // Length, height and the frictions are stored once but loaded under the keys of several kinds;
    // the form has rows only for the body's own kind.
    d.set_text("block_length", real_text(b.length));
    d.set_text("block_height", real_text(b.height));
    d.set_text("block_resistance", real_text(b.block_resistance));
    d.set_flag("fixed", b.fixed_on_support == 1);
    d.set_text("plank_length", real_text(b.length));
    d.set_text("plank_height", real_text(b.height));
    d.set_text("plank_ground", real_text(b.ground_friction));
    d.set_text("plank_slider", real_text(b.slider_friction));
    d.set_text("incline_height", real_text(b.height));
    // A side that is neither left nor right ticks no side and shows no angle (the dialog says "error").
    const bool known_side = b.incline_side == 0 || b.incline_side == 1;
    d.set_index("incline_side", known_side ? b.incline_side : -1);
    d.set_text("incline_angle", !known_side           ? std::string()
                                : b.incline_side == 1 ? real_text(b.right_angle)
                                                      : real_text(b.left_angle));
    d.set_text("incline_ground", real_text(b.ground_friction));
    d.set_text("incline_slider", real_text(b.slider_friction));
    return d;
}

} // namespace mechanics
