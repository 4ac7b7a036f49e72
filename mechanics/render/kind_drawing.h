#pragma once
// The drawing routine of each object kind of the mechanics lab. The scene renderer calls them in the
// lab's fixed order; each draws every object of its kind onto the context's canvas and changes
// nothing in the experiment.

#include "mechanics/render/draw_context.h"

#include <cstdint>

namespace mechanics {

/// The generator of the damping-medium particles: the C runtime's rand(), 0 .. 32767.
class ParticleRandom {
public:
    /// rand() % n, 0 for n = 0.
    int below(int n);

private:
    std::uint32_t state_ = 1;
};

// Axes, grids and the field kinds (field_drawing.cpp).
void draw_axes_and_grids(const DrawContext& c);
void draw_gravity_mark(const DrawContext& c);
void draw_damping_media(const DrawContext& c, ParticleRandom& random);
void draw_gravity_centres(const DrawContext& c);
void draw_point_charges(const DrawContext& c);
void draw_e_fields(const DrawContext& c);
void draw_b_fields(const DrawContext& c);
/// The two lines of the axis cross that follows the mouse while the origin is being placed, in
/// 0xB4B4B4 across the whole canvas, drawn on the editor's overlay.
void draw_origin_cross(paint::Canvas& overlay, int origin_x, int origin_y, int line_width);

// Nails, pulleys and tracks (guide_drawing.cpp).
void draw_nails(const DrawContext& c);
void draw_pulleys(const DrawContext& c);
void draw_straight_tracks(const DrawContext& c);
void draw_arc_tracks(const DrawContext& c);

// Springs, strings and rods (link_drawing.cpp).
void draw_hanging_springs(const DrawContext& c);
void draw_connecting_springs(const DrawContext& c);
void draw_hanging_strings(const DrawContext& c);
void draw_connecting_strings(const DrawContext& c);
void draw_hanging_rods(const DrawContext& c);
void draw_connecting_rods(const DrawContext& c);
/// One hanging string with its fixed-end mark, whatever its visible switch (a strobe of the string).
void draw_hanging_string(const DrawContext& c, int row);

// Moving objects and their vectors (body_drawing.cpp).
class BodySprites;
/// The edit-mode picture of the bodies: planks and inclines, then balls, then blocks on their supports,
/// each at its initial position, with the selection marks.
void draw_bodies_edit(const DrawContext& c, BodySprites& sprites);
/// The bodies of a running frame, in slot order, where they stand.
void draw_bodies_running(const DrawContext& c, BodySprites& sprites);
void draw_body_vectors(const DrawContext& c);
/// A white arrow along each visible body's initial velocity from where it stands on the screen,
/// its screen radius + 50 px long with 15 px wings at ±20°; none for a body at rest. The frame
/// composition does not draw it.
void draw_initial_velocities(const DrawContext& c);
/// The red circle round the body of the real-time data window, in edit mode.
void draw_data_output_mark(const DrawContext& c);

/// The force vectors of body `slot` selected by `flags` (the vector flags' order), anchored at (x, y),
/// with the resultant either as the step left it (edit mode) or as mass × acceleration.
void draw_force_vectors(const DrawContext& c, int slot, int x, int y,
                        const std::array<std::uint8_t, body_vector_count>& flags, bool resultant_from_acceleration);

} // namespace mechanics
