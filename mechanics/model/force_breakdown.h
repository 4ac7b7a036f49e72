#pragma once
#include "mechanics/model/body.h"
#include "mechanics/model/field_kinds.h"
#include "mechanics/model/vec2.h"

#include <array>
#include <cstdint>

namespace mechanics {

enum class FrictionState : std::int32_t {
    none = 0,
    resolved = 1, // `friction` holds the friction
    held = 2,     // held by static friction; resolved after the step with the link forces
};

/// A string, rod or static-friction force resolved after the step.
struct LinkForce {
    Vec2 force{};     // N
    double angle = 0; // rad
    std::int32_t present = 0;

    friend bool operator==(const LinkForce&, const LinkForce&) = default;
};

/// The forces on one body in the last integration step, by cause (N). The vectors and the strobe
/// stamps are drawn from it. Spring and track lists are indexed by the spring's or track's row, the
/// plank and incline lists by the supporting body's slot.
struct ForceBreakdown {
    Vec2 resultant{}; // all forces but friction and links, plus the normal forces of the supports
    std::array<Vec2, field_kind_capacity> hanging_springs{};
    std::array<Vec2, field_kind_capacity> connecting_springs{};
    Vec2 electric{}; // point charges, electric fields and mutual Coulomb force
    Vec2 lorentz{};
    std::array<Vec2, field_kind_capacity> straight_tracks{};
    std::array<Vec2, field_kind_capacity> arc_tracks{};
    std::array<Vec2, body_capacity> planks{}; // only y is ever non-zero
    std::array<Vec2, body_capacity> inclines{};
    Vec2 friction{};
    double friction_angle = 0; // rad, direction of the surface the friction acts along
    FrictionState friction_state = FrictionState::none;
    LinkForce link_1{};
    LinkForce link_2{};

    friend bool operator==(const ForceBreakdown&, const ForceBreakdown&) = default;
};

} // namespace mechanics
