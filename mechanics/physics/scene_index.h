#pragma once
// What stays fixed while a frame's sub-steps run, resolved once before them: where each table's scan
// ends, the enable switch of every field-kind row, which links hold which body, the visiting order
// and the line forms of the tracks. The step then looks nothing up by name and allocates nothing.
//
// The scan ends follow the tables' own rules: the force kinds end at the first row with an empty
// name, strings and rods at the first row whose in-use column is 0, straight tracks at the first row
// with a = b = 0, arc tracks at the first row with radius 0. Rows that name a body, nail or pulley
// that does not exist are left out, so a damaged row cannot reach outside a table.

#include "mechanics/model/experiment.h"
#include "mechanics/model/vec2.h"

#include <array>
#include <cstdint>

namespace mechanics {

/// A short list of slots in ascending order.
template <int Capacity>
struct SlotList {
    std::array<std::uint8_t, Capacity> slots{};
    int count = 0;

    void add(int slot) { slots[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot); }
    const std::uint8_t* begin() const { return slots.data(); }
    const std::uint8_t* end() const { return slots.data() + count; }
    bool empty() const { return count == 0; }
};

using RowList = SlotList<field_kind_capacity>;
using BodyList = SlotList<body_capacity>;

/// The rows of one field-kind table that the step scans.
struct RowScan {
    int count = 0;                                          // rows 0 .. count − 1
    std::array<std::int32_t, field_kind_capacity> enable{}; // the row's display entry's switch; 0 without one
    RowList active{};                                       // rows whose switch is on

    bool enabled(int row) const { return enable[static_cast<std::size_t>(row)] != 0; }
};

/// The link rows that hold one body, each list in row order.
struct BodyLinks {
    RowList hanging_springs{};
    RowList connecting_springs{};
    RowList hanging_strings{};
    RowList connecting_strings{};
    RowList hanging_rods{};
    RowList connecting_rods{};
    /// Whether a string or rod ties the body to something: its velocity then changes by their impulses
    /// as well as by its forces.
    bool tied() const {
        return !hanging_strings.empty() || !connecting_strings.empty() || !hanging_rods.empty() ||
               !connecting_rods.empty();
    }
};

/// How a straight surface lies; the contact rules treat the three alike but along different axes.
enum class SurfaceShape : std::uint8_t { horizontal, vertical, sloped };

/// A straight track or a face of a plank or incline: its segment, line form x + b·y + c = 0, and
/// its unit tangent (cos α, sin α) and normal (−sin α, cos α).
struct Surface {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double a = 1, b = 0, c = 0, norm = 1;
    double angle = 0; // rad
    SurfaceShape shape = SurfaceShape::sloped;
    Vec2 tangent{1, 0};
    Vec2 normal{0, 1};
};

/// Where a magnetic field acts, by the code of its stored region: its box (|code| < 5), the disc as
/// wide as its box (|code| > 5, the rim outside), or nowhere (5); the code's sign turns the field.
struct MagneticRegion {
    enum class Shape : std::uint8_t { box, disc, none };
    Shape shape = Shape::none;
    double sign = 0;
    Vec2 centre{};     // of the disc, m
    double radius = 0; // of the disc, m
};

/// The kinds of link that hold a group of bodies together.
enum class GroupedKind : std::uint8_t { connecting_rod, connecting_string, hanging_rod, hanging_string };

/// A link of a group of bodies that its links hold together: a direct connecting string or rod
/// between two of them, or a hanging string or rod from a fixed point to one.
struct GroupedLink {
    std::uint8_t row = 0;
    std::uint8_t group = 0; // the slot of the group's root body
    GroupedKind kind = GroupedKind::connecting_rod;
};

struct SceneIndex {
    int body_count = 0;                               // bodies before the first free slot
    BodyList visiting_order{};                        // free bodies, then sliders fixed on planks, then supports
    BodyList balls{};                                 // kind 1, in slot order
    BodyList supports{};                              // planks and inclines, in slot order
    std::array<BodyList, body_capacity> sliders_on{}; // enabled sliders by the slot of their support
    // Disabled sliders by the slot of their support: each stands where it was put, nothing to its
    // support, and on a plank a wall to the sliders that strike it.
    std::array<BodyList, body_capacity> standing_on{};
    std::array<BodyLinks, body_capacity> links{};
    /// Balls that a connecting string ties to another ball (the exact position rule passes them by).
    std::array<bool, body_capacity> tied_to_ball{};
    /// Bodies tied by direct connecting strings and rods, two links or more among them and the hanging
    /// strings and rods that hold them, with no string over pulleys on any of them: their links hold
    /// them together once every body has stepped, not each on its own. The links of those groups.
    std::array<bool, body_capacity> in_link_group{};
    std::array<std::uint8_t, body_capacity> link_group{}; // by slot in a group: the slot of the group's root body
    std::array<GroupedLink, 4 * field_kind_capacity> grouped_links{};
    int grouped_link_count = 0;

    RowScan damping_media{}, gravity_centres{}, point_charges{}, e_fields{}, b_fields{};
    RowScan hanging_springs{}, connecting_springs{}, straight_tracks{}, arc_tracks{};
    RowScan hanging_strings{}, connecting_strings{}, hanging_rods{}, connecting_rods{};
    /// The force bookkeeping after the step scans hanging strings and rods to the first empty name.
    int named_hanging_strings = 0;
    int named_hanging_rods = 0;
    /// The position rules of connecting strings end at the first row whose in-use column is below 0.1.
    int positioned_connecting_strings = 0;

    int nail_count = 0;   // nails before the first unused one
    int pulley_count = 0; // pulleys before the first unused one

    std::array<Vec2, field_kind_capacity> e_field_push{}; // (cos θ, sin θ) of each electric field
    std::array<MagneticRegion, field_kind_capacity> b_field_regions{};
    std::array<Surface, field_kind_capacity> tracks{};

    /// Open-addressed table of display-entry indexes + 1 by name hash, the first entry of each name.
    std::array<std::int16_t, 2048> entry_by_name{};
};

/// Fills `index` for the experiment as it stands. `index` is reused from frame to frame, so this
/// allocates nothing; it is cheap next to a frame's sub-steps.
void resolve_scene(const Experiment& experiment, SceneIndex& index);

/// Fills the link groups of `index` (link_groups.cpp), once its links are resolved.
void find_link_groups(const Experiment& experiment, SceneIndex& index);

/// The straight surface from (x1, y1) to (x2, y2), with its line form built as the track line is.
Surface make_surface(double x1, double y1, double x2, double y2);

/// The surface of a straight track row, from its stored line form.
Surface track_surface(const StraightTrack& track);

} // namespace mechanics
