#pragma once
// Curve fitting of the analysis table: a search over exact interpolants, not least squares.
//
// Every pair of usable points (every triple for the quadratic) gives one candidate curve through them;
// a candidate scores the mean of its squared residuals over all usable points, and the first candidate
// with the lowest score wins, in the order: kinds 1 to 5, then the first point, then the second, then
// the third. "综合" searches all five kinds against one score.
//
// `fit_curve` finds exactly the winner of that search without scoring most candidates: it prunes with
// lower bounds from least squares and stops scoring a candidate once it has lost (curve_fit.cpp).
// `reference_fit` scores every candidate as the search is defined; tests and benchmarks compare the two.

#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

enum class FitKind : int { all = 0, line = 1, logarithm = 2, power = 3, exponential = 4, quadratic = 5 };

/// The fit list's words, indexed by kind.
inline constexpr std::array<std::string_view, 6> fit_kind_words{"综合", "直线", "对数", "幂函数", "指数", "二次多项式"};

/// One point of the fit: a data row's x and y, in ascending x (rows of equal x in row order).
struct FitPoint {
    double x = 0, y = 0;
    int row = 0;        // 0-based data row
    bool usable = true; // the row takes part in fits
};

/// line: y = a·x + b; logarithm: y = a·ln x + b; power: y = a·x^b; exponential: y = a·e^(b·x);
/// quadratic: y = a·x² + b·x + c.
struct FitResult {
    FitKind kind = FitKind::all; // the winner's kind; the requested kind when nothing was found
    double a = 0, b = 0, c = 0;
    double error = std::numeric_limits<double>::infinity(); // mean squared residual over the usable points
    bool found = false;
    friend bool operator==(const FitResult&, const FitResult&) = default;
};

/// The work points of a fit: x and y of every data row, sorted by x with a stable sort.
std::vector<FitPoint> sort_fit_points(std::span<const double> xs, std::span<const double> ys,
                                      std::span<const bool> usable);

FitResult fit_curve(std::span<const FitPoint> points, FitKind kind);
FitResult reference_fit(std::span<const FitPoint> points, FitKind kind);

} // namespace mechanics::sensors
