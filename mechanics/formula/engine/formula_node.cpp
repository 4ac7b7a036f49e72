/*
 * Turns prefix text into a tree of owned nodes. Each piece of text is split at its outermost call,
 * the node is made from the name, and the arguments are built recursively in the same way until
 * only leaves remain. Constructs with bounds or element lists hang those parts on `next` chains
 * instead of operand slots. One counter spans the whole build, and passing the node limit discards
 * the entire tree.
 */
#include "mechanics/formula/engine/formula_node.h"

#include "mechanics/formula/engine/checks.h"
#include "mechanics/formula/engine/formula_text.h"

#include <vector>

namespace mechanics::formula {

// Only the `next` chain is flattened; the three operands are still destroyed recursively, as deep
// as the formula nests.
FormulaNode::~FormulaNode() {
    // An element chain can be thousands long: unlink it one node at a time instead of recursing down it.
    std::unique_ptr<FormulaNode> chain = std::move(next);
    while (chain) chain = std::move(chain->next);
}

// Must agree with `place_arguments`, which decides the slot a list hangs from.
FormulaNode* FormulaNode::elements() const {
    if (construct == nullptr) return nullptr;
    switch (construct->id) {
    case ConstructId::lak: return second.get();
    case ConstructId::con:
    case ConstructId::matrix:
    case ConstructId::range: return third.get();
    default: return nullptr;
    }
}

namespace {

/// A written call split into its name and arguments; a text without a call is a leaf.
struct Call {
    bool named = false;
    CharsView name;
    std::vector<CharsView> arguments; // at most three: further commas stay in the third
};

// Depth starts at -1 so that the call's own bracket brings it to 0, the level at which commas
// separate arguments. In "add(1,mul(2,3))" the comma after 1 splits, while the one inside `mul`
// sits at depth 1 and stays, giving "1" and "mul(2,3)". The views point into `text`, which must
// outlive the result.
Call split_call(CharsView text) {
    Call call;
    int depth = -1;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char32_t c = text[i];
        if (is_opening(c)) ++depth;
        if (is_closing(c)) --depth;
        if (!call.named) {
            if (i == 0 && is_opening(c)) {
                call.named = true, call.name = text.substr(0, 1), start = 1;
            } else if (i > 0 && c == U'(' && depth < 1) {
                call.named = true, call.name = text.substr(0, i), start = i + 1;
            }
        } else if (c == U',' && depth < 1 && call.arguments.size() < 2) {
            call.arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (call.named) {
        const std::size_t end = text.size() - 1; // the closing bracket is dropped
        // Runs even for empty brackets, so a named call has at least one argument and
        // `place_arguments` may read `args[0]` unchecked.
        call.arguments.push_back(start < end ? text.substr(start, end - start) : CharsView());
    }
    return call;
}

/// The first `count` pieces of an element list at its separators ";" of depth 0; the last piece is the
/// rest of the text, separators and all.
std::vector<CharsView> split_elements(CharsView text, int count) {
    std::vector<CharsView> pieces;
    int depth = 0;
    std::size_t start = 0;
    // Stops one piece early so that the remainder goes in whole: "a;b;c" with a count of 2 gives
    // "a" and "b;c". Fewer pieces than `count` may come back, but never none.
    for (std::size_t i = 0; i < text.size() && static_cast<int>(pieces.size()) + 1 < count; ++i) {
        if (is_opening(text[i])) ++depth;
        if (is_closing(text[i])) --depth;
        if (text[i] == U';' && depth == 0) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

/// An element count written in an operand; anything but a small whole number counts as none.
int count_of(const FormulaNode* operand) {
    // Four digits at most keep the sum below 10000, so it cannot overflow before the limit is
    // tested.
    if (operand == nullptr || !operand->is_leaf() || operand->text.empty() || operand->text.size() > 4) return 0;
    int value = 0;
    for (char c : operand->text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value <= max_element_count ? value : 0;
}

bool stored_swapped(ConstructId id) {
    using enum ConstructId;
    return id == cub || id == ext || id == ind || id == c || id == p;
}

class Builder {
public:
    std::unique_ptr<FormulaNode> build(CharsView text, FormulaNode* parent) {
        // Padding elements count too, as they are built here. The null result leaves a partial
        // tree behind, and `build_tree` drops it by asking `overflowed`.
        if (++nodes_ > max_tree_nodes) {
            overflow_ = true;
            return nullptr;
        }
        auto node = std::make_unique<FormulaNode>();
        node->parent = parent;
        const Call call = split_call(text);
        if (!call.named) {
            node->text = encode(text);
            node->number = parse_number(node->text);
            return node;
        }
        node->text = encode(call.name);
        const std::string lower = ascii_lower(node->text);
        const int written = static_cast<int>(call.arguments.size());
        // The argument count can select among constructs that share a name; if none fits, the name
        // alone decides. When that fails as well, the node keeps its operands but has no
        // construct, and evaluation refuses it.
        node->construct = find_construct(lower, is_opening(call.name.front()) ? 0 : written);
        if (node->construct == nullptr && !is_opening(call.name.front())) node->construct = find_construct(lower);
        place_arguments(*node, call.arguments);
        return node;
    }

    bool overflowed() const { return overflow_; }

private:
    void place_arguments(FormulaNode& node, const std::vector<CharsView>& args) {
        const auto id = node.construct != nullptr ? node.construct->id : ConstructId::paren;
        const bool known = node.construct != nullptr;
        const bool swapped = known && stored_swapped(id);
        // Only "ing1" as written in small letters splits its bounds; ING1 keeps them as one text.
        if (known && id == ConstructId::ing1 && node.text == "ing1") {
            const CharsView bounds = args[0];
            const std::size_t split = bounds.find(U';');
            // For "1;0" the upper bound 1 goes to `first` and the lower bound 0 to its `next`.
            // Without a separator the upper bound becomes an empty leaf and the whole text is the
            // lower one.
            node.first = build(split == CharsView::npos ? CharsView() : bounds.substr(0, split), &node);
            if (node.first)
                node.first->next =
                    build(split == CharsView::npos ? bounds : bounds.substr(split + 1), node.first.get());
        } else {
            (swapped ? node.second : node.first) = build(args[0], &node);
        }
        const bool list = known && (id == ConstructId::lak || id == ConstructId::con || id == ConstructId::matrix ||
                                    id == ConstructId::range);
        if (known && id == ConstructId::lak) {
            node.element_count = count_of(node.first.get());
            node.second = build_elements(args.size() > 1 ? args[1] : CharsView(), node.element_count, &node);
        } else if (args.size() > 1) {
            (swapped ? node.first : node.second) = build(args[1], &node);
        }
        if (list && id != ConstructId::lak) {
            if (id == ConstructId::con) {
                node.element_count = count_of(node.first.get());
            } else {
                node.rows = count_of(node.first.get());
                node.columns = count_of(node.second.get());
                // A 2 by 3 matrix asks for 6 elements. If either count is unusable the product is
                // 0 and no elements are built.
                node.element_count = node.rows * node.columns;
            }
            // The counts must be known by now, because they decide how the third argument is cut
            // up.
            node.third = build_elements(args.size() > 2 ? args[2] : CharsView(), node.element_count, &node);
        } else if (args.size() > 2 && !args[2].empty()) {
            node.third = build(args[2], &node);
        }
    }

    std::unique_ptr<FormulaNode> build_elements(CharsView text, int count, FormulaNode* list) {
        if (count <= 0) return nullptr;
        const std::vector<CharsView> pieces = split_elements(text, count);
        std::unique_ptr<FormulaNode> head = build(pieces[0], list);
        FormulaNode* last = head.get();
        for (int i = 1; i < count && last != nullptr; ++i) {
            // Missing elements are built from empty text, so a count of 3 with "a;b" ends in an
            // empty leaf. Each element's parent is the one before it; only the head points to the
            // list.
            last->next = build(static_cast<std::size_t>(i) < pieces.size() ? pieces[i] : CharsView(), last);
            last = last->next.get();
        }
        return head;
    }

    int nodes_ = 0;
    bool overflow_ = false;
};

} // namespace

std::unique_ptr<FormulaNode> build_tree(std::string_view prefix) {
    if (byte_length(prefix) > max_formula_bytes) return nullptr;
    Builder builder;
    // The decoded text is a temporary that lives until this statement ends. That suffices, since
    // nodes store encoded copies and not views.
    auto root = builder.build(decode(prefix), nullptr);
    if (builder.overflowed()) return nullptr;
    return root;
}

} // namespace mechanics::formula
