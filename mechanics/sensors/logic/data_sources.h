#pragma once
// The list of data sources, as the data-source dialog edits it: adding with the dialog's checks, deleting,
// and the text the dialog's list shows for each source.

#include "mechanics/model/recording.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics::sensors {

inline constexpr std::string_view variable_source = "变量";
inline constexpr std::string_view sensor_source = "传感器";
inline constexpr std::string_view custom_source = "自定义";
inline constexpr std::string_view expression_source = "表达式";

/// The control a refused addition puts the focus on; none leaves it where it was.
enum class SourceField { name, channel, sensor_kind, expression };

struct SourceFault {
    std::string_view message;
    std::optional<SourceField> focus;
};

/// Appends `source` after the dialog's checks for its kind, in their order; the fault of the first
/// check that fails, and then nothing changes. A variable source takes the variable name the dialog's
/// grid shows, a sensor source its channel and kind texts, an expression source the expression text.
std::optional<SourceFault> add_data_source(std::vector<DataSource>& sources, const DataSource& source);

/// Removes source `index` (0-based); later ones move up. Any other index does nothing.
void delete_data_source(std::vector<DataSource>& sources, int index);

/// What the dialog's list shows beside a source's name: the variable, "通道3.力" for a sensor, nothing
/// for a custom source, the expression.
std::string source_association_text(const DataSource& source);

/// The channel of a sensor source's association, "通道1" to "通道8"; nothing for any other text.
std::optional<int> channel_of(std::string_view association);

} // namespace mechanics::sensors
