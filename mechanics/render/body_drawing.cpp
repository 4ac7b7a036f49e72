// The moving objects from their display pictures, with their selection marks, and their vectors:
// velocity and acceleration with their components, and the forces by cause from the last step.

#include "common/base/pixels.h"
#include "mechanics/render/body_sprites.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mechanics {

namespace {

using base::truncate_to_pixel;

PixelPoint initial_pixel(const DrawContext& c, const Body& b) { return c.mapping().to_pixel({b.x0, b.y0}); }

// Null for anything but a slider and for a slot outside the rows in use. The kind of the support
// is not checked here; draw_bodies_edit does that. The pointer looks into the vector, so it lasts
// only until the vector is resized.
const Body* support_of(const std::vector<Body>& bodies, int count, const Body& b) {
    if (b.kind != BodyKind::slider || b.support_slot < 0 || b.support_slot >= count) return nullptr;
    return &bodies[static_cast<std::size_t>(b.support_slot)];
}

// Draws just the part of the picture that falls in the canvas window. The part's offset is counted
// from the picture's corner: with the corner at x = -300, a part at offset 300 lands at x = 0.
void draw_sprite(const DrawContext& c, BodySprites& sprites, int slot, PixelPoint at) {
    const auto& bodies = c.experiment.bodies;
    const Body& b = bodies[static_cast<std::size_t>(slot)];
    // Far off the canvas a corner is clamped; the part shown is then empty.
    const auto clamp = [](std::int64_t v) {
        // The sums are taken in 64 bits because `at` may already stand at the end of the int
        // range. Cut to ±2^29, they leave room for the int arithmetic that follows.
        return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 29), 1 << 29));
    };
    const QPoint corner(clamp(std::int64_t{at.x} + b.picture_left), clamp(std::int64_t{at.y} + b.picture_top));
    const BodySprites::Part part =
        sprites.part(b, support_of(bodies, rows_in_use(bodies, body_capacity), b), slot, c.mapping().metres_per_pixel,
                     c.canvas.pixel_ratio(), visible_window(corner, QSize(c.canvas.width(), c.canvas.height())));
    if (!part.image->isNull())
        c.canvas.draw_image(corner.x() + part.offset.x(), corner.y() + part.offset.y(), *part.image);
}

// The clear brush keeps the selection shapes from covering the sprite they are drawn over.
void select_pen(const DrawContext& c) {
    c.canvas.set_pen({c.selection_colour(), 1, paint::PenStyle::solid});
    c.canvas.set_brush_style(paint::BrushStyle::clear);
}

// The angle comes from the slider's own record, not from its support, and is converted from
// degrees: 30 gives about 0.524.
double slider_angle(const Body& b) {
    return (b.incline_side == 0 ? b.left_angle : b.right_angle) * std::numbers::pi / 180;
}

// The picture edges are offsets from `at`, so this frame and the sprite drawn from the same `at`
// line up. A plank gets its four corners as handles, an incline its three.
void mark_support(const DrawContext& c, const Body& b, PixelPoint at) {
    const int l = base::add_pixels(at.x, b.picture_left), t = base::add_pixels(at.y, b.picture_top);
    const int r = base::add_pixels(at.x, b.picture_right), bottom = base::add_pixels(at.y, b.picture_bottom);
    select_pen(c);
    if (b.kind == BodyKind::plank) {
        c.canvas.rectangle(l, t, r, bottom);
        for (const int x : {l, r})
            for (const int y : {t, bottom}) draw_handle(c.canvas, x, y);
        return;
    }
    // Side 0 rises to the right, so its top corner is above the right end; otherwise the triangle
    // is mirrored. With l = 10, r = 110, t = 20 and bottom = 70, side 0 gives (10, 70), (110, 70),
    // (110, 20).
    const QPoint apex(b.incline_side == 0 ? r : l, t);
    const QPoint triangle[] = {QPoint(l, bottom), QPoint(r, bottom), apex};
    c.canvas.polygon(triangle);
    for (const QPoint p : triangle) draw_handle(c.canvas, p.x(), p.y());
}

// On a plank the picture box is itself the outline. On an incline the outline is a tilted
// rectangle with one corner on each side of that box. Any support that is not a plank is taken for
// an incline, so the caller has to rule out other kinds.
void mark_slider(const DrawContext& c, const Body& b, const Body& support, PixelPoint at) {
    const double s = c.mapping().metres_per_pixel;
    const int l = base::add_pixels(at.x, b.picture_left), t = base::add_pixels(at.y, b.picture_top);
    const int r = base::add_pixels(at.x, b.picture_right), bottom = base::add_pixels(at.y, b.picture_bottom);
    select_pen(c);
    if (support.kind == BodyKind::plank) {
        c.canvas.rectangle(l, t, r, bottom);
        return;
    }
    const double a = slider_angle(b), w = b.length, h = b.height;
    const auto T = [](double v) { return truncate_to_pixel(v); };
    // Corners go round from the left one, with metres divided by s to give pixels. For w = 0.2, h
    // = 0.1, 30° and s = 0.01 the left corner is 10 px below t, the top one 17 px right of l, the
    // right one 8 px below t and the bottom one 5 px right of l, so the long side climbs to the
    // right.
    if (b.incline_side == 0) {
        const QPoint outline[] = {QPoint(l, T(t + w * std::sin(a) / s)), QPoint(T(l + w * std::cos(a) / s), t),
                                  QPoint(r, T(t + h * std::cos(a) / s)), QPoint(T(l + h * std::sin(a) / s), bottom)};
        c.canvas.polygon(outline);
    } else {
        // The mirror image: w and h change places, so the long side now runs from the top corner
        // down to the right one.
        const QPoint outline[] = {QPoint(l, T(t + h * std::cos(a) / s)), QPoint(T(l + h * std::sin(a) / s), t),
                                  QPoint(r, T(t + w * std::sin(a) / s)), QPoint(T(l + w * std::cos(a) / s), bottom)};
        c.canvas.polygon(outline);
    }
}

} // namespace

// Three passes set the stacking: planks and inclines lie behind, balls come over them and sliders
// last. Bodies stand at their initial positions x0, y0. A selection mark is drawn straight after
// its own sprite, so bodies drawn later can cover it.
void draw_bodies_edit(const DrawContext& c, BodySprites& sprites) {
    const auto& bodies = c.experiment.bodies;
    const int count = rows_in_use(bodies, body_capacity);
    // A slot number means a body only if the selection's kind says so; other kinds number their
    // rows as well.
    const bool body_selected = c.view.selection.kind == KindCode::body;
    const auto is_selected = [&](int slot) { return body_selected && c.view.selection.slot == slot; };
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.visible == 0 || b.kind == BodyKind::ball || b.kind == BodyKind::slider) continue;
        const PixelPoint at = initial_pixel(c, b);
        draw_sprite(c, sprites, i, at);
        if (is_selected(i) && (b.kind == BodyKind::plank || b.kind == BodyKind::incline)) mark_support(c, b, at);
    }
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.visible == 0 || b.kind == BodyKind::slider || b.kind == BodyKind::plank || b.kind == BodyKind::incline)
            continue;
        const PixelPoint at = initial_pixel(c, b);
        draw_sprite(c, sprites, i, at);
        if (is_selected(i)) {
            select_pen(c);
            const int r = b.screen_radius;
            c.canvas.ellipse(base::add_pixels(at.x, -r), base::add_pixels(at.y, -r), base::add_pixels(at.x, r),
                             base::add_pixels(at.y, r));
        }
    }
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.visible == 0 || b.kind != BodyKind::slider) continue;
        const Body* support = support_of(bodies, count, b);
        // A slider is drawn here only when it rests on a plank or an incline, which is also what
        // mark_slider relies on.
        if (support == nullptr || (support->kind != BodyKind::plank && support->kind != BodyKind::incline)) continue;
        const PixelPoint at = initial_pixel(c, b);
        draw_sprite(c, sprites, i, at);
        if (is_selected(i)) mark_slider(c, b, *support, at);
    }
}

// A single pass in slot order, so overlaps follow the slots and not the kinds. Positions come from
// screen_x and screen_y, which must be up to date before the call.
void draw_bodies_running(const DrawContext& c, BodySprites& sprites) {
    const auto& bodies = c.experiment.bodies;
    const int count = rows_in_use(bodies, body_capacity);
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.visible == 0) continue;
        draw_sprite(c, sprites, i, {b.screen_x, b.screen_y});
    }
}

// Shows direction only: the arrow reaches 50 px beyond the body's screen radius whatever the
// speed, so a radius of 10 gives a 60 px shaft. A body whose two initial components are both
// exactly zero gets none.
void draw_initial_velocities(const DrawContext& c) {
    constexpr double wing_angle = 0.3490658503988659; // 20°
    const auto& bodies = c.experiment.bodies;
    const int count = rows_in_use(bodies, body_capacity);
    c.canvas.set_pen({base::colours::white, 1, paint::PenStyle::solid});
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.visible == 0 || (b.vx0 == 0 && b.vy0 == 0)) continue;
        const double theta = vector_direction(b.vx0, b.vy0);
        const double l = b.screen_radius + 50.0;
        const int x = b.screen_x, y = b.screen_y;
        // Screen y grows downward while the velocity's y grows upward, hence the minus before the
        // sine.
        const int tx = truncate_to_pixel(x + l * std::cos(theta)), ty = truncate_to_pixel(y - l * std::sin(theta));
        c.canvas.line(x, y, tx, ty);
        if (b.vy0 == 0 || b.vx0 == 0) {
            // Along an axis the wings stand square: 15 px back from the tip, 4 px to either side.
            const int back_x = b.vy0 == 0 ? (b.vx0 > 0 ? -15 : 15) : 0;
            // For motion to the right the wings end at (tx - 15, ty - 4) and (tx - 15, ty + 4);
            // for motion upward at (tx - 4, ty + 15) and (tx + 4, ty + 15). Whole offsets keep the
            // two wings exact mirror images, which truncated cosines need not.
            const int back_y = b.vx0 == 0 ? (b.vy0 > 0 ? 15 : -15) : 0;
            const int side_x = back_x == 0 ? 4 : 0, side_y = back_y == 0 ? 4 : 0;
            c.canvas.line(tx, ty, tx + back_x - side_x, ty + back_y - side_y);
            c.canvas.line(tx, ty, tx + back_x + side_x, ty + back_y + side_y);
            continue;
        }
        // Each wing runs 15 px back from the tip, turned 20° to one side of the shaft.
        for (const double wing : {theta + wing_angle, theta - wing_angle})
            c.canvas.line(tx, ty, truncate_to_pixel(tx - 15 * std::cos(wing)),
                          truncate_to_pixel(ty + 15 * std::sin(wing)));
    }
}

void draw_data_output_mark(const DrawContext& c) {
    const int slot = c.settings().data_output_object;
    const auto& bodies = c.experiment.bodies;
    // An index outside the rows in use means that no object is marked.
    if (slot < 0 || slot >= rows_in_use(bodies, body_capacity)) return;
    const Body& b = bodies[static_cast<std::size_t>(slot)];
    c.canvas.set_pen({base::colours::red, 1, paint::PenStyle::solid});
    c.canvas.set_brush_style(paint::BrushStyle::clear);
    const double r = b.screen_radius;
    const double x = b.screen_x, y = b.screen_y; // far off the canvas the box sticks at the int range
    c.canvas.ellipse(truncate_to_pixel(x - r), truncate_to_pixel(y - r), truncate_to_pixel(x + r),
                     truncate_to_pixel(y + r));
}

namespace {

/// One force arrow in a group's colour when its magnitude passes the group's test.
struct ForceArrows {
    // Held by reference, so the struct must not outlive the drawing call that builds it.
    const DrawContext& c;
    int x, y;
    double scale;

    // Called once for each group; the arrows that follow rely on the pen it leaves.
    void pen(base::Colour colour) const { c.canvas.set_pen({colour, c.settings().line_width, paint::PenStyle::solid}); }
    /// Drawn when the magnitude exceeds `above` (or reaches `at_least`).
    void arrow(Vec2 f, double threshold, bool inclusive) const {
        const double magnitude = length(f);
        // Both tests are negated comparisons, so a NaN magnitude draws nothing. A force of exactly
        // 1e-10 passes the inclusive test with that threshold.
        if (inclusive ? !(magnitude >= threshold) : !(magnitude > threshold)) return;
        draw_arrow(c.canvas, x, y, arrow_length(magnitude, scale, live_arrow.cap), vector_direction(f.x, f.y),
                   live_arrow);
    }
    /// Drawn when its length is more than a pixel.
    void long_arrow(Vec2 f) const {
        const double magnitude = length(f);
        const double l = arrow_length(magnitude, scale, live_arrow.cap);
        // The test is on the length after scaling and capping, so the force scale decides whether
        // a small force shows at all.
        if (!(l > 1)) return;
        draw_arrow(c.canvas, x, y, l, vector_direction(f.x, f.y), live_arrow);
    }
};

} // namespace

// The slot must be valid in both the bodies and the force breakdown, as neither is checked here;
// draw_body_vectors limits its loop to the shorter of the two. All arrows start at (x, y), and a
// group is shown only when its flag is exactly 1.
void draw_force_vectors(const DrawContext& c, int slot, int x, int y,
                        const std::array<std::uint8_t, body_vector_count>& flags, bool resultant_from_acceleration) {
    const Body& b = c.experiment.bodies[static_cast<std::size_t>(slot)];
    const ForceBreakdown& f = c.experiment.force_breakdown[static_cast<std::size_t>(slot)];
    const VectorDisplay& v = c.experiment.kept_settings.vectors;
    const ForceArrows arrows{c, x, y, v.force_scale};
    const auto shown = [&](BodyVector which) { return flags[static_cast<std::size_t>(which)] == 1; };
    const auto colour = [&](ForceColour which) { return v.force_colours[static_cast<std::size_t>(which)]; };
    if (shown(vector_gravity)) {
        arrows.pen(colour(force_colour_gravity));
        // With gravity switched off the force becomes zero and the threshold drops it. Otherwise
        // it points down the world's y axis: g = 9.8 and a mass of 2 give (0, -19.6).
        const bool gravity = c.settings().kernel_switches[switch_gravity] != 0;
        arrows.arrow({0, gravity ? -c.settings().constants.g * b.working_mass : 0}, 1e-20, false);
    }
    if (shown(vector_applied_force)) {
        arrows.pen(colour(force_colour_applied));
        arrows.arrow({b.applied_fx, b.applied_fy}, 1e-20, false);
    }
    if (shown(vector_electric)) {
        arrows.pen(colour(force_colour_electric));
        arrows.arrow(f.electric, 1e-20, false);
    }
    if (shown(vector_lorentz)) {
        arrows.pen(colour(force_colour_lorentz));
        arrows.arrow(f.lorentz, 1e-20, false);
    }
    if (shown(vector_spring)) {
        arrows.pen(colour(force_colour_spring));
        // Every spring gets an arrow of its own instead of one for their sum; entries with zero
        // force fall below the threshold.
        for (const Vec2 force : f.hanging_springs) arrows.arrow(force, 1e-10, true);
        for (const Vec2 force : f.connecting_springs) arrows.arrow(force, 1e-10, true);
    }
    if (shown(vector_support)) {
        arrows.pen(colour(force_colour_support));
        for (const Vec2 force : f.straight_tracks) arrows.arrow(force, 1e-10, true);
        for (const Vec2 force : f.arc_tracks) arrows.arrow(force, 1e-10, true);
        for (const Vec2 force : f.planks) arrows.arrow(force, 1e-10, true);
        for (const Vec2 force : f.inclines) arrows.arrow(force, 1e-10, true);
    }
    // Without a friction state the stored friction vector is ignored, both here and in the
    // resultant.
    if (shown(vector_friction) && f.friction_state != FrictionState::none) {
        arrows.pen(colour(force_colour_friction));
        arrows.arrow(f.friction, 1e-20, false);
    }
    if (shown(vector_link)) {
        arrows.pen(colour(force_colour_link));
        if (f.link_1.present != 0) arrows.long_arrow(f.link_1.force);
        if (f.link_2.present != 0) arrows.long_arrow(f.link_2.force);
    }
    if (shown(vector_resultant)) {
        arrows.pen(colour(force_colour_resultant));
        Vec2 total;
        if (resultant_from_acceleration) {
            // Mass times acceleration already holds every force: a mass of 2 with acceleration (3,
            // 4) gives (6, 8), of magnitude 10.
            total = Vec2{b.ax, b.ay} * b.working_mass;
        } else {
            // The stored resultant has to leave out friction and the link forces, since they are
            // added here and would otherwise count twice.
            total = f.resultant;
            if (f.friction_state != FrictionState::none) total += f.friction;
            // Only a value of exactly 1 adds the link's force, whereas the link's own arrow above
            // is drawn for any value but 0.
            if (f.link_1.present == 1) total += f.link_1.force;
            if (f.link_2.present == 1) total += f.link_2.force;
        }
        arrows.long_arrow(total);
    }
}

void draw_body_vectors(const DrawContext& c) {
    const auto& bodies = c.experiment.bodies;
    const int count =
        std::min(rows_in_use(bodies, body_capacity), static_cast<int>(c.experiment.force_breakdown.size()));
    const VectorDisplay& v = c.experiment.kept_settings.vectors;
    const int width = c.settings().line_width;
    for (int i = 0; i < count; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        if (b.enable == 0 || b.visible == 0) continue;
        // At the initial position only while stopped at t = 0: a paused run keeps its vectors on the bodies.
        const bool at_start = !c.view.running && c.experiment.clock.sim_time == 0;
        const PixelPoint at = at_start ? c.mapping().to_pixel({b.x0, b.y0}) : c.mapping().to_pixel({b.x, b.y});
        const auto& flags = b.vector_flags;
        // Relies on the order of the flags: the whole vector, then its x component, then its y
        // component, in three consecutive places. Reordering BodyVector would switch on the wrong
        // arrows.
        const auto group = [&](BodyVector whole, Vec2 vector, double scale, base::Colour colour) {
            const bool any = flags[static_cast<std::size_t>(whole)] == 1 ||
                             flags[static_cast<std::size_t>(whole) + 1] == 1 ||
                             flags[static_cast<std::size_t>(whole) + 2] == 1;
            if (!any) return;
            c.canvas.set_pen({colour, width, paint::PenStyle::solid});
            const double magnitude = length(vector);
            // A vector this short has no usable direction, so its components are dropped with it.
            if (!(magnitude > 1e-50)) return;
            // The components are split from this scaled and capped length, so they fit the arrow
            // as drawn even when the cap has shortened it.
            const double l = arrow_length(magnitude, scale, live_arrow.cap);
            const double theta = vector_direction(vector.x, vector.y);
            if (flags[static_cast<std::size_t>(whole)] == 1) draw_arrow(c.canvas, at.x, at.y, l, theta, live_arrow);
            if (flags[static_cast<std::size_t>(whole) + 1] == 1) draw_x_component(c.canvas, at.x, at.y, l, theta);
            if (flags[static_cast<std::size_t>(whole) + 2] == 1) draw_y_component(c.canvas, at.x, at.y, l, theta);
        };
        group(vector_v, {b.vx, b.vy}, v.velocity_scale, v.velocity_colour);
        group(vector_a, {b.ax, b.ay}, v.acceleration_scale, v.acceleration_colour);
        // Only balls and sliders get force arrows. While running the resultant comes from the
        // acceleration; when stopped or paused it is summed from the force breakdown.
        if (b.kind == BodyKind::ball || b.kind == BodyKind::slider)
            draw_force_vectors(c, i, at.x, at.y, flags, c.view.running);
    }
}

} // namespace mechanics
