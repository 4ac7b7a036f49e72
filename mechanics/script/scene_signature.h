#pragma once
// What the resolved bindings depend on, so that they are resolved again only when it changed.
#include "mechanics/model/experiment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mechanics {

/// The names of every object that variables and measurements are bound to by name, the display
/// entries, the measurement records' references and the variable table's layout. Comparing a
/// scene against it costs one pass over those names and allocates nothing.
class SceneSignature {
public:
    /// Remembers the scene as it is now.
    void capture(const Experiment& experiment);
    /// Whether the scene is still as captured.
    bool matches(const Experiment& experiment) const;

private:
    bool captured_ = false;
    std::uint64_t variable_layout_ = 0;
    std::vector<std::string> names_;
    std::vector<std::int64_t> numbers_;
};

} // namespace mechanics
