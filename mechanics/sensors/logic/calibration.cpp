/*
 * Checks the dialog's picks and turns them into a plan, then gathers that plan's readings over
 * repeated calls and writes the offset once, on the last.
 */
#include "mechanics/sensors/logic/calibration.h"

#include "common/base/number_text.h"

namespace mechanics::sensors {

std::variant<CalibrationPlan, CalibrationFault> check_calibration(int channel_index, int kind_index,
                                                                  std::string_view value_text) {
    // The first failing check decides the message and focus; both index checks must precede the
    // table lookup below.
    if (channel_index < 0 || channel_index >= channel_count)
        return CalibrationFault{"选择需要校准的通道。", CalibrationField::channel};
    if (kind_index < 0 || kind_index >= static_cast<int>(calibration_kinds.size()))
        return CalibrationFault{"选择需要校准的类型。", CalibrationField::kind};
    if (value_text.empty()) return CalibrationFault{"请输入校准数值。", CalibrationField::value};
    const auto standard = base::parse_number(value_text);
    if (!standard) return CalibrationFault{"校准数值必须是个实数。", CalibrationField::value};
    const CalibratedKind& kind = calibration_kinds[static_cast<std::size_t>(kind_index)];
    return CalibrationPlan{channel_index + 1, kind.slot, kind.conversion, *standard};
}

Calibration::Step Calibration::take_reading(CollectorConnection& connection, SensorOffsets& offsets) {
    if (taken_ >= reading_count) return Step::done;
    const auto volts = connection.read_channel_volts(plan_.channel);
    if (!volts) return Step::failed;
    // Zeroing the slot in a copy keeps the old offset out of the mean, while the caller's offsets
    // stay intact until the last reading.
    SensorOffsets uncorrected = offsets;
    uncorrected[static_cast<std::size_t>(plan_.slot)] = 0;
    sum_ += sensor_value(*volts, plan_.conversion, uncorrected);
    if (++taken_ < reading_count) return Step::reading;
    // With standard 0 and a sum of 10, the mean is 0.2 and the offset −0.2.
    offsets[static_cast<std::size_t>(plan_.slot)] = plan_.standard - sum_ / reading_count;
    return Step::done;
}

} // namespace mechanics::sensors
