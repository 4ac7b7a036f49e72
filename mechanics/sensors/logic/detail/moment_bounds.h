#pragma once
// The squared error of a power or exponential candidate in constant time, with a proven error bound.
//
// Both families are y = y_i·e^(b·(t − t_i)) through their first point i, with t = ln x (power) or t = x
// (exponential), both taken about their midrange. Over all points,
//     SSE(i, b) = y_i²·e^(−2b·t_i)·P(2b) − 2·y_i·e^(−b·t_i)·Q(b) + Σy²,
// with the moment sums P(β) = Σ e^(β·t) and Q(b) = Σ y·e^(b·t). Near a centre b0 both are Taylor series
// in b − b0 whose coefficients are moments Σ e^(b0·t)·t^j / j!; a few dozen of them, kept for each stretch
// of b that candidates fall into, give P and Q to about 1e-14 of their size. The bound covers the cut-off
// series, the rounding of the sums, the cancellation of the three terms, and the rounding in the
// candidate's own score.

#include "mechanics/sensors/logic/detail/fit_candidates.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace mechanics::sensors::detail {

struct ErrorEstimate {
    double value; // the candidate's squared error, about
    double error; // |true − value| is at most this
};

class MomentBounds {
public:
    static constexpr int degree = 16;

    /// `valid()` is false where the family cannot be expanded (a power fit over x ≤ 0).
    MomentBounds(FitKind kind, std::span<const Sample> samples);

    bool valid() const { return valid_; }

    /// The squared error of the candidate through sample `i` with exponent `b`; nothing for exponents too
    /// large to expand, whose candidates must be scored.
    std::optional<ErrorEstimate> estimate(int i, double b);

private:
    struct Expansion {
        bool built = false;
        std::array<double, degree + 1> p{}, q{}; // Taylor coefficients of P about 2·b0 and of Q about b0
        double p_size = 0, q_size = 0;           // P(2·b0) and Σ |y|·e^(b0·t)
    };

    const Expansion& expansion(int bucket);

    std::vector<double> t_, y_; // midrange-centred abscissa term, and y over its largest magnitude
    double y_scale_ = 1;        // the largest |y|
    double y_norm2_ = 0;        // Σ (y / y_scale)²
    double t_reach_ = 0;        // the largest |t|
    double raw_reach_ = 0;      // the largest |ln x| or |x|, for the rounding of the candidate's exponent
    double width_ = 0;          // of one stretch of b
    int bucket_limit_ = 0;      // stretches reach |b0| ≤ bucket_limit · width
    std::vector<Expansion> expansions_;
    bool valid_ = false;
};

} // namespace mechanics::sensors::detail
