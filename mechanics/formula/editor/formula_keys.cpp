/*
 * Holds the tables from which the editor's keys and the operator palette's buttons are made, and
 * the function that puts a chosen template into the input. Each entry gives the face, the place in
 * the grid and the text to insert, together with where the caret goes and what is selected. The
 * editor reads the tables through the spans at the end of the file and hands the chosen template
 * to insert_template. Adding or changing a key is mostly a matter of one table entry, but its
 * caret numbers must match its text.
 */
#include "mechanics/formula/editor/formula_keys.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <array>

namespace mechanics::formula {

// Replaces the selection, if any, with the template, then counts back from its end. For "sin(x)"
// with 2 back and 1 selected, the caret goes from 6 to 4 and then selects the "x", so that the
// next thing typed replaces it.
void insert_template(QPlainTextEdit& input, const Template& insertion) {
    QTextCursor cursor = input.textCursor();
    cursor.insertText(insertion.text);
    // MoveAnchor drags the anchor along, so nothing is selected yet; the selection is made in the
    // second move, from left to right.
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, insertion.caret_back);
    if (insertion.select > 0) {
        input.setFocus();
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, insertion.select);
    }
    input.setTextCursor(cursor);
}

namespace {

// With example set, the inserted text doubles as the example to display. Otherwise the example is
// empty, which the editor's insert() takes as having none to show.
KeyAction ins(const char16_t* text, int back = 0, int select = 0, bool example = false) {
    const QString written = QString::fromUtf16(text);
    return {KeyKind::insert, {written, back, select, example ? written : QString()}, {}};
}
KeyAction opens(PalettePanel panel) { return {KeyKind::palette, {}, panel}; }
KeyAction does(KeyKind kind) { return {kind, {}, {}}; }

// An empty caption makes the editor draw picture as the key's face. Without an on action the key
// ignores Shift, and blue is the small caption that tells the user what Shift gives.
KeyDefinition key(const char16_t* caption, const char16_t* hint, int row, int column, KeyAction off,
                  std::optional<KeyAction> on = std::nullopt, const char16_t* blue = u"", const char16_t* picture = u"",
                  int span = 1) {
    return {QString::fromUtf16(caption),
            QString::fromUtf16(hint),
            QString::fromUtf16(blue),
            std::move(off),
            std::move(on),
            QString::fromUtf16(picture),
            row,
            column,
            span};
}

// Carries no hint, so FormulaEditorWindow::key() finds a digit by its caption.
KeyDefinition digit(const char16_t* caption, int row, int column) {
    return key(caption, u"", row, column, ins(caption));
}

// One row, without shift captions. The Shift entry here is the one that make_key turns into the
// latch for the keys of the other tables.
const std::array<KeyDefinition, 5> editing = {
    key(u"Shift", u"功能切换", 0, 0, does(KeyKind::shift)), key(u"←", u"左移", 0, 1, does(KeyKind::left)),
    key(u"→", u"右移", 0, 2, does(KeyKind::right)), key(u"↙", u"退格", 0, 3, does(KeyKind::backspace)),
    key(u"Clear", u"清空", 0, 4, does(KeyKind::clear))};

// Rows and columns count from 0 and follow the layout on screen. In functions of one argument the
// numbers 2 and 1 select the "x" before the closing bracket; with two arguments, 4 back reaches
// the first: "log(a,b)" has 8 characters, 8 − 4 = 4, which is the "a". Plain signs and digits use
// 0 and leave the caret behind them.
const std::array<KeyDefinition, 30> keypad = {
    key(u"sin(x)", u"正弦函数", 0, 0, ins(u"sin(x)", 2, 1), ins(u"arcsin(x)", 2, 1), u"arcsin"),
    key(u"cos(x)", u"余弦函数", 0, 1, ins(u"cos(x)", 2, 1), ins(u"arccos(x)", 2, 1), u"arccos"),
    key(u"tan(x)", u"正切函数", 0, 2, ins(u"tan(x)", 2, 1), ins(u"arctan(x)", 2, 1), u"arctan"),
    key(u"cot(x)", u"余切函数", 0, 3, ins(u"cot(x)", 2, 1), ins(u"arccot(x)", 2, 1), u"arccot"),
    key(u"sec(x)", u"正割", 0, 4, opens(PalettePanel::secant)),
    key(u"", u"n次方根", 1, 0, ins(u"ext(x,n)", 4, 1, true), ins(u"cub(x,n)", 4, 1, true), u"xⁿ", u"ext(x,n)"),
    key(u"", u"平方根", 1, 1, ins(u"sqrt(x)", 2, 1, true), ins(u"cub(x,2)", 4, 1), u"x²", u"sqrt(x)"),
    key(u"", u"幂指数", 1, 2, ins(u"exp(x)", 2, 1), ins(u"ln(x)", 2, 1, true), u"ln(x)", u"exp(x)"),
    key(u"", u"指数", 1, 3, ins(u"ind(a,x)", 2, 1), ins(u"log(a,b)", 4, 1, true), u"log(a,b)", u"ind(a,x)"),
    key(u"", u"以10为底的指数", 1, 4, ins(u"ind(10,x)", 2, 1), ins(u"lg(x)", 2, 1, true), u"lg(x)", u"ind(10,x)"),
    key(u"7", u"", 2, 0, ins(u"7"), ins(u"!"), u"n!"),
    key(u"8", u"", 2, 1, ins(u"8"), ins(u"P(n,k)", 4, 1), u"Pₙᵏ"),
    key(u"9", u"", 2, 2, ins(u"9"), ins(u"C(n,k)", 3), u"Cₙᵏ"),
    key(u"( )", u"小括号", 2, 3, ins(u"()", 1), ins(u"[]", 1), u"[ ]"),
    key(u"| |", u"绝对值", 2, 4, ins(u"abs(x)", 2, 1), ins(u"{}", 1), u"{ }"),
    digit(u"4", 3, 0),
    digit(u"5", 3, 1),
    digit(u"6", 3, 2),
    key(u"×", u"乘号", 3, 3, opens(PalettePanel::multiply)),
    key(u"÷", u"除号", 3, 4, ins(u"/")),
    digit(u"1", 4, 0),
    digit(u"2", 4, 1),
    digit(u"3", 4, 2),
    key(u"+", u"加号,正号", 4, 3, ins(u"+")),
    key(u"−", u"减号，负号", 4, 4, ins(u"-")),
    digit(u"0", 5, 0),
    key(u"x", u"特殊字母", 5, 1, does(KeyKind::disabled)),
    key(u".", u"小数点", 5, 2, ins(u".")),
    key(u">", u"大于", 5, 3, opens(PalettePanel::compare)),
    key(u"=", u"等于号", 5, 4, ins(u"=")),
};

// The count back is taken from the end of the text, so it must be redone whenever anything after
// the placeholder changes. The piecewise template has 63 characters, and 63 − 59 = 4 selects the
// leading "3"; the equation system has 49, and 49 − 45 = 4 does the same. Entries with a span of 2
// fill columns 0 and 1, so the next key in their row stands in column 2.
const std::array<KeyDefinition, 15> templates = {
    key(u"∫", u"积分", 0, 0, ins(u"ing1(a;b,x,x)", 8, 1, true)),
    // The caret goes back 7 characters so that "∞", one character, is the placeholder selected.
    key(u"lim", u"极限", 0, 1, ins(u"lim(x,∞,f(x))", 7, 1, true)),
    key(u"", u"向量", 0, 2, opens(PalettePanel::derivation), std::nullopt, u"", u"rus(,)"),
    key(u"±", u"特殊符号", 1, 0, opens(PalettePanel::special), ins(u"vec(AB)", 3, 2, true), u"→"),
    key(u"Σ", u"求和", 1, 1, ins(u"sum(i=0,n,x_ _i)", 10, 1, true), ins(u"prod(i=0,n,x_ _i)", 10, 1, true), u"Π"),
    key(u"%", u"取余，百分号", 1, 2, ins(u"%"), ins(u"‰"), u"%。"),
    key(u"⊥", u"垂直", 2, 0, ins(u"⊥"), ins(u"∥"), u"∥"),
    key(u"≌", u"全等", 2, 1, ins(u"≌"), ins(u"∽"), u"∽"),
    key(u"dy/dx", u"导数", 2, 2, ins(u"derive(y,x)", 4, 1, true), ins(u"pderive(y,x)", 4, 1, true), u"δy/δx"),
    key(u"条件表达式", u"有条件的单个函数", 3, 0, ins(u"f(x)=con(1,x,x>0)", 8, 1, true), std::nullopt, u"", u"", 2),
    key(u"上下标", u"上下标", 3, 2, opens(PalettePanel::indices)),
    key(u"分段函数", u"含有条件的多函数", 4, 0,
        ins(u"lak(3,con(2,x+1,x>0;x<3);con(2,x-1,x>3;x<5);con(1,sqrt(x),x>6))", 59, 1, true), std::nullopt, u"", u"",
        2),
    key(u"矩 阵", u"矩阵", 4, 2, does(KeyKind::matrix)),
    key(u"方程组", u"方程组", 5, 0, ins(u"lak(3,x_1+x_2+x_3=3;3*x_1+5*x_2=9;2*x_2-6*x_3=-3)", 45, 1, true),
        std::nullopt, u"", u"", 2),
    key(u"行列式", u"行列式", 5, 2, does(KeyKind::determinant)),
};

// The palette's counterpart of key(): back, select and example mean the same as in ins(), but the
// two numbers have no default here and must be given even when they are 0.
PaletteButton button(const char16_t* caption, const char16_t* hint, const char16_t* text, int back, int select, int row,
                     int column, const char16_t* picture = u"", bool example = false) {
    const QString written = QString::fromUtf16(text);
    return {QString::fromUtf16(caption),
            QString::fromUtf16(hint),
            {written, back, select, example ? written : QString()},
            QString::fromUtf16(picture),
            row,
            column};
}

// The face and the inserted text may differ: the "xy" button writes "*".
const std::array<PaletteButton, 3> multiply = {button(u"×", u"乘号", u"×", 0, 0, 0, 0),
                                               button(u"·", u"点乘", u"·", 0, 0, 0, 1),
                                               button(u"xy", u"x乘以y", u"*", 0, 0, 0, 2)};
// "≥" and "≤" are written as the two characters ">=" and "<=", while "≡", "≈" and "≠" go in as the
// signs themselves.
const std::array<PaletteButton, 7> compare = {
    button(u">", u"大于", u">", 0, 0, 0, 0),   button(u"≥", u"大于等于", u">=", 0, 0, 0, 1),
    button(u"<", u"小于", u"<", 0, 0, 0, 2),   button(u"≤", u"小于等于", u"<=", 0, 0, 0, 3),
    button(u"≡", u"恒等于", u"≡", 0, 0, 1, 0), button(u"≈", u"约等于", u"≈", 0, 0, 1, 1),
    button(u"≠", u"不等于", u"≠", 0, 0, 1, 2)};
// 2 back and 1 selected hits the "x" whatever the length of the name, because the count starts
// from the end: 6 − 2 = 4 in "sec(x)", 5 − 2 = 3 in "sh(x)".
const std::array<PaletteButton, 6> secant = {
    button(u"sec(x)", u"正割", u"sec(x)", 2, 1, 0, 0),     button(u"csc(x)", u"余割", u"csc(x)", 2, 1, 0, 1),
    button(u"sgn(x)", u"符号函数", u"sgn(x)", 2, 1, 0, 2), button(u"sh(x)", u"双曲正弦", u"sh(x)", 2, 1, 1, 0),
    button(u"ch(x)", u"双曲余弦", u"ch(x)", 2, 1, 1, 1),   button(u"th(x)", u"双曲正切", u"th(x)", 2, 1, 1, 2)};
// The faces are drawn from the form with empty operands, while the inserted text has "a" and "b"
// as placeholders and selects the "a".
const std::array<PaletteButton, 3> derivation = {button(u"", u"右推导", u"rus(a,b)", 4, 1, 0, 0, u"rus(,)"),
                                                 button(u"", u"双向推导", u"bus(a,b)", 4, 1, 0, 1, u"bus(,)"),
                                                 button(u"", u"左推导", u"lus(a,b)", 4, 1, 0, 2, u"lus(,)")};
// The count back differs because the first filled place does: 10 − 6 = 4 is the "i" of
// "tab(i,j,x)", 9 − 5 = 4 the "i" of "tab(i,,x)", and 9 − 4 = 5 the "j" of "tab(,j,x)". The commas
// of an unused place stay in the text.
const std::array<PaletteButton, 3> indices = {button(u"", u"上下标", u"tab(i,j,x)", 6, 1, 0, 0, u"tab(i,j,x)", true),
                                              button(u"", u"上标", u"tab(i,,x)", 5, 1, 0, 1, u"tab(i,,x)", true),
                                              button(u"", u"下标", u"tab(,j,x)", 4, 1, 0, 2, u"tab(,j,x)", true)};
// Each button inserts a single character with the caret after it; the one that shows three dots
// writes "…".
const std::array<PaletteButton, 8> special = {
    button(u"±", u"正负", u"±", 0, 0, 0, 0), button(u"∝", u"", u"∝", 0, 0, 0, 1), button(u"∞", u"", u"∞", 0, 0, 0, 2),
    button(u"···", u"", u"…", 0, 0, 0, 3),   button(u"∠", u"", u"∠", 0, 0, 1, 0), button(u"□", u"", u"□", 0, 0, 1, 1),
    button(u"Δ", u"", u"Δ", 0, 0, 1, 2),     button(u"⊿", u"", u"⊿", 0, 0, 1, 3)};

} // namespace

// The spans look into arrays that live as long as the program, which the key handlers need, as
// they keep pointers to the entries. The arrays are filled during static initialisation, so these
// functions must not be called from the static initialisers of another source file.
std::span<const KeyDefinition> editing_keys() { return editing; }
std::span<const KeyDefinition> keypad_keys() { return keypad; }
std::span<const KeyDefinition> template_keys() { return templates; }

std::span<const PaletteButton> palette_buttons(PalettePanel panel) {
    // Without a default case, a compiler that checks switches over enums can point out a panel
    // that was added but has no table here.
    switch (panel) {
    case PalettePanel::multiply: return multiply;
    case PalettePanel::compare: return compare;
    case PalettePanel::secant: return secant;
    case PalettePanel::derivation: return derivation;
    case PalettePanel::indices: return indices;
    case PalettePanel::special: return special;
    }
    // Reached only by a value outside the enumeration's cases; the caller then gets an empty
    // panel.
    return {};
}

} // namespace mechanics::formula
