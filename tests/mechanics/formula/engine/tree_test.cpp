/*
 * Tests the shape of the tree that build_tree makes from the prefix form, which drawing and
 * evaluation rely on. A node owns up to three children and, through next, the element that follows
 * it in a list. Some constructs store their parts in another order than they are written, and
 * lists are padded to their declared size. The last test covers the symbols shown for operator
 * names.
 */
#include "mechanics/formula/engine/constructs.h"
#include "mechanics/formula/engine/formula_node.h"
#include "mechanics/formula/engine/prefix.h"

#include <gtest/gtest.h>
#include <vector>

namespace mechanics::formula {
namespace {

// A null result means that either step refused: the rewriting for length, or the building.
std::unique_ptr<FormulaNode> tree_of(const char* text) {
    const auto prefix = to_prefix(text);
    return prefix ? build_tree(*prefix) : nullptr;
}

std::vector<std::string> element_texts(const FormulaNode& list) {
    std::vector<std::string> texts;
    // The elements form a chain through next, so their number is the length of the chain and not a
    // stored count.
    for (const FormulaNode* e = list.elements(); e != nullptr; e = e->next.get()) texts.push_back(e->text);
    return texts;
}

// The second argument lands in first: for cub(x,2) that is the exponent, for C(5,2) the number
// chosen. Code that reads the children has to swap them back.
TEST(FormulaTree, StoresPowersAndArrangementsSwapped) {
    const auto power = tree_of("cub(x,2)");
    EXPECT_TRUE(power->is(ConstructId::cub));
    EXPECT_EQ(power->first->text, "2");
    EXPECT_EQ(power->second->text, "x");
    const auto choose = tree_of("C(5,2)");
    EXPECT_EQ(choose->text, "C");
    EXPECT_TRUE(choose->is(ConstructId::c));
    EXPECT_EQ(choose->first->text, "2");
    EXPECT_EQ(choose->second->text, "5");
}

TEST(FormulaTree, KeepsTheLowerBoundOfAnIntegralBehindTheUpperOne) {
    const auto integral = tree_of("ing1(1;0,x,x)");
    ASSERT_TRUE(integral->is(ConstructId::ing1));
    EXPECT_EQ(integral->first->text, "1");
    ASSERT_NE(integral->first->next, nullptr);
    EXPECT_EQ(integral->first->next->text, "0");
    // The lower bound's parent is the upper bound, not the integral: a chained node points back to
    // the node that owns it.
    EXPECT_EQ(integral->first->next->parent, integral->first.get());
    EXPECT_EQ(integral->second->text, "x");
    EXPECT_EQ(integral->third->text, "x");
}

TEST(FormulaTree, GroupsAndLeaves) {
    const auto product = tree_of("(a+b)×c");
    ASSERT_TRUE(product->is(ConstructId::mul));
    EXPECT_EQ(product->first->text, "(");
    EXPECT_TRUE(product->first->first->is(ConstructId::add));
    EXPECT_EQ(product->first->parent, product.get());
    // A node has three child slots, so the fourth item gets none of its own and the rest stays
    // together as the text "c,d".
    const auto four = tree_of("(a,b,c,d)");
    EXPECT_EQ(four->third->text, "c,d");
    const auto leaf = tree_of("5");
    EXPECT_TRUE(leaf->is_leaf());
    EXPECT_EQ(leaf->number, 5.0);
    EXPECT_TRUE(tree_of("x_-1")->is_leaf());
}

TEST(FormulaTree, ListsHoldTheirFullCountOfElements) {
    const auto full = tree_of("matrix(2,2,a;b;c;d)");
    EXPECT_EQ(full->rows, 2);
    EXPECT_EQ(full->columns, 2);
    EXPECT_EQ(element_texts(*full), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(element_texts(*tree_of("matrix(2,2,a;b)")), (std::vector<std::string>{"a", "b", "", ""}));
    // The determinant key leaves 'range(2,2,)' behind: it still has four places to draw.
    EXPECT_EQ(element_texts(*tree_of("range(2,2,)")), (std::vector<std::string>{"", "", "", ""}));
    // The last element is the rest of the list.
    EXPECT_EQ(element_texts(*tree_of("lak(2,a;b;c)")), (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(element_texts(*tree_of("matrix(1,2,a;b;c)")), (std::vector<std::string>{"a", "b;c"}));
    const auto brace = tree_of("lak(2,x=1;y=2)");
    ASSERT_EQ(element_texts(*brace), (std::vector<std::string>{"eql", "eql"}));
    // Only the first element has the list as its parent; each later one has the element before it.
    // Finding the list from an element may take several steps up.
    EXPECT_EQ(brace->second->parent, brace.get());
    EXPECT_EQ(brace->second->next->parent, brace->second.get());
    // The 2 counts the conditions, and only they are elements; the value x in front of them is not
    // in the chain.
    const auto row = tree_of("con(2,x,x>0;x<3)");
    EXPECT_EQ(element_texts(*row), (std::vector<std::string>{"gts", "lts"}));
}

TEST(FormulaTree, ListNamesMatchInAnyCase) {
    const auto upper = tree_of("LAK(2,a;b)");
    EXPECT_TRUE(upper->is(ConstructId::lak));
    EXPECT_EQ(element_texts(*upper), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(element_texts(*tree_of("Matrix(1,2,a;b)")).size(), 2u);
    // An integral splits its bounds only as "ing1" in small letters.
    EXPECT_EQ(tree_of("ing1(1;0,x,x)")->first->next->text, "0");
    // Without the split the bounds stay one leaf, "1;0", and there is no lower bound behind it.
    const auto capitals = tree_of("ING1(1;0,x,x)");
    EXPECT_EQ(capitals->first->text, "1;0");
    EXPECT_EQ(capitals->first->next, nullptr);
}

TEST(FormulaTree, BadCountsGiveEmptyListsAndNestedPaddingIsRefused) {
    EXPECT_EQ(tree_of("lak(a,x)")->elements(), nullptr);
    EXPECT_EQ(tree_of("matrix(9999,9999,)")->elements(), nullptr);
    std::string nested = "x";
    // Each round wraps the text in another matrix of 64 × 64 = 4096 places. One such matrix
    // builds, as the next test shows, but the padding of five nested ones is refused. The text is
    // already in prefix form, so it goes straight to build_tree.
    for (int i = 0; i < 5; ++i) nested.insert(0, "matrix(64,64,").append(")");
    EXPECT_EQ(build_tree(nested), nullptr);
}

TEST(FormulaTree, DeepNestingAndLongChainsBuildAndFree) {
    std::string deep(500, '(');
    deep += 'x';
    deep += std::string(500, ')');
    auto nested = tree_of(deep.c_str());
    ASSERT_NE(nested, nullptr);
    int depth = 0;
    for (const FormulaNode* n = nested.get(); n != nullptr; n = n->first.get()) ++depth;
    // 500 bracket nodes and the leaf x.
    EXPECT_EQ(depth, 501);
    EXPECT_NE(build_tree("matrix(64,64,)"), nullptr); // 4096 chained elements, freed without recursion
}

TEST(FormulaSymbols, AreTheTextsTheFormulasShow) {
    // muw shows nothing, so a product written with * appears without a sign. Names match only in
    // small letters, and an unknown one such as "SUM" is shown as it stands.
    const std::pair<const char*, const char*> cases[] = {
        {"add", "+"}, {"sub", "-"},  {"mus", "-"},  {"mul", "×"},   {"mud", "·"},       {"muw", ""},
        {"mod", "%"}, {"ing1", "∫"}, {"prod", "П"}, {"SUM", "SUM"}, {"other", "other"},
    };
    for (const auto& [name, symbol] : cases) EXPECT_EQ(symbol_of(name), symbol) << name;
}

} // namespace
} // namespace mechanics::formula
