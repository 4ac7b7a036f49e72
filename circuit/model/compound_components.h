#pragma once
#include "circuit/model/geometry_types.h"

#include <array>
#include <cstdint>
#include <string>

namespace circuit {

/// One solver branch inside a compound component: the ids of its two ends and of the branch, and
/// the potentials of the ends and the branch current from the last solve (positive from end 0 to
/// end 1). Ends that are no terminal are tied to another end by an internal wire.
struct BranchEnds {
    std::array<ConnectionId, 2> end{};
    ConnectionId id = 0;
    std::array<double, 2> potential{}; // volt
    double current = 0;                // ampere

    friend bool operator==(const BranchEnds&, const BranchEnds&) = default;
};

/// The two ends that one internal wire of a compound component joins.
struct InternalLink {
    ConnectionId from = 0;
    ConnectionId to = 0;
    friend constexpr bool operator==(InternalLink, InternalLink) = default;
};

/// Single-pole double-throw switch (kind 71). Branch 0 runs from throw 1 to the common terminal,
/// branch 1 from the common terminal's twin to throw 2; one internal wire ties the two commons.
struct DoubleThrowSwitch {
    enum Position : std::int32_t { neither = 0, throw1 = 1, throw2 = 2 };

    std::string name;
    Point position;
    std::int32_t spare = 0; // always 0; files and the clipboard carry it
    std::int32_t throw_position = neither;
    std::array<BranchEnds, 2> branch{};

    ConnectionId throw1_id() const { return branch[0].end[0]; }
    ConnectionId common_id() const { return branch[0].end[1]; }
    ConnectionId throw2_id() const { return branch[1].end[1]; }
    InternalLink internal_link() const { return {branch[0].end[1], branch[1].end[0]}; }

    friend bool operator==(const DoubleThrowSwitch&, const DoubleThrowSwitch&) = default;
};

/// Electromagnetic relay (kind 81): a coil branch and a separate contact branch, four terminals.
struct Relay {
    std::string name;
    Point position;
    std::int32_t show_values = 0;
    /// Closed exactly while |coil current| ≥ pull-in current; decided before each picture.
    std::int32_t contact_closed = 0;
    double coil_resistance = 1;   // ohm
    double pull_in_current = 0.1; // ampere
    BranchEnds coil;              // terminals coil a, coil b
    BranchEnds contact;           // terminals contact a, contact b

    friend bool operator==(const Relay&, const Relay&) = default;
};

/// Sliding rheostat (kind 12). Four branches meet at the slider node (branch 3's end 0):
/// terminal A (branch 0, end 0) and B (branch 1, end 1) lie on the slider bar and reach it through
/// 0 ohm; C (branch 2, end 0) and D (branch 3, end 1) at the ends of the coil reach it through
/// R·f and R·(1 − f). Three internal wires join the inner ends.
struct Rheostat {
    enum Terminal { a = 0, b = 1, c = 2, d = 3 };

    std::string name;
    Point position;
    std::int32_t show_values = 0;
    double total_resistance = 50; // ohm
    double spare = 0;             // files and the clipboard carry it
    double slider = 0.5;          // 0 at C, 1 at D
    /// Resistances of the four branches as the solver reads them: 0, 0, R·f, R − R·f.
    std::array<double, 4> branch_resistance{};
    std::array<BranchEnds, 4> branch{};

    ConnectionId terminal_id(Terminal t) const { return branch[t].end[t % 2]; }
    ConnectionId slider_id() const { return branch[3].end[0]; }
    /// In the order the wires are made: bar end of branch 0, bar end of branch 1 and coil end of
    /// branch 2, each to the slider node.
    std::array<InternalLink, 3> internal_links() const {
        return {{{branch[0].end[1], slider_id()}, {branch[1].end[0], slider_id()}, {branch[2].end[1], slider_id()}}};
    }

    friend bool operator==(const Rheostat&, const Rheostat&) = default;
};

/// Two-range pointer meter: the 0-3-15 V voltmeter (kind 41) or the 0-0.6-3 A ammeter (kind 51),
/// one layout in two tables. Section 0 runs from the common terminal to an inner end tied to the
/// middle terminal; section 1 from the middle terminal to the far terminal.
struct PointerMeter {
    enum Terminal { common = 0, middle = 1, far = 2 };
    enum Range : std::int32_t { low = 3, high = 4 };

    std::string name;
    Point position;
    std::array<double, 2> section_resistance{}; // ohm; see make_pointer_meter for the defaults
    /// 1 reverse or 2 forward, chosen when placed; 2 mirrors the terminals.
    std::int32_t polarity = 1;
    std::int32_t range = high;
    std::array<BranchEnds, 2> section{};

    ConnectionId terminal_id(Terminal t) const {
        return t == common ? section[0].end[0] : t == middle ? section[1].end[0] : section[1].end[1];
    }
    InternalLink internal_link() const { return {section[0].end[1], section[1].end[0]}; }

    friend bool operator==(const PointerMeter&, const PointerMeter&) = default;
};

} // namespace circuit
