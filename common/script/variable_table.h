#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

/// One named number of an experiment. Both labs store the same record: ten integers, then seven
/// texts, in the order of the experiment files. Values are decimal texts (UTF-8).
struct Variable {
    std::int32_t reserved0 = 0;
    /// Mechanics: 0 user, 1 measured quantity, 2 measured distance or angle, 3 object property.
    /// Circuit ("变量类型"): 0 the time variable, 1 object variable, 2 user variable.
    std::int32_t type = 0;
    /// Mechanics: written as 0 by every creator. Circuit: the value type ("值类型"), always 0.
    std::int32_t reserved1 = 0;
    /// Mechanics, measured variables: 0 quantity of one object, 3 distance, 1 angle.
    std::int32_t measure_kind = 0;
    /// Mechanics, object-property variables: the kind code of the object.
    std::int32_t object_kind = 0;
    std::array<std::int32_t, 5> reserved{};
    /// Mechanics: the object's name when the variable was made (informative only).
    /// Circuit: the binding, component name + " " + quantity word.
    std::string object_name;
    std::string reserved_text1;
    std::string reserved_text2;
    std::string name;
    std::string description;
    std::string value = "0";
    std::string initial_value = "0";

    friend bool operator==(const Variable&, const Variable&) = default;
};

/// The variable table: at most `capacity` records, 0 .. count − 1 in use and contiguous.
/// Lookup by name is by exact bytes and ends at the first record with an empty name, as stored
/// programs rely on; it stays fast for a full table because names are indexed.
class VariableTable {
public:
    static constexpr int capacity = 10000;

    VariableTable();

    /// Empties the table and installs the time variable `t` ("时间变量") as record 0.
    void reset();

    int count() const { return static_cast<int>(records_.size()); }
    bool full() const { return count() >= capacity; }
    const Variable& operator[](int index) const { return records_[static_cast<std::size_t>(index)]; }
    const std::vector<Variable>& records() const { return records_; }

    /// Index of the first record named `name`, or −1. A record with an empty name ends the search.
    int find_variable(std::string_view name) const;

    /// Appends a record; false (and nothing changes) when the table is full.
    bool append(Variable variable);
    /// Removes record `index`; later records move down. −1 does nothing.
    void delete_variable(int index);
    /// Replaces the whole table, e.g. with one read from a file. Records past `capacity` are dropped.
    void assign(std::vector<Variable> records);

    /// Assigns in place, so a value that changes every frame reuses its text.
    void set_value(int index, std::string_view value) { records_[static_cast<std::size_t>(index)].value.assign(value); }
    void set_initial_value(int index, std::string value) {
        records_[static_cast<std::size_t>(index)].initial_value = std::move(value);
    }
    /// The origin fields a measurement refresh rewrites on every pass (`type`, `reserved1` := 0,
    /// `measure_kind`); unlike `edit`, this keeps the name index and the layout version.
    void set_origin(int index, std::int32_t type, std::int32_t measure_kind);
    /// Every `value` := its `initial_value`, as Run, Stop and loading do.
    void restore_initial_values();

    /// Mutable access to a record. Changing `name` through it is allowed: the index is rebuilt on
    /// the next lookup.
    Variable& edit(int index);

    /// Changes whenever names or indices may have changed (append, delete, assign, reset, edit),
    /// never for values. Versions are unique across all tables, so a copy shares its original's
    /// version only until either changes: a name resolved against (table, version) stays valid.
    std::uint64_t layout_version() const { return layout_version_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void layout_changed();
    void rebuild_index() const;

    std::vector<Variable> records_;
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> first_index_;
    mutable bool index_stale_ = true;
    /// False once the index met an unnamed record: later records are out of reach of a search.
    mutable bool index_open_ = true;
    std::uint64_t layout_version_ = 0;
};

} // namespace script
