#pragma once
#include "common/script/variable_table.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace script {

/// A variable named in a program, resolved once per table layout: programs are parsed once, and
/// the table's layout version tells when a name must be looked up again. Versions are unique across
/// tables, so one reference serves a table and its copies alike.
class VariableRef {
public:
    VariableRef() = default;
    explicit VariableRef(std::string_view name) : name_(name) {}

    const std::string& name() const { return name_; }

    /// Index of the variable in `table`, or −1 when no variable has the name.
    int resolve(const VariableTable& table) const {
        if (table.layout_version() != version_) {
            index_ = table.find_variable(name_);
            version_ = table.layout_version();
        }
        return index_;
    }

private:
    std::string name_;
    mutable std::uint64_t version_ = 0;
    mutable int index_ = -1;
};

} // namespace script
