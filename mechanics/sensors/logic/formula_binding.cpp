/*
 * Supplies the constants and the search for the argument that formula evaluation needs.
 */
#include "mechanics/sensors/logic/formula_binding.h"

#include <numbers>

namespace mechanics::sensors {

std::optional<double> formula_constant(std::string_view name) {
    if (name == "e" || name == "E") return std::numbers::e;
    if (name == "π") return std::numbers::pi;
    return std::nullopt;
}

// Stops at the first hit; following next as well covers nodes linked in a chain, not just
// operands.
bool reads_argument(const formula::FormulaNode& node) {
    if (node.is_leaf() && (node.text == "x" || node.text == "X")) return true;
    for (const auto* child : {node.first.get(), node.second.get(), node.third.get(), node.next.get()})
        if (child && reads_argument(*child)) return true;
    return false;
}

} // namespace mechanics::sensors
