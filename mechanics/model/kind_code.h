#pragma once
#include <cstdint>

namespace mechanics {

/// The code of an object kind, shared by the creation tools, the tables, the display entries, the
/// variables (`object_kind`), the files and the selection. The value is stored in files as it is.
enum class KindCode : std::int32_t {
    origin_cross = -1, // selection only: the axis cross of the origin
    none = 0,          // select tool; nothing selected; a dead display entry
    body = 1,          // ball, slider, plank or incline
    point_charge = 2,
    e_field = 3,
    b_field = 5,
    gravity_centre = 6,
    damping_medium = 7,
    hanging_spring = 12,
    connecting_spring = 13,
    straight_track = 14,
    arc_track = 15,
    hanging_string = 16,
    connecting_string = 17,
    hanging_rod = 18,
    connecting_rod = 19,
    nail = 20,
    pulley = 21,
    field_line = 22, // tool only: a click traces one electric field line
    aux_point = 51,
    aux_vector_tip = 52, // selection only: the vector handle of an auxiliary point
    data_output = 60,    // tool only: picks the body shown in the real-time data window
    line_note = 62,
    object_measure = 101, // also the selection code of every measurement
    distance_measure = 102,
    angle_measure = 103,
    aux_point_measure = 104,
    function_graph = 300,
    paragraph_note = 1000,
};

constexpr std::int32_t code_value(KindCode code) { return static_cast<std::int32_t>(code); }

} // namespace mechanics
