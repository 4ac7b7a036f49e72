#include "circuit/model/names.h"

#include <algorithm>

namespace circuit {
namespace {

template <typename Record>
bool bears(const std::vector<Record>& records, std::string_view name) {
    return std::any_of(records.begin(), records.end(), [name](const Record& r) { return r.name == name; });
}

std::string first_free(const Experiment& experiment, std::string_view stem) {
    for (int n = 1;; ++n) {
        std::string candidate = std::string(stem) + std::to_string(n);
        if (!name_in_use(experiment, candidate)) return candidate;
    }
}

} // namespace

bool name_in_use(const Experiment& experiment, std::string_view name) {
    return bears(experiment.components, name) || bears(experiment.double_throw_switches, name) ||
           bears(experiment.relays, name) || bears(experiment.rheostats, name) || bears(experiment.voltmeters, name) ||
           bears(experiment.ammeters, name);
}

std::string default_name(const Experiment& experiment, Kind kind) {
    const KindInfo& info = kind_info(kind);
    return info.numbered ? first_free(experiment, info.word) : std::string(info.word);
}

std::string pasted_name(const Experiment& experiment, std::string_view name) {
    if (!name_in_use(experiment, name)) return std::string(name);
    return first_free(experiment, std::string(name) + "_");
}

} // namespace circuit
