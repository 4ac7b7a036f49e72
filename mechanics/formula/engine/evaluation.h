#pragma once
#include "mechanics/formula/engine/formula_node.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mechanics::formula {

/// A name of a formula that is neither a number nor the argument x, with the value it takes.
struct FormulaVariable {
    std::string name;
    double value = 0;
};

/// The variable table of one formula holds at most this many names.
inline constexpr int max_variables = 99;
/// Shown by callers that asked for messages when a formula has more names than the table holds.
inline constexpr const char* too_many_variables_message = "变量数目超过了100，不能在添加变量！";

/// Node visits one evaluation may take, about a fifth of a second: an integral of any formula the
/// length limit admits, or one integral inside another, stays within it; deeper nestings fail
/// instead of stalling the window.
inline constexpr long evaluation_budget = 20'000'000;
/// Integrals one inside the other that an evaluation takes on; a third level fails at once.
inline constexpr int max_integral_depth = 2;

/// Appends the names of the leaves below `node` that are not yet in `variables`: every leaf that is not a
/// number, except x and X (the argument) and the variable of an integral inside its integrand. New names
/// get 2.71828 for e and E, 3.1415926 for π and 0 otherwise. Answers false when a name found no room.
bool collect_variables(const FormulaNode& node, std::vector<FormulaVariable>& variables);

/// The value of the subtree for the argument `x`, stored in every node it reaches (the result in `node`);
/// nothing when any part of it has no value: a leaf that is no number and no variable, a function outside its
/// domain, an overflow, a construct that is only typeset.
std::optional<double> evaluate(FormulaNode& node, double x, std::span<const FormulaVariable> variables);

} // namespace mechanics::formula
