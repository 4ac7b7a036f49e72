/*
 * Times the curve fit on 999 generated rows, first for single kinds of curve on data of their own
 * kind, then for the combined kind on data of several kinds. The rows are built before the timed
 * loop, so only the fit itself is measured.
 */
#ifdef PELLINOR_HAVE_MECHANICS_SENSORS_LOGIC
#include "mechanics/sensors/logic/curve_fit.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

using mechanics::sensors::FitKind;

namespace {

// 999 rows of a measurement that follows the kind's curve with 2 % noise, as a long automatic recording
// gives them.
std::vector<mechanics::sensors::FitPoint> noisy_rows(FitKind kind) {
    // The fixed seed gives the same rows on each run, so timings can be compared.
    std::mt19937 random(999);
    std::normal_distribution<double> noise(0, 0.02);
    const int n = 999;
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        // x runs from 0.05 to 10.03. It must stay above zero, where the logarithm has no finite
        // value.
        const double x = 0.05 + 0.01 * i;
        double y = 0;
        switch (kind) {
        case FitKind::logarithm: y = 1.5 * std::log(x) + 4; break;
        case FitKind::power: y = 2.01 * std::pow(x, 0.5); break;
        case FitKind::exponential: y = 3 * std::exp(-0.35 * x); break;
        case FitKind::quadratic: y = 4.9 * x * x - 3 * x + 12; break;
        // The line is also what a kind without a case of its own gets, `FitKind::all` included.
        default: y = -9.8 * x + 60; break;
        }
        xs[i] = x;
        // The noise scales with the value: the first row of the line is 59.51 before noise, so its
        // deviation is about 1.19, while near the zero crossing at x = 6.12 it almost vanishes.
        ys[i] = y * (1 + noise(random));
    }
    // A `std::vector<bool>` packs its flags into bits and cannot be viewed as a span of bool,
    // hence the plain array. `new bool[n]` leaves the flags unset, so the loop must fill them.
    const std::unique_ptr<bool[]> usable(new bool[n]);
    for (int i = 0; i < n; ++i) usable[i] = true;
    return mechanics::sensors::sort_fit_points(xs, ys, std::span<const bool>(usable.get(), n));
}

// `kind` is the curve asked for and `data` the curve the rows follow; they differ in the cases
// that ask for `FitKind::all`.
void fit(benchmark::State& state, FitKind kind, FitKind data) {
    const auto points = noisy_rows(data);
    for (auto _ : state) benchmark::DoNotOptimize(mechanics::sensors::fit_curve(points, kind));
}

} // namespace

BENCHMARK_CAPTURE(fit, line, FitKind::line, FitKind::line)->Name("fit/line")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, logarithm, FitKind::logarithm, FitKind::logarithm)
    ->Name("fit/logarithm")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, power, FitKind::power, FitKind::power)->Name("fit/power")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, exponential, FitKind::exponential, FitKind::exponential)
    ->Name("fit/exponential")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, quadratic, FitKind::quadratic, FitKind::quadratic)
    ->Name("fit/quadratic")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, all, FitKind::all, FitKind::power)->Name("fit/all")->Unit(benchmark::kMillisecond);
// "综合" over the data of the other kinds: each of the five searches runs against a winner of another kind.
BENCHMARK_CAPTURE(fit, all_on_line, FitKind::all, FitKind::line)
    ->Name("fit/all_on_line_data")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, all_on_exponential, FitKind::all, FitKind::exponential)
    ->Name("fit/all_on_exponential_data")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fit, all_on_quadratic, FitKind::all, FitKind::quadratic)
    ->Name("fit/all_on_quadratic_data")
    ->Unit(benchmark::kMillisecond);
#endif
