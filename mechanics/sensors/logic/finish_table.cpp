/*
 * Computes the expression cells of the raw table and then fills the analysis table from it. Each
 * expression is loaded once and its names are resolved to raw columns up front, so the pass over
 * the rows only parses cells and evaluates. Results go back into the raw table as text, and the
 * copy into the analysis table follows, so it takes computed cells just like typed ones. Problems
 * are gathered as messages and do not stop the work.
 */
#include "mechanics/sensors/logic/finish_table.h"

#include "common/base/number_text.h"
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/formula_binding.h"

#include <algorithm>
#include <optional>

namespace mechanics::sensors {

namespace {

// Drops empty and repeated messages, which lets callers report the same problem from inside loops.
void note(std::vector<std::string>& messages, std::string_view message) {
    if (message.empty() || std::find(messages.begin(), messages.end(), message) != messages.end()) return;
    messages.emplace_back(message);
}

int column_titled(const RawTable& raw, std::string_view title) {
    for (int c = 0; c < raw.column_count(); ++c)
        if (raw.title(c) == title) return c;
    return -1;
}

// One expression source, loaded once for all rows.
struct Expression {
    // The raw column that receives the results; −1 keeps the expression out of the row pass.
    int target = -1;
    formula::FormulaEngine engine;
    // False after a failed load, in which case the target cells are still written, as empty text.
    bool loaded = false;
    bool reads_x = false;
    std::vector<int> inputs; // per variable, the raw column of the source of its name; −1 for none
    int x_input = -1;        // the column of the source named x or X
};

// The number in the row of the source named `name` (other than the expression's own); nothing when the
// cell holds none.
std::optional<double> input(const RawTable& raw, int row, int column) {
    if (column < 0) return std::nullopt;
    return base::parse_number(raw.cell(row, column));
}

} // namespace

std::vector<std::string> compute_expression_cells(RawTable& raw, std::span<const DataSource> sources,
                                                  const AnalysisTable& table) {
    std::vector<std::string> messages;
    std::vector<Expression> expressions(sources.size());
    // Skips the source itself, so an expression that uses its own name finds no column for it.
    // Only a source that exists but has no raw column is reported; an unknown name just gives −1,
    // which may still turn out to be a constant.
    auto source_column = [&](std::string_view name, std::size_t self) {
        for (std::size_t t = 0; t < sources.size(); ++t)
            if (t != self && sources[t].name == name) {
                const int column = column_titled(raw, name);
                if (column < 0) note(messages, missing_column_message);
                return column;
            }
        return -1;
    };
    for (std::size_t s = 0; s < sources.size(); ++s) {
        if (sources[s].kind != expression_source) continue;
        Expression& e = expressions[s];
        e.target = column_titled(raw, sources[s].name);
        if (e.target < 0) {
            note(messages, missing_column_message);
            continue;
        }
        if (const auto fault = e.engine.load(sources[s].association)) {
            note(messages, fault->message);
            continue;
        }
        // Unlike a load fault, too many variables is only reported here; the expression still
        // counts as loaded and is evaluated.
        if (!e.engine.collect_variables()) note(messages, formula::too_many_variables_message);
        e.loaded = true;
        e.reads_x = reads_argument(*e.engine.root());
        for (const formula::FormulaVariable& v : e.engine.variables()) e.inputs.push_back(source_column(v.name, s));
        e.x_input = source_column("x", s);
        if (e.x_input < 0) e.x_input = source_column("X", s);
    }
    // Row by row, the sources in their order, so that an expression may read one computed before it.
    for (int row = 0; row < raw.data_row_count(); ++row) {
        for (std::size_t s = 0; s < sources.size(); ++s) {
            Expression& e = expressions[s];
            if (sources[s].kind != expression_source || e.target < 0) continue;
            std::optional<double> value;
            if (e.loaded) {
                bool complete = true;
                auto& variables = e.engine.variables();
                for (std::size_t v = 0; v < variables.size() && complete; ++v) {
                    auto number = input(raw, row, e.inputs[v]);
                    // A constant stands in only when no column bears the name: with a source
                    // called e whose cell is blank, the result is blank, not 2.718….
                    if (!number && e.inputs[v] < 0) number = formula_constant(variables[v].name);
                    complete = number.has_value();
                    if (complete) variables[v].value = *number;
                }
                const auto x = input(raw, row, e.x_input);
                // A missing x matters only to an expression that reads it; the others are
                // evaluated with 0.
                if (e.reads_x && !x) complete = false;
                if (complete) value = e.engine.evaluate(x.value_or(0));
            }
            // The cell is overwritten even without a value, so no result of an earlier run stays
            // behind. Later expressions parse this formatted text, not the full-precision number.
            raw.set_cell(row, e.target, value ? base::format_number(table.cell_number(*value)) : std::string());
        }
    }
    return messages;
}

FinishOutcome finish_table(RawTable& raw, std::span<const DataSource> sources, AnalysisTable& table) {
    FinishOutcome outcome;
    table.reset_rows();
    outcome.messages = compute_expression_cells(raw, sources, table);
    // Titles come first because the values below are added by title.
    for (int c = 0; c < raw.column_count() && c < table.source_count(); ++c) table.rename_source(c, raw.title(c));
    bool complete = true;
    // A refused cell does not end the loop; the remaining cells are still handed over.
    for (int c = 0; c < raw.column_count(); ++c)
        for (int row = 0; row < raw.data_row_count(); ++row)
            if (!table.add_value(raw.title(c), raw.cell(row, c))) complete = false;
    if (!complete) note(outcome.messages, unknown_source_message);
    outcome.prepared = table.prepare();
    if (!outcome.prepared) note(outcome.messages, gaps_message);
    return outcome;
}

} // namespace mechanics::sensors
