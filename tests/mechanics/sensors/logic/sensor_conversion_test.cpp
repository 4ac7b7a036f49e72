/*
 * Checks the conversion from volts to a sensor's reading, chosen by the sensor's Chinese name. The
 * tests cover sample voltages for the rules, then the order of offset and clamp, then the joints
 * of the temperature table. Offsets are passed in with each call, so the tests share no state.
 */
#include "mechanics/sensors/logic/sensor_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace mechanics::sensors {
namespace {

TEST(SensorConversion, EveryRule) {
    struct Case {
        double volts;
        const char* kind;
        double value;
    };
    // With no offsets the bare rules show: force is 8 * (volts - 2.5), so 4.9951171875 V gives
    // 19.9609375. Names must match in full: 位移传感器 gives 0.3071 at 1 V, while 位移 gives 0 like an
    // empty name. Temperatures outside the table at either end give -20.
    const SensorOffsets zero{};
    // Single precision enters every rule: results agree to about seven digits.
    for (const Case& c : std::vector<Case>{
             {2.5, "力", 0},
             {4.9951171875, "力", 19.9609375},
             {0, "电压", -10},
             {0, "电流", -3},
             {0, "微电流", -100},
             {0, "水平加速度", -9.82},
             {2.5, "竖直加速度", -9.82},
             {0, "竖直加速度", -19.64},
             {5, "竖直加速度", 9.82},
             {5, "磁", 15},
             {1.0, "温度", 0.4079},
             {2.5, "温度", 43.9947},
             {0.2, "温度", -20},
             {5.2, "温度", -20},
             {5.0693, "温度", 120},
             {2.3633, "温度", 40},
             {2.5, "气压", 361.538},
             {2.4999, "光电门", 0},
             {2.5, "光电门", 1},
             {2.5, "声波传感器", 11.2},
             {4.95, "光强传感器", 20},
             {1.0, "位移传感器", 0.3071},
             {2.5, "\"电压\"", 0},
             {1.0, "快速温度", 0.4079},
             {1.0, "位移", 0},
             {1.0, "光强", 0},
             {1.0, "", 0},
             {1.0, "\"", 0},
         })
        EXPECT_NEAR(sensor_value(c.volts, c.kind, zero), c.value, 5e-4 + 2e-6 * std::abs(c.value))
            << c.kind << " " << c.volts;
}

TEST(SensorConversion, OffsetsAddBeforeTheClamp) {
    SensorOffsets offsets{};
    offsets[offset_force] = 30;
    offsets[offset_temperature] = 1.5;
    offsets[offset_displacement] = -0.2071;
    // 8 * 2.4 + 30 is 49.2, which the clamp cuts to 20; clamping before adding would let 49.2
    // through.
    EXPECT_FLOAT_EQ(sensor_value(4.9, "力", offsets), 20);
    EXPECT_FLOAT_EQ(sensor_value(0.1, "力", offsets), 30 - 19.2);
    EXPECT_NEAR(sensor_value(0.2, "温度", offsets), -18.5, 1e-9); // below the table, offset still added
    // The fast temperature sensor uses the ordinary temperature slot: 0.4079 + 1.5 = 1.9079.
    EXPECT_NEAR(sensor_value(1.0, "快速温度", offsets), 1.9079, 1e-4);
    EXPECT_NEAR(sensor_value(1.0, "位移传感器", offsets), 0.1, 1e-6);
    // With 5 in every slot, the photogate and sound readings still equal those without offsets, so
    // neither rule uses one.
    for (int slot = 0; slot < sensor_offset_count; ++slot) offsets[slot] = 5;
    EXPECT_EQ(sensor_value(2.5, "光电门", offsets), 1);
    EXPECT_NEAR(sensor_value(2.5, "声波传感器", offsets), 11.2, 1e-4);
}

TEST(SensorConversion, TemperatureIsContinuousAtTablePoints) {
    const std::vector<float> points{0.6091f, 0.9859f, 1.3316f, 2.3633f, 4.062f, 4.735f};
    for (float v : points) {
        // The nearest smaller float falls just before the table point, so the two readings come
        // from either side of the joint and a jump there would show.
        const double below = temperature_from_volts(std::nextafter(v, 0.0f));
        const double at = temperature_from_volts(v);
        EXPECT_NEAR(below, at, 1e-3) << v;
    }
}

} // namespace
} // namespace mechanics::sensors
