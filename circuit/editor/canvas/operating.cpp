/*
 * Tests whether a point falls on a part that is worked by mouse, and writes the new setting into
 * that part's record. The finders return a table slot or −1, which a caller keeps for the length
 * of a drag and passes back as the record to change. The other functions take a kind code and a
 * slot, and check both before they write. Nothing here redraws, solves or marks the experiment
 * modified, so the caller does that after each change.
 */
#include "circuit/editor/canvas/operating.h"

#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

/// The stops of the level, in pixels below the reference point.
struct LevelStops {
    double lowest;
    double highest;
};
constexpr LevelStops gauge_stops{-38, 68};
constexpr LevelStops thermometer_stops{-90, 92};

// The pointer leads into the table itself and holds only until the table next grows or shrinks.
Component* component_at(Experiment& e, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= e.components.size()) return nullptr;
    return &e.components[static_cast<std::size_t>(slot)];
}

} // namespace

bool on_slider_handle(const Rheostat& r, View view, Point p) {
    const int x = r.position.x, y = r.position.y;
    if (view == View::picture) {
        // At a slider of 0.5 the offset is trunc(46.5) = 46, so the handle is hit from x − 6 to x
        // + 6.
        const int a = x + static_cast<int>(std::trunc(93 * r.slider));
        return a - 53 < p.x && p.x < a - 39 && y - 30 < p.y && p.y < y - 9;
    }
    const int a = x + static_cast<int>(std::trunc(60 * r.slider));
    return a - 37 < p.x && p.x < a - 25 && y - 22 < p.y && p.y < y + 2;
}

bool on_level_line(const Component& c, Point p) {
    // The level is an offset downwards from the reference point. A whole-numbered level is hit on
    // three rows: itself and one to each side.
    const double level = c.position.y + c.liquid_level();
    const bool on_line = level - 2 < p.y && p.y < level + 2;
    if (c.kind == Kind::level_gauge) return on_line && c.position.x - 50 < p.x && p.x < c.position.x + 50;
    if (c.kind == Kind::thermometer) return on_line && c.position.x - 21 < p.x && p.x < c.position.x - 7;
    return false;
}

bool in_knob_area(const Component& c, Point p) {
    const int x = c.position.x, y = c.position.y;
    return x - 48 < p.x && p.x < x + 24 && y + 49 < p.y && p.y < y + 121;
}

int slider_at(const Experiment& e, View view, Point point) {
    for (std::size_t slot = 0; slot < e.rheostats.size(); ++slot)
        if (on_slider_handle(e.rheostats[slot], view, point)) return static_cast<int>(slot);
    return -1;
}

int level_gauge_at(const Experiment& e, Point point) {
    // All gauges are tried before the thermometers.
    for (const Kind kind : {Kind::level_gauge, Kind::thermometer})
        for (std::size_t slot = 0; slot < e.components.size(); ++slot)
            if (e.components[slot].kind == kind && on_level_line(e.components[slot], point))
                return static_cast<int>(slot);
    return -1;
}

void drag_slider(Rheostat& r, int x) {
    // The track starts 46 pixels left of the reference point. A pointer exactly at the reference x
    // gives trunc(46 / 93 · 100) = 49 percent; one beyond either end is clamped to 0 or 1.
    const double percent = std::trunc((x - (r.position.x - 96 + 50)) / 93.0 * 100);
    r.slider = std::clamp(percent * 0.01, 0.0, 1.0);
}

void drag_level(Component& c, int y) {
    const LevelStops stops = c.kind == Kind::thermometer ? thermometer_stops : gauge_stops;
    // The contact is judged by the clamped level, so a pointer far outside the stops acts like one
    // at the stop.
    const double level = std::clamp(static_cast<double>(y - c.position.y), stops.lowest, stops.highest);
    c.liquid_level() = level;
    // The gauge's contact opens once the water is more than a pixel below it; the thermometer's
    // as soon as the column is below it.
    if (c.kind == Kind::thermometer)
        c.open = level > c.contact_level() ? 1 : 0;
    else
        c.open = c.contact_level() + 1 < level ? 1 : 0;
}

void turn_knob_up(Component& c) {
    c.range_position() += 1;
    // The bounds lie half a step outside 0 to 7, so a position that is a fraction off a whole
    // number still wraps correctly.
    if (c.range_position() > 7.5) c.range_position() = 0;
}

void turn_knob_down(Component& c) {
    c.range_position() -= 1;
    if (c.range_position() < -0.5) c.range_position() = 7;
}

bool throw_switch(Experiment& e, std::int32_t kind_code, int slot, int switch_side) {
    if (kind_code == code(Kind::single_pole_switch)) {
        Component* c = component_at(e, slot);
        // The components table holds many kinds, so a valid slot alone does not prove that it
        // holds a switch.
        if (c == nullptr || c->kind != Kind::single_pole_switch) return false;
        c->open = c->open == 1 ? 0 : 1;
        return true;
    }
    if (kind_code == code(Kind::double_throw_switch)) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= e.double_throw_switches.size()) return false;
        e.double_throw_switches[static_cast<std::size_t>(slot)].throw_position = switch_side;
        return true;
    }
    return false;
}

bool repair(Experiment& e, std::int32_t kind_code, int slot) {
    if (kind_code != code(Kind::bulb) && kind_code != code(Kind::fuse)) return false;
    Component* c = component_at(e, slot);
    if (c == nullptr || code(c->kind) != kind_code) return false;
    c->open = 0;
    return true;
}

} // namespace circuit
