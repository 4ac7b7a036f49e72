#pragma once
// Reaching a scene object's numbers by kind, slot and column, as the variables address them.
#include "mechanics/model/experiment.h"

#include <string>
#include <string_view>
#include <vector>

namespace mechanics::scene {

/// Rows of `rows` up to the first free one: every scan over a scene table ends there.
template <class Row>
int in_use(const std::vector<Row>& rows) {
    int count = 0;
    for (const Row& row : rows) {
        if (is_free_slot(row)) break;
        ++count;
    }
    return count;
}

/// Rows in use of the field-kind table of `kind`; 0 for a code that is no field kind.
int field_rows_in_use(const FieldTables& fields, KindCode kind);
/// The name of row `slot` of the field-kind table of `kind`; the slot must be in use.
const std::string& field_row_name(const FieldTables& fields, KindCode kind, int slot);
/// Number `column` (counted from 1, in stored order) of row `slot`; null for a column the kind
/// does not have.
double* field_column(FieldTables& fields, KindCode kind, int slot, int column);
double field_column_value(const FieldTables& fields, KindCode kind, int slot, int column);

/// Slot of the body (type 1) or auxiliary point (type 2) named `name` among those in use, or −1.
int find_measured_object(const Experiment& experiment, MeasuredType type, std::string_view name);

/// The position of a measured body or auxiliary point; false when `slot` is none.
bool measured_position(const Experiment& experiment, MeasuredType type, int slot, double& x, double& y);

} // namespace mechanics::scene
