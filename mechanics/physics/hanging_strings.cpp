// Hanging strings and the nails they wind on. A string's straight free part hangs from its anchor:
// the last nail it is wound on, or the suspension point. When the free part sweeps across a nail it
// winds on it; when it sweeps back across the last nail from the side it came, it unwinds.

#include "mechanics/model/geometry.h"
#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
/// How near zero an angle difference must be for a sign change to count as a crossing (rad).
constexpr double crossing_window = 0.02;

HangingString& string_row(Step& step, int j) {
    return step.experiment.fields.hanging_strings[static_cast<std::size_t>(j)];
}

Vec2 nail_at(const Step& step, int k) {
    const Nail& nail = step.experiment.nails[static_cast<std::size_t>(k)];
    return {nail.x, nail.y};
}

Vec2 anchor_of(const Step& step, const HangingString& string) {
    const HangingStringWraps& w = string.wraps;
    if (w.wrap_count > 0) return nail_at(step, w.wrap_nails[static_cast<std::size_t>(w.wrap_count) - 1]);
    return {string.anchor_x, string.anchor_y};
}

/// The anchor before the current one; only while the string is wound.
Vec2 previous_anchor_of(const Step& step, const HangingString& string) {
    const HangingStringWraps& w = string.wraps;
    if (w.wrap_count >= 2) return nail_at(step, w.wrap_nails[static_cast<std::size_t>(w.wrap_count - 2)]);
    return {string.anchor_x, string.anchor_y};
}

/// The length of the straight free part: the string less what is wound on nails.
double free_length(const Step& step, const HangingString& string) {
    const HangingStringWraps& w = string.wraps;
    if (w.wrap_count == 0) return string.length;
    double wound = distance(Vec2{string.anchor_x, string.anchor_y}, nail_at(step, w.wrap_nails[0]));
    for (int k = 0; k + 1 < w.wrap_count; ++k) {
        wound += distance(nail_at(step, w.wrap_nails[static_cast<std::size_t>(k)]),
                          nail_at(step, w.wrap_nails[static_cast<std::size_t>(k) + 1]));
    }
    return string.length - wound;
}

double angle_to(Vec2 from, Vec2 to) { return direction_angle(to.x - from.x, to.y - from.y); }

/// An angle difference brought into (−π, π]: differences near ±2π are the same crossing seen across
/// the direction 0, where the stored difference keeps its sign.
double wrapped(double d) {
    while (d > pi) d -= 2 * pi;
    while (d <= -pi) d += 2 * pi;
    return d;
}

/// The direction to the body passed the direction to the nail since the tables were refreshed: the
/// difference changed its sign near zero, not near ±π (the body passing the opposite direction).
bool crossed(double now, double before) {
    const double n = wrapped(now);
    return n * wrapped(before) < 0 && std::fabs(n) < crossing_window;
}

/// Difference beyond 1e70 counts as 0, as the stored scenes were stepped.
Vec2 clipped(Vec2 d) { return {d.x > 1e70 ? 0.0 : d.x, d.y > 1e70 ? 0.0 : d.y}; }

/// Where a body stands from its string's anchor.
struct Reach {
    Vec2 anchor{};
    Vec2 offset{};   // from the anchor to the body, m
    double span = 0; // m, the length of the offset
    double free = 0; // m, the string's free length
};

/// Whether the string holds the body taut, and where the body stands from its anchor.
bool taut_offset(const Step& step, const HangingString& string, const Body& b, Reach& r) {
    r.anchor = anchor_of(step, string);
    r.offset = clipped(position(b) - r.anchor);
    r.free = free_length(step, string);
    r.span = length(r.offset);
    return r.span > b.radius && r.span >= r.free;
}

/// Calls `act` with every enabled hanging string that holds body i.
template <class Act>
void for_each_string_on(Step& step, int i, Act act) {
    if (!is_mover(step.body(i))) return;
    for (const int j : step.scene.links[static_cast<std::size_t>(i)].hanging_strings) {
        if (j >= step.scene.hanging_strings.count || !step.scene.hanging_strings.enabled(j)) continue;
        act(string_row(step, j));
    }
}

} // namespace

void release_from_support(Body& body) {
    if (body.kind == BodyKind::slider && body.support_state == SupportState::held && body.fixed_on_support != 1) {
        body.support_state = SupportState::sliding;
    }
}

namespace {

/// The turn midway through a step's turn about a point at `radius`: the body goes on along the tangent
/// by its mean speed over the step and is brought back to the circle, turning by δ with tan δ = advance
/// / r. Returns tan(δ/2) and cos(δ/2), by their series for the small turns of most steps (to 1e-9 of δ/2).
struct HalfTurn {
    double tan_half = 0, cos_half = 1;
};

HalfTurn half_turn(Vec2 start, Vec2 now, Vec2 across, double radius, double dt) {
    const double advance = dot(start + now, across) / 2 * dt; // m
    const double rate = advance / radius;                     // tan δ
    if (std::fabs(rate) < 0.05) {
        const double r2 = rate * rate;
        const double half = rate * (0.5 - r2 * (0.125 - r2 * 0.0625));
        return {half, 1 - half * half * (0.5 - half * half * 0.375)};
    }
    const double half = rate / (1 + std::sqrt(1 + rate * rate));
    return {half, 1 / std::sqrt(1 + half * half)};
}

} // namespace

Vec2 midway_outward(Vec2 start, Vec2 now, Vec2 outward, double radius, double dt) {
    if (!(radius > 0)) return outward;
    const Vec2 across = perpendicular(outward);
    const HalfTurn half = half_turn(start, now, across, radius, dt);
    return (outward + across * half.tan_half) * half.cos_half;
}

double midway_gain(Vec2 change, Vec2 start, Vec2 now, Vec2 outward, double radius, double dt) {
    if (!(radius > 0)) return 0;
    // Taken along the tangent where the body stands, gravity's pull along a swing would be the pull
    // of the step's start alone, and every swing would grow: it is taken along the tangent midway.
    const Vec2 across = perpendicular(outward);
    const HalfTurn half = half_turn(start, now, across, radius, dt);
    const Vec2 midway = (across - outward * half.tan_half) * half.cos_half;
    return dot(change, midway - across);
}

double midway_speed_gain(Step& step, const Body& b, Vec2 outward, double radius) {
    if (!step.scratch.corrector || step.scratch.midway_taken) return 0;
    step.scratch.midway_taken = true;
    const Vec2 start_v = step.scratch.start_velocity;
    return midway_gain(velocity(b) - start_v, start_v, velocity(b), outward, radius, step.dt);
}

void turn_with_swing(Step& step, Body& b, Vec2 centre) {
    if (step.scratch.swing_turned) return;
    step.scratch.swing_turned = true;
    set_velocity(b, turned_between(velocity(b), Vec2{b.step_x, b.step_y} - centre, position(b) - centre));
}

double hanging_string_free_part(const Step& step, const HangingString& string, Vec2& anchor) {
    anchor = anchor_of(step, string);
    return free_length(step, string);
}

bool hanging_string_anchor(Step& step, int i, Vec2& anchor) {
    bool found = false;
    for_each_string_on(step, i, [&](const HangingString& string) {
        Reach r;
        if (found || !taut_offset(step, string, step.body(i), r)) return;
        anchor = r.anchor;
        found = true;
    });
    return found;
}

void update_string_nail_angles(Step& step, int j, bool keep_wraps) {
    HangingString& string = string_row(step, j);
    HangingStringWraps& w = string.wraps;
    if (!keep_wraps) w.wrap_count = 0;
    w.nail_angles = {};
    w.nail_angle_diffs = {};
    w.prev_nail_angles = {};
    w.prev_nail_angle_diffs = {};
    if (!keep_wraps) {
        w.wrap_nails = {};
        w.wrap_diffs = {};
    }
    const int body = slot_of(string.body_slot);
    if (body < 0 || body >= step.scene.body_count) return;
    const Vec2 b = position(step.body(body));
    const Vec2 anchor = anchor_of(step, string);
    w.body_angle = angle_to(anchor, b);
    for (int k = 0; k < step.scene.nail_count; ++k) {
        w.nail_angles[static_cast<std::size_t>(k)] = angle_to(anchor, nail_at(step, k));
        w.nail_angle_diffs[static_cast<std::size_t>(k)] = w.body_angle - w.nail_angles[static_cast<std::size_t>(k)];
    }
    if (w.wrap_count == 0) return;
    const Vec2 previous = previous_anchor_of(step, string);
    w.prev_body_angle = angle_to(previous, b);
    for (int k = 0; k < step.scene.nail_count; ++k) {
        w.prev_nail_angles[static_cast<std::size_t>(k)] = angle_to(previous, nail_at(step, k));
        w.prev_nail_angle_diffs[static_cast<std::size_t>(k)] =
            w.prev_body_angle - w.prev_nail_angles[static_cast<std::size_t>(k)];
    }
}

void wind_string_on_nails(Step& step, int j) {
    HangingString& string = string_row(step, j);
    HangingStringWraps& w = string.wraps;
    const int body = slot_of(string.body_slot);
    if (body < 0 || body >= step.scene.body_count) return;
    const Vec2 b = position(step.body(body));
    const Vec2 anchor = anchor_of(step, string);
    const double free_part = distance(anchor, b);
    const int last = w.wrap_count > 0 ? w.wrap_nails[static_cast<std::size_t>(w.wrap_count) - 1] : -1;
    double body_angle = -1; // found at the first nail that is near enough
    for (int k = 0; k < step.scene.nail_count; ++k) {
        if (k == last) continue;
        const Vec2 nail = nail_at(step, k);
        // Only a nail between the anchor and the body, closer to each than the free part is long.
        if (!(distance(b, nail) < free_part && distance(nail, anchor) < free_part)) continue;
        if (body_angle < 0) body_angle = angle_to(anchor, b);
        const double d = body_angle - angle_to(anchor, nail);
        if (!crossed(d, w.nail_angle_diffs[static_cast<std::size_t>(k)])) continue;
        if (w.wrap_count >= max_string_wraps) continue;
        w.wrap_nails[static_cast<std::size_t>(w.wrap_count)] = k;
        w.wrap_diffs[static_cast<std::size_t>(w.wrap_count)] = d;
        ++w.wrap_count;
        return;
    }
    if (w.wrap_count == 0) return;
    const Vec2 nail = nail_at(step, last);
    const Vec2 previous = previous_anchor_of(step, string);
    const double reach = distance(b, previous);
    if (!(distance(b, nail) < reach && distance(nail, previous) < reach)) return;
    const double d = angle_to(previous, b) - angle_to(previous, nail);
    // It unwinds only back to the side it came from when it was wound.
    const bool back_across = crossed(d, w.prev_nail_angle_diffs[static_cast<std::size_t>(last)]) &&
                             wrapped(d) * wrapped(w.wrap_diffs[static_cast<std::size_t>(w.wrap_count - 1)]) < 0;
    if (back_across) --w.wrap_count;
}

namespace {

/// The strings that hold a body taut: from each anchor to the body, and how far.
struct TautStrings {
    std::array<Vec2, 4> outward{};
    std::array<double, 4> span{};
    int count = 0;
};

/// Holds body b, whose velocity the forces made `v`, on two or more taut strings at once: each pulls
/// (never pushes) just so hard that the body does not run away from any anchor, the least change that
/// does so. One string after another would leave the body running along the last one's circle toward
/// an anchor whose string the first had already cut the motion for, as a ball hung in a V from two
/// anchors would show a speed at rest.
void hold_on_strings(Step& step, Body& b, Vec2 v, const TautStrings& t) {
    std::array<double, 4> pull{}; // the impulse of each string per unit mass, m/s
    Vec2 held = v;
    for (int sweep = 0; sweep < 64; ++sweep) {
        double worst = 0;
        for (int k = 0; k < t.count; ++k) {
            const auto n = static_cast<std::size_t>(k);
            const double next = std::max(0.0, pull[n] + dot(held, t.outward[n]));
            held -= t.outward[n] * (next - pull[n]);
            worst = std::max(worst, std::fabs(next - pull[n]));
            pull[n] = next;
        }
        if (worst <= 1e-15 * length(v)) break;
    }
    int pulling = 0, last = 0;
    for (int k = 0; k < t.count; ++k) {
        if (pull[static_cast<std::size_t>(k)] > 0) {
            ++pulling;
            last = k;
        }
    }
    // A body that swings on one of them takes the step's change midway through its turn, as on one.
    if (pulling == 1) {
        const auto n = static_cast<std::size_t>(last);
        const Vec2 across = perpendicular(t.outward[n]);
        held = across * (dot(held, across) + midway_speed_gain(step, b, t.outward[n], t.span[n]));
    }
    set_velocity(b, held);
}

/// Meets body i, which the forces set moving at `forced`, again on all its taut strings together.
/// `midway_taken`: whether a rule took the step's change midway before the strings' rule.
[[gnu::noinline]] void hold_on_taut_strings(Step& step, int i, Vec2 forced, bool midway_taken) {
    Body& b = step.body(i);
    set_velocity(b, forced);
    step.scratch.midway_taken = midway_taken;
    if (dot(forced, forced) <= 1e-200) return;
    TautStrings strings;
    for_each_string_on(step, i, [&](const HangingString& string) {
        Reach r;
        if (strings.count == static_cast<int>(strings.outward.size()) || !taut_offset(step, string, b, r)) return;
        strings.outward[static_cast<std::size_t>(strings.count)] = heading_unit_level_guard(r.offset, r.span);
        strings.span[static_cast<std::size_t>(strings.count)] = r.span;
        ++strings.count;
    });
    hold_on_strings(step, b, forced, strings);
}

} // namespace

void hanging_string_velocity(Step& step, int i) {
    if (link_group_held_together(step, i)) return; // its group's links hold it together
    Body& b = step.body(i);
    const Vec2 forced = velocity(b);
    const bool midway_taken = step.scratch.midway_taken;
    int taut = 0;
    for_each_string_on(step, i, [&](const HangingString& string) {
        Reach r;
        if (!taut_offset(step, string, b, r)) return;
        const Vec2 v = velocity(b);
        if (dot(v, v) <= 1e-200) return; // a speed of at most 1e-100
        ++taut;
        const Vec2 outward = heading_unit_level_guard(r.offset, r.span); // from the anchor to the body
        // Moving toward the anchor slackens the string; otherwise only the part across it remains.
        if (dot(v, outward) < 0) return;
        const Vec2 across = perpendicular(outward);
        const double gain = taut > 1 ? 0 : midway_speed_gain(step, b, outward, r.span);
        set_velocity(b, across * (dot(v, across) + gain));
    });
    if (taut > 1) hold_on_taut_strings(step, i, forced, midway_taken);
}

void hanging_string_position(Step& step, int i) {
    if (link_group_held_together(step, i)) return;
    for_each_string_on(step, i, [&](const HangingString& string) {
        Body& b = step.body(i);
        Reach r;
        if (!taut_offset(step, string, b, r)) return;
        const Vec2 anchor = r.anchor;
        // A body that the string holds turns its velocity with it about the anchor, so that it runs on
        // along the circle rather than having the part across the new radius cut away next step; one
        // that moves toward the anchor is coming free.
        const Vec2 v = velocity(b);
        const Vec2 from = Vec2{b.step_x, b.step_y} - anchor;
        const double inward = -dot(v, from); // > 0 toward the anchor; a hair of rounding is not
        const bool coming_in = inward > 0 && inward * inward > 1e-18 * dot(v, v) * dot(from, from);
        const bool held = step.scratch.corrector && !coming_in;
        // Just beyond the free length, so that the string is still taut in the next step; one coming in
        // within that hair is left where it is, as a string never pushes.
        const double hold_at = r.free * 1.00001;
        if (!coming_in || r.span > hold_at) {
            set_position(b, anchor + heading_unit_level_guard(r.offset, r.span) * hold_at);
        }
        if (held) turn_with_swing(step, b, anchor);
        release_from_support(b);
    });
}

} // namespace mechanics
