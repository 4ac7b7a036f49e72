#pragma once
// What the files need to know of each field kind besides its columns: its code, the column whose 0.0
// ends the walks of the old files, and the columns that hold body slots.

#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"

#include <array>
#include <cstdint>

namespace mechanics::file_io {

template <class Row>
struct FieldKind;

template <>
struct FieldKind<DampingMedium> {
    static constexpr KindCode code = KindCode::damping_medium;
    static constexpr auto stop = &DampingMedium::coefficient;
    static constexpr std::array<double DampingMedium::*, 0> body_columns{};
};
template <>
struct FieldKind<GravityCentre> {
    static constexpr KindCode code = KindCode::gravity_centre;
    static constexpr auto stop = &GravityCentre::mass;
    static constexpr std::array<double GravityCentre::*, 0> body_columns{};
};
template <>
struct FieldKind<PointCharge> {
    static constexpr KindCode code = KindCode::point_charge;
    static constexpr auto stop = &PointCharge::q;
    static constexpr std::array<double PointCharge::*, 0> body_columns{};
};
template <>
struct FieldKind<EField> {
    static constexpr KindCode code = KindCode::e_field;
    static constexpr auto stop = &EField::strength;
    static constexpr std::array<double EField::*, 0> body_columns{};
};
template <>
struct FieldKind<BField> {
    static constexpr KindCode code = KindCode::b_field;
    static constexpr auto stop = &BField::strength;
    static constexpr std::array<double BField::*, 0> body_columns{};
};
template <>
struct FieldKind<HangingSpring> {
    static constexpr KindCode code = KindCode::hanging_spring;
    static constexpr auto stop = &HangingSpring::stiffness;
    static constexpr std::array body_columns{&HangingSpring::body_slot};
};
template <>
struct FieldKind<ConnectingSpring> {
    static constexpr KindCode code = KindCode::connecting_spring;
    static constexpr auto stop = &ConnectingSpring::stiffness;
    static constexpr std::array body_columns{&ConnectingSpring::body_a, &ConnectingSpring::body_b};
};
template <>
struct FieldKind<StraightTrack> {
    static constexpr KindCode code = KindCode::straight_track;
    static constexpr auto stop = &StraightTrack::norm;
    static constexpr std::array<double StraightTrack::*, 0> body_columns{};
};
template <>
struct FieldKind<ArcTrack> {
    static constexpr KindCode code = KindCode::arc_track;
    static constexpr auto stop = &ArcTrack::radius;
    static constexpr std::array<double ArcTrack::*, 0> body_columns{};
};
template <>
struct FieldKind<HangingString> {
    static constexpr KindCode code = KindCode::hanging_string;
    static constexpr auto stop = &HangingString::in_use;
    static constexpr std::array body_columns{&HangingString::body_slot};
};
template <>
struct FieldKind<ConnectingString> {
    static constexpr KindCode code = KindCode::connecting_string;
    static constexpr auto stop = &ConnectingString::in_use;
    static constexpr std::array body_columns{&ConnectingString::body_a, &ConnectingString::body_b};
};
template <>
struct FieldKind<HangingRod> {
    static constexpr KindCode code = KindCode::hanging_rod;
    static constexpr auto stop = &HangingRod::in_use;
    static constexpr std::array body_columns{&HangingRod::body_slot};
};
template <>
struct FieldKind<ConnectingRod> {
    static constexpr KindCode code = KindCode::connecting_rod;
    static constexpr auto stop = &ConnectingRod::in_use;
    static constexpr std::array body_columns{&ConnectingRod::body_a, &ConnectingRod::body_b};
};

template <class Table>
using RowOf = typename std::remove_cvref_t<Table>::value_type;

/// The completion of old experiments names a row while its stop column is not 0.0.
template <class Row>
bool completion_stops_at(const Row& row) {
    return row.*FieldKind<Row>::stop == 0.0;
}

/// The old readers read a row's name while its stop column is not 0.0; a straight track's while its
/// a or b is not.
template <class Row>
bool old_name_walk_stops_at(const Row& row) {
    if constexpr (std::is_same_v<Row, StraightTrack>) {
        return row.a == 0.0 && row.b == 0.0;
    } else {
        return completion_stops_at(row);
    }
}

/// The name counter of the kind of `Row`.
template <class Row, class Counters>
auto& name_counter_of(Counters& counters) {
    return counters.*(kind_info(FieldKind<Row>::code).name_counter);
}

} // namespace mechanics::file_io
