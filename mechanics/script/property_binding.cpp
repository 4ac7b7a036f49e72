/*
 * Mirrors properties of scene objects in variables named "object.suffix" and carries the
 * variables' values back. Resolving splits each name, lets binding_for choose a rule for the
 * suffix and makes one binding per row that bears the object's name. Refresh and write-back walk
 * that list, and the rule selects how bound_number reads and how write_number or write_integer
 * writes. No earlier values are kept here, so every bound variable whose text can be read is
 * written back, changed or not. Bindings hold indices and need resolving again when rows, names or
 * display entries change.
 */
#include "mechanics/script/property_binding.h"

#include "mechanics/model/geometry.h"
#include "mechanics/model/kinds.h"
#include "mechanics/script/scene_access.h"
#include "mechanics/script/value_text.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace mechanics {

namespace {

constexpr int object_property_type = 3;

/// The body number behind each suffix the kind table lists for bodies.
struct BodyField {
    // A row fills either `number` or `flag`, and its rule decides which one is dereferenced, so
    // rule and pointer must agree.
    std::string_view suffix;
    PropertyRule rule;
    double Body::*number = nullptr;
    // Required for body_state rows: write_number follows it without a test while the initial state
    // is being set.
    double Body::*initial = nullptr;
    std::int32_t Body::*flag = nullptr;
};

constexpr BodyField body_fields[] = {
    {"m", PropertyRule::body_mass, &Body::mass},
    {"q", PropertyRule::body_number, &Body::charge},
    {"k", PropertyRule::body_number, &Body::inelasticity}, // 1 − e, as the record holds it
    {"x", PropertyRule::body_state, &Body::x, &Body::x0},
    {"y", PropertyRule::body_state, &Body::y, &Body::y0},
    {"vx", PropertyRule::body_state, &Body::vx, &Body::vx0},
    {"vy", PropertyRule::body_state, &Body::vy, &Body::vy0},
    {"ax", PropertyRule::body_number, &Body::ax},
    {"ay", PropertyRule::body_number, &Body::ay},
    {"fx", PropertyRule::body_number, &Body::applied_fx},
    {"fy", PropertyRule::body_number, &Body::applied_fy},
    {"enable", PropertyRule::body_flag, nullptr, nullptr, &Body::enable},
    {"visible", PropertyRule::body_flag, nullptr, nullptr, &Body::visible},
};

const BoundProperty* find_property(std::span<const BoundProperty> properties, std::string_view suffix) {
    for (const BoundProperty& property : properties)
        if (property.suffix == suffix) return &property;
    return nullptr;
}

/// The rule of a kind's property, or nothing for one this binding does not know.
std::optional<PropertyRule> field_rule(KindCode kind, const BoundProperty& property) {
    const std::string_view suffix = property.suffix;
    // Tested before the kind, because these two live in the display entries rather than in the
    // object's own row.
    if (suffix == "enable") return PropertyRule::display_enable;
    if (suffix == "visible") return PropertyRule::display_visible;
    if (kind == KindCode::nail || kind == KindCode::pulley) {
        if (suffix == "x") return PropertyRule::point_x;
        if (suffix == "y") return PropertyRule::point_y;
        return std::nullopt;
    }
    // Column 0 means the property has no column of its own. Only a magnetic field's circle has
    // such properties, computed from its bounding box.
    if (property.column == 0) {
        if (kind != KindCode::b_field) return std::nullopt;
        if (suffix == "x") return PropertyRule::circle_centre_x;
        if (suffix == "y") return PropertyRule::circle_centre_y;
        if (suffix == "r") return PropertyRule::circle_radius;
        return std::nullopt;
    }
    if (suffix == "type") return PropertyRule::integer_column;
    if (kind == KindCode::e_field && suffix == "deg") return PropertyRule::e_field_degrees;
    // Columns 6 to 9 get their own rule because a write to them must be followed by
    // update_track_line.
    if (kind == KindCode::straight_track && property.column >= 6 && property.column <= 9)
        return PropertyRule::track_end;
    return PropertyRule::column;
}

int rows_in_use(const Experiment& e, KindCode kind) {
    switch (kind) {
    case KindCode::body: return scene::in_use(e.bodies);
    case KindCode::nail: return scene::in_use(e.nails);
    case KindCode::pulley: return scene::in_use(e.pulleys);
    default: return scene::field_rows_in_use(e.fields, kind);
    }
}

const std::string& row_name(const Experiment& e, KindCode kind, int slot) {
    // The explicit reference return type matters: with a deduced one the lambda would return a
    // copy, and row_name a reference to a destroyed string.
    const auto at = [slot](const auto& rows) -> const std::string& {
        return rows[static_cast<std::size_t>(slot)].name;
    };
    switch (kind) {
    case KindCode::body: return at(e.bodies);
    case KindCode::nail: return at(e.nails);
    case KindCode::pulley: return at(e.pulleys);
    default: return scene::field_row_name(e.fields, kind, slot);
    }
}

/// The binding of `suffix` for an object of `kind`, without variable and slot; nothing when the
/// kind does not bind it.
std::optional<PropertyBinding> binding_for(const Experiment& e, KindCode kind, std::string_view object,
                                           std::string_view suffix) {
    const KindInfo* info = find_kind(kind);
    if (info == nullptr || info->properties.empty()) return std::nullopt;
    PropertyBinding binding;
    binding.kind = kind;
    if (kind == KindCode::body) {
        // A body's suffix has to be in the kind table as well as in body_fields; one without the
        // other binds nothing.
        if (find_property(info->properties, suffix) == nullptr) return std::nullopt;
        for (const BodyField& field : body_fields) {
            if (field.suffix != suffix) continue;
            binding.rule = field.rule;
            binding.body_number = field.number;
            binding.body_initial = field.initial;
            binding.body_flag = field.flag;
            return binding;
        }
        return std::nullopt;
    }

    const BoundProperty* rectangle = find_property(info->properties, suffix);
    const BoundProperty* circle = find_property(info->circle_properties, suffix);
    // When both lists hold the suffix, the rectangle's entry supplies the rule and the column.
    const BoundProperty* property = rectangle != nullptr ? rectangle : circle;
    if (property == nullptr) return std::nullopt;
    const std::optional<PropertyRule> rule = field_rule(kind, *property);
    if (!rule) return std::nullopt;
    binding.rule = *rule;
    binding.column = property->column;
    if (kind == KindCode::b_field) {
        // Both shapes are noted, since the region code is looked at only when values are moved.
        binding.bound_as_rectangle = rectangle != nullptr;
        binding.bound_as_circle = circle != nullptr;
    }
    if (binding.rule == PropertyRule::display_enable || binding.rule == PropertyRule::display_visible) {
        // Without a display entry the flags are neither read nor written.
        binding.display_entry = find_display_entry(e.display_entries, object);
        if (binding.display_entry < 0) return std::nullopt;
    }
    // Finds the variable for another property of the same object, −1 if there is none. For "B1.x"
    // the partner "r" is "B1.r".
    const auto partner = [&](std::string_view other) {
        return e.variables.find_variable(std::string(object) + "." + std::string(other));
    };
    if (binding.rule == PropertyRule::circle_centre_x || binding.rule == PropertyRule::circle_centre_y)
        binding.partners = {partner("r"), -1};
    // The radius needs both centre coordinates, as its write-back rebuilds the whole box.
    if (binding.rule == PropertyRule::circle_radius) binding.partners = {partner("x"), partner("y")};
    return binding;
}

/// Whether a magnetic field's region code makes it a rectangle (±1) or a circle (±10); any other
/// code binds nothing.
bool shape_binds(const Experiment& e, const PropertyBinding& binding) {
    if (binding.kind != KindCode::b_field) return true;
    // Read at each pass, so a field that changes shape switches its bindings without being
    // resolved again. The sign is dropped and the code, a floating-point number, is matched within
    // 0.5: −10 gives 10, a circle.
    const double code = std::fabs(e.fields.b_fields[static_cast<std::size_t>(binding.slot)].region);
    if (std::fabs(code - 1) < 0.5) return binding.bound_as_rectangle;
    if (std::fabs(code - 10) < 0.5) return binding.bound_as_circle;
    return false;
}

// The variable's type is tested again here because it can change after the bindings were resolved.
bool is_bound(const Experiment& e, const PropertyBinding& binding) {
    return e.variables[binding.variable].type == object_property_type && shape_binds(e, binding);
}

/// The number a binding mirrors, as the refresh shows it.
double bound_number(const Experiment& e, const PropertyBinding& b) {
    const auto column = [&](int c) { return scene::field_column_value(e.fields, b.kind, b.slot, c); };
    const auto slot = static_cast<std::size_t>(b.slot);
    switch (b.rule) {
    case PropertyRule::body_number:
    case PropertyRule::body_state:
    case PropertyRule::body_mass: return e.bodies[slot].*b.body_number;
    case PropertyRule::body_flag: return e.bodies[slot].*b.body_flag;
    case PropertyRule::column:
    case PropertyRule::integer_column:
    case PropertyRule::track_end: return column(b.column);
    // The column holds radians, while the variable shows degrees; write_number converts the other
    // way.
    case PropertyRule::e_field_degrees: return column(b.column) * 180 / std::numbers::pi;
    // The circle is stored as its bounding box, with one corner in columns 1 and 2 and the
    // opposite one in 3 and 4. Columns 1 and 3 at 2 and 8 give centre x 5 and radius 3.
    case PropertyRule::circle_centre_x: return (column(1) + column(3)) / 2;
    case PropertyRule::circle_centre_y: return (column(2) + column(4)) / 2;
    // The absolute value allows the corners to be stored in either order; the width alone decides
    // the radius.
    case PropertyRule::circle_radius: return std::fabs(column(1) - column(3)) / 2;
    case PropertyRule::point_x: return b.kind == KindCode::nail ? e.nails[slot].x : e.pulleys[slot].x;
    case PropertyRule::point_y: return b.kind == KindCode::nail ? e.nails[slot].y : e.pulleys[slot].y;
    case PropertyRule::display_enable: return e.display_entries[static_cast<std::size_t>(b.display_entry)].enable;
    case PropertyRule::display_visible: return e.display_entries[static_cast<std::size_t>(b.display_entry)].visible;
    }
    return 0;
}

// integer_column is left out on purpose of the refresh: its column is a floating-point number and
// is shown like any other, though its write-back accepts integers only.
bool is_integer_rule(PropertyRule rule) {
    return rule == PropertyRule::body_flag || rule == PropertyRule::display_enable ||
           rule == PropertyRule::display_visible;
}

// Reads the partner from its variable, not from the scene, so a value the program has just set
// counts in the same pass.
std::optional<double> partner_value(const Experiment& e, int partner) {
    if (partner < 0) return std::nullopt;
    return read_number(e.variables[partner].value);
}

/// A mass whose magnitude is below 1e-50 (zero included) becomes ±1e-50.
double guarded_mass(double m) {
    constexpr double least = 1e-50;
    if (std::fabs(m) >= least) return m;
    // Zero of either sign gives +1e-50, as m < 0 is false for both.
    return m < 0 ? -least : least;
}

void write_number(Experiment& e, const PropertyBinding& b, double v, const WriteBackContext& context) {
    const auto slot = static_cast<std::size_t>(b.slot);
    const auto column = [&](int c) -> double& { return *scene::field_column(e.fields, b.kind, b.slot, c); };
    switch (b.rule) {
    case PropertyRule::body_state: {
        Body& body = e.bodies[slot];
        // The comparison has to precede the assignment below, which overwrites the old coordinate.
        // Velocities share this rule but do not mark the body as moved.
        if (context.moved != nullptr && body.*b.body_number != v &&
            (b.body_number == &Body::x || b.body_number == &Body::y))
            context.moved->set(slot);
        body.*b.body_number = v;
        if (context.sets_initial_state) body.*b.body_initial = v;
        return;
    }
    case PropertyRule::body_number: e.bodies[slot].*b.body_number = v; return;
    case PropertyRule::body_mass: e.bodies[slot].mass = guarded_mass(v); return;
    case PropertyRule::column:
    case PropertyRule::integer_column: column(b.column) = v; return;
    case PropertyRule::track_end:
        column(b.column) = v;
        // The new end must already be in its column when the track is handed over.
        update_track_line(e.fields.straight_tracks[slot]);
        return;
    case PropertyRule::e_field_degrees: column(b.column) = v * std::numbers::pi / 180; return;
    case PropertyRule::circle_centre_x:
    case PropertyRule::circle_centre_y: {
        // Moving the centre shifts both sides of the box, for which the radius is needed. Centre x
        // 7 with r = 3 puts 4 in column 1 and 10 in column 3. Without a readable radius the box
        // stays as it is.
        const std::optional<double> r = partner_value(e, b.partners[0]);
        if (!r) return;
        // Column 1 pairs with 3 for x, and column 2 with 4 for y.
        const int low = b.rule == PropertyRule::circle_centre_x ? 1 : 2;
        column(low) = v - *r;
        column(low + 2) = v + *r;
        return;
    }
    case PropertyRule::circle_radius: {
        // Radius 4 about (5, 1) gives columns 1 to 4 the values 1, −3, 9 and 5. Since the x, y and
        // r bindings all work from the same variables, the box comes out alike in whatever order
        // they run.
        const std::optional<double> x = partner_value(e, b.partners[0]);
        const std::optional<double> y = partner_value(e, b.partners[1]);
        if (!x || !y) return;
        column(1) = *x - v;
        column(3) = *x + v;
        column(2) = *y - v;
        column(4) = *y + v;
        return;
    }
    case PropertyRule::point_x: (b.kind == KindCode::nail ? e.nails[slot].x : e.pulleys[slot].x) = v; return;
    case PropertyRule::point_y: (b.kind == KindCode::nail ? e.nails[slot].y : e.pulleys[slot].y) = v; return;
    case PropertyRule::body_flag:
    case PropertyRule::display_enable:
    case PropertyRule::display_visible: return;
    }
}

// The flags are integers in their records, so they are written here and write_number passes over
// them.
void write_integer(Experiment& e, const PropertyBinding& b, int v) {
    switch (b.rule) {
    case PropertyRule::body_flag: e.bodies[static_cast<std::size_t>(b.slot)].*b.body_flag = v; return;
    case PropertyRule::display_enable: e.display_entries[static_cast<std::size_t>(b.display_entry)].enable = v; return;
    case PropertyRule::display_visible:
        e.display_entries[static_cast<std::size_t>(b.display_entry)].visible = v;
        return;
    default: return;
    }
}

} // namespace

std::vector<PropertyBinding> resolve_property_bindings(const Experiment& e) {
    std::vector<PropertyBinding> bindings;
    const script::VariableTable& variables = e.variables;
    for (int i = 0; i < variables.count(); ++i) {
        const script::Variable& variable = variables[i];
        if (variable.type != object_property_type) continue;
        const std::string_view name = variable.name;
        // The first dot separates the parts: "A.vx" is object "A" and suffix "vx". An object whose
        // own name contains a dot therefore never matches.
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) continue;
        const std::string_view object = name.substr(0, dot);
        const auto kind = static_cast<KindCode>(variable.object_kind);
        // The rule depends only on kind and suffix, so it is found once and then copied for each
        // matching row.
        std::optional<PropertyBinding> binding = binding_for(e, kind, object, name.substr(dot + 1));
        if (!binding) continue;
        binding->variable = i;
        const int count = rows_in_use(e, kind);
        for (int slot = 0; slot < count; ++slot) {
            // Rows that share a name each get a binding. The refresh leaves the variable with the
            // last bound row's number, and the write-back puts the variable's value into each of
            // them.
            if (row_name(e, kind, slot) != object) continue;
            binding->slot = slot;
            bindings.push_back(*binding);
        }
    }
    return bindings;
}

void refresh_properties(Experiment& e, std::span<const PropertyBinding> bindings) {
    ValueTextBuffer buffer;
    for (const PropertyBinding& b : bindings) {
        if (!is_bound(e, b)) continue;
        const double number = bound_number(e, b);
        if (is_integer_rule(b.rule)) {
            // Flags are written as plain integers. to_chars adds no terminating zero, so the
            // length comes from the end pointer it returns.
            const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<int>(number));
            store_value(e.variables, b.variable,
                        {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())});
        } else {
            store_value(e.variables, b.variable, format_value_text(number, buffer));
        }
    }
}

void write_back_properties(Experiment& e, std::span<const PropertyBinding> bindings, const WriteBackContext& context) {
    for (const PropertyBinding& b : bindings) {
        if (!is_bound(e, b)) continue;
        const std::string& text = e.variables[b.variable].value;
        if (is_integer_rule(b.rule) || b.rule == PropertyRule::integer_column) {
            // Text that does not read as an integer leaves the flag or column untouched.
            const std::optional<int> v = read_integer(text);
            if (!v) continue;
            // An integer column passes the integer check but is stored as a floating-point number,
            // hence write_number.
            if (b.rule == PropertyRule::integer_column)
                write_number(e, b, *v, context);
            else
                write_integer(e, b, *v);
            continue;
        }
        // Text that is no number leaves the object's property as it was.
        if (const std::optional<double> v = read_number(text)) write_number(e, b, *v, context);
    }
}

} // namespace mechanics
