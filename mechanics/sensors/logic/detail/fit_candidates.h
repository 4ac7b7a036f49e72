#pragma once
// What both fit searches share: each kind's guard, coefficients and prediction, and the score. They must
// be computed identically in both, so that they agree to the last bit.

#include "mechanics/sensors/logic/curve_fit.h"

#include <cmath>
#include <optional>

namespace mechanics::sensors::detail {

/// A usable point with what the predictions need of it.
struct Sample {
    double x, y;
    double ln_x; // ln x for x > 0, else NaN
};

struct Coefficients {
    double a = 0, b = 0, c = 0;
};

inline Sample sample_of(const FitPoint& p) { return {p.x, p.y, p.x > 0 ? std::log(p.x) : std::nan("")}; }

/// x^b, through the logarithm where x > 0.
inline double power_of(const Sample& s, double b) { return s.x > 0 ? std::exp(b * s.ln_x) : std::pow(s.x, b); }

inline bool finite(const Coefficients& k) { return std::isfinite(k.a) && std::isfinite(k.b) && std::isfinite(k.c); }

constexpr double min_pair_distance = 1e-7;

/// The candidate of a pair kind through p1 and p2 (p1.x ≤ p2.x); nothing outside the kind's guard or
/// when a coefficient is not a finite number.
inline std::optional<Coefficients> pair_candidate(FitKind kind, const Sample& p1, const Sample& p2) {
    if (!(std::fabs(p1.x - p2.x) > min_pair_distance)) return std::nullopt;
    Coefficients k;
    switch (kind) {
    case FitKind::line:
        k.a = (p1.y - p2.y) / (p1.x - p2.x);
        k.b = p1.y - k.a * p1.x;
        break;
    case FitKind::logarithm:
        if (!(p1.x > 0 && p2.x > 0)) return std::nullopt;
        k.a = (p1.y - p2.y) / (p1.ln_x - p2.ln_x);
        k.b = p1.y - k.a * p1.ln_x;
        break;
    case FitKind::power:
        if (!(p1.y * p2.y > 0 && p1.x * p2.x > 0)) return std::nullopt;
        k.b = std::log(p1.y / p2.y) / std::log(p1.x / p2.x);
        k.a = p1.y / power_of(p1, k.b);
        break;
    case FitKind::exponential:
        if (!(p2.y != 0 && p1.y / p2.y > 0 && p1.x != 0 && p2.x != 0)) return std::nullopt;
        k.b = std::log(p1.y / p2.y) / (p1.x - p2.x);
        k.a = p1.y / std::exp(k.b * p1.x);
        break;
    default: return std::nullopt;
    }
    if (!finite(k)) return std::nullopt;
    return k;
}

/// The exponent b of the power or exponential candidate through p1 and p2, exactly as `pair_candidate`
/// computes it, without its factor; nothing outside the guard.
inline std::optional<double> pair_exponent(FitKind kind, const Sample& p1, const Sample& p2) {
    if (!(std::fabs(p1.x - p2.x) > min_pair_distance)) return std::nullopt;
    double b = 0;
    if (kind == FitKind::power) {
        if (!(p1.y * p2.y > 0 && p1.x * p2.x > 0)) return std::nullopt;
        b = std::log(p1.y / p2.y) / std::log(p1.x / p2.x);
    } else if (kind == FitKind::exponential) {
        if (!(p2.y != 0 && p1.y / p2.y > 0 && p1.x != 0 && p2.x != 0)) return std::nullopt;
        b = std::log(p1.y / p2.y) / (p1.x - p2.x);
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(b)) return std::nullopt;
    return b;
}

/// The quadratic through p1, p2 and p3 (ascending x).
inline std::optional<Coefficients> triple_candidate(const Sample& p1, const Sample& p2, const Sample& p3) {
    const double x1 = p1.x, x2 = p2.x, x3 = p3.x, y1 = p1.y, y2 = p2.y, y3 = p3.y;
    const double s1 = x1 * x1, s2 = x2 * x2, s3 = x3 * x3;
    if (s1 == s2 || s2 == s3) return std::nullopt;
    Coefficients k;
    k.b = ((s1 - s3) * y2 + (s3 - s2) * y1 + (s2 - s1) * y3) /
          (x1 * x2 * (x1 - x2) + x1 * x3 * (x3 - x1) + x2 * x3 * (x2 - x3));
    k.a = ((y1 - y2) - (x1 - x2) * k.b) / (s1 - s2);
    k.c = y1 - k.a * s1 - k.b * x1;
    if (!finite(k)) return std::nullopt;
    return k;
}

/// The candidate's value at s; not finite where the curve has none (ln x for x ≤ 0, overflows).
inline double predict(FitKind kind, const Coefficients& k, const Sample& s) {
    switch (kind) {
    case FitKind::line: return k.a * s.x + k.b;
    case FitKind::logarithm: return s.x > 0 ? k.a * s.ln_x + k.b : std::nan("");
    case FitKind::power: return k.a * power_of(s, k.b);
    case FitKind::exponential: return k.a * std::exp(k.b * s.x);
    case FitKind::quadratic: return k.a * (s.x * s.x) + k.b * s.x + k.c;
    default: return std::nan("");
    }
}

/// The squared residual of the candidate at s; not finite when the candidate is abandoned there.
inline double squared_residual(FitKind kind, const Coefficients& k, const Sample& s) {
    const double d = predict(kind, k, s) - s.y;
    return d * d;
}

} // namespace mechanics::sensors::detail
