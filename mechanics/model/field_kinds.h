#pragma once
#include "mechanics/model/pulley_route.h"
#include "mechanics/model/string_wraps.h"

#include <array>
#include <string>
#include <vector>

namespace mechanics {

/// Rows of each of the thirteen field-kind tables; the editor and Paste fill at most 19.
inline constexpr int field_kind_capacity = 20;

// The thirteen field kinds. Each is a row of doubles and a name; a row is free when its name is empty.
// `columns` lists the doubles in their stored order: files keep the rows in it, and a variable bound to
// "number k" of a row (counted from 1) means columns[k − 1]. Slots and codes are held as doubles and
// truncated on use (`slot_of`). Rectangles keep `bottom` as their lower edge (number 2) and `top` as
// their upper edge (number 4); the script's `top` suffix binds number 2, as stored experiments expect.

/// Drag inside a rectangle (tool 7).
struct DampingMedium {
    std::string name{};
    double left = 0, bottom = 0, right = 0, top = 0; // m
    double coefficient = 0;                          // N
    double exponent = 0;                             // K, the power of the speed
    double law = 0;                                  // 0 N·v^K, 1 N·m·v^K, 2 N·V·v^K (V the ball's volume)

    static constexpr std::array columns{&DampingMedium::left, &DampingMedium::bottom,      &DampingMedium::right,
                                        &DampingMedium::top,  &DampingMedium::coefficient, &DampingMedium::exponent,
                                        &DampingMedium::law};
    friend bool operator==(const DampingMedium&, const DampingMedium&) = default;
};

/// A fixed mass that attracts every body (tool 6).
struct GravityCentre {
    std::string name{};
    double x = 0, y = 0; // m
    double mass = 0;     // kg

    static constexpr std::array columns{&GravityCentre::x, &GravityCentre::y, &GravityCentre::mass};
    friend bool operator==(const GravityCentre&, const GravityCentre&) = default;
};

/// A fixed point charge (tool 2).
struct PointCharge {
    std::string name{};
    double x = 0, y = 0; // m
    double q = 0;        // C

    static constexpr std::array columns{&PointCharge::x, &PointCharge::y, &PointCharge::q};
    friend bool operator==(const PointCharge&, const PointCharge&) = default;
};

/// A uniform electric field in a closed rectangle (tool 3).
struct EField {
    std::string name{};
    double left = 0, bottom = 0, right = 0, top = 0; // m
    double direction = 0;                            // rad
    double strength = 0;                             // N/C

    static constexpr std::array columns{&EField::left, &EField::bottom,    &EField::right,
                                        &EField::top,  &EField::direction, &EField::strength};
    friend bool operator==(const EField&, const EField&) = default;
};

/// A uniform magnetic field in a rectangle, or in the circle inscribed in it (tool 5).
struct BField {
    std::string name{};
    double left = 0, bottom = 0, right = 0, top = 0; // m, the bounding box
    /// ±1 rectangle, ±10 circle; positive points out of the canvas toward the viewer.
    double region = 0;
    double strength = 0; // T

    static constexpr std::array columns{&BField::left, &BField::bottom, &BField::right,
                                        &BField::top,  &BField::region, &BField::strength};
    friend bool operator==(const BField&, const BField&) = default;
};

/// When a spring acts, as stored in its `action` column.
enum class SpringAction : int {
    both_ways = 0,
    pull_only = 1, // only while stretched
    push_only = 2, // only while compressed
};

/// A spring from a fixed point to one body (tool 12).
struct HangingSpring {
    std::string name{};
    double anchor_x = 0, anchor_y = 0; // m, the suspension point
    double natural_length = 0;         // m
    double stiffness = 0;              // N/m
    double action = 0;                 // SpringAction
    double body_slot = 0;

    static constexpr std::array columns{&HangingSpring::anchor_x,       &HangingSpring::anchor_y,
                                        &HangingSpring::natural_length, &HangingSpring::stiffness,
                                        &HangingSpring::action,         &HangingSpring::body_slot};
    friend bool operator==(const HangingSpring&, const HangingSpring&) = default;
};

/// A spring between two bodies (tool 13).
struct ConnectingSpring {
    std::string name{};
    double body_a = 0, body_b = 0; // slots
    double natural_length = 0;     // m
    double stiffness = 0;          // N/m
    double action = 0;             // SpringAction

    static constexpr std::array columns{&ConnectingSpring::body_a, &ConnectingSpring::body_b,
                                        &ConnectingSpring::natural_length, &ConnectingSpring::stiffness,
                                        &ConnectingSpring::action};
    friend bool operator==(const ConnectingSpring&, const ConnectingSpring&) = default;
};

/// A fixed straight segment (tool 14). The line form x + b·y + c = 0 (a = 1), its norm and angle
/// follow from the end points (`update_track_line`); a row is in use while a or b is not 0.
struct StraightTrack {
    std::string name{};
    double a = 0, b = 0, c = 0;
    double norm = 0;                       // sqrt(a² + b²)
    double angle = 0;                      // rad, atan(−a / b), in (−π/2, π/2)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // m
    double friction = 0;
    double static_friction = 0;

    static constexpr std::array columns{&StraightTrack::a,
                                        &StraightTrack::b,
                                        &StraightTrack::c,
                                        &StraightTrack::norm,
                                        &StraightTrack::angle,
                                        &StraightTrack::x1,
                                        &StraightTrack::y1,
                                        &StraightTrack::x2,
                                        &StraightTrack::y2,
                                        &StraightTrack::friction,
                                        &StraightTrack::static_friction};
    friend bool operator==(const StraightTrack&, const StraightTrack&) = default;
};

/// A fixed circular arc from `start_angle` to `end_angle` (tool 15); in use while `radius` is not 0.
struct ArcTrack {
    std::string name{};
    double centre_x = 0, centre_y = 0; // m
    double start_angle = 0;            // rad; the dialog keeps both in [−2π, 2π] with end > start
    double end_angle = 0;              // rad
    double radius = 0;                 // m
    double friction = 0;
    double static_friction = 0;

    static constexpr std::array columns{&ArcTrack::centre_x,       &ArcTrack::centre_y, &ArcTrack::start_angle,
                                        &ArcTrack::end_angle,      &ArcTrack::radius,   &ArcTrack::friction,
                                        &ArcTrack::static_friction};
    friend bool operator==(const ArcTrack&, const ArcTrack&) = default;
};

/// A light inextensible string from a fixed point to one body, winding on nails (tool 16). Scans of
/// the physics end at the first row whose `in_use` is 0.
struct HangingString {
    std::string name{};
    double anchor_x = 0, anchor_y = 0; // m, the suspension point
    double length = 0;                 // m, set from the scene at Run
    double in_use = 0;                 // 1 once the lengths were set at Run
    double reserved_flag = 0;          // 1 once stored by the dialog; nothing reads it
    double body_slot = 0;
    HangingStringWraps wraps{}; // moves with the row; not part of the run snapshot

    static constexpr std::array columns{&HangingString::anchor_x,      &HangingString::anchor_y,
                                        &HangingString::length,        &HangingString::in_use,
                                        &HangingString::reserved_flag, &HangingString::body_slot};
    friend bool operator==(const HangingString&, const HangingString&) = default;
};

/// A light inextensible string between two bodies, directly or over pulleys (tool 17).
struct ConnectingString {
    std::string name{};
    double body_a = 0, body_b = 0; // slots
    double length = 0;             // m, set from the scene at Run
    double in_use = 0;             // 1 while the string exists
    double reserved_flag = 0;
    PulleyRoute route{}; // moves with the row; not part of the run snapshot

    static constexpr std::array columns{&ConnectingString::body_a, &ConnectingString::body_b, &ConnectingString::length,
                                        &ConnectingString::in_use, &ConnectingString::reserved_flag};
    friend bool operator==(const ConnectingString&, const ConnectingString&) = default;
};

/// A light rigid rod from a fixed point to one body (tool 18).
struct HangingRod {
    std::string name{};
    double anchor_x = 0, anchor_y = 0; // m
    double length = 0;                 // m, set from the scene at Run
    double in_use = 0;
    double reserved_flag = 0;
    double body_slot = 0;

    static constexpr std::array columns{&HangingRod::anchor_x, &HangingRod::anchor_y,      &HangingRod::length,
                                        &HangingRod::in_use,   &HangingRod::reserved_flag, &HangingRod::body_slot};
    friend bool operator==(const HangingRod&, const HangingRod&) = default;
};

/// A light rigid rod between two bodies (tool 19).
struct ConnectingRod {
    std::string name{};
    double body_a = 0, body_b = 0; // slots
    double length = 0;             // m, set from the scene at Run
    double in_use = 0;
    double reserved_flag = 0;

    static constexpr std::array columns{&ConnectingRod::body_a, &ConnectingRod::body_b, &ConnectingRod::length,
                                        &ConnectingRod::in_use, &ConnectingRod::reserved_flag};
    friend bool operator==(const ConnectingRod&, const ConnectingRod&) = default;
};

/// The thirteen field-kind tables, each the occupied rows in slot order, in their stored order.
struct FieldTables {
    std::vector<DampingMedium> damping_media{};
    std::vector<GravityCentre> gravity_centres{};
    std::vector<PointCharge> point_charges{};
    std::vector<EField> e_fields{};
    std::vector<BField> b_fields{};
    std::vector<HangingSpring> hanging_springs{};
    std::vector<ConnectingSpring> connecting_springs{};
    std::vector<StraightTrack> straight_tracks{};
    std::vector<ArcTrack> arc_tracks{};
    std::vector<HangingString> hanging_strings{};
    std::vector<ConnectingString> connecting_strings{};
    std::vector<HangingRod> hanging_rods{};
    std::vector<ConnectingRod> connecting_rods{};

    friend bool operator==(const FieldTables&, const FieldTables&) = default;
};

/// Calls `visit` once per kind in the stored order, with that kind's table of each `tables` given:
/// `for_each_field_table(f, a)` calls f(a.damping_media), ...; `for_each_field_table(f, a, b)` calls
/// f(a.damping_media, b.damping_media), ...
template <class Visit, class... Tables>
void for_each_field_table(Visit&& visit, Tables&... tables) {
    visit(tables.damping_media...);
    visit(tables.gravity_centres...);
    visit(tables.point_charges...);
    visit(tables.e_fields...);
    visit(tables.b_fields...);
    visit(tables.hanging_springs...);
    visit(tables.connecting_springs...);
    visit(tables.straight_tracks...);
    visit(tables.arc_tracks...);
    visit(tables.hanging_strings...);
    visit(tables.connecting_strings...);
    visit(tables.hanging_rods...);
    visit(tables.connecting_rods...);
}

template <class Row>
bool is_free_slot(const Row& row) requires requires {
    Row::columns;
}
{ return row.name.empty(); }

/// A slot held in a column, truncated toward zero; −1 for values no slot can have (−1 or below, NaN,
/// beyond the int range), so that a damaged row cannot index outside a table.
inline int slot_of(double column) {
    if (!(column > -1.0 && column < 2147483648.0)) return -1;
    return static_cast<int>(column);
}

} // namespace mechanics
