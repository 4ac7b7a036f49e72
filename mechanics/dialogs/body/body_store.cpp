// Writing the moving-object dialog back into its body, once every check has passed.

#include "mechanics/dialogs/body/body_bitmaps.h"
#include "mechanics/dialogs/body/body_parts.h"
#include "mechanics/dialogs/body/body_previews.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/body_deletion.h"
#include "mechanics/render/body_pictures.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

// A box's flag number is both its index in the array and the argument of its draft key, so the
// array must reach the highest number among the boxes. Elements without a box in the group keep
// their value, which lets several groups write into one array.
template <std::size_t N>
void store_flags(const ui::Draft& d, const std::array<FlagBox, N>& boxes, std::uint8_t* flags,
                 std::string (*key)(int)) {
    for (const FlagBox& box : boxes) flags[box.flag] = d.flag(key(box.flag)) ? 1 : 0;
}

/// A screen coordinate, rounded; 65535 where it does not fit.
std::int32_t screen_coordinate(double value) {
    const double rounded = value + 0.5;
    // Written as a negated range check so that NaN, which fails both comparisons, takes the 65535
    // branch too. Casting a value outside the range would be undefined.
    if (!(rounded > -2147483648.0 && rounded < 2147483647.0)) return 65535;
    return static_cast<std::int32_t>(rounded);
}

// Null for a body that is not a slider, for a negative support slot and for one past the end. The
// pointer leads into e.bodies and holds only until that vector is resized.
const Body* support_of(const Experiment& e, const Body& block) {
    if (block.kind != BodyKind::slider || block.support_slot < 0 ||
        static_cast<std::size_t>(block.support_slot) >= e.bodies.size())
        return nullptr;
    return &e.bodies[static_cast<std::size_t>(block.support_slot)];
}

/// A block keeps its place on its support; on an incline its centre is put back onto the slope.
void place_on_support(Body& block, const Body& support) {
    // The horizontal offset is kept for every kind of support; the height is recomputed on an
    // incline only.
    block.offset_x_on_support = block.x0 - support.x0;
    if (support.kind != BodyKind::incline) return;
    const double bottom = support.y0 - support.height / 3; // the incline's point is its triangle's centroid
    // The side and angles are read from the block, not the support, so store_body copies them over
    // before it calls this.
    const double a = (block.incline_side == 0 ? block.left_angle : block.right_angle) * pi / 180;
    double surface = 0;
    if (block.incline_side == 0) {
        // The slope's foot lies two thirds of the length from the centroid, to the left for side 0
        // and to the right otherwise. With the support at (0, 0), length and height 3 and 45
        // degrees, the foot is at x = -2 and the bottom at y = -1, so the surface at x = 0 is at y
        // = 1.
        const double corner = support.x0 - support.length * 2 / 3;
        surface = std::tan(a) * (block.x0 - corner) + bottom;
    } else {
        const double corner = support.x0 + support.length * 2 / 3;
        surface = std::tan(a) * (corner - block.x0) + bottom;
    }
    // Half the block's height is measured square to the slope, which makes height / 2 / cos(a)
    // straight up. A block 1 high at 45 degrees has its centre about 0.707 above the surface.
    block.y0 = block.height * 0.5 / std::cos(a) + surface;
    block.offset_y_on_support = block.y0 - support.y0;
}

// Reads the radius, colour channels and screen_radius from the body, so store_body must have
// written them first.
void make_ball_look(Body& b, const ui::Draft& d, const BodyPicture& picture, const Experiment& e) {
    const double m = e.settings.canvas.metres_per_pixel;
    // The picture look without a file name or without a loaded picture falls through to the shaded
    // ball.
    if (d.index("look") == 1 && !d.text("picture_file").empty() && !picture.empty()) {
        b.picture_file = d.text("picture_file");
        b.picture_mode = 1;
        b.picture_left = d.index("pic_left");
        b.picture_top = d.index("pic_top");
        b.picture_right = d.index("pic_right");
        b.picture_bottom = d.index("pic_bottom");
        b.transparent_colour = d.colour("transparent_colour");
        b.transparent = d.flag("transparent") ? 1 : 0;
        // A picture that is not a GIF clears the animation, so none is left over from an earlier
        // GIF.
        b.animation = picture.gif ? PictureBytes(std::vector<std::uint8_t>(picture.bytes.begin(), picture.bytes.end()))
                                  : PictureBytes();
        // The first frame is laid on the key colour with nothing cut away; the colour itself marks
        // the transparent places, and the body's transparent flag says whether they count.
        b.display_bitmap = bitmap_bytes(picture.shown_frame(0, b.transparent_colour, false), b.transparent_colour);
        return;
    }
    // The shaded ball, cut from the middle of the preview: 2r + 2 px square.
    const int r = b.screen_radius;
    const base::Colour background = e.settings.background_colour;
    const QImage ball = draw_ball(b.radius, m, b.colour_r, b.colour_g, b.colour_b, background);
    // draw_ball makes the disc one pixel larger than the quotient, and the extra pixel leaves room
    // for it. With radius / m = 20, screen_radius is 20 and the side 42; the cut starts at 144 -
    // 20 - 1 = 123, just where the disc of 21 begins.
    const int side = 2 * r + 2;
    b.display_bitmap =
        bitmap_bytes(ball.copy(ball.width() / 2 - r - 1, ball.height() / 2 - r - 1, side, side), background);
    // The background is the key, so the corners around the disc are the part to be cut away.
    b.transparent_colour = background;
    b.transparent = 1;
    b.picture_file.clear();
    b.animation = {};
    b.picture_mode = 0;
    // The box lies evenly about the body's screen point, which puts the ball's centre there.
    b.picture_left = -r;
    b.picture_top = -r;
    b.picture_right = r;
    b.picture_bottom = r;
}

} // namespace

// The steps build on each other: typed values first, then the place on a support, then the screen
// values, and the bitmaps last, as they are drawn from all of these. A slot outside the bodies
// makes at() throw before anything is changed.
void store_body(Experiment& e, int slot, const ui::Draft& d, const BodyPicture& picture) {
    Body& b = e.bodies.at(static_cast<std::size_t>(slot));
    const double m = e.settings.canvas.metres_per_pixel;
    b.animation_speed = d.index("speed");
    b.enable = d.flag("enable") ? 1 : 0;
    b.visible = d.flag("visible") ? 1 : 0;
    // Only the low byte is kept, so 300 would become 44; the combined colour below is built from
    // the reduced channels.
    b.colour_r = d.index("colour_r") & 0xFF;
    b.colour_g = d.index("colour_g") & 0xFF;
    b.colour_b = d.index("colour_b") & 0xFF;
    b.colour = base::Colour::from_rgb(b.colour_r, b.colour_g, b.colour_b);
    b.strobe.interval = number_or_shown(d, "strobe_interval", b.strobe.interval);
    b.trail_on = d.flag("trail") ? 1 : 0;
    b.strobe.on = d.flag("strobe") ? 1 : 0;
    store_flags(d, velocity_vectors_boxes, b.vector_flags.data(), vector_key);
    store_flags(d, acceleration_vectors_boxes, b.vector_flags.data(), vector_key);
    store_flags(d, passive_force_vectors_boxes, b.vector_flags.data(), vector_key);
    store_flags(d, other_force_vectors_boxes, b.vector_flags.data(), vector_key);
    // The strobe's texts and vectors are numbered as one run, texts first, and are joined here so
    // that store_flags can use those numbers directly. The present values are copied in
    // beforehand, so options without a box survive the way back. Together the two arrays must not
    // exceed 28.
    std::array<std::uint8_t, 28> options{};
    std::copy(b.strobe.texts.begin(), b.strobe.texts.end(), options.begin());
    std::copy(b.strobe.vectors.begin(), b.strobe.vectors.end(), options.begin() + strobe_text_count);
    store_flags(d, strobe_position_boxes, options.data(), strobe_key);
    store_flags(d, strobe_velocity_boxes, options.data(), strobe_key);
    store_flags(d, strobe_acceleration_boxes, options.data(), strobe_key);
    store_flags(d, strobe_passive_forces_boxes, options.data(), strobe_key);
    store_flags(d, strobe_other_forces_boxes, options.data(), strobe_key);
    std::copy(options.begin(), options.begin() + strobe_text_count, b.strobe.texts.begin());
    std::copy(options.begin() + strobe_text_count, options.end(), b.strobe.vectors.begin());

    b.mass = number_or_shown(d, "mass", b.mass);
    b.radius = number_or_shown(d, "radius", b.radius); // an empty radius is 0
    b.charge = number_or_shown(d, "charge", b.charge);
    b.x0 = number_or_shown(d, "x0", b.x0);
    b.y0 = number_or_shown(d, "y0", b.y0);
    b.vx0 = number_or_shown(d, "vx", b.vx0);
    b.vy0 = number_or_shown(d, "vy", b.vy0);
    b.applied_fx = number_or_shown(d, "fx", b.applied_fx);
    b.applied_fy = number_or_shown(d, "fy", b.applied_fy);
    // The form shows 1 - inelasticity. While the text still equals what the stored value gives, it
    // is not read back, so an untouched field leaves the stored number exactly as it is.
    if (d.text("elasticity") != real_text(1 - b.inelasticity)) b.inelasticity = 1 - number_of(d, "elasticity");
    switch (b.kind) {
    case BodyKind::slider:
        b.length = number_or_shown(d, "block_length", b.length);
        b.height = number_or_shown(d, "block_height", b.height);
        b.ground_friction = number_or_shown(d, "block_resistance", b.block_resistance);
        b.fixed_on_support = d.flag("fixed") ? 1 : 0;
        if (const Body* support = support_of(e, b); support && support->kind == BodyKind::incline) {
            // place_on_support works from the block's own side and angles, so they must match the
            // support before it runs.
            b.incline_side = support->incline_side;
            b.left_angle = support->left_angle;
            b.right_angle = support->right_angle;
        }
        break;
    case BodyKind::plank:
        b.length = number_or_shown(d, "plank_length", b.length);
        b.height = number_or_shown(d, "plank_height", b.height);
        b.ground_friction = number_or_shown(d, "plank_ground", b.ground_friction);
        b.slider_friction = number_or_shown(d, "plank_slider", b.slider_friction);
        break;
    case BodyKind::incline: {
        const bool left = d.index("incline_side") == 0;
        // b.incline_side is still the old side here, so the present value offered is the angle in
        // use before the edit. The side is overwritten only after this.
        const double angle = number_or_shown(d, "incline_angle", b.incline_side == 1 ? b.right_angle : b.left_angle);
        (left ? b.left_angle : b.right_angle) = angle;
        b.height = number_or_shown(d, "incline_height", b.height);
        // The length is derived, not typed, and needs the new height and angle: a height of 1 at
        // 30 degrees gives about 1.732.
        b.length = b.height / std::tan(angle * pi / 180);
        b.ground_friction = number_or_shown(d, "incline_ground", b.ground_friction);
        b.slider_friction = number_or_shown(d, "incline_slider", b.slider_friction);
        b.incline_side = left ? 0 : 1;
        break;
    }
    default: break;
    }
    // Runs after the switch because it needs the block's new x0, height and angles; it replaces
    // the typed y0 when the support is an incline.
    if (const Body* support = support_of(e, b)) place_on_support(b, *support);

    const std::string& typed = d.text("name");
    if (b.name != typed) {
        // The measures are renamed from the old name to the new one, so b.name must not be
        // overwritten before this call.
        rename_object_in_measures(e, b.name, typed);
        b.name = typed;
        purge_measures(e);
    }
    // Looked up afresh after the calls that were given the whole experiment; from here on this
    // reference is used instead of b.
    Body& body = e.bodies.at(static_cast<std::size_t>(slot));
    const CanvasMapping& canvas = e.settings.canvas;
    body.screen_x = screen_coordinate(canvas.origin_x + body.x0 / m);
    // Screen y grows downwards, hence the minus: with the origin at 300 and 0.05 m per pixel, y0 =
    // 2 gives 260.
    body.screen_y = screen_coordinate(canvas.origin_y - body.y0 / m);
    // At least 3 px, the same lower limit as draw_ball has, so a ball of radius 0 can still be
    // seen.
    body.screen_radius = std::max(3, screen_coordinate(body.radius / m));
    const int animation = d.index("animation");
    // Any index outside 0 to 2 leaves the present mode as it is instead of being cast to the enum.
    if (animation >= 0 && animation <= 2) body.animation_mode = static_cast<AnimationMode>(animation);

    switch (body.kind) {
    case BodyKind::ball: make_ball_look(body, d, picture, e); break;
    case BodyKind::slider:
        // A block on neither a plank nor an incline keeps the bitmap it has.
        if (const Body* support = support_of(e, body); support && support->kind == BodyKind::plank) {
            give_bitmap(body, wood_box(body.length, body.height, m, true));
        } else if (support && support->kind == BodyKind::incline) {
            give_bitmap(body, tilted_block_bitmap(body, m));
        }
        break;
    case BodyKind::plank: give_bitmap(body, wood_box(body.length, body.height, m, false)); break;
    case BodyKind::incline:
        give_bitmap(body, incline_bitmap(body, m));
        // This comes after the incline's angles and size are stored, since it works from the
        // experiment as it now stands.
        make_incline_block_bitmap(e); // the blocks on it follow its new slope
        break;
    default: break;
    }
}

} // namespace mechanics
