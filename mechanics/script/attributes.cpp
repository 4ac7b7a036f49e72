/*
 * Reads and writes single attributes of bodies and auxiliary points addressed by a comma-separated
 * text: kind word, object name, attribute, and for two of the three entry points a value or target
 * variable. Each entry point splits the text, finds the object by name and then works on its
 * fields. While the experiment is stopped at time zero, a body's position and velocity are read
 * from its initial values, and writes go to both the current and the initial ones. The plain read
 * answers 0 on failure, while the other two return -1 for failure and 0 otherwise.
 */
#include "mechanics/script/attributes.h"

#include "common/base/gb18030.h"
#include "mechanics/model/geometry.h"
#include "mechanics/script/scene_access.h"
#include "mechanics/script/value_text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace mechanics {

namespace {

constexpr std::string_view body_kind_word = "运动对象";
constexpr std::string_view aux_point_kind_word = "辅助点";
constexpr std::string_view full_width_comma = "，";
// Counted in GBK, where a Chinese character takes two bytes: the body kind word counts as 8.
// Lengths equal to the limit still pass.
constexpr std::size_t max_text_length = 999; // code-page bytes
constexpr std::size_t max_field_length = 99;

/// The text cut at its first `separators` commas (either kind); the last field is the rest. Nothing
/// when there are fewer commas or a text or field is longer than the limits.
template <std::size_t Fields>
std::optional<std::array<std::string_view, Fields>> split_fields(std::string_view text) {
    // The returned fields are views into the caller's text, which must outlive them. Spaces are
    // not trimmed, so a blank after a comma becomes part of the next field.
    if (base::gbk_length(text) > max_text_length) return std::nullopt;
    std::array<std::string_view, Fields> fields{};
    for (std::size_t i = 0; i + 1 < Fields; ++i) {
        const std::size_t ascii = text.find(',');
        const std::size_t wide = text.find(full_width_comma);
        // A comma that is not found gives npos, the largest value, so the minimum picks whichever
        // kind comes first and is npos only when both are missing.
        const std::size_t cut = std::min(ascii, wide);
        if (cut == std::string_view::npos) return std::nullopt;
        fields[i] = text.substr(0, cut);
        // The full-width comma takes several bytes. In UTF-8, "a，b,c" is cut at 1 and loses 1 + 3
        // bytes, leaving "b,c".
        text.remove_prefix(cut + (cut == wide ? full_width_comma.size() : 1));
    }
    // Further commas stay inside the last field.
    fields[Fields - 1] = text;
    for (std::string_view field : fields)
        if (base::gbk_length(field) > max_field_length) return std::nullopt;
    return fields;
}

double degrees(double x, double y) { return direction_angle(x, y) * 180 / std::numbers::pi; }

/// A body's attribute; the initial position and velocity while stopped at t = 0.
std::optional<double> body_attribute(const Body& b, std::string_view attribute, bool initial) {
    // `initial` affects only position and velocity; accelerations and applied forces come from the
    // current fields in both cases.
    const double x = initial ? b.x0 : b.x, y = initial ? b.y0 : b.y;
    const double vx = initial ? b.vx0 : b.vx, vy = initial ? b.vy0 : b.vy;
    if (attribute == "x") return x;
    if (attribute == "y") return y;
    if (attribute == "r") return std::hypot(x, y);
    if (attribute == "deg") return degrees(x, y);
    if (attribute == "vx") return vx;
    if (attribute == "vy") return vy;
    if (attribute == "|v|") return std::hypot(vx, vy);
    if (attribute == "v_deg") return degrees(vx, vy);
    if (attribute == "ax") return b.ax;
    if (attribute == "ay") return b.ay;
    if (attribute == "|a|") return std::hypot(b.ax, b.ay);
    if (attribute == "a_deg") return degrees(b.ax, b.ay);
    // The f attributes cover the applied force alone, not the sum of all forces on the body.
    if (attribute == "fx") return b.applied_fx;
    if (attribute == "fy") return b.applied_fy;
    if (attribute == "|f|") return std::hypot(b.applied_fx, b.applied_fy);
    if (attribute == "f_deg") return degrees(b.applied_fx, b.applied_fy);
    // Names are compared exactly, including case, so "X" reads nothing.
    return std::nullopt;
}

std::optional<double> point_attribute(const AuxPoint& p, std::string_view attribute) {
    if (attribute == "x") return p.x;
    if (attribute == "y") return p.y;
    return std::nullopt;
}

// A run paused at a later time does not count as the start, so its current values are used.
bool stopped_at_start(const Experiment& e, bool running) { return !running && e.clock.sim_time == 0; }

/// The attribute of the object `kind` and `name` address; `found` tells whether the object exists.
std::optional<double> attribute_of(const Experiment& e, std::string_view kind, std::string_view name,
                                   std::string_view attribute, bool running, bool& found) {
    // Kept apart from the result so that a missing object can be told from an existing one whose
    // attribute name is unknown.
    found = false;
    if (kind == body_kind_word) {
        const int slot = scene::find_measured_object(e, MeasuredType::body, name);
        if (slot < 0) return std::nullopt;
        found = true;
        return body_attribute(e.bodies[static_cast<std::size_t>(slot)], attribute, stopped_at_start(e, running));
    }
    if (kind == aux_point_kind_word) {
        const int slot = scene::find_measured_object(e, MeasuredType::aux_point, name);
        if (slot < 0) return std::nullopt;
        found = true;
        return point_attribute(e.aux_points[static_cast<std::size_t>(slot)], attribute);
    }
    found = true; // another kind word is no failure, it just reads nothing
    return std::nullopt;
}

// Scales the vector along its direction: (3, 4) with length 10 becomes (6, 8), and a negative
// length points it the opposite way. The angle is taken before x is overwritten.
void set_length(double& x, double& y, double length) {
    const double theta = direction_angle(x, y);
    x = std::cos(theta) * length;
    y = std::sin(theta) * length;
}

// Turns the vector and keeps its length: (3, 4) at 90 degrees becomes about (0, 5). A zero vector
// stays zero, so a body at rest needs its speed set before its direction.
void set_angle(double& x, double& y, double angle_degrees) {
    const double r = std::hypot(x, y);
    x = r * std::cos(angle_degrees * std::numbers::pi / 180);
    y = r * std::sin(angle_degrees * std::numbers::pi / 180);
}

// Attribute names without a branch here, such as the accelerations, change nothing.
void write_body_attribute(Body& b, std::string_view attribute, double v, bool initial) {
    // Polar writes change both components, so both initial values have to follow; otherwise a read
    // at the start would still give the old position.
    const auto follow_position = [&] {
        if (!initial) return;
        b.x0 = b.x;
        b.y0 = b.y;
    };
    const auto follow_velocity = [&] {
        if (!initial) return;
        b.vx0 = b.vx;
        b.vy0 = b.vy;
    };
    if (attribute == "x" || attribute == "y") {
        (attribute == "x" ? b.x : b.y) = v;
        // A single component is copied alone, leaving the other initial value as it was.
        if (initial) (attribute == "x" ? b.x0 : b.y0) = v;
    } else if (attribute == "vx" || attribute == "vy") {
        (attribute == "vx" ? b.vx : b.vy) = v;
        if (initial) (attribute == "vx" ? b.vx0 : b.vy0) = v;
    } else if (attribute == "r") {
        set_length(b.x, b.y, v);
        follow_position();
    } else if (attribute == "deg") {
        set_angle(b.x, b.y, v);
        follow_position();
    } else if (attribute == "|v|") {
        set_length(b.vx, b.vy, v);
        follow_velocity();
    } else if (attribute == "v_deg") {
        set_angle(b.vx, b.vy, v);
        follow_velocity();
    } else if (attribute == "fx") {
        // Applied forces have no initial counterpart, so `initial` plays no part from here on.
        b.applied_fx = v;
    } else if (attribute == "fy") {
        b.applied_fy = v;
    } else if (attribute == "|f|") {
        set_length(b.applied_fx, b.applied_fy, v);
    } else if (attribute == "f_deg") {
        set_angle(b.applied_fx, b.applied_fy, v);
    }
}

} // namespace

// A result of 0 can mean a real zero, a malformed text, a missing object or an unknown attribute;
// the caller cannot tell them apart.
double read_attribute(const Experiment& e, std::string_view text, bool experiment_running) {
    const auto fields = split_fields<3>(text);
    if (!fields) return 0;
    bool found = false;
    const std::optional<double> value =
        attribute_of(e, (*fields)[0], (*fields)[1], (*fields)[2], experiment_running, found);
    if (!value) return 0;
    // Rounded through the shown text, as the value a note would show.
    ValueTextBuffer buffer;
    // With a precision of 3, 3.14159 becomes the text "3.14" and is returned as 3.14. The sign of
    // the precision is ignored, and text that does not read back as a number gives 0.
    return read_number(format_g_text(*value, std::abs(e.settings.output_precision), buffer)).value_or(0);
}

int write_attribute(Experiment& e, std::string_view text, bool experiment_running) {
    const auto fields = split_fields<4>(text);
    if (!fields) return -1;
    const auto [kind, name, attribute, value_text] = *fields;
    // A variable's name takes precedence: if the last field matches one, that variable's text is
    // read as the number, otherwise the field itself.
    const int variable = e.variables.find_variable(value_text);
    const std::optional<double> v =
        read_number(variable >= 0 ? std::string_view(e.variables[variable].value) : value_text);
    // Checked before the object is looked up, so an unreadable value fails for every kind word and
    // nothing has been changed.
    if (!v) return -1;
    if (kind == body_kind_word) {
        const int slot = scene::find_measured_object(e, MeasuredType::body, name);
        if (slot < 0) return -1;
        write_body_attribute(e.bodies[static_cast<std::size_t>(slot)], attribute, *v,
                             stopped_at_start(e, experiment_running));
    } else if (kind == aux_point_kind_word) {
        const int slot = scene::find_measured_object(e, MeasuredType::aux_point, name);
        if (slot < 0) return -1;
        AuxPoint& point = e.aux_points[static_cast<std::size_t>(slot)];
        // Points hold no separate start position here, so the write is the same whether or not a
        // run is going on.
        if (attribute == "x") point.x = *v;
        if (attribute == "y") point.y = *v;
    }
    // Also reached for an unknown kind word or attribute, which changes nothing yet does not count
    // as failure.
    return 0;
}

int read_attribute_into_variable(Experiment& e, std::string_view text, bool experiment_running) {
    const auto fields = split_fields<4>(text);
    if (!fields) return -1;
    const auto [kind, name, attribute, target] = *fields;
    // The target must already exist as a variable; none is created here.
    const int variable = e.variables.find_variable(target);
    if (variable < 0) return -1;
    bool found = false;
    const std::optional<double> value = attribute_of(e, kind, name, attribute, experiment_running, found);
    if (!found) return -1;
    // For an existing object with an unknown attribute, or an unknown kind word, the variable
    // keeps its old value and the call still returns 0.
    if (value) {
        ValueTextBuffer buffer;
        // Variables hold text, so the number is formatted first. Unlike the plain read, the output
        // precision setting is not passed along.
        store_value(e.variables, variable, format_value_text(*value, buffer));
    }
    return 0;
}

} // namespace mechanics
