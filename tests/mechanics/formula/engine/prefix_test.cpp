/*
 * Tests the rewriting of infix operators into nested calls, the form the tree is built from.
 * to_prefix returns nothing when the result would grow too long.
 */
#include "mechanics/formula/engine/prefix.h"

#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

struct Rewrite {
    const char* text;
    const char* prefix;
};

class PrefixForm : public testing::TestWithParam<Rewrite> {};

TEST_P(PrefixForm, RewritesOneOperatorAtATime) {
    EXPECT_EQ(to_prefix(GetParam().text).value_or("<none>"), GetParam().prefix) << GetParam().text;
}

// Arithmetic groups from the left, with *, / and % on one level, but comparisons group from the
// right: a<b<c becomes lts(a,lts(b,c)). A leading minus binds to its operand before the product.
// The minus in "x_-1" belongs to the name and stays.
INSTANTIATE_TEST_SUITE_P(
    Operators, PrefixForm,
    testing::Values(Rewrite{"a-b-c", "sub(sub(a,b),c)"}, Rewrite{"a+b*c", "add(a,muw(b,c))"},
                    Rewrite{"a/b*c", "muw(div(a,b),c)"}, Rewrite{"a*b%c", "mod(muw(a,b),c)"},
                    Rewrite{"a%b*c", "muw(mod(a,b),c)"}, Rewrite{"-a*b", "muw(mus(a),b)"},
                    Rewrite{"a*-b", "muw(a,mus(b))"}, Rewrite{"(-a)", "(mus(a))"}, Rewrite{"2*3!", "muw(2,fac(3))"},
                    Rewrite{"x>=1", "ges(x,1)"}, Rewrite{"a<b<c", "lts(a,lts(b,c))"},
                    Rewrite{"a=b+c", "eql(a,add(b,c))"}, Rewrite{"(a+b)×c", "mul((add(a,b)),c)"},
                    Rewrite{"x_-1", "x_-1"}, Rewrite{"a·b±c", "aoc(mud(a,b),c)"}, Rewrite{"±a", "pom(a)"},
                    Rewrite{"a≠b", "nes(a,b)"}, Rewrite{"a⊥b∥c", "par(upr(a,b),c)"}, Rewrite{"a + b", "add(a,b)"},
                    Rewrite{"1+-2", "sub(add(1,),2)"}, Rewrite{"1e-5", "sub(1e,5)"}, Rewrite{"x<=y", "les(x,y)"},
                    Rewrite{"a!!", "fac(fac(a))"}, Rewrite{"f(x)=con(1,x,x>0)", "eql(f(x),con(1,x,gts(x,0)))"}));

TEST(PrefixForm, RefusesGrowthPastTheLengthLimit) {
    std::string chain = "a";
    // The input is within the length limit; the 300 operators add 1500 bytes, and 2101 is too
    // long.
    for (int i = 0; i < 300; ++i) chain += "+a";
    EXPECT_FALSE(to_prefix(chain).has_value()); // 601 bytes grow by 5 per operator
    EXPECT_TRUE(to_prefix("a+b").has_value());
}

} // namespace
} // namespace mechanics::formula
