/*
 * Turns the texts typed in the sensor windows into numbers and refuses unusable ones with a
 * message for the user. The period checks return their result, whereas the data-curve functions
 * write into the settings passed to them. Running is strict and reports the first fault; closing
 * reports nothing and repairs the time window instead.
 */
#include "mechanics/sensors/logic/setting_checks.h"

#include "common/base/number_text.h"

#include <cmath>

namespace mechanics::sensors {

std::optional<double> acquisition_period_from(std::string_view text) {
    const auto period = base::parse_number(text);
    // Written as a negation so that NaN is refused as well.
    if (!period || !(*period > 0)) return std::nullopt;
    return period;
}

std::variant<double, std::string_view> sensor_curve_period_from(std::string_view text) {
    const auto period = base::parse_number(text);
    if (!period) return std::string_view("采样周期必须是个实数，请重新输入。");
    if (!(*period > 0)) return std::string_view("采样周期必须大于零，请重新输入。");
    return *period;
}

std::optional<double> typed_number(std::string_view text) {
    // Lets the user begin a signed number such as -5 without being refused at its first character.
    if (text == "-" || text == "+") return 0.0;
    return base::parse_number(text);
}

std::string not_a_number_message(std::string_view text) { return std::string(text) + "  不是一个有效的实数!"; }

std::optional<CurveFault> check_data_curve_run(const CurveEdits& edits, bool any_body_marked,
                                               DataCurveSettings& settings) {
    const std::array<std::pair<CurveEdit, std::pair<const std::string*, double*>>, 6> order{{
        {CurveEdit::start_time, {&edits.start_time, &settings.start_time}},
        {CurveEdit::end_time, {&edits.end_time, &settings.end_time}},
        {CurveEdit::y_origin, {&edits.y_origin, &settings.y_origin}},
        {CurveEdit::y_scale, {&edits.y_scale, &settings.y_scale}},
        {CurveEdit::x_origin, {&edits.x_origin, &settings.x_origin}},
        {CurveEdit::x_scale, {&edits.x_scale, &settings.x_scale}},
    }};
    // Run reads the edits as numbers: a lone sign, 0 while typing, is no number here.
    for (const auto& [edit, field] : order) {
        // Values are stored as they are converted, and the range checks come afterwards. Start 5
        // with end 3 is therefore refused, yet both numbers remain in settings.
        const auto value = base::parse_number(*field.first);
        if (!value) return CurveFault{not_a_number_message(*field.first), edit};
        *field.second = *value;
    }
    if (settings.start_time < 0) return CurveFault{"起始时刻不能小于零。", CurveEdit::start_time};
    if (settings.end_time < 0) return CurveFault{"终止时刻不能小于零,而且必须大于起始时刻。", CurveEdit::end_time};
    // Equal times are refused too, so an accepted window has a length above zero.
    if (settings.start_time >= settings.end_time)
        return CurveFault{"终止时刻必须大于起始时刻。", CurveEdit::start_time};
    if (settings.x_scale == 0) return CurveFault{"坐标比例不能为零。", CurveEdit::x_scale};
    if (settings.y_scale == 0) return CurveFault{"坐标比例不能为零。", CurveEdit::y_scale};
    if (!any_body_marked) return CurveFault{"请用对象设置选择绘制对象.", std::nullopt};
    return std::nullopt;
}

void close_data_curve(std::string_view start_text, std::string_view end_text, DataCurveSettings& settings) {
    settings.start_time = base::parse_number(start_text).value_or(0);
    settings.end_time = base::parse_number(end_text).value_or(10);
    // The start is settled first because the end is measured against it: start 20 with an empty
    // end gives 10, then 30; start -3 with end -1 gives 0 and 10.
    if (settings.start_time < 0) settings.start_time = 0;
    if (!(settings.end_time > settings.start_time)) settings.end_time = settings.start_time + 10;
}

} // namespace mechanics::sensors
