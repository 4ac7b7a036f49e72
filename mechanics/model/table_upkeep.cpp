/*
 * Keeps the scene tables dense and the slot numbers in them valid, and derives link lengths, start
 * states and arc picking from the same tables. A slot number is a position in a vector, so erasing
 * a row shifts the later ones and the stored references have to shift with them. The link tables
 * find the removed body through bodies_in_use, so compact_field_kind has to run for them before
 * compact_moving_objects closes that slot; afterwards the gap can no longer be seen. Lengths and
 * the reset both start from x0 and y0, not from the current positions.
 */
#include "mechanics/model/table_upkeep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

template <class Record>
int first_free(const std::vector<Record>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (is_free_slot(table[i])) return static_cast<int>(i);
    }
    return -1;
}

// Returns the slot that was erased, so the caller can renumber what pointed above it, or −1 when
// the table was left as it was.
template <class Record>
int close_first_free(std::vector<Record>& table) {
    const int free = first_free(table);
    if (free >= 0) table.erase(table.begin() + free);
    return free;
}

/// Slots held in a column: those at or above `first_moved` move down with the bodies.
void follow_bodies(double& column, int first_moved) {
    // The column is a double, so it is compared as a whole slot number. With first_moved 2,
    // columns 1, 3 and 5 become 1, 2 and 4.
    const int slot = slot_of(column);
    if (slot >= first_moved) column = slot - 1;
}

template <class Row>
void close_free_rows(std::vector<Row>& rows) {
    std::erase_if(rows, [](const Row& row) { return row.name.empty(); });
}

template <class Row>
void close_hanging_links(std::vector<Row>& rows, int first_moved) {
    close_free_rows(rows);
    for (Row& row : rows) follow_bodies(row.body_slot, first_moved);
}

template <class Row>
void close_connecting_links(std::vector<Row>& rows, int first_moved) {
    close_free_rows(rows);
    for (Row& row : rows) {
        follow_bodies(row.body_a, first_moved);
        follow_bodies(row.body_b, first_moved);
    }
}

// Counts up to the first free slot, so a pulley behind a gap is not in use, and initial_path
// rejects routes that name it.
int pulleys_in_use(const Experiment& e) {
    const int size = std::min<int>(static_cast<int>(e.pulleys.size()), pulley_capacity);
    for (int i = 0; i < size; ++i) {
        if (is_free_slot(e.pulleys[static_cast<std::size_t>(i)])) return i;
    }
    return size;
}

// The pointer leads into e.bodies, so it holds only until that vector is changed. Slots outside
// the bodies in use give nullptr, which callers take as a link without an end.
const Body* body_at(const Experiment& e, double column) {
    const int slot = slot_of(column);
    if (slot < 0 || slot >= bodies_in_use(e)) return nullptr;
    return &e.bodies[static_cast<std::size_t>(slot)];
}

Vec2 initial_position(const Body& b) { return {b.x0, b.y0}; }

/// The path of a connecting string from end A's initial position over its pulleys to end B's; −1
/// when its route names a pulley that does not exist.
double initial_path(const Experiment& e, const ConnectingString& s, const Body& a, const Body& b) {
    const PulleyRoute& route = s.route;
    if (route.pulley_count == 0) return distance(initial_position(a), initial_position(b));
    if (route.pulley_count < 0 || route.pulley_count > pulley_capacity) return -1;
    const int pulleys = pulleys_in_use(e);
    Vec2 from = initial_position(a);
    double path = 0;
    // Adds the straight legs in route order. From (0, 0) over a pulley at (0, 3) to (4, 3) the
    // path is 3 + 4 = 7.
    for (int k = 0; k < route.pulley_count; ++k) {
        const int slot = route.pulleys[static_cast<std::size_t>(k)];
        if (slot < 0 || slot >= pulleys) return -1;
        const Vec2 pulley{e.pulleys[static_cast<std::size_t>(slot)].x, e.pulleys[static_cast<std::size_t>(slot)].y};
        path += distance(from, pulley);
        from = pulley;
    }
    return path + distance(from, initial_position(b));
}

// Strings get a hair less than the distance, so that they start taut; rods get it exactly.
constexpr double string_shortening = 0.99999999;

} // namespace

// While a deleted body is still marked free, this is that body's slot: of five bodies with slot 2
// free, the result is 2, not 4.
int bodies_in_use(const Experiment& e) {
    const int size = std::min<int>(static_cast<int>(e.bodies.size()), body_capacity);
    for (int i = 0; i < size; ++i) {
        if (is_free_slot(e.bodies[static_cast<std::size_t>(i)])) return i;
    }
    return size;
}

void compact_moving_objects(Experiment& e) {
    const int free = close_first_free(e.bodies);
    if (free < 0) return;
    // The breakdowns run parallel to the bodies by slot. Erasing one and appending a blank keeps
    // the pairing and leaves the vector's size unchanged.
    if (static_cast<std::size_t>(free) < e.force_breakdown.size()) {
        e.force_breakdown.erase(e.force_breakdown.begin() + free);
        e.force_breakdown.emplace_back();
    }
    int& shown = e.settings.data_output_object;
    // With slot 2 closed, a shown slot of 2 becomes −1, 4 becomes 3 and 1 stays.
    if (shown == free) {
        shown = -1;
    } else if (shown > free) {
        --shown;
    }
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        if (b.kind == BodyKind::slider && b.support_slot >= free) --b.support_slot;
    }
}

void compact_aux_points(Experiment& e) { close_first_free(e.aux_points); }
void compact_paragraph_notes(Experiment& e) { close_first_free(e.paragraph_notes); }
void compact_nails(Experiment& e) { close_first_free(e.nails); }

void compact_function_graphs(Experiment& e) {
    const int free = close_first_free(e.function_graphs);
    if (free < 0) return;
    auto& pages = e.recording.sensor_pages;
    // Pages above the closed one move down by one, and the last is then blanked because the move
    // leaves nothing new in it. The slot has to be a valid page index; for the last page the moved
    // range is empty.
    std::move(pages.begin() + free + 1, pages.end(), pages.begin() + free);
    pages.back() = {};
}

void compact_pulleys(Experiment& e) {
    const int free = first_free(e.pulleys);
    if (free < 0) return;
    // Routes are rewritten while the freed slot number still has its old meaning. The scan ends at
    // the first unnamed string.
    for (ConnectingString& string : e.fields.connecting_strings) {
        if (string.name.empty()) break;
        PulleyRoute& route = string.route;
        auto& slots = route.pulleys;
        const int count = std::clamp(route.pulley_count, 0, pulley_capacity);
        // Drops every mention of the pulley, even a repeated one, and keeps the order of the rest.
        // For route 2, 0, 3 with slot 2 free, 0, 3 remain, the count falls to 2, and the
        // renumbering below makes it 0, 2.
        const auto kept_end = std::remove(slots.begin(), slots.begin() + count, free);
        const int removed = static_cast<int>(slots.begin() + count - kept_end);
        // The array has a fixed length, so the entries behind the counted ones close up too and
        // zeros fill the end.
        std::move(slots.begin() + count, slots.end(), kept_end);
        std::fill(slots.end() - removed, slots.end(), 0);
        route.pulley_count = count - removed;
        for (int k = 0; k < route.pulley_count; ++k) {
            if (slots[static_cast<std::size_t>(k)] > free) --slots[static_cast<std::size_t>(k)];
        }
    }
    e.pulleys.erase(e.pulleys.begin() + free);
}

void compact_line_notes(Experiment& e) {
    std::erase_if(e.line_notes, [](const LineNote& note) { return is_free_slot(note); });
}

void compact_field_kind(Experiment& e, KindCode kind) {
    FieldTables& f = e.fields;
    // With no free body slot this is the number of bodies in use, so no link to one of them
    // shifts. Each call shifts again while the slot is free, so a link kind is to be compacted
    // once per deleted body.
    const int first_moved = bodies_in_use(e);
    switch (kind) {
    case KindCode::damping_medium: close_free_rows(f.damping_media); break;
    case KindCode::gravity_centre: close_free_rows(f.gravity_centres); break;
    case KindCode::point_charge: close_free_rows(f.point_charges); break;
    case KindCode::e_field: close_free_rows(f.e_fields); break;
    case KindCode::b_field: close_free_rows(f.b_fields); break;
    case KindCode::straight_track: close_free_rows(f.straight_tracks); break;
    case KindCode::arc_track: close_free_rows(f.arc_tracks); break;
    case KindCode::hanging_spring: close_hanging_links(f.hanging_springs, first_moved); break;
    case KindCode::connecting_spring: close_connecting_links(f.connecting_springs, first_moved); break;
    case KindCode::hanging_string: close_hanging_links(f.hanging_strings, first_moved); break;
    case KindCode::connecting_string: close_connecting_links(f.connecting_strings, first_moved); break;
    case KindCode::hanging_rod: close_hanging_links(f.hanging_rods, first_moved); break;
    case KindCode::connecting_rod: close_connecting_links(f.connecting_rods, first_moved); break;
    default: break;
    }
}

void update_link_lengths(Experiment& e) {
    FieldTables& f = e.fields;
    for (std::size_t j = 0; j < f.hanging_strings.size() && j < field_kind_capacity; ++j) {
        HangingString& string = f.hanging_strings[j];
        if (string.in_use == 0) break;
        // A link whose body slot does not resolve keeps the length it had.
        if (const Body* b = body_at(e, string.body_slot)) {
            string.length = distance(Vec2{string.anchor_x, string.anchor_y}, initial_position(*b)) * string_shortening;
        }
        string.in_use = 1;
    }
    for (std::size_t j = 0; j < f.connecting_strings.size() && j < field_kind_capacity; ++j) {
        ConnectingString& string = f.connecting_strings[j];
        if (string.in_use == 0) break;
        const Body* a = body_at(e, string.body_a);
        const Body* b = body_at(e, string.body_b);
        if (a != nullptr && b != nullptr) {
            const double path = initial_path(e, string, *a, *b);
            // A negative path marks an unusable route; the stored length then stays.
            if (path >= 0) string.length = path * string_shortening;
        }
        string.in_use = 1;
    }
    for (std::size_t j = 0; j < f.hanging_rods.size() && j < field_kind_capacity; ++j) {
        HangingRod& rod = f.hanging_rods[j];
        if (rod.in_use == 0) break;
        if (const Body* b = body_at(e, rod.body_slot)) {
            rod.length = distance(Vec2{rod.anchor_x, rod.anchor_y}, initial_position(*b));
        }
        rod.in_use = 1;
    }
    for (std::size_t j = 0; j < f.connecting_rods.size() && j < field_kind_capacity; ++j) {
        ConnectingRod& rod = f.connecting_rods[j];
        if (slot_of(rod.in_use) == 0) break;
        const Body* a = body_at(e, rod.body_a);
        const Body* b = body_at(e, rod.body_b);
        if (a != nullptr && b != nullptr) rod.length = distance(initial_position(*a), initial_position(*b));
        rod.in_use = 1;
    }
}

void reset_objects_to_initial(Experiment& e) {
    const FieldTables& f = e.fields;
    auto& switches = e.settings.kernel_switches;
    // Looks at the first row alone: an empty table or a zero in that column switches the force
    // off, whatever later rows hold.
    const auto present = [](const auto& rows, auto column) { return !rows.empty() && rows.front().*column != 0; };
    switches[switch_point_charges] = present(f.point_charges, &PointCharge::q);
    switches[switch_e_fields] = present(f.e_fields, &EField::strength);
    switches[switch_gravity_centres] = present(f.gravity_centres, &GravityCentre::mass);
    switches[switch_b_fields] = present(f.b_fields, &BField::strength);
    switches[switch_straight_tracks] =
        !f.straight_tracks.empty() && (f.straight_tracks.front().a != 0 || f.straight_tracks.front().b != 0);
    switches[switch_arc_tracks] = present(f.arc_tracks, &ArcTrack::radius);
    switches[switch_hanging_springs] = present(f.hanging_springs, &HangingSpring::stiffness);
    switches[switch_connecting_springs] = present(f.connecting_springs, &ConnectingSpring::stiffness);
    const CanvasMapping& canvas = e.settings.canvas;
    const int count = bodies_in_use(e);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        b.x = b.x0;
        b.y = b.y0;
        b.vx = b.vx0;
        b.vy = b.vy0;
        b.working_mass = b.mass;
        const PixelPoint p = canvas.to_pixel({b.x, b.y});
        b.screen_x = p.x;
        b.screen_y = p.y;
        // At 0.01 metres per pixel a radius of 0.02 gives 2 pixels and is raised to 3, so small
        // bodies stay visible.
        b.screen_radius = std::max(3, base::round_to_pixel(b.radius / canvas.metres_per_pixel));
    }
}

bool hit_arc_track(const ArcTrack& arc, const CanvasMapping& canvas, PixelPoint p) {
    constexpr double pi = std::numbers::pi;
    // The distance to the circle is measured in pixels, so the tolerance is the same at every
    // zoom.
    const double dx = p.x - canvas.canvas_x(arc.centre_x);
    const double dy = p.y - canvas.canvas_y(arc.centre_y);
    if (std::fabs(std::sqrt(dx * dx + dy * dy) - arc.radius / canvas.metres_per_pixel) > 3) return false;
    const Vec2 w = canvas.to_world(p) - Vec2{arc.centre_x, arc.centre_y};
    const double r = length(w);
    // At the centre there is no direction to compare, and the division below needs a nonzero r.
    if (r < 1e-10) return false;
    // Clamping keeps rounding from pushing the ratio past 1, where asin gives NaN. The next two
    // lines extend its half circle to a full turn from 0: w = (−1, −1) gives −π/4, then 5π/4.
    double angle = std::asin(std::clamp(w.y / r, -1.0, 1.0));
    if (w.x < 0) angle = pi - angle;
    if (angle < 0) angle += 2 * pi;
    // The second test serves arcs with a negative start. From −π/2 to π/2, an angle of 7π/4 fails
    // the first test but lies between 3π/2 and 5π/2.
    return (arc.start_angle <= angle && angle <= arc.end_angle) ||
           (arc.start_angle + 2 * pi <= angle && angle <= arc.end_angle + 2 * pi);
}

} // namespace mechanics
