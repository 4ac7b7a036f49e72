/*
 * Turns a record's position and orientation into terminal positions and picture rectangles, using
 * the offsets in the kind table. Two-terminal components go through terminal_offset and
 * frame_offsets, which apply the kind's way of turning. Compound components do not turn: place
 * pairs their ids with table offsets, and a pointer meter first picks its offsets by polarity. The
 * view moves terminals but no rectangle.
 */
#include "circuit/model/geometry.h"

#include <utility>

namespace circuit {
namespace {

const std::array<Point, 4>& upright_terminals(const KindGeometry& geometry, View view) {
    return view == View::symbol ? geometry.symbol_terminals : geometry.picture_terminals;
}

// Three steps take (-30, 0) through (0, 30) and (30, 0) to (0, -30).
Point turned(Point offset, int steps) {
    for (int i = 0; i < steps; ++i) offset = turn(offset);
    return offset;
}

template <std::size_t N>
std::array<Terminal, N> place(Point position, const std::array<ConnectionId, N>& ids,
                              const std::array<Point, 4>& offsets) {
    // Ids and offsets are matched by index, so callers must list the ids in the order of the kind
    // table's terminals. With N = 3 the fourth offset is ignored.
    std::array<Terminal, N> result{};
    for (std::size_t i = 0; i < N; ++i) result[i] = {ids[i], position + offsets[i]};
    return result;
}

} // namespace

int quarter_turns(std::int32_t orientation) {
    switch (orientation) {
    case orientation::quarter_turn: return 1;
    case orientation::half_turn: return 2;
    case orientation::three_quarter_turn: return 3;
    // Polarities 1 and 2 land here too, so a meter counts as unturned at either.
    default: return 0;
    }
}

std::int32_t turned_orientation(Kind kind, std::int32_t value) {
    switch (kind_info(kind).turning) {
    case Turning::quarter_turns:
        switch (value) {
        case orientation::upright: return orientation::quarter_turn;
        case orientation::quarter_turn: return orientation::half_turn;
        case orientation::half_turn: return orientation::three_quarter_turn;
        case orientation::three_quarter_turn: return orientation::upright;
        default: return value;
        }
    case Turning::mirror:
        // A mirrored kind flips between 1 and 3; 5 and 7 stay as they are.
        if (value == orientation::upright) return orientation::quarter_turn;
        if (value == orientation::quarter_turn) return orientation::upright;
        return value;
    case Turning::polarity:
    case Turning::fixed: return value;
    }
    return value;
}

Point terminal_offset(const Component& component, int terminal, View view) {
    const KindInfo& info = kind_info(component.kind);
    const auto& upright = upright_terminals(info.geometry, view);
    switch (info.turning) {
    case Turning::polarity:
        return component.orientation == polarity::forward ? info.geometry.polarity2_terminals[terminal]
                                                          : upright[terminal];
    // The accumulator's picture has its terminals at (-32, -37) and (24, -32); mirrored, terminal
    // 0 is at (24, -37) and terminal 1 at (-32, -32).
    case Turning::mirror:
        // The picture is mirrored left to right: each terminal takes the other's x, keeps its y.
        if (component.orientation == orientation::quarter_turn) return {upright[1 - terminal].x, upright[terminal].y};
        return upright[terminal];
    case Turning::quarter_turns:
    // A fixed kind still follows the orientation its record holds.
    case Turning::fixed: return turned(upright[terminal], quarter_turns(component.orientation));
    }
    return upright[terminal];
}

Rect frame_offsets(const Component& component) {
    const KindGeometry& geometry = kind_info(component.kind).geometry;
    const bool across = geometry.frame_turns && quarter_turns(component.orientation) % 2 == 1;
    const Rect f = geometry.frame;
    // Swapping the axes is enough because these frames are centred on the position: a dry cell's
    // half size of 42 by 13 becomes 13 by 42.
    return across ? Rect{f.top, f.left, f.bottom, f.right} : f;
}

Point half_size(const Component& component) {
    const Rect f = frame_offsets(component);
    // Right and bottom equal the half size only while the frame is centred, as two_terminal makes
    // it.
    return {f.right, f.bottom};
}

ListedGeometry listed_geometry(const Component& component) {
    const bool by_polarity = kind_info(component.kind).turning == Turning::polarity;
    ListedGeometry listed;
    for (int slot = 0; slot < 8; ++slot) {
        Component turned = component;
        // Slots go in pairs: 0 and 1 get orientation 1, 2 and 3 get 3, up to 7 for slots 6 and 7.
        // A polarity is kept, since it is stored in this same field.
        if (!by_polarity) turned.orientation = slot - slot % 2 + 1;
        const View view = slot % 2 == 1 ? View::symbol : View::picture;
        listed.terminal_offset[0][slot] = terminal_offset(turned, 0, view);
        listed.terminal_offset[1][slot] = terminal_offset(turned, 1, view);
        listed.half_size[slot] = half_size(turned);
    }
    return listed;
}

std::array<Terminal, 2> terminals(const Component& component, View view) {
    return {{{component.terminal_id[0], component.position + terminal_offset(component, 0, view)},
             {component.terminal_id[1], component.position + terminal_offset(component, 1, view)}}};
}

std::array<Terminal, 3> terminals(const DoubleThrowSwitch& sw, View view) {
    const auto& offsets = upright_terminals(kind_info(Kind::double_throw_switch).geometry, view);
    return place<3>(sw.position, {sw.throw1_id(), sw.common_id(), sw.throw2_id()}, offsets);
}

std::array<Terminal, 4> terminals(const Relay& relay, View view) {
    const auto& offsets = upright_terminals(kind_info(Kind::relay).geometry, view);
    return place<4>(relay.position, {relay.coil.end[0], relay.coil.end[1], relay.contact.end[0], relay.contact.end[1]},
                    offsets);
}

std::array<Terminal, 4> terminals(const Rheostat& rheostat, View view) {
    const auto& offsets = upright_terminals(kind_info(Kind::rheostat).geometry, view);
    return place<4>(rheostat.position,
                    {rheostat.terminal_id(Rheostat::a), rheostat.terminal_id(Rheostat::b),
                     rheostat.terminal_id(Rheostat::c), rheostat.terminal_id(Rheostat::d)},
                    offsets);
}

std::array<Terminal, 3> terminals(const PointerMeter& meter, Kind kind, View view) {
    // The record does not say which meter it is, and the layouts differ: at polarity 1 the middle
    // terminal is at x = 33 on the ammeter but at 6 on the voltmeter.
    const KindGeometry& geometry = kind_info(kind).geometry;
    const auto& offsets =
        meter.polarity == polarity::forward ? geometry.polarity2_terminals : upright_terminals(geometry, view);
    return place<3>(meter.position,
                    {meter.terminal_id(PointerMeter::common), meter.terminal_id(PointerMeter::middle),
                     meter.terminal_id(PointerMeter::far)},
                    offsets);
}

Rect frame(const Component& component) { return frame_offsets(component).moved_by(component.position); }
Rect frame(const DoubleThrowSwitch& sw) {
    return kind_info(Kind::double_throw_switch).geometry.frame.moved_by(sw.position);
}
Rect frame(const Relay& relay) { return kind_info(Kind::relay).geometry.frame.moved_by(relay.position); }
Rect frame(const Rheostat& rheostat) { return kind_info(Kind::rheostat).geometry.frame.moved_by(rheostat.position); }
Rect frame(const PointerMeter& meter) {
    // The voltmeter's row serves ammeters too, because pointer_meter gives both the same frame.
    return kind_info(Kind::pointer_voltmeter).geometry.frame.moved_by(meter.position);
}

} // namespace circuit
