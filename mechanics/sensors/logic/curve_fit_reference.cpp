// The candidate search exactly as it is defined: every candidate scored in full, stopped only where the
// definition stops it (a math error, or a running sum above n times the best mean so far).

#include "mechanics/sensors/logic/curve_fit.h"
#include "mechanics/sensors/logic/detail/fit_candidates.h"

#include <algorithm>
#include <numeric>

namespace mechanics::sensors {

using namespace detail;

std::vector<FitPoint> sort_fit_points(std::span<const double> xs, std::span<const double> ys,
                                      std::span<const bool> usable) {
    std::vector<FitPoint> points(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) points[i] = {xs[i], ys[i], static_cast<int>(i), usable[i]};
    std::stable_sort(points.begin(), points.end(), [](const FitPoint& a, const FitPoint& b) { return a.x < b.x; });
    return points;
}

namespace {

struct Search {
    std::vector<Sample> samples; // the usable points, in work order
    double n = 0;                // every work point, usable or not
    double best = std::numeric_limits<double>::infinity();
    FitResult result;

    void score(FitKind kind, const Coefficients& k) {
        double sum = 0;
        for (const Sample& s : samples) {
            const double term = squared_residual(kind, k, s);
            if (!std::isfinite(term)) return;
            sum += term;
            if (sum > n * best) return;
        }
        const double error = sum / static_cast<double>(samples.size());
        if (error < best) {
            best = error;
            result = {kind, k.a, k.b, k.c, error, true};
        }
    }

    void search(FitKind kind) {
        const std::size_t v = samples.size();
        if (kind == FitKind::quadratic) {
            for (std::size_t i = 0; i + 2 < v; ++i)
                for (std::size_t j = i + 1; j + 1 < v; ++j)
                    for (std::size_t k = j + 1; k < v; ++k)
                        if (auto c = triple_candidate(samples[i], samples[j], samples[k])) score(kind, *c);
            return;
        }
        for (std::size_t i = 0; i + 1 < v; ++i)
            for (std::size_t k = i + 1; k < v; ++k)
                if (auto c = pair_candidate(kind, samples[i], samples[k])) score(kind, *c);
    }
};

} // namespace

FitResult reference_fit(std::span<const FitPoint> points, FitKind kind) {
    Search s;
    s.n = static_cast<double>(points.size());
    for (const FitPoint& p : points)
        if (p.usable) s.samples.push_back(sample_of(p));
    s.result.kind = kind;
    if (kind == FitKind::all) {
        for (FitKind k : {FitKind::line, FitKind::logarithm, FitKind::power, FitKind::exponential, FitKind::quadratic})
            s.search(k);
    } else {
        s.search(kind);
    }
    return s.result;
}

} // namespace mechanics::sensors
