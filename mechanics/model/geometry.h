#pragma once
#include "mechanics/model/field_kinds.h"
#include "mechanics/model/vec2.h"

#include <string>
#include <string_view>

namespace mechanics {

/// The part of a bound variable name (object name, '.', property suffix) before its first '.' (part
/// 0) or after it, further dots included (part 1). Any other part, or a name without '.', gives "".
std::string split_dotted_name(std::string_view name, int part);

/// "bmp", "jpg" or "gif" by the last character of a picture file name ('p', 'g', 'f' in either
/// case); "" for anything else. Only the last character counts: "a.png" gives "jpg".
std::string_view picture_kind(std::string_view file_name);

/// Direction of (x, y) in [0, 2π), on the arc tangent: components below 1e-100 count as zero, and
/// (0, 0) gives 0.
double direction_angle(double x, double y);

/// Direction of (x, y) in [0, 2π), on the arc sine, as the string, rod, track and collision rules
/// take it. A vector of length at most `min_radius` gives 0, or π when x < 0.
double heading_angle(double x, double y, double min_radius = 1e-50);

/// `heading_angle` with the guard of the hanging-string and hanging-rod rules: a vector with
/// |y| < 1e-50 gives 0, or π when x < 0.
double heading_angle_level_guard(double x, double y);

/// Centroid of a triangle.
Vec2 triangle_centroid(Vec2 p1, Vec2 p2, Vec2 p3);

/// Recomputes a straight track's line form (a, b, c, norm, angle) from its end points. An end-point
/// difference below 1e-70 in magnitude counts as +1e-70, so a level track gets a huge but finite b.
void update_track_line(StraightTrack& track);

/// x at height y on the line through (x1, y1) and (x2, y2), in single precision as the sensor tables
/// interpolate. The points must differ in x and the line must not be level.
float line_x_at_y(float x1, float y1, float x2, float y2, float y);

} // namespace mechanics
