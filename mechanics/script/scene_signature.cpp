/*
 * Flattens what the bindings depend on into a sequence of names and a sequence of numbers.
 * Capturing and comparing run the same visitor, so both see the same items in the same order: the
 * first stores them, the second walks the stored ones with two cursors.
 */
#include "mechanics/script/scene_signature.h"

#include "mechanics/script/scene_access.h"

#include <string_view>

namespace mechanics {

namespace {

/// Calls `name` and `number` with everything the bindings depend on, in a fixed order.
template <class Name, class Number>
void visit_signature(const Experiment& e, Name&& name, Number&& number) {
    const auto names_of = [&](const auto& rows) {
        const int count = scene::in_use(rows);
        // The count keeps a name from passing between tables unnoticed: bodies a, b with no nails
        // and body a with nail b give the same names, but different counts.
        number(count);
        for (int i = 0; i < count; ++i) name(rows[static_cast<std::size_t>(i)].name);
    };
    names_of(e.bodies);
    for_each_field_table(names_of, e.fields);
    names_of(e.nails);
    names_of(e.pulleys);
    names_of(e.aux_points);
    number(static_cast<std::int64_t>(e.display_entries.size()));
    for (const DisplayEntry& entry : e.display_entries) name(entry.name);
    const int measurements = scene::in_use(e.measurements);
    number(measurements);
    for (int r = 0; r < measurements; ++r) {
        const Measurement& m = e.measurements[static_cast<std::size_t>(r)];
        number(static_cast<std::int64_t>(m.kind));
        name(m.variable_name);
        for (const MeasuredObject& object : m.objects) {
            number(static_cast<std::int64_t>(object.type));
            name(object.name);
        }
    }
}

} // namespace

void SceneSignature::capture(const Experiment& e) {
    names_.clear();
    numbers_.clear();
    visit_signature(
        e, [this](std::string_view name) { names_.emplace_back(name); },
        [this](std::int64_t number) { numbers_.push_back(number); });
    variable_layout_ = e.variables.layout_version();
    captured_ = true;
}

bool SceneSignature::matches(const Experiment& e) const {
    // A changed variable layout settles the answer before any name is visited.
    if (!captured_ || e.variables.layout_version() != variable_layout_) return false;
    std::size_t next_name = 0, next_number = 0;
    bool same = true;
    visit_signature(
        e,
        [&](std::string_view name) {
            // The bound is tested before the indexing because the scene may have grown since the
            // capture. After a first difference the visit runs on without comparing.
            same = same && next_name < names_.size() && names_[next_name] == name;
            ++next_name;
        },
        [&](std::int64_t number) {
            same = same && next_number < numbers_.size() && numbers_[next_number] == number;
            ++next_number;
        });
    // Stored entries left over also mean a difference, hence the two size tests.
    return same && next_name == names_.size() && next_number == numbers_.size();
}

} // namespace mechanics
