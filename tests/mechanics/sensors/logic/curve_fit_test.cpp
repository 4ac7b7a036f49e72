/*
 * Checks the curve fit against known results and against a plain reference search. Test data goes
 * through points_of, which sorts it and marks the usable rows, and then through fit_both, which
 * demands the very same result from fit_curve and reference_fit. A fitted curve runs through
 * points of the table itself rather than being a least-squares curve, so expected coefficients can
 * be worked out from single points. The last two tests compare both searches over many generated
 * tables, where the fast one has the chance to skip candidates.
 */
#include "mechanics/sensors/logic/curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace mechanics::sensors {
namespace {

std::vector<FitPoint> points_of(const std::vector<double>& xs, const std::vector<double>& ys,
                                std::vector<bool> usable = {}) {
    // Without flags, all the points count.
    if (usable.empty()) usable.assign(xs.size(), true);
    // std::vector<bool> packs its values and has no bool array to point a span at, so the flags
    // are copied into one.
    const std::unique_ptr<bool[]> flags(new bool[usable.size()]);
    for (std::size_t i = 0; i < usable.size(); ++i) flags[i] = usable[i];
    return sort_fit_points(xs, ys, std::span<const bool>(flags.get(), usable.size()));
}

FitResult fit_both(const std::vector<FitPoint>& points, FitKind kind) {
    const FitResult fast = fit_curve(points, kind);
    // Compared exactly, with no tolerance: the fast search may skip work, but it may not pick
    // another candidate or compute the winner differently.
    EXPECT_EQ(fast, reference_fit(points, kind)) << "kind " << static_cast<int>(kind);
    return fast;
}

TEST(CurveFit, LineThroughMeasuredCell) {
    // A cell's terminal voltage against its current: U = E − I·r.
    const auto points = points_of({.12, .2, .31, .32, .5, .57}, {1.37, 1.32, 1.24, 1.18, 1.10, 1.05});
    const FitResult fit = fit_both(points, FitKind::line);
    ASSERT_TRUE(fit.found);
    EXPECT_EQ(fit.kind, FitKind::line);
    // The winning line joins the first and last points: (1.05 − 1.37) / (0.57 − 0.12) = −0.711111,
    // and 1.37 + 0.711111 · 0.12 = 1.455333.
    EXPECT_NEAR(fit.a, -0.711111, 5e-7);
    EXPECT_NEAR(fit.b, 1.455333, 5e-7);
}

TEST(CurveFit, BestOfAllKindsForPendulum) {
    // The period of a pendulum against its length: T ∝ √L.
    const auto points = points_of({.2, .4, .6, .8, 1}, {.898, 1.27, 1.55, 1.8, 2.01});
    const FitResult fit = fit_both(points, FitKind::all);
    ASSERT_TRUE(fit.found);
    EXPECT_EQ(fit.kind, FitKind::power);
    // The curve y = a·x^b runs through (1, 2.01), which gives a directly, and through (0.4, 1.27),
    // which gives b = ln(1.27 / 2.01) / ln 0.4 = 0.501061.
    EXPECT_NEAR(fit.a, 2.01, 5e-7);
    EXPECT_NEAR(fit.b, 0.501061, 5e-7);
}

TEST(CurveFit, FirstExactCandidateWins) {
    const auto line = points_of({1, 2, 3}, {2, 4, 6});
    FitResult fit = fit_both(line, FitKind::line);
    EXPECT_EQ(fit.a, 2);
    EXPECT_EQ(fit.b, 0);
    EXPECT_EQ(fit.error, 0);
    // The power curve and the quadratic are exact too, but the line comes first.
    EXPECT_EQ(fit_both(line, FitKind::all).kind, FitKind::line);
    fit = fit_both(line, FitKind::power);
    EXPECT_DOUBLE_EQ(fit.a, 2);
    EXPECT_DOUBLE_EQ(fit.b, 1);

    fit = fit_both(points_of({1, 2, 3}, {2, 5, 10}), FitKind::all);
    EXPECT_EQ(fit.kind, FitKind::quadratic);
    EXPECT_DOUBLE_EQ(fit.a, 1);
    // The data is x² + 1. EXPECT_DOUBLE_EQ allows a few units in the last place, which is next to
    // nothing around 0, so b gets an absolute tolerance.
    EXPECT_NEAR(fit.b, 0, 1e-12);
    EXPECT_DOUBLE_EQ(fit.c, 1);
}

TEST(CurveFit, NoCandidateKeepsRequestedKind) {
    struct Case {
        const char* what;
        std::vector<double> xs, ys;
        std::vector<bool> usable;
        FitKind kind;
    };
    // Abscissae 1e-8 apart count as equal. One x = 0 rules out the logarithm for the whole table,
    // although the points at 1 and 2 alone would define one. No parabola passes through both (1,
    // 1) and (1, 2).
    const std::vector<Case> cases{
        {"one point", {1}, {2}, {}, FitKind::line},
        {"one usable point", {1, 2, 3}, {1, 2, 3}, {true, false, false}, FitKind::all},
        {"equal abscissae", {1, 1 + 1e-8}, {1, 2}, {}, FitKind::line},
        {"logarithm over x = 0", {0, 1, 2}, {1, 2, 3}, {}, FitKind::logarithm},
        {"power over mixed signs", {1, 2}, {1, -2}, {}, FitKind::power},
        {"quadratic over ±x", {-1, 1, 1}, {1, 1, 2}, {}, FitKind::quadratic},
    };
    for (const Case& c : cases) {
        const FitResult fit = fit_both(points_of(c.xs, c.ys, c.usable), c.kind);
        EXPECT_FALSE(fit.found) << c.what;
        EXPECT_EQ(fit.kind, c.kind) << c.what;
    }
}

TEST(CurveFit, SwitchedOffPointsNeitherPairNorCount) {
    // The outlier at x = 2 spoils every line through it and every score it counts in.
    const std::vector<double> xs{0, 1, 2, 3}, ys{0, 1, 7, 3};
    FitResult on = fit_both(points_of(xs, ys), FitKind::line);
    FitResult off = fit_both(points_of(xs, ys, {true, true, false, true}), FitKind::line);
    EXPECT_GT(on.error, 1);
    // The other three points lie on y = x. An error of 0 shows that the switched-off point is
    // missing from the score too, not just from the choice of candidates.
    EXPECT_EQ(off.error, 0);
    EXPECT_EQ(off.a, 1);
}

TEST(CurveFit, LargeDataIsFitted) {
    // Neither the score nor a power prediction has a ceiling.
    const auto points = points_of({1, 2, 3, 4}, {3e8, 1.2e9, 2.7e9, 4.9e9});
    for (FitKind kind : {FitKind::all, FitKind::line, FitKind::power, FitKind::quadratic})
        EXPECT_TRUE(fit_both(points, kind).found) << static_cast<int>(kind);
}

TEST(CurveFit, PrunedSearchAgreesWithEveryCandidate) {
    // Small tables of many shapes: noisy, exact with ties, with offsets, signs, repeated abscissae and
    // switched-off rows. The pruned search must give the very same result as scoring every candidate.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    int compared = 0;
    for (int table = 0; table < 300; ++table) {
        // Sizes run from 2 to 24 points. The shape repeats every 6 tables and the formula every 5,
        // so 300 tables meet each of the 30 pairings ten times.
        const int n = 2 + table % 23;
        const int shape = table % 6;
        std::vector<double> xs(static_cast<std::size_t>(n)), ys(xs.size());
        std::vector<bool> usable(xs.size(), true);
        for (int i = 0; i < n; ++i) {
            // Shape 3 gives whole abscissae from −2 to 4, and so repeats, negative values and
            // zero; the others start at 0.1.
            double x = shape == 3 ? std::round(unit(random) * 6) - 2 : 0.1 + 5 * unit(random);
            // Shape 4 squeezes the points into 1000 to 1001, where differences of x are small
            // against x itself.
            if (shape == 4) x = 1000 + unit(random);
            const double noise = shape == 2 ? 0 : (unit(random) - 0.5) * (shape == 5 ? 1e-6 : 0.3);
            double y = 0;
            switch (table % 5) {
            case 0: y = 2 * x - 1; break;
            case 1: y = 1.5 * std::log(std::fabs(x) + 0.1) + 2; break;
            case 2: y = 3 * std::pow(std::fabs(x), 0.7); break;
            // Shape 4 has x near 1000, and without the divisor the exponent would be about 400
            // instead of 0.4.
            case 3: y = 0.8 * std::exp(0.4 * x / (shape == 4 ? 1000 : 1)); break;
            case 4: y = 0.5 * x * x - x + 2; break;
            }
            // With no noise added, rounding leaves whole ordinates, so that different candidates
            // can score exactly the same.
            if (shape == 2) y = std::round(y);
            xs[static_cast<std::size_t>(i)] = x;
            ys[static_cast<std::size_t>(i)] = y + noise;
            usable[static_cast<std::size_t>(i)] = unit(random) > 0.15;
        }
        const auto points = points_of(xs, ys, usable);
        for (int kind = 0; kind <= 5; ++kind) {
            const FitResult fast = fit_curve(points, static_cast<FitKind>(kind));
            const FitResult plain = reference_fit(points, static_cast<FitKind>(kind));
            ASSERT_EQ(fast, plain) << "table " << table << " kind " << kind;
            compared += plain.found;
        }
    }
    // Of 1800 comparisons more than 1200 must have found a curve; otherwise the searches could
    // agree merely by both finding nothing.
    EXPECT_GT(compared, 1200);
}

TEST(CurveFit, PrunedSearchAgreesOnLongTables) {
    // Long enough for the bounds and the early stop to skip most candidates: measured noise of 2 %, and
    // nearly exact data where scores differ only in their last digits.
    std::mt19937 random(7);
    for (double noise : {0.02, 1e-6}) {
        std::normal_distribution<double> relative(0, noise);
        for (int shape = 1; shape <= 5; ++shape) {
            const int n = 80;
            std::vector<double> xs(n), ys(n);
            std::vector<bool> usable(n, true);
            for (int i = 0; i < n; ++i) {
                // x runs from 0.05 to 7.95 and stays above zero, which the logarithm and the power
                // curve need.
                const double x = 0.05 + 0.1 * i;
                const double y = shape == 1   ? 60 - 9.8 * x
                                 : shape == 2 ? 1.5 * std::log(x) + 4
                                 : shape == 3 ? 2.01 * std::sqrt(x)
                                 : shape == 4 ? 3 * std::exp(-0.35 * x)
                                              : 4.9 * x * x - 3 * x + 12;
                xs[static_cast<std::size_t>(i)] = x;
                ys[static_cast<std::size_t>(i)] = y * (1 + relative(random));
                // Six of the 80 rows are off. The 74 left still form 2701 pairs and 64824 triples.
                usable[static_cast<std::size_t>(i)] = i % 13 != 5;
            }
            const auto points = points_of(xs, ys, usable);
            for (int kind = 0; kind <= 5; ++kind)
                ASSERT_EQ(fit_curve(points, static_cast<FitKind>(kind)),
                          reference_fit(points, static_cast<FitKind>(kind)))
                    << "noise " << noise << " shape " << shape << " kind " << kind;
        }
    }
}

} // namespace
} // namespace mechanics::sensors
