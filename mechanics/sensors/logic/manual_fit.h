#pragma once
// The manual fit of the curve-fit page: a formula the user guesses, such as Y=a*X+b, whose free names are
// coefficients tuned with bars while the curve is drawn over the graph.

#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/sensors/logic/fit_graph.h"

#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

inline constexpr int manual_fit_bars = 5;
inline constexpr std::string_view too_many_coefficients_message = "变量个数大于5，只支持前5个变量，其他的都默认为0";

class ManualFit {
public:
    /// Takes a formula the formula editor has accepted, with fresh coefficients: 0 for each free name, e
    /// and π their values. False, and the fit unchanged, when it cannot be built.
    bool set_formula(std::string_view text);
    bool active() const { return !formula_.empty(); }
    const std::string& formula() const { return formula_; }

    /// The coefficients in the order of their first appearance; the first five have bars.
    int coefficient_count() const { return static_cast<int>(engine_.variables().size()); }
    const std::string& coefficient_name(int i) const { return engine_.variables()[static_cast<std::size_t>(i)].name; }
    double coefficient(int i) const { return engine_.variables()[static_cast<std::size_t>(i)].value; }
    void set_coefficient(int i, double value) { engine_.variables()[static_cast<std::size_t>(i)].value = value; }

    /// The curve over the graph's columns 0 to width: the right-hand side of an equation, or the whole
    /// formula. A column without a value breaks the curve, and so does a jump of more than 100 px.
    std::vector<std::vector<Pixel>> strokes(const GraphFrame& frame);

private:
    formula::FormulaNode* curve_node() const;

    std::string formula_;
    formula::FormulaEngine engine_;
};

} // namespace mechanics::sensors
