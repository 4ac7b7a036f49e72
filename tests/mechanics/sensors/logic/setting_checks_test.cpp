/*
 * Checks how typed settings become numbers or the message shown to the user. Periods are parsed
 * alone, while a data curve run takes a set of edits, writes accepted values into the settings and
 * returns the first fault. Closing the curve reports nothing and repairs the time window instead.
 */
#include "mechanics/sensors/logic/setting_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace mechanics::sensors {
namespace {

TEST(SettingChecks, Periods) {
    EXPECT_EQ(acquisition_period_from("0.5"), 0.5);
    EXPECT_FALSE(acquisition_period_from("0"));
    EXPECT_FALSE(acquisition_period_from("x"));
    // The result holds either a number or a message; std::get throws on the wrong one, which fails
    // the test.
    EXPECT_EQ(std::get<double>(sensor_curve_period_from("2")), 2);
    EXPECT_EQ(std::get<std::string_view>(sensor_curve_period_from("")), "采样周期必须是个实数，请重新输入。");
    EXPECT_EQ(std::get<std::string_view>(sensor_curve_period_from("0")), "采样周期必须大于零，请重新输入。");
}

TEST(SettingChecks, DataCurveRunInOrder) {
    struct Case {
        CurveEdits edits;
        bool marked;
        const char* message;
    };
    // These edits pass the field checks, so each case that changes one field fails for that field
    // alone. Left unchanged but unmarked, they reach the message asking for an object to draw.
    const CurveEdits good{"0", "10", "0", "1", "0", "1"};
    auto with = [&](auto change) {
        CurveEdits e = good;
        change(e);
        return e;
    };
    for (const Case& c : std::vector<Case>{
             {with([](CurveEdits& e) { e.x_scale = "-"; }), true, "-  不是一个有效的实数!"},
             {with([](CurveEdits& e) { e.x_scale = "0"; }), true, "坐标比例不能为零。"},
             {with([](CurveEdits& e) { e.y_origin = "1,5"; }), true, "1,5  不是一个有效的实数!"},
             {with([](CurveEdits& e) { e.start_time = "-1"; }), true, "起始时刻不能小于零。"},
             {with([](CurveEdits& e) { e.start_time = "12"; }), true, "终止时刻必须大于起始时刻。"},
             {good, false, "请用对象设置选择绘制对象."},
         }) {
        // Fresh settings per case, because a failing check may already have stored some fields.
        DataCurveSettings settings;
        const auto fault = check_data_curve_run(c.edits, c.marked, settings);
        ASSERT_TRUE(fault) << c.message;
        EXPECT_EQ(fault->message, c.message);
    }
    DataCurveSettings settings;
    EXPECT_FALSE(check_data_curve_run(with([](CurveEdits& e) { e.x_scale = "0.5"; }), true, settings));
    EXPECT_EQ(settings.x_scale, 0.5);
    // Fields before a failing one keep their new values.
    check_data_curve_run(with([](CurveEdits& e) {
                             e.start_time = "2";
                             e.y_scale = "?";
                         }),
                         true, settings);
    // The start time was stored before the bad y scale stopped the check, so a fault does not roll
    // the settings back.
    EXPECT_EQ(settings.start_time, 2);
    EXPECT_EQ(typed_number(""), std::nullopt);
    // A lone plus counts as 0, while empty text is no number; the first case above refuses a lone
    // minus.
    EXPECT_EQ(typed_number("+"), 0);
}

TEST(SettingChecks, ClosingKeepsASensibleWindow) {
    DataCurveSettings settings;
    close_data_curve("5", "3", settings);
    EXPECT_EQ(settings.start_time, 5);
    // The end 3 is not after the start 5, so it becomes 5 + 10.
    EXPECT_EQ(settings.end_time, 15);
    close_data_curve("-2", "abc", settings);
    // The negative start becomes 0 instead of keeping the earlier 5, and the unreadable end then
    // becomes 0 + 10.
    EXPECT_EQ(settings.start_time, 0);
    EXPECT_EQ(settings.end_time, 10);
}

} // namespace
} // namespace mechanics::sensors
