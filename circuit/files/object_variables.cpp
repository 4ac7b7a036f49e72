/*
 * Builds a component's variables from the bound quantities of its kind and adds them to a table as
 * a whole or not at all.
 */
#include "circuit/files/object_variables.h"

namespace circuit {

std::vector<script::Variable> object_variables(Kind kind, std::string_view name) {
    std::vector<script::Variable> defined;
    for (const BoundVariable& bound : kind_info(kind).variables) {
        script::Variable v;
        v.type = 1;
        v.name = std::string(name) + std::string(bound.suffix);
        v.object_name = std::string(name) + " " + std::string(bound.word);
        v.description = v.object_name;
        defined.push_back(std::move(v));
    }
    return defined;
}

bool define_object_variables(script::VariableTable& variables, Kind kind, std::string_view name) {
    std::vector<script::Variable> defined = object_variables(kind, name);
    // Tested before the first append: a set of 2 with room for 1 adds nothing. An empty set still
    // succeeds on a table that is exactly full.
    if (variables.count() + static_cast<int>(defined.size()) > script::VariableTable::capacity) return false;
    for (script::Variable& v : defined) variables.append(std::move(v));
    return true;
}

} // namespace circuit
