#pragma once
// Names of a formula bound to numbers, whole names only: what the expression sources, the formula columns
// and the manual fit share.

#include "mechanics/formula/engine/formula_engine.h"

#include <optional>
#include <string_view>

namespace mechanics::sensors {

/// The value of a constant that a formula may use without a column of its name: e (also E) and π.
std::optional<double> formula_constant(std::string_view name);

/// Whether the tree reads its argument x (or X) anywhere.
bool reads_argument(const formula::FormulaNode& node);

} // namespace mechanics::sensors
