#pragma once
// Section B: the experiment settings, in the order of each file version. Settings that a version
// lacks keep what the reset gave them.

#include "mechanics/files/field_io.h"
#include "mechanics/model/experiment.h"

namespace mechanics::file_io {

enum class SettingsLayout {
    version5,   // 168 bytes
    version320, // 3.2 and 3.5: the origin's y before the scale
    version250, // 2.50, 3.00: also without the force vectors
    version200, // 2.00: also without grids, axis and background colours and line width
};

template <class Io, RecordOf<Experiment> E>
void settings_block(Io& io, E& e, SettingsLayout layout) {
    auto& settings = e.settings;
    auto& kept = e.kept_settings;
    auto& vectors = kept.vectors;
    io.i32(settings.steps_per_frame);
    io.i32(settings.canvas.origin_x);
    if (layout == SettingsLayout::version5) {
        io.f64(settings.canvas.metres_per_pixel);
        io.f64(settings.time_step);
        io.i32(settings.canvas.origin_y);
    } else {
        io.i32(settings.canvas.origin_y);
        io.f64(settings.canvas.metres_per_pixel);
        io.f64(settings.time_step);
    }
    io.u8(settings.show_axes);
    if (layout != SettingsLayout::version200) {
        io.u8(kept.show_grid);
        io.u8(kept.show_fine_grid);
        io.colour(settings.axes_colour);
        io.i32(settings.line_width);
        io.colour(settings.background_colour);
    }
    io.f64(vectors.velocity_scale);
    io.f64(vectors.acceleration_scale);
    io.colour(vectors.velocity_colour);
    io.colour(vectors.acceleration_colour);
    if (layout == SettingsLayout::version5 || layout == SettingsLayout::version320) {
        io.f64(vectors.force_scale);
        for (auto& colour : vectors.force_colours) io.colour(colour);
    }
    io.f64(settings.pause_time);
    io.f64(settings.constants.g);
    io.f64(settings.constants.G);
    io.f64(settings.constants.k);
    io.f64(settings.constants.c);
    for (const int user_switch :
         {switch_gravity, switch_mutual_gravitation, switch_mutual_coulomb, switch_relativity, switch_collisions}) {
        io.u8(settings.kernel_switches[static_cast<std::size_t>(user_switch)]);
    }
    io.i32(settings.data_output_object);
}

} // namespace mechanics::file_io
