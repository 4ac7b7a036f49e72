/*
 * Pins down which typed formulas the checks refuse and the exact message for each. check_formula
 * returns an empty optional for an accepted text and otherwise the first fault, whose message may
 * be empty when the refusal is silent. The single checks are also called directly, to show that
 * each leaves the other rules alone, and the length limit is tested on both sides.
 */
#include "mechanics/formula/engine/checks.h"

#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

struct Refusal {
    const char* text;
    const char* message; // "" for a silent refusal
};

class RefusedFormula : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedFormula, GivesTheFirstFaultsMessage) {
    const auto fault = check_formula(GetParam().text);
    ASSERT_TRUE(fault.has_value()) << GetParam().text;
    EXPECT_EQ(fault->message, GetParam().message) << GetParam().text;
}

// Positions in the messages start at 1 and count a character such as × or π as two. In "2×(a)(b)"
// the 2 is at 1, × takes 2 and 3, and the brackets around a stand at 4 and 6, so the missing
// operator is reported between 6 and 7. In "(a)b" and "sin(x)π" the position given is that of the
// closing bracket, not of the text behind it.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedFormula,
    testing::Values(
        Refusal{"sin(x,y)", "函数sin的参数数目不正确，请修改！"},
        Refusal{"f(a,b,c,d)", "函数f的参数数目不正确，请修改！"}, Refusal{"abc(x)", "没有abc这个运算符，请修改！"},
        Refusal{"2(x)", "没有2这个运算符，请修改！"}, Refusal{"ABC(x)", "没有abc这个运算符，请修改！"},
        Refusal{"速度(x)", "没有速度这个运算符，请修改！"}, Refusal{"a,b", "表达式里第2位的','不应该存在，请修改！"},
        Refusal{",a", "第一位不能有逗号，请修改！"}, Refusal{"a,", "最后一位不能有逗号，请修改！"},
        Refusal{"π,b", "表达式里第3位的','不应该存在，请修改！"},
        Refusal{"()", "表达式中第1位置的(和第2位置的)中的内容为空，请修改！"},
        Refusal{"[]", "表达式中第1位置的[和第2位置的]中的内容为空，请修改！"},
        Refusal{"{}", "表达式中第1位置的{和第2位置的}中的内容为空，请修改！"},
        Refusal{"(a)(b)", "表达式中第3位置的)和第4位置的(中间没有运算符，请修改！"},
        Refusal{"2×(a)(b)", "表达式中第6位置的)和第7位置的(中间没有运算符，请修改！"},
        Refusal{"a)+(b", "表达式前面找不到能与第2位的)匹配的左括号，请修改！"},
        Refusal{"(a+b", "左括号和右括号的数目不等，请修改！"}, Refusal{"[a)", "[和)不匹配，请修改！"},
        Refusal{"(a]", "(和]不匹配，请修改！"}, Refusal{"（a）", "表达式中第1位置的括号为中文输入法下的括号，请修改！"},
        Refusal{"a+（b)", "表达式中第3位置的括号为中文输入法下的括号，请修改！"},
        Refusal{"(a)b", "输入的表达式在3位置起有误,请修改！"}, Refusal{"sin(x)π", "输入的表达式在6位置起有误,请修改！"},
        // Element counts that are not small whole numbers are refused without a message.
        Refusal{"lak(a,x)", ""}, Refusal{"matrix(9999,9999,)", ""}, Refusal{"range(2,b,a)", ""},
        Refusal{"LAK(1.5,x)", ""}, Refusal{"con(-1,x,x>0)", ""}, Refusal{"matrix(65,1,a)", ""}));

TEST(Checks, AcceptWellFormedFormulas) {
    // Acceptance concerns form only: "f(x)" and "lim(x,∞,f(x))" pass here yet have no value when
    // evaluated. The empty text passes too, and so do empty list places, as in "range(2,2,)". 64
    // is the largest count tried that passes; 65 is refused above.
    for (const char* text : {"",
                             "x",
                             "f(x)",
                             "f(x,y)",
                             "f(a,b,c)",
                             "SIN(x)",
                             "P(5,2)",
                             "C(5,2)",
                             "2×sin(x)",
                             "(a,b)",
                             "(a)×b",
                             "(a)!",
                             "(a)",
                             "[1+2]×{3+1}",
                             "lim(x,∞,f(x))",
                             "sum(i=0,n,x_ _i)",
                             "matrix(2,2,a;b;c;d)",
                             "range(2,2,)",
                             "lak(3,x_1+x_2+x_3=3;3*x_1+5*x_2=9;2*x_2-6*x_3=-3)",
                             "f(x)=con(1,x,x>0)",
                             "matrix(64,64,a)",
                             "a + b"}) {
        EXPECT_FALSE(check_formula(text).has_value()) << text;
    }
}

TEST(Checks, EachCheckStopsAtItsOwnRule) {
    // Each text here breaks a rule that belongs to a different check; check_formula refuses all
    // four.
    EXPECT_FALSE(check_names("a,b").has_value()); // commas are not the name check's business
    EXPECT_FALSE(check_commas("(a)b").has_value());
    EXPECT_FALSE(check_after_brackets("sin(x,y)").has_value());
    EXPECT_FALSE(check_special_forms("abc(x)").has_value());
    // Only the first fault is reported: 'a)+(b' also has an unbalanced count.
    EXPECT_EQ(check_brackets("a)+(b")->message, "表达式前面找不到能与第2位的)匹配的左括号，请修改！");
}

TEST(Checks, LengthCountsChineseCharactersTwice) {
    EXPECT_FALSE(check_length(std::string(1023, 'a')).has_value());
    EXPECT_TRUE(check_length(std::string(1024, 'a')).has_value());
    // 512 characters counted twice make 1024, the first length refused; counted once they would
    // pass. The refusal carries no message.
    std::string chinese;
    for (int i = 0; i < 512; ++i) chinese += "速";
    EXPECT_TRUE(check_length(chinese).has_value());
    EXPECT_TRUE(check_formula(chinese)->message.empty());
}

} // namespace
} // namespace mechanics::formula
