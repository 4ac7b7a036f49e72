#include "mechanics/sensors/logic/detail/moment_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mechanics::sensors::detail {

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();
// |b|·max|t| stays below this, so that no product of exponentials in the estimate can overflow.
constexpr double exponent_reach = 160;

constexpr double factorial(int n) {
    double f = 1;
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
}

constexpr double inverse_tail_factorial = 1 / factorial(MomentBounds::degree + 1);

double horner(const std::array<double, MomentBounds::degree + 1>& c, double d) {
    double s = c[MomentBounds::degree];
    for (int j = MomentBounds::degree - 1; j >= 0; --j) s = s * d + c[static_cast<std::size_t>(j)];
    return s;
}

// Bound of the relative size of the cut-off tail and of the rounding of a series about b0 at distance d.
// The moments are summed with compensation, so their rounding does not grow with the number of points;
// each exponential is off by the rounding of its argument, up to 4·|b0|·reach ulps. The stretches keep
// x = |d|·reach at most 1, and then e^x is at most e.
double series_error(double d, double b0, double reach) {
    static_assert(MomentBounds::degree == 16);
    const double x = std::fabs(d) * reach;
    const double x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    const double tail = x8 * x8 * x * inverse_tail_factorial;
    const double growth = x <= 1 ? std::numbers::e : std::exp(x);
    return growth * (tail + (8 * (MomentBounds::degree + 4) + 8 * std::fabs(b0) * reach) * eps);
}

// A sum with Neumaier's compensation.
struct CompensatedSum {
    double sum = 0, carry = 0;
    void add(double v) {
        const double t = sum + v;
        carry += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
        sum = t;
    }
    double value() const { return sum + carry; }
};

} // namespace

MomentBounds::MomentBounds(FitKind kind, std::span<const Sample> samples) {
    if (samples.size() < 2) return;
    std::vector<double> raw;
    double largest = 0;
    for (const Sample& s : samples) {
        if (kind == FitKind::power && !(s.x > 0)) return;
        raw.push_back(kind == FitKind::power ? s.ln_x : s.x);
        largest = std::max(largest, std::fabs(s.y));
    }
    if (!(largest > 0) || !std::isfinite(largest)) return;
    y_scale_ = largest;
    const auto [lo, hi] = std::minmax_element(raw.begin(), raw.end());
    const double centre = (*lo + *hi) / 2;
    for (std::size_t m = 0; m < raw.size(); ++m) {
        t_.push_back(raw[m] - centre);
        y_.push_back(samples[m].y / y_scale_);
        y_norm2_ += y_.back() * y_.back();
        t_reach_ = std::max(t_reach_, std::fabs(t_.back()));
        raw_reach_ = std::max(raw_reach_, std::fabs(raw[m]));
    }
    if (!(t_reach_ > 0) || !std::isfinite(t_reach_)) return;
    width_ = 1 / t_reach_;
    bucket_limit_ = static_cast<int>(exponent_reach / (t_reach_ * width_)) - 1;
    const int buckets = 2 * bucket_limit_ + 1;
    expansions_.resize(static_cast<std::size_t>(buckets));
    valid_ = true;
}

const MomentBounds::Expansion& MomentBounds::expansion(int bucket) {
    const int index = bucket + bucket_limit_;
    Expansion& e = expansions_[static_cast<std::size_t>(index)];
    if (e.built) return e;
    const double b0 = bucket * width_;
    std::array<CompensatedSum, degree + 1> p{}, q{};
    for (std::size_t m = 0; m < t_.size(); ++m) {
        const double wp = std::exp(2 * b0 * t_[m]);
        const double wq = std::exp(b0 * t_[m]);
        e.p_size += wp;
        e.q_size += std::fabs(y_[m]) * wq;
        double power = 1;
        for (std::size_t j = 0; j <= degree; ++j) {
            p[j].add(wp * power);
            q[j].add(y_[m] * wq * power);
            power *= t_[m];
        }
    }
    for (int j = 0; j <= degree; ++j) {
        const double inverse_factorial = 1 / factorial(j);
        e.p[static_cast<std::size_t>(j)] = p[static_cast<std::size_t>(j)].value() * inverse_factorial;
        e.q[static_cast<std::size_t>(j)] = q[static_cast<std::size_t>(j)].value() * inverse_factorial;
    }
    e.built = true;
    return e;
}

std::optional<ErrorEstimate> MomentBounds::estimate(int i, double b) {
    if (!valid_ || !std::isfinite(b)) return std::nullopt;
    const double nearest = std::round(b / width_);
    if (!(std::fabs(nearest) <= bucket_limit_)) return std::nullopt;
    const Expansion& e = expansion(static_cast<int>(nearest));
    const double d = b - nearest * width_;

    const double p = horner(e.p, 2 * d);
    const double q = horner(e.q, d);
    const double b0 = nearest * width_;
    const double p_error = e.p_size * series_error(2 * d, 2 * b0, t_reach_);
    const double q_error = e.q_size * series_error(d, b0, t_reach_);

    const double yi = y_[static_cast<std::size_t>(i)];
    const double ti = t_[static_cast<std::size_t>(i)];
    const double lifted = yi * std::exp(-b * ti); // y_i·e^(−b·t_i)
    const double w2 = lifted * lifted;
    const double w1 = 2 * lifted;
    const double first = w2 * p, second = w1 * q;
    const double value = first - second + y_norm2_;
    // The candidate scores predictions a·e^(b·t) whose exponent is rounded relative to its size.
    const double kappa = 2 * (4 + std::fabs(b) * raw_reach_) * eps;
    const double own =
        2 * kappa * std::sqrt(std::fabs(first) * std::max(value, 0.0)) + kappa * kappa * std::fabs(first);
    const double error =
        w2 * p_error + std::fabs(w1) * q_error + 8 * eps * (std::fabs(first) + std::fabs(second) + y_norm2_) + 4 * own;
    if (!std::isfinite(value) || !std::isfinite(error)) return std::nullopt;
    const double scale = y_scale_ * y_scale_;
    return ErrorEstimate{value * scale, 2 * error * scale};
}

} // namespace mechanics::sensors::detail
