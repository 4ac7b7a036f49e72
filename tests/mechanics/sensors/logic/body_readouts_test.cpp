#include "mechanics/sensors/logic/body_readouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

TEST(RealtimeReadout, MagnitudesAnglesAndArrows) {
    struct Case {
        double vx, vy;
        const char* magnitude;
        const char* angle;
        bool arrow;
    };
    for (const Case& c : std::vector<Case>{{3, 4, "5", "53.1", true},
                                           {-3, 4, "5", "127", true},
                                           {0, 0, "0", "", false},
                                           {0, -2, "2", "-90", true},
                                           {0, 2, "2", "90", true}}) {
        const RealtimeReadout r = realtime_readout({0, {0, 0}, {c.vx, c.vy}, {0, 0}}, 3);
        EXPECT_EQ(r.velocity.magnitude, c.magnitude) << c.vx << "," << c.vy;
        EXPECT_EQ(r.velocity.angle, c.angle) << c.vx << "," << c.vy;
        EXPECT_EQ(r.velocity.arrow.has_value(), c.arrow);
    }
    const auto down = realtime_readout({0, {0, 0}, {0, -2}, {0, 0}}, 3).velocity.arrow;
    EXPECT_EQ(down->head[0], (PixelLine{27, 49, 24, 36}));
    // Pointing right: the shaft across the middle and the tip at the right.
    const auto right = realtime_readout({0, {0, 0}, {1, 0}, {0, 0}}, 3).velocity.arrow;
    EXPECT_EQ(right->shaft, (PixelLine{5, 27, 49, 27}));
    EXPECT_EQ(right->head[0].x2, 35); // 49 − 14·cos 0.22, cut toward zero
}

TEST(RealtimeReadout, PrecisionOfFields) {
    const BodySample body{1.23456, {-2.5, 0.000123}, {0, 9.87654}, {0, 0}};
    const RealtimeReadout three = realtime_readout(body, 3);
    EXPECT_EQ(three.t, "1.23");
    EXPECT_EQ(three.y, "0.000123");
    // n = -2, two decimals elsewhere in the lab: two significant digits here.
    const RealtimeReadout two = realtime_readout(body, -2);
    EXPECT_EQ(two.t, "1.2");
    EXPECT_EQ(two.x, "-2.5");
    EXPECT_EQ(two.y, "0.00012");
    EXPECT_EQ(two.vy, "9.9");
    EXPECT_EQ(two.velocity.magnitude, "9.9"); // an upright vector's size too
    // A slanted vector's size, and a velocity's angle, keep the sign of n.
    const RealtimeReadout slanted = realtime_readout({0, {0, 0}, {3, 4}, {3, 4}}, -2);
    EXPECT_EQ(slanted.velocity.magnitude, "5.00");
    EXPECT_EQ(slanted.velocity.angle, "53.13");
    EXPECT_EQ(slanted.acceleration.magnitude, "5.00");
    EXPECT_EQ(slanted.acceleration.angle, "53");
}

TEST(DataCurve, PointsInsideTheWindowOnly) {
    DataCurveSettings settings; // time on x from 0, 1 s per square; X on y from 0, 1 m per square
    BodySample body{1.5, {2.5, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(data_curve_pixel(settings, body), (Pixel{90, 126}));
    body.t = settings.end_time;
    EXPECT_FALSE(data_curve_pixel(settings, body));
    body.t = settings.start_time;
    EXPECT_TRUE(data_curve_pixel(settings, body));
    body.position.x = 100; // far above the graph
    EXPECT_FALSE(data_curve_pixel(settings, body));
    settings.y_scale = 0;
    body.position.x = 0;
    EXPECT_FALSE(data_curve_pixel(settings, body));
    EXPECT_DOUBLE_EQ(quantity_value(6, {0, {0, 0}, {3, 4}, {0, 0}}), 5);
}

} // namespace
} // namespace mechanics::sensors
