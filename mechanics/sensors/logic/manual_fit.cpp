/*
 * Holds a user's formula with its coefficients and samples it into strokes. In an equation only
 * the right-hand side counts, both when coefficients are collected and when the curve is
 * evaluated, so set_formula and curve_node must pick the same node.
 */
#include "mechanics/sensors/logic/manual_fit.h"

#include "common/base/pixels.h"
#include "mechanics/sensors/logic/formula_binding.h"

#include <cmath>
#include <cstdlib>

namespace mechanics::sensors {

bool ManualFit::set_formula(std::string_view text) {
    // Built in a local engine and moved in only on success, which keeps the old fit intact on
    // failure.
    formula::FormulaEngine engine;
    if (text.empty() || !engine.load_unchecked(text)) return false;
    // Starts the list afresh, so the Y of Y=a*X+b does not become a coefficient.
    engine.variables().clear();
    formula::FormulaNode* curve = engine.root();
    if (curve->is(formula::ConstructId::eql) && curve->second) curve = curve->second.get();
    engine.collect_variables(*curve);
    for (formula::FormulaVariable& v : engine.variables()) v.value = formula_constant(v.name).value_or(0);
    engine_ = std::move(engine);
    formula_ = std::string(text);
    return true;
}

formula::FormulaNode* ManualFit::curve_node() const {
    formula::FormulaNode* root = engine_.root();
    if (root && root->is(formula::ConstructId::eql) && root->second) return root->second.get();
    return root;
}

std::vector<std::vector<Pixel>> ManualFit::strokes(const GraphFrame& frame) {
    std::vector<std::vector<Pixel>> strokes;
    formula::FormulaNode* curve = curve_node();
    if (!curve) return strokes;
    bool pen_down = false;
    int previous_row = 0;
    for (int column = 0; column <= frame.width; ++column) {
        const double x = (column - frame.ox) / frame.x_scale;
        const auto y = engine_.evaluate(*curve, x);
        // A column without a value becomes NaN, so the test below handles it together with
        // infinite rows.
        const double row = y ? frame.oy - *y * frame.y_scale : NAN;
        if (!std::isfinite(row) || std::fabs(row) > 1e6) {
            pen_down = false;
            continue;
        }
        const int py = base::truncate_to_pixel(row);
        // A jump from row 40 to row 141 starts a new stroke; one to row 140 does not.
        if (!pen_down || std::abs(previous_row - py) > 100) strokes.emplace_back();
        strokes.back().push_back({column, py});
        pen_down = true;
        previous_row = py;
    }
    return strokes;
}

} // namespace mechanics::sensors
