/*
 * Evaluates a typed formula over the source columns and adds the results as one computed column.
 * Every name is resolved before the first row is evaluated, and the table is changed only after
 * all rows have given a value, so a failure leaves it as it was.
 */
#include "mechanics/sensors/logic/formula_column.h"

#include "mechanics/sensors/logic/formula_binding.h"

namespace mechanics::sensors {

namespace {

// The first source column titled `name`; computed columns are not searched.
int source_titled(const AnalysisTable& table, std::string_view name) {
    for (int c = 0; c < table.source_count(); ++c)
        if (table.column(c).name == name) return c;
    return -1;
}

} // namespace

std::vector<std::string> add_formula_column(AnalysisTable& table, std::string_view formula) {
    formula::FormulaEngine engine;
    if (const auto fault = engine.load(formula)) {
        std::vector<std::string> messages;
        // The engine's specific message, when there is one, comes before the general one.
        if (!fault->message.empty()) messages.push_back(fault->message);
        messages.emplace_back(bad_formula_message);
        return messages;
    }
    if (!engine.collect_variables()) return {formula::too_many_variables_message};
    auto& variables = engine.variables();
    std::vector<int> columns;
    for (const formula::FormulaVariable& v : variables) {
        const int column = source_titled(table, v.name);
        if (column < 0 && !formula_constant(v.name)) return {std::string(unknown_name_message)};
        // An invalid column ends the work with no message at all, so an empty answer does not
        // prove that a column was added.
        if (column >= 0 && !table.column(column).valid) return {};
        columns.push_back(column);
    }
    std::vector<double> values;
    for (int row = 0; row < table.row_count(); ++row) {
        // The engine's variables are shared by all rows, so each is set again before every
        // evaluation.
        for (std::size_t v = 0; v < variables.size(); ++v)
            variables[v].value = columns[v] >= 0 ? table.column(columns[v]).values[static_cast<std::size_t>(row)]
                                                 : *formula_constant(variables[v].name);
        const auto value = engine.evaluate(0);
        if (!value) return {std::string(evaluation_failed_message)};
        values.push_back(*value);
    }
    table.add_computed_column(std::string(formula), values);
    return {};
}

} // namespace mechanics::sensors
