#pragma once
#include "mechanics/formula/engine/checks.h"
#include "mechanics/formula/engine/evaluation.h"
#include "mechanics/formula/engine/formula_node.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mechanics::formula {

/// One formula for one job: its tree, built from a checked text, and the table of its variables.
///
/// A formula column loads its text, collects the variables, binds them to the columns and evaluates the
/// tree once per row; a manual fit keeps one engine and evaluates it once per pixel column.
class FormulaEngine {
public:
    /// Checks `text` (its blanks removed) and builds its tree; the fault tells why it was refused.
    /// A refused text leaves no tree.
    std::optional<FormulaFault> load(std::string_view text);
    /// Builds the tree of a formula that the program composed or checked before, without the checks
    /// (titles and captions). False, and no tree, only for a text beyond the length or size limits.
    bool load_unchecked(std::string_view text);

    FormulaNode* root() const { return root_.get(); }

    std::vector<FormulaVariable>& variables() { return variables_; }
    const std::vector<FormulaVariable>& variables() const { return variables_; }
    /// Adds the names of the tree (or of one subtree) to the variables; false when one found no room.
    bool collect_variables();
    bool collect_variables(const FormulaNode& from);

    /// The value of the tree (or of one subtree) for the argument x, with the variables as they stand.
    std::optional<double> evaluate(double x);
    std::optional<double> evaluate(FormulaNode& node, double x) const;

private:
    std::unique_ptr<FormulaNode> root_;
    std::vector<FormulaVariable> variables_;
};

} // namespace mechanics::formula
