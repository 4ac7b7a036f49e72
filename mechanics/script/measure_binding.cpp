/*
 * Links measurement records with scene objects on one side and variables on the other. Resolving
 * finds each record's variable and object slots, refreshing computes the values and stores their
 * text in the variables, and writing back reads that text again. The refresh ends by copying the
 * records into measure_snapshot, and the write-back moves an object only where the variable now
 * differs from that copy, so the refresh has to come first. Bindings hold plain indices and must
 * be resolved again when a table's rows or names change.
 */
#include "mechanics/script/measure_binding.h"

#include "mechanics/model/geometry.h"
#include "mechanics/script/scene_access.h"
#include "mechanics/script/value_text.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace mechanics {

namespace {

constexpr double degrees_per_radian = 180 / std::numbers::pi;

double degrees(double x, double y) { return direction_angle(x, y) * degrees_per_radian; }

// A free record needs no object, so it passes the refresh's check for missing ones and still
// computes nothing.
int objects_named(MeasurementKind kind) {
    switch (kind) {
    case MeasurementKind::quantity:
    case MeasurementKind::hidden_quantity: return 1;
    case MeasurementKind::distance: return 2;
    case MeasurementKind::angle: return 3;
    case MeasurementKind::free: break;
    }
    return 0;
}

bool is_quantity(const Measurement& m) {
    return m.kind == MeasurementKind::quantity || m.kind == MeasurementKind::hidden_quantity;
}

/// The record's new value, or nothing when it computes none (objects missing, an unknown code).
std::optional<double> measured_value(const Experiment& e, const Measurement& m, const MeasureBinding& b) {
    std::array<double, 3> x{}, y{};
    const int named = objects_named(m.kind);
    for (int i = 0; i < named; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!scene::measured_position(e, m.objects[k].type, b.objects[k], x[k], y[k])) return std::nullopt;
    }
    switch (m.kind) {
    case MeasurementKind::quantity:
    case MeasurementKind::hidden_quantity:
        if (m.objects[0].type == MeasuredType::body) {
            const int code = static_cast<int>(m.quantity);
            // body_quantity answers 0 for a code it does not know, which would pass for a measured
            // value, so such codes are turned away here.
            if (code < 100 || code > 115) return std::nullopt;
            return body_quantity(e.bodies[static_cast<std::size_t>(b.objects[0])], m.quantity);
        }
        // Anything other than a body offers its position alone.
        if (m.quantity == Quantity::x) return x[0];
        if (m.quantity == Quantity::y) return y[0];
        return std::nullopt;
    case MeasurementKind::distance: return std::hypot(x[1] - x[0], y[1] - y[0]);
    case MeasurementKind::angle: {
        // The second object is the vertex. Both directions run towards it, which gives the same
        // angle as two directions running away from it.
        const double a1 = direction_angle(x[1] - x[0], y[1] - y[0]);
        const double a3 = direction_angle(x[1] - x[2], y[1] - y[2]);
        double d = a1 - a3;
        // Takes the smaller of the two angles between the directions. With a1 at 350° and a3 at
        // 10° the difference is 340°, so d becomes 10 − 350 + 360 = 20°.
        if (std::fabs(d) > std::numbers::pi)
            d = a1 >= a3 ? a3 - a1 + 2 * std::numbers::pi : a1 - a3 + 2 * std::numbers::pi;
        return std::fabs(d) * degrees_per_radian;
    }
    case MeasurementKind::free: break;
    }
    return std::nullopt;
}

// Hidden quantities and free records leave the variable's origin as it was.
void set_origin(script::VariableTable& variables, int index, MeasurementKind kind) {
    switch (kind) {
    case MeasurementKind::quantity: variables.set_origin(index, 1, 0); return;
    case MeasurementKind::distance: variables.set_origin(index, 2, 3); return;
    case MeasurementKind::angle: variables.set_origin(index, 2, 1); return;
    default: return;
    }
}

/// Sets a vector to `magnitude` along its current direction, or to `angle` degrees at its current
/// length.
void set_magnitude(double& x, double& y, double magnitude) {
    // The direction is taken before x is overwritten. (3, 4) set to 10 becomes (6, 8), and a
    // negative magnitude turns the vector round: −5 gives (−3, −4).
    const double theta = direction_angle(x, y);
    x = std::cos(theta) * magnitude;
    y = std::sin(theta) * magnitude;
}
void set_direction(double& x, double& y, double angle_degrees) {
    // A zero vector has length 0 and stays zero whatever the angle, so a body at rest gets no
    // velocity from a direction alone.
    const double r = std::hypot(x, y);
    x = r * std::cos(angle_degrees / degrees_per_radian);
    y = r * std::sin(angle_degrees / degrees_per_radian);
}

void write_to_body(Body& body, Quantity quantity, double v, const WriteBackContext& context, int slot) {
    const double old_x = body.x, old_y = body.y;
    // These range tests rely on the position codes standing together in the enum, and likewise the
    // velocity codes.
    const bool position = quantity >= Quantity::x && quantity <= Quantity::r_angle;
    const bool velocity = quantity >= Quantity::vx && quantity <= Quantity::v_angle;
    switch (quantity) {
    case Quantity::x: body.x = v; break;
    case Quantity::y: body.y = v; break;
    case Quantity::r: set_magnitude(body.x, body.y, v); break;
    case Quantity::r_angle: set_direction(body.x, body.y, v); break;
    case Quantity::vx: body.vx = v; break;
    case Quantity::vy: body.vy = v; break;
    case Quantity::speed: set_magnitude(body.vx, body.vy, v); break;
    case Quantity::v_angle: set_direction(body.vx, body.vy, v); break;
    case Quantity::fx: body.applied_fx = v; break;
    case Quantity::fy: body.applied_fy = v; break;
    case Quantity::force: set_magnitude(body.applied_fx, body.applied_fy, v); break;
    case Quantity::f_angle: set_direction(body.applied_fx, body.applied_fy, v); break;
    default: break; // accelerations are the step's, not the program's
    }
    // Both components are copied, since r or an angle changes x and y together.
    if (context.sets_initial_state && position) {
        body.x0 = body.x;
        body.y0 = body.y;
    }
    if (context.sets_initial_state && velocity) {
        body.vx0 = body.vx;
        body.vy0 = body.vy;
    }
    // Marks the body only when its position really changed; a new velocity or force does not count
    // as a move.
    if (context.moved != nullptr && (body.x != old_x || body.y != old_y))
        context.moved->set(static_cast<std::size_t>(slot));
}

} // namespace

double body_quantity(const Body& b, Quantity quantity) {
    switch (quantity) {
    case Quantity::x: return b.x;
    case Quantity::y: return b.y;
    case Quantity::r: return std::hypot(b.x, b.y);
    case Quantity::r_angle: return degrees(b.x, b.y);
    case Quantity::vx: return b.vx;
    case Quantity::vy: return b.vy;
    case Quantity::speed: return std::hypot(b.vx, b.vy);
    case Quantity::v_angle: return degrees(b.vx, b.vy);
    case Quantity::ax: return b.ax;
    case Quantity::ay: return b.ay;
    case Quantity::acceleration: return std::hypot(b.ax, b.ay);
    case Quantity::a_angle: return degrees(b.ax, b.ay);
    case Quantity::fx: return b.applied_fx;
    case Quantity::fy: return b.applied_fy;
    case Quantity::force: return std::hypot(b.applied_fx, b.applied_fy);
    case Quantity::f_angle: return degrees(b.applied_fx, b.applied_fy);
    }
    return 0;
}

std::vector<MeasureBinding> resolve_measure_bindings(const Experiment& e) {
    std::vector<MeasureBinding> bindings;
    const int count = scene::in_use(e.measurements);
    for (int r = 0; r < count; ++r) {
        const Measurement& m = e.measurements[static_cast<std::size_t>(r)];
        MeasureBinding binding;
        binding.record = r;
        if (!m.variable_name.empty()) binding.variable = e.variables.find_variable(m.variable_name);
        // All three names are looked up whatever the kind; the refresh then checks only as many as
        // the kind uses.
        for (std::size_t i = 0; i < m.objects.size(); ++i)
            binding.objects[i] = scene::find_measured_object(e, m.objects[i].type, m.objects[i].name);
        bindings.push_back(binding);
    }
    return bindings;
}

void refresh_measures(Experiment& e, std::span<const MeasureBinding> bindings) {
    ValueTextBuffer buffer;
    for (const MeasureBinding& b : bindings) {
        Measurement& m = e.measurements[static_cast<std::size_t>(b.record)];
        const int named = objects_named(m.kind);
        bool found = true;
        for (int i = 0; i < named; ++i) found = found && b.objects[static_cast<std::size_t>(i)] >= 0;
        if (!found) continue;
        if (const std::optional<double> value = measured_value(e, m, b)) {
            m.value = *value;
            m.value_text.assign(format_value_text(*value, buffer));
        }
        // A record that computed nothing, such as a free one, still hands its existing text to the
        // variable.
        if (b.variable < 0) continue;
        store_value(e.variables, b.variable, m.value_text);
        set_origin(e.variables, b.variable, m.kind);
    }
    // The whole table is copied, skipped records included, so a record's index is valid in both
    // tables.
    e.measure_snapshot = e.measurements;
}

void write_back_measures(Experiment& e, std::span<const MeasureBinding> bindings, const WriteBackContext& context) {
    const int digits = std::abs(e.settings.output_precision);
    ValueTextBuffer now_text, then_text;
    for (const MeasureBinding& b : bindings) {
        Measurement& m = e.measurements[static_cast<std::size_t>(b.record)];
        if (!is_quantity(m) || b.variable < 0) continue;
        const std::string& text = e.variables[b.variable].value;
        const std::optional<double> value = read_number(text);
        if (!value) continue;
        // The record takes the variable's value even if no object follows it, as with an
        // acceleration, which write_to_body ignores.
        m.value_text.assign(text);
        m.value = *value;
        // Without a refresh before it there is nothing to tell a program's change by.
        const auto record = static_cast<std::size_t>(b.record);
        if (record >= e.measure_snapshot.size()) continue;
        // The snapshot holds the computed number and the variable only its text, so both are
        // formatted to the same digits first. Otherwise a difference made by the formatting alone
        // would count as a program's change and move the object.
        if (format_g_text(m.value, digits, now_text) ==
            format_g_text(e.measure_snapshot[record].value, digits, then_text))
            continue;
        const int slot = b.objects[0];
        if (slot < 0) continue;
        if (m.objects[0].type == MeasuredType::body) {
            // Writes act on the live body in record order. If a program changed both x and r, and
            // the x record comes first, r rescales the position that x has just set.
            write_to_body(e.bodies[static_cast<std::size_t>(slot)], m.quantity, m.value, context, slot);
        } else if (m.objects[0].type == MeasuredType::aux_point) {
            AuxPoint& point = e.aux_points[static_cast<std::size_t>(slot)];
            if (m.quantity == Quantity::x) point.x = m.value;
            if (m.quantity == Quantity::y) point.y = m.value;
        }
    }
}

} // namespace mechanics
