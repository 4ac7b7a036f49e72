/*
 * Turns the result of the last circuit solve into texts in the variable table. Defining a
 * component's variables stores a binding text in each of them; `resolve` later splits those texts
 * and turns them into variable, table and slot numbers. `refresh` calls `resolve` first, then
 * evaluates each binding through the value function of its table and stores the formatted number.
 * The numbers are kept between calls until the layout version of the variables or the sequence of
 * component names changes. Time advances separately and needs no binding.
 */
#include "circuit/script/object_variables.h"

#include "common/base/number_text.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace circuit {

namespace {

/// Origin of a component's standard variables ("变量类型" 1).
constexpr std::int32_t object_variable_origin = 1;
constexpr double least_resistance = 1e-10; // ohm: a rheostat part below it carries no current

constexpr std::array<Table, 4> bound_tables = {Table::components, Table::voltmeters, Table::ammeters, Table::rheostats};

// The table decides what a word means: "电压" on a rheostat is none of its six words, so it gives
// `other`, the power of both parts together.
QuantityWord word_of(std::string_view word, Table table) {
    if (table == Table::rheostats) {
        constexpr std::pair<std::string_view, QuantityWord> words[] = {
            {"左电压", QuantityWord::left_voltage},    {"左电流", QuantityWord::left_current},
            {"左电阻", QuantityWord::left_resistance}, {"右电压", QuantityWord::right_voltage},
            {"右电流", QuantityWord::right_current},   {"右电阻", QuantityWord::right_resistance}};
        for (const auto& [text, quantity] : words)
            if (word == text) return quantity;
        return QuantityWord::other;
    }
    if (word == "电压") return QuantityWord::voltage;
    if (word == "电流") return QuantityWord::current;
    return QuantityWord::other;
}

// The one definition of the visiting order. `resolve` counts slots and ranks components of equal
// name by it, and `up_to_date` compares names in it, so a change of order also changes which
// duplicate wins.
template <class F>
void for_each_component_name(const Experiment& e, F&& visit) {
    for (const Component& c : e.components) visit(Table::components, c.name);
    for (const PointerMeter& m : e.voltmeters) visit(Table::voltmeters, m.name);
    for (const PointerMeter& m : e.ammeters) visit(Table::ammeters, m.name);
    for (const Rheostat& r : e.rheostats) visit(Table::rheostats, r.name);
}

// The pointer leads into the experiment's own row, so it holds only as long as that table is not
// resized. Null means a slot out of range or a kind kept in none of the four tables.
const std::string* component_name(const Experiment& e, Kind kind, int slot) {
    const auto at = [slot](const auto& rows) -> const std::string* {
        if (slot < 0 || slot >= static_cast<int>(rows.size())) return nullptr;
        return &rows[static_cast<std::size_t>(slot)].name;
    };
    switch (kind_info(kind).table) {
    case Table::components: return at(e.components);
    case Table::voltmeters: return at(e.voltmeters);
    case Table::ammeters: return at(e.ammeters);
    case Table::rheostats: return at(e.rheostats);
    default: return nullptr;
    }
}

/// A two-terminal component's quantity by its kind's reading; nothing for kinds that show none.
std::optional<double> two_terminal_value(const Component& c, QuantityWord word) {
    // The sign of a voltage depends on the reading: passive parts count from terminal 0 to
    // terminal 1, sources and meters the other way. A passive part at 5 and 2 with current -0.5
    // shows voltage 3 and power 1.5, because its power is taken from magnitudes; a source at 0 and
    // 6 with current 0.5 shows 6 and 3.
    const double v1 = c.potential[0], v2 = c.potential[1], i = c.current;
    const bool voltage = word == QuantityWord::voltage, current = word == QuantityWord::current;
    switch (kind_info(c.kind).reading) {
    case Reading::passive: return voltage ? v1 - v2 : current ? i : std::fabs(v1 - v2) * std::fabs(i);
    case Reading::source: return voltage ? v2 - v1 : current ? i : (v2 - v1) * i;
    // The digital meters measure one quantity, so the word is ignored: a binding that asks for
    // power gets the same reading.
    case Reading::digital_voltmeter: return v2 - v1;
    case Reading::digital_ammeter: return -i;
    case Reading::needle_meter: return voltage ? v2 - v1 : current ? -i : -(v2 - v1) * i;
    default: return std::nullopt;
    }
}

/// A two-range meter reads its second range when a voltage lies across that section.
double pointer_meter_value(const PointerMeter& m, QuantityWord word) {
    const double p1 = m.section[0].potential[0], p2 = m.section[0].potential[1];
    const double p3 = m.section[1].potential[0], p4 = m.section[1].potential[1];
    const double r1 = m.section_resistance[0], r2 = m.section_resistance[1];
    const bool second = std::fabs(p3 - p4) >= 1e-10;
    // The second range spans both sections, so voltage and resistance must be chosen together.
    // With potentials 0, 2, 2, 8 and resistances 1 and 3, the voltage is 8 over 4, which gives
    // current 2 and power 16.
    const double u = second ? p4 - p1 : p2 - p1;
    const double r = second ? r1 + r2 : r1;
    // Returned ahead of the resistance test, since a voltage needs no division and stays readable
    // when the sections have no resistance.
    if (word == QuantityWord::voltage) return u;
    // A damaged file can hold sections of no resistance: they read no current, as a rheostat's
    // parts do, rather than an infinite one.
    if (!(r >= least_resistance)) return 0;
    if (word == QuantityWord::current) return u / r;
    return u * u / r;
}

double rheostat_value(const Rheostat& rh, QuantityWord word) {
    const double left_u = rh.branch[2].potential[0] - rh.branch[0].potential[0];  // q5 − q1
    const double right_u = rh.branch[3].potential[1] - rh.branch[1].potential[1]; // q8 − q4
    const double left_r = rh.branch_resistance[2], right_r = rh.branch_resistance[3];
    switch (word) {
    case QuantityWord::left_voltage: return left_u;
    case QuantityWord::left_current: return left_r >= least_resistance ? left_u / left_r : 0;
    case QuantityWord::left_resistance: return left_r;
    case QuantityWord::right_voltage: return right_u;
    case QuantityWord::right_current: return right_r >= least_resistance ? right_u / right_r : 0;
    case QuantityWord::right_resistance: return right_r;
    default: break;
    }
    // A part below the limit must not be divided by on its own. With left 0 V over 0 ohm and right
    // 5 V over 10 ohm, the joint formula gives 25 / 10 = 2.5, where the separate sum would compute
    // 0 / 0.
    const bool left_short = left_r < least_resistance, right_short = right_r < least_resistance;
    if (left_short && right_short) return 0;
    if (left_short || right_short) return (left_u + right_u) * (left_u + right_u) / (left_r + right_r);
    return left_u * left_u / left_r + right_u * right_u / right_r;
}

} // namespace

// True also covers having nothing to define: a slot that names no component, or a kind without
// variables.
bool define_object_variables(Experiment& e, Kind kind, int slot) {
    const KindInfo& info = kind_info(kind);
    const std::string* name = component_name(e, kind, slot);
    if (name == nullptr || info.variables.empty()) return true;
    // Tested for the whole set before the first append, so a component never ends up with part of
    // its variables.
    if (e.variables.count() + static_cast<int>(info.variables.size()) > script::VariableTable::capacity) return false;
    for (const BoundVariable& bound : info.variables) {
        script::Variable variable;
        variable.type = object_variable_origin;
        variable.name = *name + std::string(bound.suffix);
        variable.description = *name + " " + std::string(bound.word);
        // This is the text `resolve` reads back. It splits at the first blank, so "R1 电压" yields
        // the object "R1" and the word "电压".
        variable.object_name = variable.description;
        e.variables.append(std::move(variable));
    }
    return true;
}

// Compares against the stored names without building a new list. `next` keeps counting after a
// mismatch, and the final size test catches components removed from the end.
bool ObjectVariables::up_to_date(const Experiment& e) const {
    if (!resolved_ || e.variables.layout_version() != variable_layout_) return false;
    std::size_t next = 0;
    bool same = true;
    for_each_component_name(e, [&](Table, const std::string& name) {
        same = same && next < component_names_.size() && component_names_[next] == name;
        ++next;
    });
    return same && next == component_names_.size();
}

void ObjectVariables::resolve(const Experiment& e) {
    if (up_to_date(e)) return;
    component_names_.clear();
    for_each_component_name(e, [&](Table, const std::string& name) { component_names_.push_back(name); });
    bindings_.clear();
    for (int v = 0; v < e.variables.count(); ++v) {
        const std::string_view binding = e.variables[v].object_name;
        const std::size_t blank = binding.find(' ');
        // A text without a blank is no binding; the variable gets no entry and `refresh` leaves
        // its value alone.
        if (blank == std::string_view::npos) continue;
        const std::string_view object = binding.substr(0, blank);
        const std::string_view word = binding.substr(blank + 1);
        // Every component of that name, in the order of the tables: the last one read wins.
        int slot = 0;
        // Slots restart at zero whenever the table changes: two components and one voltmeter are
        // numbered 0, 1 and then 0. Empty tables are simply never visited.
        Table last_table = Table::components;
        for_each_component_name(e, [&](Table table, const std::string& name) {
            if (table != last_table) slot = 0;
            last_table = table;
            if (name == object) bindings_.push_back({v, table, slot, word_of(word, table)});
            ++slot;
        });
    }
    // Stored together with the names collected above; `up_to_date` needs both to match before the
    // bindings are used again.
    variable_layout_ = e.variables.layout_version();
    resolved_ = true;
}

// The clock lives in the variable as text, so a value written there by others is where counting
// continues: "1.5" plus 0.02 gives 1.52. A text that is no number counts as 0. The curves' clocks
// stay plain numbers and advance whether or not a curve is recording.
void ObjectVariables::advance_time(Experiment& e, double elapsed_seconds) {
    // Variable 0 is the time variable whatever its name.
    const double t = base::parse_number(e.variables[0].value).value_or(0);
    e.variables.set_value(0, base::format_number(t + elapsed_seconds));
    for (CurveObject& curve : e.curves) curve.own_clock += elapsed_seconds;
}

void ObjectVariables::refresh(Experiment& e) {
    resolve(e);
    for (const CircuitBinding& b : bindings_) {
        // Used as an index without a range test: `resolve` has just matched the bindings to this
        // experiment, so tables must not change between that call and this loop.
        const auto slot = static_cast<std::size_t>(b.slot);
        std::optional<double> value;
        switch (b.table) {
        case Table::components: value = two_terminal_value(e.components[slot], b.word); break;
        case Table::voltmeters: value = pointer_meter_value(e.voltmeters[slot], b.word); break;
        case Table::ammeters: value = pointer_meter_value(e.ammeters[slot], b.word); break;
        case Table::rheostats: value = rheostat_value(e.rheostats[slot], b.word); break;
        default: break;
        }
        // Kinds without a reading give no value, and their variables keep the text they had.
        if (!value) continue;
        std::string text = base::format_number(*value);
        // The formatted texts are compared, not the numbers, so a change too small to show in the
        // text causes no write.
        if (e.variables[b.variable].value != text) e.variables.set_value(b.variable, std::move(text));
    }
}

} // namespace circuit
