/*
 * Gives the field objects of an old file their names, display entries and script variables.
 * complete_old_experiment first switches on the leading bodies, then runs complete_kind on one
 * table after another. Every run appends to the same display entries and variables, so the order
 * of the calls fixes the order of both.
 */
#include "mechanics/files/old_completion.h"

#include "mechanics/files/field_kind_traits.h"
#include "mechanics/files/sections.h"
#include "mechanics/model/kinds.h"

#include <cmath>

namespace mechanics::file_io {

namespace {

/// The variable table refuses a new object's variables past this count, as the editor does.
constexpr int last_variable_count = 9998;

// A BField row with region 10 or -10 takes the circle properties. The constexpr test keeps the
// region access out of the instances for other row types, which need no such member.
template <class Row>
std::span<const BoundProperty> variable_rows(const Row& row) {
    const KindInfo& kind = kind_info(FieldKind<Row>::code);
    if constexpr (std::is_same_v<Row, BField>) {
        if (std::fabs(row.region) == 10) return kind.circle_properties;
    }
    return kind.properties;
}

/// Appends the variables of one object; false when the table was full.
bool add_variables(script::VariableTable& variables, KindCode code, const std::string& name,
                   std::span<const BoundProperty> rows) {
    for (const BoundProperty& property : rows) {
        // Tested before each append: at 9998 one more variable still goes in, at 9999 it is
        // refused. Those already added for the object stay.
        if (variables.count() > last_variable_count) return false;
        script::Variable variable;
        variable.type = 3;
        variable.reserved1 = 0;
        variable.object_kind = code_value(code);
        variable.object_name = name;
        variable.name = name + "." + std::string(property.suffix);
        variable.description = name + " " + std::string(property.description);
        variables.append(std::move(variable));
    }
    return true;
}

template <class Table>
void complete_kind(Experiment& e, Table& table, const base::FontRecord& label_font,
                   std::vector<std::string>& messages) {
    using Row = RowOf<Table>;
    constexpr KindCode code = FieldKind<Row>::code;
    const KindInfo& kind = kind_info(code);
    auto& counter = name_counter_of<Row>(e.name_counters);
    // The stored counter is discarded; it ends as the number of the last name given.
    counter = 0;
    std::size_t completed = 0;
    for (Row& row : table) {
        if (completion_stops_at(row)) break;
        ++counter;
        row.name = std::string(kind.word) + std::to_string(counter);
        e.display_entries.push_back(make_display_entry(code, row.name, label_font));
        // An overflow only adds a message: the object keeps its name and display entry, and the
        // walk goes on.
        if (!add_variables(e.variables, code, row.name, variable_rows(row))) {
            messages.emplace_back(variable_overflow_message);
        }
        ++completed;
    }
    // With five rows and a stop at slot 2, completed is 2 and slots 2 to 4 are dropped.
    table.resize(completed);
}

} // namespace

std::vector<std::string> complete_old_experiment(Experiment& e, const base::FontRecord& label_font) {
    for (Body& body : leading(e.bodies)) {
        body.enable = 1;
        body.visible = 1;
    }
    std::vector<std::string> messages;
    FieldTables& f = e.fields;
    const auto complete = [&](auto& table) { complete_kind(e, table, label_font, messages); };
    complete(f.point_charges);
    complete(f.e_fields);
    complete(f.b_fields);
    complete(f.gravity_centres);
    complete(f.damping_media);
    complete(f.hanging_springs);
    complete(f.connecting_springs);
    complete(f.straight_tracks);
    complete(f.arc_tracks);
    complete(f.hanging_strings);
    complete(f.connecting_strings);
    complete(f.hanging_rods);
    complete(f.connecting_rods);
    return messages;
}

} // namespace mechanics::file_io
