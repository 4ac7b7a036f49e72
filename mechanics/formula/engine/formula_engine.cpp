/*
 * Carries a formula from text to value by chaining the checks, the conversion to prefix form, the
 * tree builder and the evaluator. The tree and the variable table live side by side: loading
 * replaces the tree but leaves the table and its values untouched.
 */
#include "mechanics/formula/engine/formula_engine.h"

#include "mechanics/formula/engine/formula_text.h"
#include "mechanics/formula/engine/prefix.h"

namespace mechanics::formula {

std::optional<FormulaFault> FormulaEngine::load(std::string_view text) {
    root_.reset();
    const std::string blank_free = remove_blanks(text);
    if (auto fault = check_formula(blank_free)) return fault;
    const std::optional<std::string> prefix = to_prefix(blank_free);
    // The commas can only be checked on the prefix text; failures from here on give a default
    // fault.
    if (!prefix || check_commas(*prefix)) return FormulaFault{};
    root_ = build_tree(*prefix);
    if (!root_) return FormulaFault{};
    return std::nullopt;
}

bool FormulaEngine::load_unchecked(std::string_view text) {
    root_.reset();
    if (const std::optional<std::string> prefix = to_prefix(text)) root_ = build_tree(*prefix);
    return root_ != nullptr;
}

// Having no tree counts as success, since no name was left out.
bool FormulaEngine::collect_variables() { return root_ == nullptr || collect_variables(*root_); }

bool FormulaEngine::collect_variables(const FormulaNode& from) { return formula::collect_variables(from, variables_); }

std::optional<double> FormulaEngine::evaluate(double x) {
    if (root_ == nullptr) return std::nullopt;
    return evaluate(*root_, x);
}

std::optional<double> FormulaEngine::evaluate(FormulaNode& node, double x) const {
    return formula::evaluate(node, x, variables_);
}

} // namespace mechanics::formula
