#pragma once
// The context that the rules of one integration step share, and the rules themselves. Each rule
// takes the step and the slot of the body in hand; the integrator (integrator.cpp) calls them in
// their fixed order. Rules add to the body's total force of the current pass or act on velocities
// and positions; their forces by cause go to the body's `ForceBreakdown`.

#include "mechanics/model/experiment.h"
#include "mechanics/physics/incline_geometry.h"
#include "mechanics/physics/scene_index.h"
#include "mechanics/physics/vector_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace mechanics {

/// What the straight-track rules found a ball touching in the current pass.
enum class ContactSurface : int { none = 0, track = 1, plank = 3, incline = 4 };

/// Whether a track, a face of a plank or incline, or its support holds a body, as the link rules found
/// it in this step.
enum class Hold : std::uint8_t { unknown, free, held };
/// How the links of a group of bodies that several links tie together hold it in a step: together, or
/// each on its own.
enum class GroupHold : std::uint8_t { unknown, together, each };

/// State that one body's rules leave for the next stage of the same pass, and the per-slot values
/// of sliders on inclines. The contact flags stay as the last ball's tests left them; only a ball's
/// own rules read them, after its own tests.
struct StepScratch {
    // By slider slot, for a slider on an incline: how hard it presses into the slope and its vertical
    // force once the slope's normal force is added, in the last force pass. Each slider on an incline
    // keeps its own, and the incline feels them all.
    std::array<double, body_capacity> slope_normal_force{}; // N
    std::array<double, body_capacity> slider_slope_force{}; // N
    // By slider slot: the sum over its force passes of what its support's surface did to it (on an
    // incline the normal force and kinetic friction, on a plank the friction, as the plank's load is
    // found from the sliders' own vertical forces), and the number of its passes.
    std::array<Vec2, body_capacity> surface_force_sum{}; // N
    std::array<int, body_capacity> surface_passes{};
    std::array<bool, body_capacity> held_at_start{}; // by slider slot: held on its support as the step began
    std::array<bool, body_capacity> off_at_start{};  // by slider slot: off its support as the step began
    std::array<bool, body_capacity> stepped{};       // by slot: the body has taken its step
    std::uint64_t moved_after_step = 0;              // by slot bit: a rule moved the body after its step
    static_assert(body_capacity <= 64);
    std::array<Hold, body_capacity> hold{};           // by slot
    std::array<Vec2, body_capacity> hold_along{};     // by slot: the unit direction of a hold
    std::array<bool, body_capacity> hold_on_track{};  // by slot: the hold is a straight or arc track
    std::array<bool, body_capacity> hold_on_circle{}; // by slot: a hanging link or arc track holds it on its circle
    std::array<Vec2, body_capacity> hold_centre{};    // by slot: the anchor of that circle
    std::array<bool, body_capacity> hold_by_string{}; // by slot: that circle is a string's, which never pushes
    std::array<bool, body_capacity> hold_by_hanging_link{}; // by slot: that circle is a hanging link's
    // By slot: for a hold on the face of a plank or incline, which only pushes, the unit normal out of
    // the face and the face's support; else the normal is 0.
    std::array<Vec2, body_capacity> hold_normal{};
    std::array<int, body_capacity> hold_face_of{};
    /// By the slot of a link group's root: how its links hold it this step (group_held_together).
    std::array<GroupHold, body_capacity> group_hold{};
    // By incline slot: the acceleration along the ground that its sliders' normal forces are found with.
    std::array<double, body_capacity> incline_acceleration{}; // m/s²
    // By incline slot: where the floor stopped it in its own step with the push of the balls on its
    // slope counted, the part of the step left after the stop, and its own push along the ground then
    // (N, before the floor's friction); else 0.
    std::array<double, body_capacity> left_after_floor_stop{};
    std::array<double, body_capacity> push_after_floor_stop{};
    std::array<int, body_capacity> incline_face_of{}; // by ball slot: the incline it runs on in its last pass, or −1
    // By ball slot: the plank or incline it bounced off, or parted from as the step began while it ran on
    // another surface; or −1.
    std::array<int, body_capacity> bounced_off{};
    // By slider slot, kept from step to step: what its friction gave its plank's acceleration in the
    // plank's last step (m/s²), which the plank's stored acceleration holds.
    std::array<double, body_capacity> plank_rub{};
    // By slider slot bit: caught on its incline as the step ended; and by slider slot, where it then
    // stood from the incline along the ground (m). It moved on its own until then, and from the catch
    // on with the incline.
    std::uint64_t caught_at_end = 0;
    std::array<double, body_capacity> caught_offset{};
    /// By body slot, the unit vectors of its two link forces, kept from step to step.
    std::array<std::array<UnitAtAngle, 2>, body_capacity> link_units{};
    Vec2 start_velocity{}; // m/s, the velocity the body in hand began its step with
    /// The body in hand is in its corrector's rules. Strings and rods take the step's change midway and
    /// turn the velocity with the body only there: the predictor's velocity serves the second force
    /// pass alone.
    bool corrector = false;
    /// In the corrector, a rule has taken the step's change midway for the body in hand, or turned its
    /// velocity with it: a second string, rod or arc of the same circle must not do either again.
    bool midway_taken = false;
    bool swing_turned = false;
    bool stopped_by_drag = false; // a drag or friction rule stops the body within this step
    double stopped_after = 1;     // of the step: when the floor's friction stopped the plank or incline
    bool string_velocity_applied = false;
    ContactSurface contact_surface = ContactSurface::none;
    int contact_index = 0; // track row, or plank or incline slot
    bool arc_contact = false;
    int arc_contact_index = 0;
    double arc_contact_distance = 0; // m, ball centre from the arc's centre at the force stage
    Vec2 arc_force_tangent{};        // the arc's unit tangent where the ball stood at the force stage
    /// The mutual Coulomb pull of each other body on body `coulomb_body`, in slot order, as its first
    /// force pass found them; the second pass adds the same.
    std::array<Vec2, body_capacity> coulomb_pulls{}; // N
    int coulomb_pull_count = 0;
    int coulomb_body = -1;
    /// Where each ball stands, kept beside the bodies for the pair scan of the collisions; the radius
    /// of any other body is −∞, so that no pair test passes for it.
    std::array<double, body_capacity> disc_x{}, disc_y{}, disc_r{};
    /// The balls by the cell of a grid they stand in, hashed into buckets of slot bits. Cells are as
    /// wide as the widest pair reach, so that discs that touch lie in neighbouring cells.
    std::array<std::uint64_t, 256> bucket_balls{};
    std::array<std::uint8_t, body_capacity> ball_bucket{};
    double cells_per_metre = 1;
};

struct Step {
    Experiment& experiment;
    const SceneIndex& scene;
    StepScratch& scratch;
    double dt;    // s
    bool running; // false when the scene preparation asks for the forces at the initial state

    Body& body(int slot) { return experiment.bodies[static_cast<std::size_t>(slot)]; }
    ForceBreakdown& forces(int slot) { return experiment.force_breakdown[static_cast<std::size_t>(slot)]; }
    bool on(KernelSwitch s) const { return experiment.settings.kernel_switches[static_cast<std::size_t>(s)] != 0; }
    const FieldTables& fields() const { return experiment.fields; }
};

/// The grid cell of a coordinate, rounded down; coordinates no cell can hold share the cell 0.
inline std::int64_t grid_cell(double coordinate, double cells_per_metre) {
    const double q = coordinate * cells_per_metre;
    if (!(std::fabs(q) < 1e15)) return 0;
    const auto cell = static_cast<std::int64_t>(q);
    return q < static_cast<double>(cell) ? cell - 1 : cell;
}

inline std::size_t grid_bucket(std::int64_t cx, std::int64_t cy) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(cx) * 73856093u) ^
                                    (static_cast<std::uint64_t>(cy) * 19349663u)) &
           255u;
}

/// The pixel body b is drawn at, from where it stands; every rule that moves a body after its own step
/// sets it again (integrator.cpp).
void set_screen_position(Step& step, Body& b);

/// Records where body `slot` stands for the collision scans; the step calls it for each body as it
/// begins and after the body's own step.
inline void note_place(Step& step, int slot) {
    StepScratch& s = step.scratch;
    const Body& b = step.body(slot);
    const auto k = static_cast<std::size_t>(slot);
    s.disc_x[k] = b.x;
    s.disc_y[k] = b.y;
    if (b.kind != BodyKind::ball || slot < 0 || slot >= 64) return; // one bit a ball in the bucket masks
    const auto bucket =
        static_cast<std::uint8_t>(grid_bucket(grid_cell(b.x, s.cells_per_metre), grid_cell(b.y, s.cells_per_metre)));
    if (bucket == s.ball_bucket[k]) return;
    s.bucket_balls[s.ball_bucket[k]] &= ~(std::uint64_t{1} << k);
    s.bucket_balls[bucket] |= std::uint64_t{1} << k;
    s.ball_bucket[k] = bucket;
}

/// The same after a rule moved body `slot`, other than the one in hand: one moved after its own step
/// is drawn again where it stands once every body has stepped, as the trail of the sub-step runs there.
inline void note_moved(Step& step, int slot) {
    note_place(step, slot);
    const auto k = static_cast<std::size_t>(slot);
    step.scratch.moved_after_step |= static_cast<std::uint64_t>(step.scratch.stepped[k]) << k;
}

/// Balls and sliders: the bodies that move under their forces and that links and supports hold.
inline bool is_mover(const Body& b) { return b.kind == BodyKind::ball || b.kind == BodyKind::slider; }

inline Vec2 position(const Body& b) { return {b.x, b.y}; }
inline Vec2 velocity(const Body& b) { return {b.vx, b.vy}; }
inline Vec2 total_force(const Body& b) { return {b.total_fx, b.total_fy}; }
inline void set_position(Body& b, Vec2 p) {
    b.x = p.x;
    b.y = p.y;
}
inline void set_velocity(Body& b, Vec2 v) {
    b.vx = v.x;
    b.vy = v.y;
}
inline void set_total_force(Body& b, Vec2 f) {
    b.total_fx = f.x;
    b.total_fy = f.y;
}
inline void add_force(Body& b, Vec2 f) {
    b.total_fx += f.x;
    b.total_fy += f.y;
}
/// The elasticity coefficient e of a body, from the stored inelasticity 1 − e.
inline double restitution(const Body& b) { return 1 - b.inelasticity; }

// Field forces (field_forces.cpp).
void centre_gravitation_force(Step& step, int i);
void mutual_gravitation_force(Step& step, int i);
void point_charge_force(Step& step, int i);
/// From the positions at the start of the sub-step, the same in both force passes: the second pass of
/// the same body adds the pulls the first found.
void mutual_coulomb_force(Step& step, int i);
void mutual_coulomb_force_again(Step& step, int i);
void electric_field_force(Step& step, int i);
void magnetic_field_force(Step& step, int i);
void damping_force(Step& step, int i);
void relativistic_mass(Step& step, int i);

// Springs (spring_forces.cpp).
void hanging_spring_force(Step& step, int i);
void connecting_spring_force(Step& step, int i);

// Planks and inclines (support_contacts.cpp, held_sliders.cpp, slider_support.cpp).
/// The plank or incline that slider `slot`, of the first `body_count` bodies, rests on, or −1.
inline int support_slot_of(const Experiment& e, int body_count, int slot) {
    const Body& b = e.bodies[static_cast<std::size_t>(slot)];
    if (b.kind != BodyKind::slider || b.support_slot < 0 || b.support_slot >= body_count) return -1;
    const BodyKind kind = e.bodies[static_cast<std::size_t>(b.support_slot)].kind;
    return kind == BodyKind::plank || kind == BodyKind::incline ? b.support_slot : -1;
}
inline int support_slot_of(Step& step, int i) { return support_slot_of(step.experiment, step.scene.body_count, i); }
/// Whether slider b is fixed on its support.
inline bool fixed(const Body& b) { return b.fixed_on_support == 1; }
/// The floor's friction limit on support i, by the load it and the sliders on a plank bear; negative
/// when they are lifted off the floor.
double floor_grip(Step& step, int i);
/// The mass that support `s` moves along the ground with: its own and that of the sliders held on it.
/// Once it has taken its step its working mass holds them; before (supports step after the bodies on
/// them, and the working mass is then the last step's, or its own alone in the first, while a catch
/// at the step's start may have added a slider since) they are counted as they stand.
double carried_mass(Step& step, int s);
/// What its support's surface did to slider i over its step, N: the mean of its force passes, which is
/// what its velocity took. In the pass it is caught, turns or leaves the surface, a slider feels a
/// different force than in the other.
inline Vec2 surface_force(const Step& step, int i) {
    const int passes = step.scratch.surface_passes[static_cast<std::size_t>(i)];
    if (passes == 0) return {};
    return step.scratch.surface_force_sum[static_cast<std::size_t>(i)] * (1.0 / passes);
}
/// Makes the friction of its plank's top on slider i over its step `friction` N along the ground, in
/// the mean of its passes and in its force record.
inline void set_plank_friction(Step& step, int i, double friction) {
    const auto k = static_cast<std::size_t>(i);
    const int passes = std::max(step.scratch.surface_passes[k], 1);
    step.scratch.surface_passes[k] = passes;
    step.scratch.surface_force_sum[k].x = friction * passes;
    step.forces(i).friction = {friction, 0};
}
bool is_held_by_link(Step& step, int i);
void support_contact(Step& step, int i);
void ground_friction(Step& step, int i);
void plank_slider_collision(Step& step, int i);
/// A slider that moves on its plank slower than this stands still on it: static friction holds it.
constexpr double plank_rest_speed = 1e-10; // m/s
/// Kinetic friction on slider b that slides at `relative` m/s on its plank, N. Within the speed its force
/// pass takes as rest it slides not at all, and nothing rubs it: a strike that leaves it at the plank's
/// speed leaves a motion of next to nothing, and rubbed against that at the friction's whole rate it would
/// be sent the other way, a turn too small for the step's end to see.
inline double kinetic_friction(const Body& b, const Body& plank, double relative) {
    const double fmax = std::fabs(b.total_fy * plank.slider_friction);
    return relative >= plank_rest_speed ? -fmax : relative <= -plank_rest_speed ? fmax : 0.0;
}
/// Whether kinetic friction of `friction` N turns the motion of slider i, sliding at `relative` m/s on
/// plank s under its own force of `own` N, within eight steps by its own doing: the look-ahead that
/// catches it. A free plank gives way to the friction too, and a light one under a heavy slider so much
/// that the two would meet their common speed within the step: friction would then turn their motion.
/// Its acceleration of the last sub-step holds what this slider's friction gave it then; that is taken
/// out, and what it gives now put in. A turn that would come without the friction (the floor stops the
/// plank under it) is no friction's doing, and catches nothing. One the floor holds gives way too, once
/// this friction alone beats the floor's grip.
bool rubbed_to_a_turn(Step& step, int i, int s, double relative, double own, double friction);
/// When the velocity of a slider on its support is held to the surface. Within the slider's own step
/// its incline has not moved yet: the predictor's velocity is only reduced to the slope as it stands,
/// for the second force pass, and the corrector's is left as the forces made it; it is judged against
/// the incline's velocity, and may leave it, once the incline has taken its step.
enum class SlopeCheck { predictor, corrector };
void keep_slider_velocity_on_support(Step& step, int i, SlopeCheck check);
/// After every body's step: holds each slider that is on its support to its surface, the sliders on
/// one incline together with the incline's share of their stopping impulses; a slider that holding
/// would pull leaves it.
void keep_sliders_on_slopes(Step& step);
/// The same for the sliders of incline `s` alone, after a catch has moved it. `may_land_again`: a
/// slider let go that the slope then comes at is stopped on it again (once a step).
void keep_sliders_on_slope(Step& step, int s, bool may_land_again = true);
/// The share of an impulse along the slope's outward normal that reaches an incline along the
/// ground, per unit: the normal's x part, and the floor's friction on the load the impulse adds when
/// the incline moves (or is set moving) in direction `sense`.
double slope_share_factor(const Body& incline, Vec2 outward, double sense);
/// Whether the floor's friction holds plank or incline b at rest: it stands still until a push beats
/// its grip, and passes what its riders do to it on to the ground (a plank only as much as its grip
/// holds: a rider's friction beyond it drags the plank along).
inline bool held_by_floor(const Body& b) { return b.ground_friction > 0 && std::fabs(b.vx) < 1e-20; }
/// Whether the floor's friction held support b at rest as the step began.
inline bool gripped_as_step_began(const Body& b) { return b.ground_friction > 0 && std::fabs(b.step_vx) < 1e-20; }
/// Whether plank or incline b gives way along the ground to what its riders do to it: it is enabled
/// (a disabled one is put back every step), the floor does not hold it and it has mass to move.
inline bool gives_way(const Body& b) { return b.enable != 0 && !held_by_floor(b) && b.working_mass > 0; }
/// Whether a motion that went `before` goes the other way `after` (a stop is no turn).
inline bool turned_between(double before, double after) {
    return (before > 0 && after < 0) || (before < 0 && after > 0);
}
/// Friction stops support b, the body in hand, on the floor within the step when its acceleration `a`
/// would turn its motion: slowing from the step's start, it stands still after the part of the step
/// that took. The turn is judged from the velocity the step began with in both force passes, as the
/// corrector takes the step's change from it: judged from the predictor's, the second pass stopped a
/// support that needed up to a step more, and the floor gave it more than its friction can, the
/// slope of an incline jumping back from the sliders on it.
inline void stop_on_floor_if_turned(Step& step, Body& b, double a) {
    const double began = step.scratch.start_velocity.x;
    if ((began + a * step.dt) * began >= -1e-100) return;
    step.scratch.stopped_after = std::clamp(b.step_vx / (-a * step.dt), 0.0, 1.0);
    b.total_fx = 0;
    b.vx = 0;
    step.scratch.stopped_by_drag = true;
}
/// The same for incline i, moving on a rough floor under its own push `push` along the ground (N, before
/// the floor's friction), with the push of the balls running on its slope.
void stop_incline_pressed_by_balls(Step& step, int i, double push);
/// A ball's strike sets incline s moving anew as the step begins, but the sliders sliding on it that
/// have taken their step found their friction against the motion on the slope they had before. Where
/// the strike turns that motion, their friction would drive it on, with energy from nothing: it is
/// found again against the motion the strike leaves them with, and the incline takes its reverse in
/// its own step. Should it turn their motion within the step, the slope's hold at the step's end
/// catches them (catch_reversed_sliders).
void rub_again_after_ball_strike(Step& step, int s);
/// Whether slider i was off the slope of `incline`, whose outward normal is `outward`, and moving away
/// from it as the step began.
inline bool left_slope_at_start(const Step& step, int i, const Body& incline, Vec2 outward) {
    if (!step.scratch.off_at_start[static_cast<std::size_t>(i)]) return false;
    const Body& b = step.experiment.bodies[static_cast<std::size_t>(i)];
    return (b.step_vx - incline.step_vx) * outward.x + b.step_vy * outward.y > rounding_speed;
}
/// Whether slider i was off the slope of `incline` and stood within the slope's line as the step began:
/// it came there past an end of the slope (off its toe, past its top, or through its upright side),
/// not from above it, and the slope meets it with nothing; it passes into the incline. Landed there,
/// it would be put out across the slope onto its line, lifted with energy from nothing.
bool within_slope_at_start(const Step& step, int i, const Body& incline);
/// Before the bodies' steps: the acceleration of each free incline that its weight, its own forces and
/// the sliders on it give it together, with each sliding slider's normal force found with that same
/// acceleration.
void predict_incline_accelerations(Step& step);
/// Sliders caught on incline s go on with it at the speed along the ground that keeps their momentum;
/// `at_start`: the catch is an impulse before the step, which moves the balls `balls` (bits by slot)
/// held to its slope with it across the slope.
void catch_on_incline(Step& step, int s, const BodyList& caught, bool at_start, std::uint64_t balls = 0);
void keep_slider_on_support(Step& step, int i);
void settle_held_sliders(Step& step);

// Strings, nails and rods (hanging_strings.cpp, connecting_strings.cpp, rods.cpp).
void update_string_nail_angles(Step& step, int j, bool keep_wraps);
void wind_string_on_nails(Step& step, int j);
void hanging_string_velocity(Step& step, int i);
void hanging_string_position(Step& step, int i);
void connecting_string_velocity(Step& step, int i);
void connecting_string_position(Step& step, int i);
void connecting_string_position_exact(Step& step, int i);
void hanging_rod_velocity(Step& step, int i);
void hanging_rod_position(Step& step, int i);
void connecting_rod_velocity(Step& step, int i);
void connecting_rod_position(Step& step, int i);
/// The anchor of the first taut hanging string that holds body i, as it stands.
bool hanging_string_anchor(Step& step, int i, Vec2& anchor);
/// The length of a hanging string's straight free part, and its anchor: the last nail it is wound on,
/// or its suspension point.
double hanging_string_free_part(const Step& step, const HangingString& string, Vec2& anchor);
bool hanging_rod_anchor(Step& step, int i, Vec2& anchor);
/// Length of a connecting string's path from end A over its pulleys to end B, as the ends stand.
double string_path_length(const Step& step, const ConnectingString& string);
/// A slider held on its support by static friction starts to slide when a string or rod moves it.
void release_from_support(Body& body);
/// What the forces of the step add to body b's speed along the tangent `perpendicular(outward)` of a
/// circle of `radius` about a point, `outward` the unit vector from the point to b, when their change
/// is taken along the tangent midway through the turn b makes in the step rather than along the
/// tangent where it stands.
/// Taken once, in the corrector: otherwise, or once a rule has taken it, it is 0.
double midway_speed_gain(Step& step, const Body& b, Vec2 outward, double radius);
/// The same for a velocity change `change` of a body moving relative to the point at `start` as the
/// step began and at `now`.
double midway_gain(Vec2 change, Vec2 start, Vec2 now, Vec2 outward, double radius, double dt);
/// The unit vector from the point to the body midway through the turn of `midway_gain`.
Vec2 midway_outward(Vec2 start, Vec2 now, Vec2 outward, double radius, double dt);
/// For a direct string or rod with exactly one end held on a track or support: the one impulse along
/// the link midway through its turn that takes the step's change of the ends' relative motion across
/// the link there, and with it the speed at which the ends ran apart along it as the step began (a
/// jerk); a string only pulls.
enum class HeldLink { not_one_held, slack, acted };
HeldLink held_link_velocity(Step& step, int self, int other, Vec2 toward_other, double reach, Vec2 self_v, Vec2 other_v,
                            bool pulls_only);
/// Turns b's velocity with it about `centre`, through the angle it has turned since the step began;
/// once a step.
void turn_with_swing(Step& step, Body& b, Vec2 centre);
/// The midway gain of body `self` (the body in hand) swinging about the other end of a direct string
/// or rod, `reach` away along unit vector `toward_other`, shared by the two ends in inverse proportion
/// to their masses so that their momentum stays. `self_v` and `other_v` are the ends' velocities as
/// the link meets them (link_velocity).
/// The change is the body in hand's own, or the change of the two ends' relative velocity once both
/// have taken their step.
enum class MidwayChange { own, relative };
void share_midway_gain(Step& step, int self, int other, Vec2 toward_other, double reach, Vec2 self_v, Vec2 other_v,
                       MidwayChange kind = MidwayChange::own);
/// Turns the velocity of body `other` relative to the body in hand, `self`, through the angle their
/// link turned in the step, about their common centre of mass, whose velocity stays.
void turn_pair(Step& step, int self, int other);
/// Where body `slot`, the other end of a direct link of the body in hand, stood as the step began.
Vec2 link_start_of(const Step& step, int slot);
/// Whether the link from the body in hand to body `other` turns in this rule: once both ends have
/// taken their step, as the second does, or at once when the other end runs no link rules.
bool link_turns_now(const Step& step, int other);
/// Finds what holds body `slot`, an end of a link, as it stands; the link rules ask once a step, and a
/// body that something holds at the first rule that meets it counts as held all through the step.
void find_link_end_hold(Step& step, int slot);
/// Whether something holds body `slot`, an end of a link, as the link rules found it this step.
inline bool link_end_held(Step& step, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    if (step.scratch.hold[k] == Hold::unknown) find_link_end_hold(step, slot);
    return step.scratch.hold[k] == Hold::held;
}
/// Whether body `slot`, an end of a link, rests on a straight or arc track, as the link rules found it
/// this step: the other end's position rule leaves it where it is.
inline bool link_end_on_track(Step& step, int slot) {
    link_end_held(step, slot);
    return step.scratch.hold_on_track[static_cast<std::size_t>(slot)];
}
/// The unit direction of the hold of body `slot`, held: a hanging link's circle turns with the body.
inline Vec2 hold_direction(const Step& step, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    if (!step.scratch.hold_on_circle[k]) return step.scratch.hold_along[k];
    const Body& b = step.experiment.bodies[k];
    return perpendicular(heading_unit(position(b) - step.scratch.hold_centre[k]));
}
/// The same for a body a hanging link or arc track holds, midway through the turn it has made in its step.
inline Vec2 hold_midway_direction(const Step& step, int slot) {
    const auto k = static_cast<std::size_t>(slot);
    const Body& b = step.experiment.bodies[k];
    const Vec2 centre = step.scratch.hold_centre[k];
    return perpendicular(
        heading_unit(heading_unit(Vec2{b.step_x, b.step_y} - centre) + heading_unit(position(b) - centre)));
}
/// The velocity of body `slot`, held along `along` on the face of a plank or incline, as a link meets
/// it: the support's along the ground and its own along the face relative to the support.
Vec2 riding_link_velocity(Step& step, int slot, Vec2 along);
/// How body `slot`, an end of a string over pulleys, meets a pull along unit `line` toward its
/// pulley: its velocity as the string meets it, its change per unit impulse along `line`, and the free
/// incline or plank under it (or -1) with that one's change of speed along the ground per unit
/// impulse. An end that a track, a face or its support holds moves along its hold; one on a hanging
/// link's circle meets it as a free body does.
struct RoutedEnd {
    Vec2 velocity{};
    Vec2 response{};
    int support = -1;
    double ground = 0;
};
RoutedEnd routed_end(Step& step, int slot, Vec2 line);
/// Lets go of body `slot` for the rest of the step when the face of a plank or incline holds it and
/// the impulse `impulse` of a string, or of a link group's hold, on it pulls it off harder than its
/// forces press it on.
bool routed_end_lets_go(Step& step, int slot, Vec2 impulse);
/// The velocity of body `slot` as a link meets it: along its hold when something holds it.
[[gnu::always_inline]] inline Vec2 link_velocity(Step& step, int slot) {
    const Body& b = step.body(slot);
    if (!link_end_held(step, slot)) return velocity(b);
    const Vec2 along = hold_direction(step, slot);
    const Vec2 outward = step.scratch.hold_normal[static_cast<std::size_t>(slot)];
    if (outward.x != 0 || outward.y != 0) return riding_link_velocity(step, slot, along);
    return along * dot(velocity(b), along);
}
/// Whether a change of velocity a link gives an end is an impulse within the step or the link's turn
/// at its end.
enum class LinkChange { impulse, turn };
/// What each end of a link takes of a change `relative` of the velocity or position of body `other`
/// relative to the body in hand, `self`: in inverse proportion to their masses, so that their momentum
/// stays; an end held on a track or support moves only along its hold, by the impulse along the
/// change that makes all of it along that line.
struct LinkShares {
    Vec2 to_self{};
    Vec2 to_other{};
    bool one_end_held = false;
    int support = -1;      // a free incline under the held end, which takes a velocity change too
    double to_support = 0; // its change of speed along the ground
};
LinkShares link_shares(Step& step, int self, int other, Vec2 relative, bool velocity_change = false);
/// Shares a change `relative` of the velocity of body `other` relative to the body in hand, `self`,
/// between the two with their momentum kept; an end held on a track or support takes only its share
/// along the hold.
void split_relative_change(Step& step, int self, int other, Vec2 relative, LinkChange kind);
/// Adds `change` to the velocity of body `slot`, the other end of a link of the body in hand, as an
/// impulse within the step.
void add_link_impulse(Step& step, int slot, Vec2 change);
/// Adds `change` to the velocity of body `slot`, the other end of a link of the body in hand, as the
/// link's turn at the end of the step.
void add_link_turn(Step& step, int slot, Vec2 change);
/// Once both ends of a taut direct connecting string on body i have moved: turns their velocities
/// with the string and pulls it back to its length: wholly where its velocity rule acted or it turns
/// the pair, to 0.1 % of it otherwise.
/// A string over pulleys turns its free ends with their runs.
void hold_direct_strings(Step& step, int i);
/// Whether the group of bodies that several links tie together (find_link_groups) whose root body is
/// `group` is held by its links together this step, once every body has stepped: a group one of whose
/// bodies an incline's slope or an arc track holds, as the first rule that asks finds them, keeps each
/// link's own rules for the step.
bool group_held_together(Step& step, std::uint8_t group);
/// The same for the group of body i: false when it is in none.
inline bool link_group_held_together(Step& step, int i) {
    const auto k = static_cast<std::size_t>(i);
    return step.scene.in_link_group[k] && group_held_together(step, step.scene.link_group[k]);
}
/// Once every body has stepped: the links of each group held together (find_link_groups) bring their
/// ends back to their lengths and stop them running apart along them, all links at once.
void hold_link_groups(Step& step);

// Straight tracks and the faces of planks and inclines (straight_tracks.cpp).
bool on_straight_track(Step& step, int i);
/// In the second force pass a ball that ran on a moving incline's slope in the first is sought on it
/// where the slope will stand.
void find_contact_surface(Step& step, int i, bool first_pass);
void straight_track_forces(Step& step, int i);
/// On the slope of an incline, as for a slider: the predictor's velocity runs along the slope as it
/// stands; the corrector's waits for the incline's step (keep_sliders_on_slopes).
void contact_surface_velocity(Step& step, int i, SlopeCheck check);
/// Off a free incline's slope the ball bounces as off a body that moves, which takes its share in
/// the corrector.
void bounce_off_surfaces(Step& step, int i, SlopeCheck check);
void push_off_surfaces(Step& step, int i);
void contact_surface_position(Step& step, int i);

// Arc tracks (arc_tracks.cpp).
bool on_arc_track(Step& step, int i);
void find_arc_contact(Step& step, int i);
void arc_track_forces(Step& step, int i);
void arc_track_velocity(Step& step, int i);
void bounce_off_arcs(Step& step, int i);
void arc_track_position(Step& step, int i);
/// The unit tangent, where ball i stands, of the first enabled arc track it touches, if any, and the
/// arc's centre.
bool arc_track_tangent(Step& step, int i, Vec2& tangent, Vec2& centre);

// Collisions of balls (collisions.cpp).
void ball_nail_collision(Step& step, int i);
void ball_ball_collision(Step& step, int a, int b);

// The string, rod and static-friction forces worked out after the step (link_forces.cpp).
void resolve_link_forces(Step& step);

} // namespace mechanics
