#include "fake_font.h"
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/formula_picture.h"
#include "mechanics/formula/typeset/typesetter.h"

#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

// At 16 points a character of the fake font is 10 pixels wide and its text box 24 high; at the small size
// of 9 points, 6 wide and 15 high.
constexpr int w = 10, h = 24, small_w = 6, small_h = 15;

struct Typeset {
    explicit Typeset(const char* text, int points = 16) : typesetter(font, FormulaFont{QStringLiteral("F"), points}) {
        EXPECT_FALSE(engine.load(text)) << text;
        typesetter.measure(*root());
    }
    FormulaNode* root() const { return engine.root(); }
    RecordingSurface& draw(int x = 0, int y = 100) {
        typesetter.pen_x = x, typesetter.pen_y = y;
        typesetter.draw(*root(), surface);
        return surface;
    }
    FakeFont font;
    FormulaEngine engine;
    Typesetter typesetter;
    RecordingSurface surface;
};

TEST(Measuring, LeavesFractionsAndFunctions) {
    Typeset leaf("x");
    EXPECT_EQ(leaf.root()->height, h);
    EXPECT_EQ(leaf.root()->symbol_height, h);
    EXPECT_EQ(leaf.root()->width, w);
    EXPECT_EQ(leaf.root()->head_width, w);

    Typeset fraction("1/2");
    EXPECT_EQ(fraction.root()->symbol_height, 1);
    EXPECT_EQ(fraction.root()->height, h + h + 6);
    EXPECT_EQ(fraction.root()->width, w + 10);

    Typeset sine("sin(x)");
    EXPECT_EQ(sine.root()->width, 3 * w + w + 5);
    EXPECT_EQ(sine.typesetter.bracket_count, 0);
    Typeset bracketed("sin(x+1)");
    EXPECT_EQ(bracketed.root()->width, 3 * w + (w + w + w + 5) + 2 * w);
    EXPECT_EQ(bracketed.typesetter.bracket_count, 1);
    Typeset squared("cub(sin(x),2)");
    EXPECT_EQ(squared.typesetter.bracket_count, 1);
}

TEST(Measuring, MatricesListsAndConstructsWithoutRoom) {
    Typeset matrix("matrix(2,2,a;b;c;d)");
    EXPECT_EQ(matrix.root()->width, 12 + 20 + w + w);
    EXPECT_EQ(matrix.root()->height, 5 + h + h);
    for (const char* text : {"pd(x)", "sup(a,b)", "suf(a,b)", "ing2(a,b,c)"}) {
        Typeset nothing(text);
        EXPECT_EQ(nothing.root()->width, 0) << text;
        EXPECT_EQ(nothing.root()->height, 0) << text;
    }
    Typeset twice("sin(x+1)/2");
    const int width = twice.root()->width, height = twice.root()->height;
    twice.typesetter.measure(*twice.root());
    EXPECT_EQ(twice.root()->width, width);
    EXPECT_EQ(twice.root()->height, height);
    EXPECT_EQ(twice.typesetter.bracket_count, 4); // sin and x+1, counted again: callers reset it
}

TEST(Measuring, SmallSizesShrinkAtEveryLevel) {
    Typeset nested("cub(x,cub(y,z))", 12); // 16 px at 12 points, 9 px at 7, 5 px at 4
    EXPECT_EQ(nested.root()->first->second->height, 9 + 3);
    EXPECT_EQ(nested.root()->first->first->height, 5 + 3);
}

TEST(Placement, MeasuresAndDrawsFromTheTopLeftCorner) {
    FakeFont font;
    const FormulaFont face{QStringLiteral("F"), 16};
    EXPECT_EQ(measure_formula("x", font, face), QSize(w + 10, h));
    EXPECT_EQ(measure_formula("sin(x+1)", font, face), QSize(2 * w + 3 * w + 3 * w + 5 + 2 * w + 10, h));
    EXPECT_EQ(measure_formula("sin(x+1)", font, face), measure_formula("sin(x+1)", font, face));
    RecordingSurface surface;
    draw_formula_at(5, 5, "x", surface, font, face, Qt::red);
    ASSERT_EQ(surface.texts.size(), 1u);
    EXPECT_EQ(surface.texts[0].x, 5);
    EXPECT_EQ(surface.texts[0].top, 5 + h / 2 - h / 2); // axis at 5 + height/2, text centred on it
}

TEST(Drawing, InfixOperatorsStandTwoPixelsFromTheirOperands) {
    Typeset sum("a+b");
    RecordingSurface& drawn = sum.draw(0, 100);
    EXPECT_EQ(drawn.find("a")->x, 0);
    EXPECT_EQ(drawn.find("+")->x, w + 2);
    EXPECT_EQ(sum.root()->x, w + 2);
    EXPECT_EQ(drawn.find("b")->x, w + 2 + w + 2);
    EXPECT_EQ(drawn.find("a")->top, 100 - h / 2);
    Typeset product("a*b");
    RecordingSurface& juxtaposed = product.draw();
    EXPECT_EQ(juxtaposed.find("b")->x - (juxtaposed.find("a")->x + w), 4);
}

TEST(Drawing, FractionBarAndItsParts) {
    Typeset fraction("a/b");
    RecordingSurface& drawn = fraction.draw(0, 100);
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_EQ(drawn.lines[0].points, (QList<QPoint>{{0, 100}, {w + 10, 100}}));
    EXPECT_EQ(drawn.find("a")->top + h, 100 - 2); // numerator box ends 2 pixels above the bar
    EXPECT_EQ(drawn.find("b")->top, 100 + 2);
    EXPECT_EQ(drawn.find("a")->x, 5);
    EXPECT_EQ(fraction.typesetter.pen_x, w + 10 + 2);
}

TEST(Drawing, PowersOfFunctionsAndCompoundBases) {
    Typeset sine("cub(sin(x),2)");
    RecordingSurface& drawn = sine.draw();
    const auto* name = drawn.find("sin");
    const auto* exponent = drawn.find("2");
    ASSERT_TRUE(name && exponent);
    EXPECT_EQ(exponent->x, name->x + 3 * w); // sin²x
    EXPECT_GE(drawn.find("x")->x, exponent->x + small_w);

    for (const char* text : {"cub(x+1,2)", "ind(a+b,2)"}) {
        Typeset compound(text);
        RecordingSurface& bracketed = compound.draw();
        const auto* close = bracketed.find(")");
        ASSERT_NE(close, nullptr) << text;
        EXPECT_EQ(bracketed.find("2")->x, close->x + w) << text;
    }
}

TEST(Drawing, BracketShapesFollowTypedBrackets) {
    Typeset nested("f(sin((x+1)))");
    RecordingSurface& drawn = nested.draw();
    EXPECT_NE(drawn.find("["), nullptr);
    Typeset body("sum(i=0,n,sin(x))");
    EXPECT_EQ(body.draw().find("("), nullptr); // a function as the body of a sum takes no brackets
    Typeset tall("cub(a/b,2)");
    const auto* open = tall.draw().find("(");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->stretched_height, tall.root()->second->height); // stretched over the fraction
}

TEST(Drawing, LineFigures) {
    for (auto [points, width] : {std::pair{12, 1}, std::pair{18, 2}}) {
        Typeset arrow("bus(a,b)", points);
        EXPECT_EQ(arrow.draw().lines.front().width, width);
    }
    Typeset left("lus(a,b)");
    RecordingSurface& drawn = left.draw(0, 100);
    EXPECT_EQ(drawn.lines.size(), 4u); // two shaft lines and the left head only
    const int shaft_end = left.root()->x + 5 + 2 * w;
    EXPECT_EQ(drawn.find("b")->x, shaft_end + 5 + 2);

    // The radical: a tick from the node's left edge, and an overbar above the radicand reaching 2 pixels
    // beyond it.
    for (const char* text : {"sqrt(x)", "sqrt(x+y)"}) {
        Typeset root(text);
        RecordingSurface& radical = root.draw(0, 100);
        ASSERT_EQ(radical.lines.size(), 1u) << text;
        const QList<QPoint>& sign = radical.lines[0].points;
        const RecordingSurface::Text* first = radical.find("x");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(sign.front().x(), root.root()->x) << text;
        EXPECT_EQ(sign.back().x(), first->x + root.root()->first->width + 2) << text;
        EXPECT_EQ(sign.back().y(), sign[3].y()) << text;    // level
        EXPECT_LT(sign.back().y(), first->top) << text;     // above the radicand's box
        EXPECT_GT(sign[2].y(), first->top + h - 2) << text; // down to the bottom of the box
    }

    Typeset cube("ext(x,3)+y");
    RecordingSurface& after = cube.draw(0, 100);
    EXPECT_EQ(after.find("y")->top, 100 + 2 - h / 2); // the rest of the line stays 2 pixels lower

    // A vector arrow over 20 pixels takes the narrow head, 0.15 of its width long; over more, a head of
    // 5 times the pen width (rounded) at 16 points, 13 pixels at 32.
    struct Arrow {
        const char* text;
        int points;
        int length, width; // of the head, px
    };
    for (const Arrow& arrow : {Arrow{"vec(AB)", 16, 3, 4}, Arrow{"vec(ABC)", 16, 8, 4}, Arrow{"vec(ABC)", 32, 13, 8}}) {
        Typeset vector(arrow.text, arrow.points);
        RecordingSurface& drawn = vector.draw(0, 100);
        ASSERT_EQ(drawn.polygons.size(), 1u) << arrow.text;
        const QList<QPoint>& head = drawn.polygons.front();
        int left = head[0].x(), right = left, top = head[0].y(), bottom = top;
        for (const QPoint& p : head) {
            left = std::min(left, p.x()), right = std::max(right, p.x());
            top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
        }
        const FormulaNode& node = *vector.root();
        EXPECT_EQ(right, node.x + node.width) << arrow.text << " " << arrow.points; // the tip ends the shaft
        EXPECT_EQ(right - left, arrow.length) << arrow.text << " " << arrow.points;
        EXPECT_EQ(bottom - top, arrow.width) << arrow.text << " " << arrow.points;
        EXPECT_EQ(drawn.lines.front().points.front().y(), (top + bottom) / 2) << arrow.text; // the shaft in the middle
    }
}

} // namespace
} // namespace mechanics::formula
