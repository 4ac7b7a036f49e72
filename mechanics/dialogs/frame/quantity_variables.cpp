/*
 * Finds, creates, renames and removes the link between one quantity of an object and a script
 * variable. The link is by name alone: a measurement record holds the variable's name and the
 * variable table holds the variable, so both must change together. Lookups go through the record
 * first and then find the variable by the name it stores. Every refusal is returned before the
 * record or the table is touched.
 */
#include "mechanics/dialogs/frame/quantity_variables.h"

#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/body_deletion.h"
#include "mechanics/model/kinds.h"

namespace mechanics {

namespace {

/// Records 98 and 99 are left to the measurement tools.
constexpr int last_dialog_record = 97;

// Returns a freed slot to overwrite, or the size when none is free, which is where push_back will
// put the record.
int first_free_record(const Experiment& e) {
    for (std::size_t i = 0; i < e.measurements.size(); ++i)
        if (is_free_slot(e.measurements[i])) return static_cast<int>(i);
    return static_cast<int>(e.measurements.size());
}

script::Variable measured_variable(std::string name, std::string description) {
    script::Variable variable;
    variable.type = 1; // a measured quantity
    variable.name = std::move(name);
    variable.description = std::move(description);
    return variable;
}

ui::Verdict refuse(std::string_view message) {
    return ui::Verdict::refuse(std::string(message), ui::Presentation::plain);
}

} // namespace

int quantity_record(const Experiment& e, MeasuredType type, std::string_view object, Quantity quantity) {
    int found = -1;
    // The scan ends at the first free slot because used records lie without gaps. It doesn't stop
    // at a match: with matches at 1 and 4 the result is 4.
    for (std::size_t i = 0; i < e.measurements.size() && i < static_cast<std::size_t>(measurement_capacity); ++i) {
        const Measurement& m = e.measurements[i];
        if (is_free_slot(m)) break;
        const bool one_object = m.kind == MeasurementKind::quantity || m.kind == MeasurementKind::hidden_quantity;
        if (one_object && m.objects[0].type == type && m.objects[0].name == object && m.quantity == quantity &&
            !m.variable_name.empty())
            found = static_cast<int>(i);
    }
    return found;
}

std::string quantity_variable_name(const Experiment& e, MeasuredType type, std::string_view object, Quantity quantity) {
    const int record = quantity_record(e, type, object, quantity);
    return record < 0 ? std::string() : e.measurements[static_cast<std::size_t>(record)].variable_name;
}

ui::Verdict apply_quantity_variable(Experiment& e, std::string_view object, const QuantityVariable& q,
                                    const std::string& typed) {
    const int record = quantity_record(e, q.object_type, object, q.quantity);
    if (record < 0) {
        if (typed.empty()) return ui::Verdict::pass();
        if (e.variables.find_variable(typed) >= 0) return refuse(variable_name_taken_message);
        const int slot = first_free_record(e);
        // Slots 0 to 97 are accepted; a result of 98 is refused even if the table could grow.
        if (slot > last_dialog_record) return refuse(too_many_variables_message);
        if (e.variables.full()) return refuse(variable_overflow_message);
        Measurement m;
        m.kind = MeasurementKind::hidden_quantity;
        m.objects[0] = {q.object_type, std::string(object)};
        m.quantity = q.quantity;
        m.variable_name = typed;
        m.caption = std::string(object) + q.description;
        script::Variable variable = measured_variable(typed, m.caption);
        if (q.value) variable.value = *q.value;
        if (static_cast<std::size_t>(slot) < e.measurements.size())
            e.measurements[static_cast<std::size_t>(slot)] = std::move(m);
        else
            e.measurements.push_back(std::move(m));
        e.variables.append(std::move(variable));
        return ui::Verdict::pass();
    }

    Measurement& m = e.measurements[static_cast<std::size_t>(record)];
    const int own = e.variables.find_variable(m.variable_name);
    if (typed.empty()) {
        if (m.kind == MeasurementKind::hidden_quantity) {
            m.kind = MeasurementKind::free;
            purge_measures(e); // takes its variable with it and closes the gap
        } else {
            // A tool's measurement stays on the canvas, now feeding no variable.
            e.variables.delete_variable(own);
            m.variable_name.clear();
        }
        return ui::Verdict::pass();
    }
    const int taken = e.variables.find_variable(typed);
    // Retyping the current name finds the record's own variable, which is no conflict. When that
    // variable has gone, `own` is −1 and an existing variable of the typed name counts as taken.
    if (taken >= 0 && taken != own) return refuse(variable_name_taken_message);
    if (own >= 0) {
        // Renamed in place, so the variable keeps its position, value and description.
        if (m.variable_name != typed) e.variables.edit(own).name = typed;
    } else {
        if (e.variables.full()) return refuse(variable_overflow_message);
        e.variables.append(measured_variable(typed, m.caption));
    }
    // Last, since the old name served to find the variable and to detect a rename.
    m.variable_name = typed;
    return ui::Verdict::pass();
}

} // namespace mechanics
