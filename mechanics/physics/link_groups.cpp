// Bodies held together by several links: three balls in a row on two connecting strings or rods, a
// triangle on three, a chain hanging from a fixed point or from a ball on a track. Each link met on
// its own turns its ends as the second of them takes its step and pulls them back to its length, but
// a body on two links is moved and turned by each in turn: the second undoes a little of the first,
// and the chain loses a share of its energy at every step. Such a group is held once every body has
// stepped instead, all its links together: their ends are brought back to the links' lengths by
// impulses along the links as they stood when the step began, which change the velocities as they
// change the positions, and then what the ends still run apart or together along each taut link goes,
// by impulses along the links where they stand. Each impulse acts on two ends, equal and opposite, and
// a string's only pulls; a fixed point, a disabled body or a block fixed on a plank the floor holds
// takes its share and stands, a ball on a straight track moves only along the track, a ball or block
// on the top face of a plank only along the ground, whatever the plank does there, and a block fixed
// on a plank that gives way along the ground with the plank and all it holds. A face only pushes: a
// body that the group's impulses would pull off it harder than its forces press it on in the step
// leaves it, and the group is held again with that body free. Free, the group keeps its momentum and
// its angular momentum, and over a swing its energy to the second order of the step. A group with a
// string over pulleys on one of its bodies keeps the rules each link has, and so does, for the step,
// a group one of whose bodies an incline's slope or an arc track holds.

#include "mechanics/physics/step.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace mechanics {

namespace {

int root_of(std::array<int, body_capacity>& parent, int slot) {
    while (parent[static_cast<std::size_t>(slot)] != slot) slot = parent[static_cast<std::size_t>(slot)];
    return slot;
}

/// The slots of a direct link's two ends, when both are distinct bodies that run the link rules.
bool link_ends(const Experiment& e, const SceneIndex& scene, double body_a, double body_b, int& a, int& b) {
    a = slot_of(body_a);
    b = slot_of(body_b);
    if (a < 0 || b < 0 || a == b || a >= scene.body_count || b >= scene.body_count) return false;
    return is_mover(e.bodies[static_cast<std::size_t>(a)]) && is_mover(e.bodies[static_cast<std::size_t>(b)]);
}

/// Calls `act(row, a, b, kind)` for every enabled direct connecting string and rod between two bodies
/// that run the link rules.
template <class Act>
void for_each_direct_link(const Experiment& e, const SceneIndex& scene, Act act) {
    const auto& switches = e.settings.kernel_switches;
    if (switches[static_cast<std::size_t>(switch_connecting_rods)] != 0) {
        for (const int j : scene.connecting_rods.active) {
            if (j >= scene.connecting_rods.count) continue;
            const ConnectingRod& rod = e.fields.connecting_rods[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (link_ends(e, scene, rod.body_a, rod.body_b, a, b)) act(j, a, b, GroupedKind::connecting_rod);
        }
    }
    if (switches[static_cast<std::size_t>(switch_connecting_strings)] != 0) {
        for (const int j : scene.connecting_strings.active) {
            if (j >= scene.connecting_strings.count) continue;
            const ConnectingString& string = e.fields.connecting_strings[static_cast<std::size_t>(j)];
            int a = 0, b = 0;
            if (string.route.pulley_count == 0 && link_ends(e, scene, string.body_a, string.body_b, a, b)) {
                act(j, a, b, GroupedKind::connecting_string);
            }
        }
    }
}

/// Calls `act(row, kind)` for every enabled hanging string and rod that holds body i.
template <class Act>
void for_each_hanging_link(const Experiment& e, const SceneIndex& scene, int i, Act act) {
    if (!is_mover(e.bodies[static_cast<std::size_t>(i)])) return;
    const auto& switches = e.settings.kernel_switches;
    const BodyLinks& links = scene.links[static_cast<std::size_t>(i)];
    if (switches[static_cast<std::size_t>(switch_hanging_strings)] != 0) {
        for (const int j : links.hanging_strings) {
            if (j < scene.hanging_strings.count && scene.hanging_strings.enabled(j))
                act(j, GroupedKind::hanging_string);
        }
    }
    if (switches[static_cast<std::size_t>(switch_hanging_rods)] != 0) {
        for (const int j : links.hanging_rods) {
            if (j < scene.hanging_rods.count && scene.hanging_rods.enabled(j)) act(j, GroupedKind::hanging_rod);
        }
    }
}

/// Whether a string over pulleys, or a string or rod to something that runs no link rules of its own
/// (a plank or an incline), holds body i: such a link keeps its own rules, and so the body's group.
bool linked_outside(const Experiment& e, const SceneIndex& scene, int i) {
    const BodyLinks& links = scene.links[static_cast<std::size_t>(i)];
    int a = 0, b = 0;
    for (const int j : links.connecting_strings) {
        const ConnectingString& string = e.fields.connecting_strings[static_cast<std::size_t>(j)];
        if (string.route.pulley_count != 0 || !link_ends(e, scene, string.body_a, string.body_b, a, b)) return true;
    }
    for (const int j : links.connecting_rods) {
        const ConnectingRod& rod = e.fields.connecting_rods[static_cast<std::size_t>(j)];
        if (!link_ends(e, scene, rod.body_a, rod.body_b, a, b)) return true;
    }
    return false;
}

bool pulls_only(GroupedKind kind) {
    return kind == GroupedKind::connecting_string || kind == GroupedKind::hanging_string;
}

/// An end of a grouped link as the group's impulses reach it: a body that moves whichever way they
/// push it, one that a straight track or a plank's top face holds and moves only along it, a block
/// fixed on a plank that gives way, which moves along the ground with the plank and all it holds, or
/// one that stands still (a fixed point, a disabled body, a block fixed on a plank the floor holds).
struct LinkEnd {
    Body* body = nullptr;    // null for a hanging link's fixed point
    Body* carrier = nullptr; // the plank a block fixed on it moves with
    double inverse_mass = 0;
    bool on_line = false;
    bool on_face = false; // the line is a plank's top face, which only pushes
    Vec2 line{};          // the unit direction an end on a line moves along

    /// How far the end moves, or how much faster it runs, under `impulse` (per unit of it).
    Vec2 response(Vec2 impulse) const {
        return on_line ? line * (dot(line, impulse) * inverse_mass) : impulse * inverse_mass;
    }
    /// The body whose motion the end's is: its carrier, or itself.
    const Body* mover() const { return carrier != nullptr ? carrier : body; }
};

std::size_t slot_of_body(Step& step, const Body* body) { return static_cast<std::size_t>(body - &step.body(0)); }

/// Calls `act` with each body that moves as end `end` does: the body itself, or its carrier and every
/// slider held on it.
template <class Act>
void for_each_moving(Step& step, const LinkEnd& end, Act act) {
    if (end.carrier == nullptr) {
        if (end.body != nullptr) act(*end.body);
        return;
    }
    act(*end.carrier);
    for (const int p : step.scene.sliders_on[slot_of_body(step, end.carrier)]) {
        if (step.body(p).support_state == SupportState::held) act(step.body(p));
    }
}

void move(Step& step, const LinkEnd& end, Vec2 impulse) {
    const Vec2 moved = end.response(impulse);
    for_each_moving(step, end, [moved](Body& b) { set_position(b, position(b) + moved); });
}

void speed_up(Step& step, const LinkEnd& end, Vec2 impulse) {
    const Vec2 gained = end.response(impulse);
    for_each_moving(step, end, [gained](Body& b) { set_velocity(b, velocity(b) + gained); });
}

/// A grouped link as the step meets it: its ends, its length, and where it began the step.
struct HoldingLink {
    LinkEnd a{}, b{};
    Vec2 anchor{}; // a hanging link's fixed point, its end b
    double length = 0;
    bool pulls_only = false;
    Vec2 start_span{};           // from a to b as the step began
    double start_length = 0;     // what the step's own motion is held to: the length, or a hair off it where it began
    double position_impulse = 0; // what it has moved its ends by so far in a hold of its lengths
    Vec2 impulse{};              // N·s: what it has given its end a in the group's hold (end b the opposite)

    Vec2 span() const { return (b.body != nullptr ? position(*b.body) : anchor) - position(*a.body); }
    Vec2 relative_velocity() const { return (b.body != nullptr ? velocity(*b.body) : Vec2{}) - velocity(*a.body); }
};

/// Whether the top face of a plank holds body `slot`, held: the plank moves only along the ground,
/// so across the face the body stands, whatever the plank does.
bool on_plank_top(Step& step, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    const StepScratch& s = step.scratch;
    return s.hold_normal[k].y > 0 && step.body(s.hold_face_of[k]).kind == BodyKind::plank;
}

/// The plank that gives way along the ground under body `slot`, held, a block fixed on it; else -1.
int carrier_of(Step& step, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    const StepScratch& s = step.scratch;
    if (!fixed(step.body(slot)) || s.hold_along[k].x == 0 || s.hold_normal[k].y != 0) return -1;
    return step.body(s.hold_face_of[k]).kind == BodyKind::plank ? s.hold_face_of[k] : -1;
}

/// Whether body `slot` stands on a line the group's impulses move it along, or stands still; on which,
/// and whether it is a plank's top face.
bool on_line(Step& step, int slot, Vec2& line, bool& face) {
    const auto k = static_cast<std::size_t>(slot);
    const StepScratch& s = step.scratch;
    face = false;
    if (!link_end_held(step, slot) || s.hold_by_hanging_link[k]) return false;
    if (on_plank_top(step, slot)) {
        line = {1, 0};
        face = true;
        return true;
    }
    line = s.hold_along[k];
    const bool still = line.x == 0 && line.y == 0;
    const bool straight_track = s.hold_on_track[k] && !s.hold_on_circle[k];
    return still || straight_track || carrier_of(step, slot) >= 0;
}

LinkEnd link_end(Step& step, int slot) {
    LinkEnd end;
    end.body = &step.body(slot);
    end.on_line = on_line(step, slot, end.line, end.on_face);
    end.inverse_mass = 1 / end.body->working_mass;
    const int carrier = end.on_line ? carrier_of(step, slot) : -1;
    if (carrier >= 0) {
        end.carrier = &step.body(carrier);
        end.inverse_mass = 1 / carried_mass(step, carrier);
    }
    return end;
}

HoldingLink held_link(Step& step, const GroupedLink& link) {
    const auto row = static_cast<std::size_t>(link.row);
    const auto& fields = step.experiment.fields;
    HoldingLink held;
    held.pulls_only = pulls_only(link.kind);
    int slot_a = 0, slot_b = -1;
    switch (link.kind) {
    case GroupedKind::connecting_rod:
        slot_a = slot_of(fields.connecting_rods[row].body_a);
        slot_b = slot_of(fields.connecting_rods[row].body_b);
        held.length = fields.connecting_rods[row].length;
        break;
    case GroupedKind::connecting_string:
        slot_a = slot_of(fields.connecting_strings[row].body_a);
        slot_b = slot_of(fields.connecting_strings[row].body_b);
        held.length = fields.connecting_strings[row].length;
        break;
    case GroupedKind::hanging_rod:
        slot_a = slot_of(fields.hanging_rods[row].body_slot);
        held.anchor = {fields.hanging_rods[row].anchor_x, fields.hanging_rods[row].anchor_y};
        held.length = fields.hanging_rods[row].length;
        break;
    case GroupedKind::hanging_string: {
        const HangingString& string = fields.hanging_strings[row];
        slot_a = slot_of(string.body_slot);
        // A rounding beyond its free length, so that the rules that ask whether it is taut find it so.
        held.length = hanging_string_free_part(step, string, held.anchor) * (1 + 1e-9);
        // A body within its radius of the anchor is never held by the string.
        const Body& b = step.body(slot_a);
        if (distance(Vec2{b.step_x, b.step_y}, held.anchor) <= b.radius) held.length = 0;
        break;
    }
    }
    held.a = link_end(step, slot_a);
    Vec2 start_b = held.anchor;
    if (slot_b >= 0) {
        held.b = link_end(step, slot_b);
        start_b = {held.b.body->step_x, held.b.body->step_y};
    }
    held.start_span = start_b - Vec2{held.a.body->step_x, held.a.body->step_y};
    const double start_reach = length(held.start_span);
    held.start_length = held.pulls_only ? std::max(held.length, start_reach) : start_reach;
    return held;
}

/// How the span of link `k` (from its end a to its end b) changes under a unit impulse of link `l`
/// along `d`, which moves l's end a by its response to d and its end b by the response to −d.
Vec2 span_change(const HoldingLink& k, const HoldingLink& l, Vec2 d) {
    Vec2 change{};
    for (const LinkEnd* end : {&l.a, &l.b}) {
        if (end->body == nullptr) continue;
        const Vec2 moved = end->response(end == &l.a ? d : -d);
        if (end->mover() == k.b.mover()) change += moved;
        if (end->mover() == k.a.mover()) change -= moved;
    }
    return change;
}

/// The links of one group, at most all grouped links, and a square system over them.
constexpr int most_links = 4 * field_kind_capacity;
struct LinkSystem {
    std::array<int, most_links> link{}; // the group's links taking part, by index among all
    int size = 0;
    std::array<double, most_links * most_links> matrix; // row-major, size × size
    std::array<double, most_links> rhs;
    std::array<double, most_links> solution;

    double& at(int row, int column) {
        return matrix[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(column)];
    }
};

/// Solves the system by elimination with partial pivoting. An unknown whose pivot is a rounding of
/// its row's scale (a link whose ends cannot move along it, or one that another fixes already) is 0.
void solve(LinkSystem& system) {
    const int n = system.size;
    std::array<double, most_links> scale{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            scale[static_cast<std::size_t>(r)] =
                std::max(scale[static_cast<std::size_t>(r)], std::fabs(system.at(r, c)));
    }
    std::array<bool, most_links> dropped{};
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::fabs(system.at(r, c)) > std::fabs(system.at(pivot, c))) pivot = r;
        }
        if (pivot != c) {
            for (int k = 0; k < n; ++k) std::swap(system.at(c, k), system.at(pivot, k));
            std::swap(system.rhs[static_cast<std::size_t>(c)], system.rhs[static_cast<std::size_t>(pivot)]);
            std::swap(scale[static_cast<std::size_t>(c)], scale[static_cast<std::size_t>(pivot)]);
        }
        const double p = system.at(c, c);
        if (!(std::fabs(p) > 1e-12 * scale[static_cast<std::size_t>(c)])) {
            dropped[static_cast<std::size_t>(c)] = true;
            continue;
        }
        for (int r = c + 1; r < n; ++r) {
            const double f = system.at(r, c) / p;
            if (f == 0) continue;
            for (int k = c; k < n; ++k) system.at(r, k) -= f * system.at(c, k);
            system.rhs[static_cast<std::size_t>(r)] -= f * system.rhs[static_cast<std::size_t>(c)];
        }
    }
    for (int c = n - 1; c >= 0; --c) {
        const auto i = static_cast<std::size_t>(c);
        if (dropped[i]) {
            system.solution[i] = 0;
            continue;
        }
        double sum = system.rhs[i];
        for (int k = c + 1; k < n; ++k) sum -= system.at(c, k) * system.solution[static_cast<std::size_t>(k)];
        system.solution[i] = sum / system.at(c, c);
    }
}

/// Brings the links of one group to `target` lengths together, by impulses along the links as they
/// stood when the step began, a string's only so far as it pulls. Newton's method on the squared
/// lengths: a few rounds bring them to a rounding.
template <class Target>
void hold_lengths(Step& step, std::array<HoldingLink, most_links>& links, const std::array<int, most_links>& members,
                  int count, Target target, LinkSystem& system) {
    for (int round = 0; round < 32; ++round) {
        system.size = 0;
        double worst = 0;
        for (int k = 0; k < count; ++k) {
            const HoldingLink& link = links[static_cast<std::size_t>(members[static_cast<std::size_t>(k)])];
            const Vec2 span = link.span();
            const double t = target(link);
            if (!(t > 0)) continue;
            const double excess = dot(span, span) - t * t;
            if (link.pulls_only && excess <= 0 && link.position_impulse <= 0) continue; // slack
            worst = std::max(worst, std::fabs(excess) / (t * t));
            system.link[static_cast<std::size_t>(system.size++)] = members[static_cast<std::size_t>(k)];
        }
        if (system.size == 0 || worst < 1e-15) return;
        for (int r = 0; r < system.size; ++r) {
            const HoldingLink& k = links[static_cast<std::size_t>(system.link[static_cast<std::size_t>(r)])];
            const Vec2 span = k.span();
            const double t = target(k);
            system.rhs[static_cast<std::size_t>(r)] = dot(span, span) - t * t;
            for (int c = 0; c < system.size; ++c) {
                const HoldingLink& l = links[static_cast<std::size_t>(system.link[static_cast<std::size_t>(c)])];
                system.at(r, c) = -2 * dot(span, span_change(k, l, l.start_span));
            }
        }
        solve(system);
        for (int c = 0; c < system.size; ++c) {
            HoldingLink& l = links[static_cast<std::size_t>(system.link[static_cast<std::size_t>(c)])];
            double impulse = system.solution[static_cast<std::size_t>(c)]; // a move along start_span times a mass
            if (l.pulls_only) impulse = std::max(impulse, -l.position_impulse);
            l.position_impulse += impulse;
            move(step, l.a, l.start_span * impulse);
            move(step, l.b, l.start_span * -impulse);
        }
    }
}

/// Takes away what the ends of one group's taut links run apart or together along them where they
/// stand, by impulses along the links, a string's only pulling: the least set of impulses that does
/// so, found with the strings that would have to push left out.
void hold_speeds(Step& step, std::array<HoldingLink, most_links>& links, const std::array<int, most_links>& members,
                 int count, LinkSystem& system) {
    const auto link_at = [&](int row) -> HoldingLink& {
        return links[static_cast<std::size_t>(system.link[static_cast<std::size_t>(row)])];
    };
    std::array<bool, most_links> left_out{}; // by index among all
    for (int round = 0; round <= count; ++round) {
        system.size = 0;
        for (int k = 0; k < count; ++k) {
            const int index = members[static_cast<std::size_t>(k)];
            const HoldingLink& link = links[static_cast<std::size_t>(index)];
            if (left_out[static_cast<std::size_t>(index)]) continue;
            const double reach = length(link.span());
            if (!(reach > 0) || !(link.length > 0)) continue;
            if (link.pulls_only && reach < link.length * (1 - 1e-9)) continue; // slack
            system.link[static_cast<std::size_t>(system.size++)] = index;
        }
        if (system.size == 0) return;
        for (int r = 0; r < system.size; ++r) {
            const HoldingLink& k = link_at(r);
            const Vec2 along = heading_unit(k.span());
            system.rhs[static_cast<std::size_t>(r)] = dot(k.relative_velocity(), along);
            for (int c = 0; c < system.size; ++c) {
                const HoldingLink& l = link_at(c);
                system.at(r, c) = -dot(along, span_change(k, l, heading_unit(l.span())));
            }
        }
        solve(system);
        int pushing = -1;
        double most = 0;
        for (int c = 0; c < system.size; ++c) {
            const double impulse = system.solution[static_cast<std::size_t>(c)];
            if (link_at(c).pulls_only && impulse < most) {
                pushing = system.link[static_cast<std::size_t>(c)];
                most = impulse;
            }
        }
        if (pushing < 0) break;
        left_out[static_cast<std::size_t>(pushing)] = true;
    }
    for (int c = 0; c < system.size; ++c) {
        HoldingLink& l = link_at(c);
        const Vec2 along = heading_unit(l.span());
        const double impulse = system.solution[static_cast<std::size_t>(c)];
        speed_up(step, l.a, along * impulse);
        speed_up(step, l.b, along * -impulse);
        l.impulse += along * impulse;
    }
}

/// Holds the links of one group once: the step's own motion to the lengths they began it with, as
/// impulses that the velocities take too, then the lengths by a move alone, then the speeds along them.
/// `bodies`: the bodies whose motion the group's ends' is, by slot bit; `stepped_to`, by slot, where
/// they stood before the hold.
void hold_group_once(Step& step, std::array<HoldingLink, most_links>& links, const std::array<int, most_links>& group,
                     int size, std::uint64_t bodies, const std::array<Vec2, body_capacity>& stepped_to,
                     LinkSystem& system) {
    const auto link_at = [&](int k) -> HoldingLink& {
        return links[static_cast<std::size_t>(group[static_cast<std::size_t>(k)])];
    };
    for (int k = 0; k < size; ++k) {
        link_at(k).position_impulse = 0;
        link_at(k).impulse = {};
    }
    // The step's own motion is held to the lengths the links began it with: the impulses that do so
    // act over the step, and the velocities take them too.
    hold_lengths(
        step, links, group, size, [](const HoldingLink& link) { return link.start_length; }, system);
    for (int k = 0; k < size; ++k) {
        HoldingLink& link = link_at(k);
        link.impulse = link.start_span * (link.position_impulse / step.dt);
        for (const LinkEnd* end : {&link.a, &link.b}) {
            if (end->body == nullptr) continue;
            const std::size_t slot = slot_of_body(step, end->mover());
            if ((bodies >> slot & 1) == 0) continue;
            bodies &= ~(std::uint64_t{1} << slot); // each body once
            const Vec2 gained = (position(*end->mover()) - stepped_to[slot]) / step.dt;
            for_each_moving(step, *end, [&](Body& b) {
                set_velocity(b, velocity(b) + gained);
                note_moved(step, static_cast<int>(slot_of_body(step, &b)));
            });
        }
    }
    // A link that began the step a hair off its length (a string is set up a hair shorter than its
    // ends are apart, and rounding leaves its share) is brought to it by a move alone: as a velocity,
    // a hair a step would set its ends running.
    for (int k = 0; k < size; ++k) link_at(k).position_impulse = 0;
    hold_lengths(
        step, links, group, size, [](const HoldingLink& link) { return link.length; }, system);
    hold_speeds(step, links, group, size, system);
}

/// The vertical speed with which body b, on a plank's top face, began its step once the face met it: a
/// landing's stop stays the face's, a motion off the face is the body's own.
double began_off_face(const Body& b) { return std::max(b.step_vy, 0.0); }

/// The body on a plank's top face that the group's hold would have the face pull down, which then
/// leaves it: what the hold's impulses give it across the face's line is judged as a single link's
/// pull is, and so is the face's stop of a motion off it that the body began the step with. -1 when
/// the faces only pushed.
int lifted_off_face(Step& step, const std::array<HoldingLink, most_links>& links,
                    const std::array<int, most_links>& group, int size) {
    for (int k = 0; k < size; ++k) {
        const HoldingLink& link = links[static_cast<std::size_t>(group[static_cast<std::size_t>(k)])];
        for (const LinkEnd* end : {&link.a, &link.b}) {
            if (!end->on_face) continue;
            const Body& b = *end->body;
            Vec2 pull{0, b.working_mass * (began_off_face(b) - b.vy)};
            for (int l = 0; l < size; ++l) {
                const HoldingLink& other = links[static_cast<std::size_t>(group[static_cast<std::size_t>(l)])];
                if (other.a.body == end->body) pull += other.impulse;
                if (other.b.body == end->body) pull -= other.impulse;
            }
            const int slot = static_cast<int>(slot_of_body(step, end->body));
            if (routed_end_lets_go(step, slot, pull)) return slot;
        }
    }
    return -1;
}

/// Body `slot` leaves the top face of a plank: from the step's start on it moves across the face as
/// its forces alone move it, and a block goes off its plank.
void leave_face(Step& step, int slot) {
    Body& b = step.body(slot);
    const double began = began_off_face(b);
    b.vy = began + b.ay * step.dt;
    b.y = b.step_y + (began + b.vy) * step.dt / 2;
    if (b.kind == BodyKind::slider) b.support_state = SupportState::off;
}

/// Holds the links of one group together. A body on a plank's top face that the hold would have the
/// face pull leaves it, and the group is held again from where its own step left it, that body free.
void hold_group(Step& step, std::array<HoldingLink, most_links>& links, const std::array<int, most_links>& group,
                int size, LinkSystem& system) {
    std::uint64_t movers = 0;                   // by slot bit: the bodies whose motion the ends' is
    std::uint64_t moving = 0;                   // by slot bit: those and all that move with them
    std::uint64_t faced = 0;                    // by slot bit: the ends on a plank's top face
    std::array<Vec2, body_capacity> stepped_to; // by slot: where the body's own step left it
    std::array<Vec2, body_capacity> ran;        // by slot: its velocity then
    for (int k = 0; k < size; ++k) {
        const HoldingLink& link = links[static_cast<std::size_t>(group[static_cast<std::size_t>(k)])];
        for (const LinkEnd* end : {&link.a, &link.b}) {
            if (end->body == nullptr) continue;
            movers |= std::uint64_t{1} << slot_of_body(step, end->mover());
            if (end->on_face) faced |= std::uint64_t{1} << slot_of_body(step, end->body);
            for_each_moving(step, *end, [&](Body& b) {
                const std::size_t slot = slot_of_body(step, &b);
                moving |= std::uint64_t{1} << slot;
                stepped_to[slot] = position(b);
                ran[slot] = velocity(b);
            });
        }
    }
    hold_group_once(step, links, group, size, movers, stepped_to, system);
    if (faced == 0) return;
    for (int lifted = lifted_off_face(step, links, group, size); lifted >= 0;
         lifted = lifted_off_face(step, links, group, size)) {
        for (std::uint64_t left = moving; left != 0; left &= left - 1) {
            const auto slot = static_cast<std::size_t>(std::countr_zero(left));
            set_position(step.body(static_cast<int>(slot)), stepped_to[slot]);
            set_velocity(step.body(static_cast<int>(slot)), ran[slot]);
        }
        leave_face(step, lifted);
        const auto k = static_cast<std::size_t>(lifted);
        stepped_to[k] = position(step.body(lifted));
        ran[k] = velocity(step.body(lifted));
        for (int l = 0; l < size; ++l) {
            HoldingLink& link = links[static_cast<std::size_t>(group[static_cast<std::size_t>(l)])];
            for (LinkEnd* end : {&link.a, &link.b}) {
                if (end->body == &step.body(lifted)) *end = LinkEnd{end->body, nullptr, end->inverse_mass};
            }
        }
        hold_group_once(step, links, group, size, movers, stepped_to, system);
    }
    // A block that static friction held on its plank slides once the group's links move it along.
    for (std::uint64_t left = faced; left != 0; left &= left - 1) {
        const auto slot = static_cast<std::size_t>(std::countr_zero(left));
        Body& b = step.body(static_cast<int>(slot));
        if (velocity(b).x != ran[slot].x || position(b).x != stepped_to[slot].x) release_from_support(b);
    }
}

} // namespace

void find_link_groups(const Experiment& e, SceneIndex& scene) {
    scene.grouped_link_count = 0;
    scene.in_link_group = {};
    const auto& switches = e.settings.kernel_switches;
    const int direct =
        (switches[static_cast<std::size_t>(switch_connecting_rods)] != 0 ? scene.connecting_rods.active.count : 0) +
        (switches[static_cast<std::size_t>(switch_connecting_strings)] != 0 ? scene.connecting_strings.active.count
                                                                            : 0);
    if (direct == 0) return; // every body is on its own
    std::array<int, body_capacity> parent{};
    for (int i = 0; i < scene.body_count; ++i) parent[static_cast<std::size_t>(i)] = i;
    for_each_direct_link(e, scene, [&](int, int a, int b, GroupedKind) {
        const int ra = root_of(parent, a);
        const int rb = root_of(parent, b);
        if (ra != rb) parent[static_cast<std::size_t>(rb)] = ra;
    });
    std::array<int, body_capacity> direct_of{}; // by root
    std::array<int, body_capacity> links_of{};  // by root
    std::array<bool, body_capacity> outside{};  // by root: a link of its own rules holds one of its bodies
    for_each_direct_link(e, scene, [&](int, int a, int, GroupedKind) {
        const auto root = static_cast<std::size_t>(root_of(parent, a));
        ++direct_of[root];
        ++links_of[root];
    });
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        for_each_hanging_link(e, scene, i, [&](int, GroupedKind) { ++links_of[root]; });
        if (linked_outside(e, scene, i)) outside[root] = true;
    }
    for (int i = 0; i < scene.body_count; ++i) {
        const auto root = static_cast<std::size_t>(root_of(parent, i));
        scene.in_link_group[static_cast<std::size_t>(i)] =
            direct_of[root] >= 1 && links_of[root] >= 2 && !outside[root];
        scene.link_group[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(root);
    }
    const auto add = [&](int row, int body, GroupedKind kind) {
        scene.grouped_links[static_cast<std::size_t>(scene.grouped_link_count++)] = {
            static_cast<std::uint8_t>(row), scene.link_group[static_cast<std::size_t>(body)], kind};
    };
    for_each_direct_link(e, scene, [&](int row, int a, int, GroupedKind kind) {
        if (scene.in_link_group[static_cast<std::size_t>(a)]) add(row, a, kind);
    });
    for (int i = 0; i < scene.body_count; ++i) {
        if (!scene.in_link_group[static_cast<std::size_t>(i)]) continue;
        for_each_hanging_link(e, scene, i, [&](int row, GroupedKind kind) { add(row, i, kind); });
    }
}

bool group_held_together(Step& step, std::uint8_t group) {
    const SceneIndex& scene = step.scene;
    GroupHold& hold = step.scratch.group_hold[group];
    if (hold == GroupHold::unknown) {
        // Found at the first link rule of the group's bodies and kept for the step: each link then
        // meets one rule, its own or the group's. The group's own hanging links hold none of it.
        hold = GroupHold::together;
        for (int i = 0; i < scene.body_count && hold == GroupHold::together; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (!scene.in_link_group[k] || scene.link_group[k] != group) continue;
            Vec2 line;
            bool face = false;
            const bool held = link_end_held(step, i) && !step.scratch.hold_by_hanging_link[k];
            if (held && !on_line(step, i, line, face)) hold = GroupHold::each;
        }
    }
    return hold == GroupHold::together;
}

void hold_link_groups(Step& step) {
    const SceneIndex& scene = step.scene;
    if (scene.grouped_link_count == 0) return;
    std::array<HoldingLink, most_links> links;
    std::array<std::uint8_t, most_links> group_of{};
    int count = 0;
    for (int k = 0; k < scene.grouped_link_count; ++k) {
        const GroupedLink& link = scene.grouped_links[static_cast<std::size_t>(k)];
        if (!group_held_together(step, link.group)) continue;
        group_of[static_cast<std::size_t>(count)] = link.group;
        links[static_cast<std::size_t>(count++)] = held_link(step, link);
    }
    LinkSystem system;
    std::array<bool, most_links> done{};
    for (int first = 0; first < count; ++first) {
        if (done[static_cast<std::size_t>(first)]) continue;
        // The links of the group of link `first`.
        std::array<int, most_links> group{};
        int size = 0;
        for (int k = first; k < count; ++k) {
            if (group_of[static_cast<std::size_t>(k)] != group_of[static_cast<std::size_t>(first)]) continue;
            group[static_cast<std::size_t>(size++)] = k;
            done[static_cast<std::size_t>(k)] = true;
        }
        hold_group(step, links, group, size, system);
    }
}

} // namespace mechanics
