/*
 * Judges parsed records and whole experiments; the functions that explain a refusal return a
 * message, empty when they find nothing wrong. The small checks look at one value or record by
 * itself. connection_problem() passes every connection id through one IdCheck, which gathers the
 * roles of the ids and the internal wires to expect from the components, and then holds the wires
 * against both.
 */
#include "circuit/files/record_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace circuit::file_io {
namespace {

/// A whole number from `min` to `max`.
bool step_in(double value, int min, int max) { return value >= min && value <= max && value == std::trunc(value); }

// What an id stands for. A drawn wire may end only on a terminal; an inner end belongs to the
// inside of a compound component. Branches and wires draw their ids from the same numbers as the
// ends.
enum class Role { terminal, inner, branch, wire };

// Collects ids and keeps the first problem found; after that add() and wire() do nothing more.
// Components must be added before wires, and finish() called last.
class IdCheck {
public:
    explicit IdCheck(ConnectionId counter) : counter_(counter) {}

    void add(ConnectionId id, Role role) {
        if (!problem_.empty()) return;
        // With a counter of 10, ids 1 to 10 pass, while 0 and 11 are refused.
        if (id <= 0 || id > counter_) {
            problem_ = "连接编号 " + std::to_string(id) + " 不在 1 到 " + std::to_string(counter_) + " 之间。";
            return;
        }
        // emplace() does not insert an id that is already there, so a repeat is caught whatever
        // its role: 5 as a terminal and again as a branch is refused.
        if (!roles_.emplace(id, role).second) problem_ = "连接编号 " + std::to_string(id) + " 用了不止一次。";
    }
    void add(const BranchEnds& branch, Role end0, Role end1) {
        add(branch.end[0], end0);
        add(branch.end[1], end1);
        add(branch.id, Role::branch);
    }
    /// An internal wire the experiment must hold, between the two inner or terminal ends of `link`.
    void expect(InternalLink link) { ++expected_[ordered(link)]; }

    void wire(const Wire& wire) {
        add(wire.id, Role::wire);
        if (!problem_.empty()) return;
        // A drawn wire is done once both ends prove to be terminals. One that is not drawn counts
        // as internal and must match an expected link.
        if (wire.drawn()) {
            if (!is_terminal(wire.end_id[0]) || !is_terminal(wire.end_id[1]))
                problem_ = "导线 " + std::to_string(wire.id) + " 的一端不在接线柱上。";
            return;
        }
        const auto found = expected_.find(ordered({wire.end_id[0], wire.end_id[1]}));
        if (found == expected_.end() || found->second == 0) {
            problem_ = "内部连线 " + std::to_string(wire.id) + " 不属于任何复合元件。";
            return;
        }
        // Uses up one expected wire, so a second wire on the same link finds 0 and is refused.
        --found->second;
    }

    std::string finish() {
        if (!problem_.empty()) return problem_;
        // A count still above 0 is an internal wire that never came.
        for (const auto& [link, missing] : expected_)
            if (missing != 0) return "复合元件缺少连接 " + std::to_string(link.first) + " 的内部连线。";
        return {};
    }

private:
    // Puts the smaller id first, so a wire from 9 to 4 matches a link from 4 to 9. std::minmax
    // gives references into `link`; the return type copies them to values while the parameter is
    // still alive.
    static std::pair<ConnectionId, ConnectionId> ordered(InternalLink link) { return std::minmax(link.from, link.to); }
    bool is_terminal(ConnectionId id) const {
        const auto found = roles_.find(id);
        return found != roles_.end() && found->second == Role::terminal;
    }

    ConnectionId counter_;
    std::unordered_map<ConnectionId, Role> roles_;
    // Internal wires still to be found, counted by their ordered pair of ends.
    std::map<std::pair<ConnectionId, ConnectionId>, int> expected_;
    std::string problem_;
};

} // namespace

bool valid_orientation(Kind kind, std::int32_t value) {
    switch (kind_info(kind).turning) {
    case Turning::quarter_turns:
        return value == orientation::upright || value == orientation::quarter_turn || value == orientation::half_turn ||
               value == orientation::three_quarter_turn;
    case Turning::mirror: return value == orientation::upright || value == orientation::quarter_turn;
    case Turning::polarity: return value == polarity::reverse || value == polarity::forward;
    case Turning::fixed: return value == orientation::upright;
    }
    return false;
}

// Orientation is tested for every kind, a selector only for the three kinds below. A selector must
// be a whole step, so 2.5 is refused even inside its range.
std::string_view component_problem(const Component& c) {
    if (!valid_orientation(c.kind, c.orientation)) return "元件的方向不对。";
    switch (c.kind) {
    case Kind::multimeter:
        if (!step_in(c.range_position(), 0, 7)) return "万用表的档位不对。";
        break;
    case Kind::microammeter:
        if (!step_in(c.dial(), 1, 3)) return "微安表的表盘不对。";
        break;
    case Kind::signal_lamp:
        if (!step_in(c.lamp_colour(), 1, 7)) return "信号灯的颜色不对。";
        break;
    default: break;
    }
    return {};
}

bool valid_line_style(std::string_view style) { return style == "网格" || style == "标尺"; }

// The size is tested first, so short or empty input is refused without reading past its end. A
// format that is neither case is refused as well.
bool picture_bytes_match(std::int32_t format, std::span<const std::uint8_t> bytes) {
    switch (static_cast<PictureObject::Format>(format)) {
    case PictureObject::Format::bitmap: return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    case PictureObject::Format::jpeg:
        return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    }
    return false;
}

int max_records(Table table) {
    if (table == Table::wires) return wire_place_limit;
    // Kinds may share a table, so the largest place limit among them counts, capped by the table's
    // capacity: limits of 50 and 80 with a capacity of 60 give 60. A table no kind uses gives 0.
    int most = 0;
    for (const KindInfo& info : all_kinds())
        if (info.table == table) most = std::max(most, info.place_limit);
    return std::min(most, table_capacity(table));
}

std::string connection_problem(const Experiment& e) {
    IdCheck ids(e.node_id_counter);
    for (const Component& c : e.components) {
        ids.add(c.terminal_id[0], Role::terminal);
        ids.add(c.terminal_id[1], Role::terminal);
        ids.add(c.branch_id, Role::branch);
    }
    for (const DoubleThrowSwitch& sw : e.double_throw_switches) {
        ids.add(sw.branch[0], Role::terminal, Role::terminal);
        // Only end 0 of this branch is inner, so drawn wires can reach the switch's other three
        // ends.
        ids.add(sw.branch[1], Role::inner, Role::terminal);
        ids.expect(sw.internal_link());
    }
    // All four ends are terminals and no link is expected, so an undrawn wire between them is
    // refused.
    for (const Relay& relay : e.relays) {
        ids.add(relay.coil, Role::terminal, Role::terminal);
        ids.add(relay.contact, Role::terminal, Role::terminal);
    }
    for (const Rheostat& r : e.rheostats) {
        // Each of the four branches has one inner end, which only the expected internal wires may
        // reach.
        ids.add(r.branch[0], Role::terminal, Role::inner);
        ids.add(r.branch[1], Role::inner, Role::terminal);
        ids.add(r.branch[2], Role::terminal, Role::inner);
        ids.add(r.branch[3], Role::inner, Role::terminal);
        for (InternalLink link : r.internal_links()) ids.expect(link);
    }
    for (const auto* meters : {&e.voltmeters, &e.ammeters}) {
        for (const PointerMeter& m : *meters) {
            ids.add(m.section[0], Role::terminal, Role::inner);
            ids.add(m.section[1], Role::terminal, Role::terminal);
            ids.expect(m.internal_link());
        }
    }
    // Wires come last, because they are judged by roles and links gathered above; checked earlier,
    // a good wire would be refused.
    for (const Wire& wire : e.wires) ids.wire(wire);
    return ids.finish();
}

} // namespace circuit::file_io
