/*
 * Turns a kind code, a slot and a column into one number or name of the scene. A single switch
 * picks the field table and hands it to a generic visitor, so counting, naming and column access
 * share one mapping from code to table. Bodies and auxiliary points are reached by type instead.
 * Upper bounds of slots are not checked, so a caller passes one below the count in use.
 */
#include "mechanics/script/scene_access.h"

namespace mechanics::scene {

namespace {

/// Calls `visit` with the table of `kind`, or returns `otherwise` for a code that is no field kind.
template <class Tables, class Visit, class Result>
Result with_field_table(Tables& fields, KindCode kind, Visit&& visit, Result otherwise) {
    // `Result` is deduced from `otherwise` alone, which is why a caller that returns a pointer
    // passes a typed null: a bare nullptr would fix the wrong return type.
    switch (kind) {
    case KindCode::damping_medium: return visit(fields.damping_media);
    case KindCode::gravity_centre: return visit(fields.gravity_centres);
    case KindCode::point_charge: return visit(fields.point_charges);
    case KindCode::e_field: return visit(fields.e_fields);
    case KindCode::b_field: return visit(fields.b_fields);
    case KindCode::hanging_spring: return visit(fields.hanging_springs);
    case KindCode::connecting_spring: return visit(fields.connecting_springs);
    case KindCode::straight_track: return visit(fields.straight_tracks);
    case KindCode::arc_track: return visit(fields.arc_tracks);
    case KindCode::hanging_string: return visit(fields.hanging_strings);
    case KindCode::connecting_string: return visit(fields.connecting_strings);
    case KindCode::hanging_rod: return visit(fields.hanging_rods);
    case KindCode::connecting_rod: return visit(fields.connecting_rods);
    default: return otherwise;
    }
}

// Static storage lets field_row_name return a reference to it for a code that is no field kind.
const std::string no_name;

// `Number` is `double` over mutable tables and `const double` over const ones, so one body serves
// writing and reading.
template <class Number, class Tables>
Number* column_address(Tables& fields, KindCode kind, int slot, int column) {
    return with_field_table(
        fields, kind,
        [slot, column](auto& rows) -> Number* {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            // Columns count from 1: with three columns, 1 to 3 become indexes 0 to 2, while 0 and
            // 4 give null.
            if (column < 1 || column > static_cast<int>(Row::columns.size())) return nullptr;
            return &(rows[static_cast<std::size_t>(slot)].*Row::columns[static_cast<std::size_t>(column - 1)]);
        },
        static_cast<Number*>(nullptr));
}

} // namespace

int field_rows_in_use(const FieldTables& fields, KindCode kind) {
    return with_field_table(
        fields, kind, [](const auto& rows) { return in_use(rows); }, 0);
}

const std::string& field_row_name(const FieldTables& fields, KindCode kind, int slot) {
    return *with_field_table(
        fields, kind, [slot](const auto& rows) { return &rows[static_cast<std::size_t>(slot)].name; }, &no_name);
}

double* field_column(FieldTables& fields, KindCode kind, int slot, int column) {
    return column_address<double>(fields, kind, slot, column);
}

// A missing column reads as 0, which the caller cannot tell from a stored 0.
double field_column_value(const FieldTables& fields, KindCode kind, int slot, int column) {
    const double* number = column_address<const double>(fields, kind, slot, column);
    return number != nullptr ? *number : 0;
}

int find_measured_object(const Experiment& experiment, MeasuredType type, std::string_view name) {
    // The lowest slot wins when several rows share the name.
    const auto find = [name](const auto& rows) {
        const int count = in_use(rows);
        for (int i = 0; i < count; ++i)
            if (rows[static_cast<std::size_t>(i)].name == name) return i;
        return -1;
    };
    switch (type) {
    case MeasuredType::body: return find(experiment.bodies);
    case MeasuredType::aux_point: return find(experiment.aux_points);
    case MeasuredType::none: break;
    }
    return -1;
}

// On false, `x` and `y` keep what the caller had in them.
bool measured_position(const Experiment& experiment, MeasuredType type, int slot, double& x, double& y) {
    if (slot < 0) return false;
    if (type == MeasuredType::body) {
        const Body& body = experiment.bodies[static_cast<std::size_t>(slot)];
        x = body.x;
        y = body.y;
        return true;
    }
    if (type == MeasuredType::aux_point) {
        const AuxPoint& point = experiment.aux_points[static_cast<std::size_t>(slot)];
        x = point.x;
        y = point.y;
        return true;
    }
    return false;
}

} // namespace mechanics::scene
