#pragma once
// The checks of the settings that the sensor windows edit, without their widgets: the acquisition
// period, the sampling period of the sensor curves, and the data-curve window's time window and axes.

#include "mechanics/model/recording.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mechanics::sensors {

/// The recording period as typed: a number above 0; nothing otherwise (the window then shows
/// `bad_period_message` and keeps the old period).
std::optional<double> acquisition_period_from(std::string_view text);

/// The sensor curves' sampling period in ms as typed, or the message that refuses it.
std::variant<double, std::string_view> sensor_curve_period_from(std::string_view text);

/// The data-curve window's six number edits, in the order its Run converts them.
enum class CurveEdit { start_time, end_time, y_origin, y_scale, x_origin, x_scale };

struct CurveEdits {
    std::string start_time, end_time, x_origin, x_scale, y_origin, y_scale;
};

struct CurveFault {
    std::string message;
    std::optional<CurveEdit> focus; // none: the focus stays
};

/// An edit's number while the user types: nothing for an empty text or one that is not a number;
/// a lone sign counts as 0.
std::optional<double> typed_number(std::string_view text);
/// What the window says of an edit's text that is not a number, on each edit and at Run.
std::string not_a_number_message(std::string_view text);

/// The window's Run: converts the edits into `settings` in their order (those before a failing one keep
/// their new values), then checks the time window, the scales and that some body is marked.
std::optional<CurveFault> check_data_curve_run(const CurveEdits& edits, bool any_body_marked,
                                               DataCurveSettings& settings);

/// What closing the window keeps of the time edits: start and end when they are numbers (else 0 and
/// 10), a negative start raised to 0, and an end not after the start moved to start + 10.
void close_data_curve(std::string_view start_text, std::string_view end_text, DataCurveSettings& settings);

} // namespace mechanics::sensors
