#pragma once
// Lower bounds on the squared error of candidates in a family that is linear in its coefficients (the
// line, the logarithm and the quadratic).
//
// Let S0 be the least-squares total over the usable points and r, H their residuals and hat matrix. Of all
// curves of the family through a set T of points, the best has the squared error S0 + r_Tᵀ H_TT⁻¹ r_T; for
// one point that is S0 + r²/h. A candidate through T is one such curve, so its error is at least that
// much, and exactly that much when T fixes the curve (two points of a line, three of a quadratic).

#include "mechanics/sensors/logic/detail/fit_candidates.h"

#include <array>
#include <span>
#include <vector>

namespace mechanics::sensors::detail {

class LeastSquaresBounds {
public:
    /// The family of `kind` over `samples`; `valid()` is false when its design is degenerate (too few
    /// distinct abscissae), and then no bound may be used.
    LeastSquaresBounds(FitKind kind, std::span<const Sample> samples);

    bool valid() const { return valid_; }
    double total() const { return s0_; }
    /// How far a computed squared error may fall below the bound through rounding.
    double slack() const { return slack_; }

    double point_excess(int m) const { return point_excess_[static_cast<std::size_t>(m)]; }
    /// 0 where the two points are too close to tell apart reliably; the caller then keeps the point bounds.
    double pair_excess(int i, int k) const;
    double triple_excess(int i, int j, int k) const;

private:
    double dot(int i, int k) const;

    int columns_ = 0;
    bool valid_ = false;
    double s0_ = 0;
    double slack_ = 0;
    std::vector<std::array<double, 3>> q_; // rows of the orthonormal basis of the design's columns
    std::vector<double> r_;                // residuals
    std::vector<double> point_excess_;     // r² / h
};

} // namespace mechanics::sensors::detail
