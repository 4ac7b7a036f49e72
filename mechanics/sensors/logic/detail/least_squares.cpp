/*
 * Fits a family once by least squares, then tells how much the squared error must rise when the
 * curve is forced through one, two or three of the samples. The constructor scales the feature,
 * orthonormalizes the design columns and keeps the basis rows in q_ and the residuals in r_.
 * Products of those rows are hat matrix entries, so a later query takes the same time however many
 * samples there are. An early return in the constructor leaves valid_ false and may leave the
 * vectors empty, so validity must be checked before asking for an excess.
 */
#include "mechanics/sensors/logic/detail/least_squares.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mechanics::sensors::detail {

namespace {

using Column = std::vector<double>;

double inner(const Column& a, const Column& b) {
    double s = 0;
    for (std::size_t m = 0; m < a.size(); ++m) s += a[m] * b[m];
    return s;
}

// Removes from `v` its components along the orthonormal `basis`, twice for stability.
void orthogonalize(Column& v, const std::vector<Column>& basis) {
    for (int pass = 0; pass < 2; ++pass)
        for (const Column& q : basis) {
            // The coefficient is taken from the already reduced v, so errors left by earlier basis
            // columns are also seen.
            const double c = inner(q, v);
            for (std::size_t m = 0; m < v.size(); ++m) v[m] -= c * q[m];
        }
}

// A feature centred and scaled to unit spread, with its conditioning: 1 + max|f| / spread, by which
// rounding in the raw feature is amplified.
struct Scaled {
    Column values;
    double conditioning = 1;
};

Scaled scaled_feature(const Column& f) {
    const auto [lo, hi] = std::minmax_element(f.begin(), f.end());
    const double spread = *hi - *lo;
    double mean = 0;
    for (double v : f) mean += v;
    mean /= static_cast<double>(f.size());
    // Infinite conditioning marks a feature without usable spread. Otherwise, values from 100 to
    // 110 give 1 + 110 / 10 = 12.
    Scaled s{Column(f.size()), std::numeric_limits<double>::infinity()};
    if (!(spread > 0) || !std::isfinite(spread)) return s;
    for (std::size_t m = 0; m < f.size(); ++m) s.values[m] = (f[m] - mean) / spread;
    s.conditioning = 1 + std::max(std::fabs(*lo), std::fabs(*hi)) / spread;
    return s;
}

} // namespace

LeastSquaresBounds::LeastSquaresBounds(FitKind kind, std::span<const Sample> samples) {
    const std::size_t v = samples.size();
    if (v < 2) return;
    Column feature(v), y(v);
    for (std::size_t m = 0; m < v; ++m) {
        feature[m] = kind == FitKind::logarithm ? samples[m].ln_x : samples[m].x;
        y[m] = samples[m].y;
    }
    const Scaled t = scaled_feature(feature);
    if (!std::isfinite(t.conditioning)) return;

    std::vector<Column> design{Column(v, 1.0), t.values};
    double conditioning = t.conditioning;
    if (kind == FitKind::quadratic) {
        Column square(v);
        // Squaring the centred feature spans the same quadratics as raw x², but keeps the columns
        // much further from parallel when x is large against its spread.
        for (std::size_t m = 0; m < v; ++m) square[m] = t.values[m] * t.values[m];
        design.push_back(std::move(square));
        conditioning *= t.conditioning;
    }

    std::vector<Column> basis;
    for (Column column : design) {
        const double before = std::sqrt(inner(column, column));
        orthogonalize(column, basis);
        const double after = std::sqrt(inner(column, column));
        // With x = 0, 0, 2, 2 the scaled feature is ±0.5 and its square is constant, so nothing
        // remains and a quadratic is refused. The negated test also catches NaN from ln_x.
        if (!(after > 1e-8 * before)) return; // the abscissae do not span the family
        for (double& value : column) value /= after;
        basis.push_back(std::move(column));
    }
    columns_ = static_cast<int>(basis.size());

    Column residual = y;
    orthogonalize(residual, basis);
    q_.resize(v);
    r_ = residual;
    point_excess_.resize(v);
    double y_norm = 0;
    for (std::size_t m = 0; m < v; ++m) {
        double h = 0;
        for (int j = 0; j < columns_; ++j) {
            // For two-column families the third entry keeps its zero from resize, so dot can sum
            // three products regardless.
            q_[m][static_cast<std::size_t>(j)] = basis[static_cast<std::size_t>(j)][m];
            h += basis[static_cast<std::size_t>(j)][m] * basis[static_cast<std::size_t>(j)][m];
        }
        // The constant column alone adds 1/v to h, which keeps this divisor above zero.
        point_excess_[m] = r_[m] * r_[m] / h;
        s0_ += r_[m] * r_[m];
        y_norm += y[m] * y[m];
    }
    y_norm = std::sqrt(y_norm);
    // Rounding of the residuals and of each candidate's own arithmetic, both proportional to the data's
    // size times the feature's conditioning, with a wide safety factor.
    const double eps = std::numeric_limits<double>::epsilon();
    const double scale = eps * conditioning * y_norm * static_cast<double>(v);
    // An error δ in a residual norm R shifts its square by about 2Rδ + δ², hence the two terms;
    // the second keeps some slack when the fit is exact.
    slack_ = 256 * scale * (std::sqrt(s0_) + scale);
    valid_ = std::isfinite(s0_) && std::isfinite(slack_);
}

double LeastSquaresBounds::dot(int i, int k) const {
    const auto& a = q_[static_cast<std::size_t>(i)];
    const auto& b = q_[static_cast<std::size_t>(k)];
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double LeastSquaresBounds::pair_excess(int i, int k) const {
    const double hi = dot(i, i), hk = dot(k, k), hik = dot(i, k);
    const double det = hi * hk - hik * hik;
    // Returning 0 still gives a true bound, only a weaker one, because an excess is never
    // negative.
    if (!(det > 1e-6 * hi * hk)) return 0;
    const double ri = r_[static_cast<std::size_t>(i)], rk = r_[static_cast<std::size_t>(k)];
    // The 2 × 2 inverse written out. For a line over (0,0), (1,0), (2,3), the first two points
    // give 1.25 / (1/6) = 7.5; with the total of 1.5 that is 9, the squared error of y = 0.
    return (hk * ri * ri - 2 * hik * ri * rk + hi * rk * rk) / det;
}

double LeastSquaresBounds::triple_excess(int i, int j, int k) const {
    // rᵀ M⁻¹ r for the 3 × 3 block M of the hat matrix, by Cholesky; 0 when M is nearly singular.
    const std::array<int, 3> p{i, j, k};
    double l[3][3] = {};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b <= a; ++b) {
            double s = dot(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]);
            for (int c = 0; c < b; ++c) s -= l[a][c] * l[b][c];
            if (a == b) {
                const double diagonal = dot(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(a)]);
                // s is the part of the diagonal that the earlier points do not explain. Two-column
                // families have nothing left at the third point, so they end here with 0.
                if (!(s > 1e-6 * diagonal)) return 0;
                l[a][a] = std::sqrt(s);
            } else {
                l[a][b] = s / l[b][b];
            }
        }
    }
    double z[3];
    double excess = 0;
    for (int a = 0; a < 3; ++a) {
        double s = r_[static_cast<std::size_t>(p[static_cast<std::size_t>(a)])];
        for (int c = 0; c < a; ++c) s -= l[a][c] * z[c];
        // Forward substitution for L z = r, in ascending order because each z needs the earlier
        // ones. The excess is then z · z, without a back substitution.
        z[a] = s / l[a][a];
        excess += z[a] * z[a];
    }
    return excess;
}

} // namespace mechanics::sensors::detail
