// The candidate search, pruned without changing its winner.
//
// The winner is the first candidate, in search order, with the smallest score. Three devices find it
// while scoring few candidates:
// - Seeds. Before a kind's pass, a few promising candidates are scored, so that the best score is low
//   from the start. A seed that ties with an earlier candidate of the pass gives way to it.
// - Bounds. For the line, the logarithm and the quadratic, a candidate through a point m scores at least
//   (S0 + r²/h) / V, and one through a pair or a triple at least the bound of that set
//   (detail/least_squares.h). Points, pairs and triples whose bound exceeds the best score by more than
//   rounding can explain are skipped with every candidate through them.
// - Early stop. A candidate's running sum of squared residuals only grows, so once it divided by V
//   exceeds the best score the candidate has lost and scoring stops.

#include "mechanics/sensors/logic/curve_fit.h"
#include "mechanics/sensors/logic/detail/fit_candidates.h"
#include "mechanics/sensors/logic/detail/least_squares.h"
#include "mechanics/sensors/logic/detail/moment_bounds.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace mechanics::sensors {

using namespace detail;

namespace {

// Position of a candidate in search order: kind, then its points.
using Order = std::tuple<int, int, int, int>;

template <FitKind K>
double residual2(const Coefficients& k, const Sample& s) {
    const double d = predict(K, k, s) - s.y;
    return d * d;
}

class Search {
public:
    explicit Search(std::span<const FitPoint> points) {
        for (const FitPoint& p : points)
            if (p.usable) samples_.push_back(sample_of(p));
        v_ = static_cast<double>(samples_.size());
    }

    FitResult run(FitKind kind) {
        result_.kind = kind;
        if (kind != FitKind::all) {
            search(kind);
            return result_;
        }
        for (FitKind k :
             {FitKind::line, FitKind::logarithm, FitKind::power, FitKind::exponential, FitKind::quadratic}) {
            if (best_ == 0) break; // nothing later can score below 0
            search(k);
        }
        return result_;
    }

private:
    int size() const { return static_cast<int>(samples_.size()); }

    // The candidate's score, or nothing once it is abandoned or has lost against the best so far.
    template <FitKind K>
    std::optional<double> score(const Coefficients& k) const {
        const double cut = best_ * v_ * (1 - 1e-12);
        double sum = 0;
        for (const Sample& s : samples_) {
            const double term = residual2<K>(k, s);
            if (!std::isfinite(term)) return std::nullopt;
            sum += term;
            if (sum > cut && sum / v_ > best_) return std::nullopt;
        }
        return sum / v_;
    }

    template <FitKind K>
    void consider(const Coefficients& k, Order order) {
        const auto error = score<K>(k);
        if (!error) return;
        if (*error < best_ || (*error == best_ && order < winner_)) {
            best_ = *error;
            winner_ = order;
            result_ = {K, k.a, k.b, k.c, *error, true};
        }
    }

    // Whether a candidate of the pass at `order` can no longer win: the best is 0 and was found earlier.
    bool settled(Order order) const { return best_ == 0 && winner_ < order; }

    // The limit of a least-squares bound beyond which a candidate cannot tie the best score.
    double bound_limit(const LeastSquaresBounds& ls) const { return best_ * v_ * (1 + 1e-9) + ls.slack(); }

    void search(FitKind kind) {
        switch (kind) {
        case FitKind::line: return bounded_pairs<FitKind::line>();
        case FitKind::logarithm:
            for (const Sample& s : samples_)
                if (!(s.x > 0)) return; // every candidate would be abandoned at that point
            return bounded_pairs<FitKind::logarithm>();
        case FitKind::power: return estimated_pairs<FitKind::power>();
        case FitKind::exponential: return estimated_pairs<FitKind::exponential>();
        case FitKind::quadratic: return bounded_triples();
        default: return;
        }
    }

    template <FitKind K>
    void consider_pair(int i, int k) {
        if (auto c = pair_candidate(K, samples_[static_cast<std::size_t>(i)], samples_[static_cast<std::size_t>(k)]))
            consider<K>(*c, {static_cast<int>(K), i, k, 0});
    }

    void consider_triple(int i, int j, int k) {
        if (auto c = triple_candidate(samples_[static_cast<std::size_t>(i)], samples_[static_cast<std::size_t>(j)],
                                      samples_[static_cast<std::size_t>(k)]))
            consider<FitKind::quadratic>(*c, {static_cast<int>(FitKind::quadratic), i, j, k});
    }

    // Points in order of their bound, the most promising first.
    std::vector<int> promising_points(const LeastSquaresBounds& ls, int count) const {
        std::vector<int> order(samples_.size());
        for (int m = 0; m < size(); ++m) order[static_cast<std::size_t>(m)] = m;
        count = std::min(count, size());
        std::partial_sort(order.begin(), order.begin() + count, order.end(),
                          [&](int a, int b) { return ls.point_excess(a) < ls.point_excess(b); });
        order.resize(static_cast<std::size_t>(count));
        std::sort(order.begin(), order.end());
        return order;
    }

    // Points whose own bound leaves them a chance, in search order.
    std::vector<int> open_points(const LeastSquaresBounds& ls) const {
        std::vector<int> open;
        const double limit = bound_limit(ls);
        for (int m = 0; m < size(); ++m)
            if (!(ls.total() + ls.point_excess(m) > limit)) open.push_back(m);
        return open;
    }

    template <FitKind K>
    void bounded_pairs() {
        const LeastSquaresBounds ls(K, samples_);
        if (!ls.valid()) return unbounded_pairs<K>();
        // Seed: the pairs of the most promising points with the lowest bounds.
        {
            const std::vector<int> few = promising_points(ls, 48);
            std::vector<std::tuple<double, int, int>> pairs;
            for (std::size_t a = 0; a < few.size(); ++a)
                for (std::size_t b = a + 1; b < few.size(); ++b)
                    pairs.emplace_back(ls.pair_excess(few[a], few[b]), few[a], few[b]);
            const std::size_t tried = std::min<std::size_t>(pairs.size(), 8);
            std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(tried), pairs.end());
            for (std::size_t p = 0; p < tried; ++p) consider_pair<K>(std::get<1>(pairs[p]), std::get<2>(pairs[p]));
        }
        for (int i = 0; i + 1 < size(); ++i) {
            double limit = bound_limit(ls);
            if (ls.total() + ls.point_excess(i) > limit) continue;
            for (int k = i + 1; k < size(); ++k) {
                if (settled({static_cast<int>(K), i, k, 0})) return;
                if (ls.total() + ls.point_excess(k) > limit) continue;
                if (ls.total() + ls.pair_excess(i, k) > limit) continue;
                consider_pair<K>(i, k);
                limit = bound_limit(ls);
            }
        }
    }

    // The power and exponential kinds: every candidate's error is estimated with its bound first; the
    // lowest estimates are scored as seeds, then the pass scores only what the bounds leave open.
    template <FitKind K>
    void estimated_pairs() {
        MomentBounds bounds(K, samples_);
        if (!bounds.valid()) return unbounded_pairs<K>();
        constexpr double unbounded = -std::numeric_limits<double>::infinity();
        constexpr double no_candidate = std::numeric_limits<double>::infinity();
        std::vector<double> lower;
        lower.reserve(samples_.size() * (samples_.size() - 1) / 2);
        std::array<std::tuple<double, int, int>, 8> seeds;
        seeds.fill({no_candidate, 0, 0});
        for (int i = 0; i + 1 < size(); ++i)
            for (int k = i + 1; k < size(); ++k) {
                const auto b =
                    pair_exponent(K, samples_[static_cast<std::size_t>(i)], samples_[static_cast<std::size_t>(k)]);
                if (!b) {
                    lower.push_back(no_candidate);
                    continue;
                }
                const auto estimate = bounds.estimate(i, *b);
                if (!estimate) {
                    lower.push_back(unbounded);
                    continue;
                }
                lower.push_back(estimate->value - estimate->error);
                const double upper = estimate->value + estimate->error;
                if (upper < std::get<0>(seeds.back())) {
                    seeds.back() = {upper, i, k};
                    std::sort(seeds.begin(), seeds.end());
                }
            }
        for (const auto& [upper, i, k] : seeds)
            if (upper < no_candidate) consider_pair<K>(i, k);
        std::size_t index = 0;
        for (int i = 0; i + 1 < size(); ++i)
            for (int k = i + 1; k < size(); ++k) {
                const double bound = lower[index++];
                if (bound == no_candidate) continue;
                if (settled({static_cast<int>(K), i, k, 0})) return;
                if (bound > best_ * v_ * (1 + 1e-9)) continue;
                consider_pair<K>(i, k);
            }
    }

    template <FitKind K>
    void unbounded_pairs() {
        seed_pairs<K>();
        for (int i = 0; i + 1 < size(); ++i)
            for (int k = i + 1; k < size(); ++k) {
                if (settled({static_cast<int>(K), i, k, 0})) return;
                consider_pair<K>(i, k);
            }
    }

    // Seed of a kind without bounds: the best pair of a sparse grid of points, then improved one end at
    // a time while that helps.
    template <FitKind K>
    void seed_pairs() {
        const int grid = std::min(size(), 32);
        if (grid < 2) return;
        std::vector<int> few;
        few.reserve(static_cast<std::size_t>(grid));
        for (int g = 0; g < grid; ++g) few.push_back(g * (size() - 1) / (grid - 1));
        for (std::size_t a = 0; a < few.size(); ++a)
            for (std::size_t b = a + 1; b < few.size(); ++b) consider_pair<K>(few[a], few[b]);
        for (int round = 0; round < 4 && result_.found && result_.kind == K; ++round) {
            const Order before = winner_;
            const int i = std::get<1>(winner_), k = std::get<2>(winner_);
            for (int m = 0; m < size(); ++m) {
                if (m < k && m != i) consider_pair<K>(m, k);
                if (m > i && m != k) consider_pair<K>(i, m);
            }
            if (winner_ == before) break;
        }
    }

    void bounded_triples() {
        const LeastSquaresBounds ls(FitKind::quadratic, samples_);
        if (!ls.valid()) {
            for (int i = 0; i + 2 < size(); ++i)
                for (int j = i + 1; j + 1 < size(); ++j)
                    for (int k = j + 1; k < size(); ++k) consider_triple(i, j, k);
            return;
        }
        // Seed: the triples of the most promising points with the lowest bounds.
        {
            const std::vector<int> few = promising_points(ls, 32);
            std::vector<std::tuple<double, int, int, int>> triples;
            for (std::size_t a = 0; a < few.size(); ++a)
                for (std::size_t b = a + 1; b < few.size(); ++b)
                    for (std::size_t c = b + 1; c < few.size(); ++c)
                        triples.emplace_back(ls.triple_excess(few[a], few[b], few[c]), few[a], few[b], few[c]);
            const std::size_t tried = std::min<std::size_t>(triples.size(), 8);
            std::partial_sort(triples.begin(), triples.begin() + static_cast<std::ptrdiff_t>(tried), triples.end());
            for (std::size_t t = 0; t < tried; ++t)
                consider_triple(std::get<1>(triples[t]), std::get<2>(triples[t]), std::get<3>(triples[t]));
        }
        std::vector<int> open = open_points(ls);
        double open_best = best_;
        for (std::size_t a = 0; a < open.size(); ++a) {
            if (best_ != open_best) { // the limit fell: drop the points it now excludes
                const int i = open[a];
                open = open_points(ls);
                open_best = best_;
                a = static_cast<std::size_t>(std::lower_bound(open.begin(), open.end(), i) - open.begin());
                if (a >= open.size()) break;
            }
            const int i = open[a];
            for (std::size_t b = a + 1; b < open.size(); ++b) {
                const int j = open[b];
                if (ls.total() + ls.pair_excess(i, j) > bound_limit(ls)) continue;
                for (std::size_t c = b + 1; c < open.size(); ++c) {
                    const int k = open[c];
                    if (settled({static_cast<int>(FitKind::quadratic), i, j, k})) return;
                    const double limit = bound_limit(ls);
                    if (ls.total() + ls.point_excess(k) > limit) continue;
                    if (ls.total() + ls.pair_excess(j, k) > limit || ls.total() + ls.pair_excess(i, k) > limit)
                        continue;
                    if (ls.total() + ls.triple_excess(i, j, k) > limit) continue;
                    consider_triple(i, j, k);
                }
            }
        }
    }

    std::vector<Sample> samples_;
    double v_ = 0;
    double best_ = std::numeric_limits<double>::infinity();
    Order winner_{1 << 30, 0, 0, 0};
    FitResult result_;
};

} // namespace

FitResult fit_curve(std::span<const FitPoint> points, FitKind kind) { return Search(points).run(kind); }

} // namespace mechanics::sensors
