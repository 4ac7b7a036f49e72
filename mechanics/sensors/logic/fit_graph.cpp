/*
 * Maps data to graph pixels, samples a fitted curve into strokes, words its equation and steps a
 * manual coefficient. Pixel rows grow downwards, so y is subtracted from the origin's row
 * throughout. The scales serve as divisors, so a frame needs them to be non-zero.
 */
#include "mechanics/sensors/logic/fit_graph.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"

#include <cmath>

namespace mechanics::sensors {

namespace {

using base::truncate_to_pixel;

// Rows beyond this are not drawn: the curve leaves the graph far above or below.
constexpr double row_reach = 999999;

// Collects pixels into strokes. Lifting the pen adds nothing by itself; the next drawable point
// opens a new stroke, so no empty strokes arise.
struct StrokeBuilder {
    std::vector<std::vector<Pixel>> strokes;
    bool pen_down = false;
    void lift() { pen_down = false; }
    void add(int column, double row) {
        // NaN and infinity end the stroke here, before the conversion to an integer pixel.
        if (!std::isfinite(row) || !(std::fabs(row) <= row_reach)) return lift();
        if (!pen_down) strokes.emplace_back();
        strokes.back().push_back({column, truncate_to_pixel(row)});
        pen_down = true;
    }
};

} // namespace

std::optional<double> nonzero_number(std::string_view text) {
    const auto number = base::parse_number(text);
    if (!number || *number == 0) return std::nullopt;
    return number;
}

// With x_scale 25 and ox 100, x = 2 falls on column 150.
Pixel graph_pixel(const GraphFrame& f, double x, double y) {
    return {truncate_to_pixel(x * f.x_scale + f.ox), truncate_to_pixel(f.oy - y * f.y_scale)};
}

// Both edges count as inside: with ox 100, x_scale 25 and width 400, x runs from −4 to 12.
bool point_in_view(const GraphFrame& f, double x) {
    return -f.ox / f.x_scale <= x && x <= (f.width - f.ox) / f.x_scale;
}

std::vector<std::vector<Pixel>> fit_curve_strokes(const FitResult& fit, const GraphFrame& f) {
    StrokeBuilder b;
    if (!fit.found) return {};
    for (int j = 0; j < f.width; ++j) {
        // The inverse of the column mapping in graph_pixel, before truncation.
        const double x = (j - f.ox) / f.x_scale;
        double y = 0;
        switch (fit.kind) {
        case FitKind::line: y = (j - f.ox) * fit.a / f.x_scale + fit.b; break;
        case FitKind::logarithm:
            if (!(x > 0)) {
                b.lift();
                continue;
            }
            y = fit.a * std::log(x) + fit.b;
            // A tighter limit than the stroke builder's own, applied to the logarithm alone.
            if (!(std::fabs(f.oy - y * f.y_scale) < 9999)) {
                b.lift();
                continue;
            }
            break;
        // A negative x with a fractional exponent gives NaN, which breaks the stroke in add.
        case FitKind::power: y = fit.a * std::pow(x, fit.b); break;
        case FitKind::exponential: y = fit.a * std::exp(fit.b * x); break;
        case FitKind::quadratic: y = x * x * fit.a + (j - f.ox) * fit.b / f.x_scale + fit.c; break;
        default: return {};
        }
        b.add(j, f.oy - y * f.y_scale);
    }
    return b.strokes;
}

std::string fit_equation(const FitResult& fit, const AnalysisTable& table) {
    if (!fit.found) return {};
    auto num = [&](double v) { return base::format_number(table.cell_number(v)); };
    const double a = fit.a, b = fit.b, c = fit.c;
    // "X", "-X" or "2*X" for the leading term of the linear kinds.
    auto leading = [&](std::string_view term) -> std::string {
        if (a == 1) return std::string(term);
        if (a == -1) return "-" + std::string(term);
        return num(a) + "*" + std::string(term);
    };
    // The sign is written apart from the magnitude, so −2.5 reads "-2.5" and not "+-2.5"; zero is
    // left out.
    auto constant = [&](double v) -> std::string {
        if (v > 0) return "+" + num(v);
        if (v < 0) return "-" + num(-v);
        return {};
    };
    switch (fit.kind) {
    case FitKind::line:
    case FitKind::logarithm: {
        const std::string_view term = fit.kind == FitKind::line ? "X" : "ln(x)";
        if (a == 0) return "Y=" + num(b);
        return "Y=" + leading(term) + constant(b);
    }
    case FitKind::power:
    case FitKind::exponential: {
        if (a == 0) return "Y=0";
        // For a = 2 and b = 0.5 the power fit reads "Y=2*cub(X,0.5)".
        const std::string body = fit.kind == FitKind::power ? "cub(X," + num(b) + ")" : "exp(" + num(b) + "*x)";
        if (a == 1) return "Y=" + body;
        if (a == -1) return "Y=-" + body;
        return "Y=" + num(a) + "*" + body;
    }
    case FitKind::quadratic: {
        std::string text = "Y=";
        if (a != 0) text += leading("cub(X,2)");
        if (b > 0) {
            // The plus is needed only after a quadratic term.
            const std::string sign = a != 0 ? "+" : "";
            text += b == 1 ? sign + "X" : sign + num(b) + "*X";
        } else if (b < 0) {
            text += b == -1 ? "-X" : "-" + num(-b) + "*X";
        }
        return text + constant(c);
    }
    default: return {};
    }
}

std::optional<double> tuned_coefficient(double value, double step, int position, int last_position) {
    if (!(step != 0) || !std::isfinite(step)) return std::nullopt;
    double v = step * (position - last_position) + value;
    // A tenth of a step is added away from zero before truncating, because a quotient such as 0.7
    // / 0.1 can come out just below 7. With step 0.5, 1.96 becomes 2 while 1.7 drops to 1.5.
    if (v > 0)
        v = step * std::trunc((v + 0.1 * step) / step);
    else if (v < 0)
        v = step * std::trunc((v - 0.1 * step) / step);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace mechanics::sensors
