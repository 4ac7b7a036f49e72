/*
 * Works directly on the caller's vector of sources and holds no state of its own. An addition goes
 * through its checks before touching the vector, so a refusal leaves the list as it was. Adding
 * compares sources by name, while deleting goes by position.
 */
#include "mechanics/sensors/logic/data_sources.h"

#include <algorithm>

namespace mechanics::sensors {

namespace {

bool name_taken(const std::vector<DataSource>& sources, std::string_view name) {
    return std::any_of(sources.begin(), sources.end(), [&](const DataSource& s) { return s.name == name; });
}

} // namespace

std::optional<SourceFault> add_data_source(std::vector<DataSource>& sources, const DataSource& source) {
    const bool sensor = source.kind == sensor_source;
    // Sensor fields are checked before the name, so an empty sensor form reports the channel
    // first.
    if (sensor && source.association.empty()) return SourceFault{"请选择采集通道", SourceField::channel};
    if (sensor && source.sensor_kind.empty()) return SourceFault{"请选择采样类型", SourceField::sensor_kind};
    if (source.name.empty()) return SourceFault{"请输入数据源名称。", SourceField::name};
    if (name_taken(sources, source.name))
        return SourceFault{"您输入的数据源名称已经存在，请重新输入。", SourceField::name};
    if (source.kind == expression_source && source.association.empty())
        return SourceFault{"请设置表达式。", SourceField::expression};
    // Checked last, so a full list still reports a missing or duplicate name first.
    if (static_cast<int>(sources.size()) >= max_data_sources)
        return SourceFault{"不能添加更多的数据源。", std::nullopt};
    DataSource added = source;
    // Texts the kind does not use are dropped from the copy, so leftover input is not stored.
    if (!sensor) added.sensor_kind.clear();
    if (added.kind == custom_source) added.association.clear();
    sources.push_back(std::move(added));
    return std::nullopt;
}

void delete_data_source(std::vector<DataSource>& sources, int index) {
    if (index < 0 || index >= static_cast<int>(sources.size())) return;
    sources.erase(sources.begin() + index);
}

std::string source_association_text(const DataSource& source) {
    if (source.kind == sensor_source) return source.association + "." + source.sensor_kind;
    if (source.kind == custom_source) return {};
    return source.association;
}

std::optional<int> channel_of(std::string_view association) {
    constexpr std::string_view word = "通道";
    // Sizes count bytes, so exactly one char may follow the word: "通道3" gives 3, while "通道12"
    // gives nothing.
    if (association.size() != word.size() + 1 || association.substr(0, word.size()) != word) return std::nullopt;
    const char digit = association.back();
    if (digit < '1' || digit > '8') return std::nullopt;
    return digit - '0';
}

} // namespace mechanics::sensors
