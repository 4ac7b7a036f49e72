#pragma once
#include "mechanics/formula/engine/constructs.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mechanics::formula {

/// One node of a formula tree. A call or a bracketed group has a construct and up to three operands; a leaf
/// (a number, a name, "x", "π", a text with "_" index marks) has no `first` operand.
///
/// For `cub`, `ext`, `ind`, `c` and `p` the two written arguments are stored swapped (the exponent, degree
/// or lower number in `first`). `ing1`(u;l,f,v) keeps u in `first` with l on its `next`. The elements of
/// `lak` hang from `second`, those of `con`, `matrix` and `range` from `third`, each on the `next` of the one
/// before; a list always holds its full count of elements, the missing ones as empty leaves.
struct FormulaNode {
    std::string text;                     // as written: the name, the opening bracket, or the whole leaf
    const Construct* construct = nullptr; // null for a leaf and for a call of an unknown name
    std::unique_ptr<FormulaNode> first, second, third, next;
    FormulaNode* parent = nullptr; // for an element of a list: the element before it
    int element_count = 0;         // of a list: n, or rows × columns
    int rows = 0, columns = 0;     // of a matrix or determinant
    std::optional<double> number;  // of a leaf written as a number

    // The measured box (pixels) and where it was drawn; written by the typesetter.
    int x = 0, y = 0;
    int symbol_height = 0, head_width = 0, height = 0, width = 0;

    double value = 0;       // written by evaluation
    int variable_slot = -1; // variable a leaf stands for in the evaluation under way

    FormulaNode() = default;
    FormulaNode(const FormulaNode&) = delete;
    FormulaNode& operator=(const FormulaNode&) = delete;
    ~FormulaNode();

    bool is_leaf() const { return first == nullptr; }
    bool is(ConstructId what) const { return construct != nullptr && construct->id == what; }
    /// The first element of a list construct (`lak`, `con`, `matrix`, `range`); null for any other node.
    FormulaNode* elements() const;
};

/// The tree of a prefix text (see `to_prefix`). Any text gives a tree; nothing only when the tree would be
/// larger than `max_tree_nodes` (padding of huge element lists nested in each other).
std::unique_ptr<FormulaNode> build_tree(std::string_view prefix);

inline constexpr int max_tree_nodes = 20000;

} // namespace mechanics::formula
