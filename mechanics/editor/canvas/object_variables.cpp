/*
 * Finds, removes and renames the script variables that go with one canvas object. A single test on
 * name, type and kind decides membership for both loops. The rename also judges the description by
 * itself, so a variable may get a new description while its name stays.
 */
#include "mechanics/editor/canvas/object_variables.h"

#include "mechanics/model/geometry.h"

#include <string>

namespace mechanics {

namespace {

constexpr std::int32_t user_variable = 0;
constexpr std::int32_t object_property = 3;

bool measured_kind(KindCode kind) { return kind == KindCode::body || kind == KindCode::aux_point; }

/// The part of `text` before its first blank, or "" when it has none.
std::string_view before_blank(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string_view{} : text.substr(0, blank);
}

} // namespace

bool belongs_to_object(const script::Variable& v, std::string_view name, KindCode kind) {
    if (name.empty() || v.name.find('.') == std::string::npos || split_dotted_name(v.name, 0) != name) return false;
    if (v.type == object_property) return v.object_kind == code_value(kind);
    return v.type == user_variable || measured_kind(kind);
}

void delete_object_variables(Experiment& e, std::string_view name, KindCode kind) {
    // The index stays put after a removal, because the next variable then stands in slot i and
    // stepping on would skip it.
    for (int i = 0; i < e.variables.count();) {
        if (belongs_to_object(e.variables[i], name, kind)) {
            e.variables.delete_variable(i);
        } else {
            ++i;
        }
    }
}

void rename_object_variables(Experiment& e, std::string_view old_name, std::string_view new_name, KindCode kind) {
    if (old_name.empty() || old_name == new_name) return;
    // Starts past slot 0, which keeps the time variable out of the rename.
    for (int i = 1; i < e.variables.count(); ++i) {
        const script::Variable& v = e.variables[i];
        const bool own = belongs_to_object(v, old_name, kind);
        const bool described =
            before_blank(v.description) == old_name && (v.type != object_property || v.object_kind == code_value(kind));
        if (!own && !described) continue;
        script::Variable& edited = e.variables.edit(i);
        // With "A" renamed to "B1", "A.vx" becomes "B1.vx" and the description "A speed" becomes
        // "B1 speed"; cutting at the old name's length keeps the blank.
        if (own) edited.name = std::string(new_name) + "." + split_dotted_name(v.name, 1);
        if (described) edited.description = std::string(new_name) + edited.description.substr(old_name.size());
        if (own && edited.object_name == old_name) edited.object_name = std::string(new_name);
    }
}

} // namespace mechanics
