/*
 * Turns the experiment's tables into plain slot numbers, scan lengths and surface forms.
 * resolve_scene counts the bodies and hashes the display entries first, because the link lists
 * check slots against that count and the scans find their enable switches through the hash. Some
 * scans are shortened once the nails and pulleys are counted, and the string links and tie flags
 * are built only after that. The index is overwritten in place, so array elements past a current
 * count can hold values of an earlier call. Link groups are not touched here; find_link_groups
 * fills them afterwards.
 */
#include "mechanics/physics/scene_index.h"

#include "mechanics/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

namespace mechanics {

namespace {

// The mask stands in for a modulo, which works only while the table size is a power of two: 2048
// gives 2047, eleven one bits. The assertion below keeps at least half of the slots empty, so a
// probe for an unknown name meets a 0 and stops.
constexpr std::size_t name_table_mask = std::tuple_size_v<decltype(SceneIndex::entry_by_name)> - 1;
static_assert((name_table_mask + 1) >= 2 * display_entry_capacity, "room for every display entry");

std::size_t name_hash(std::string_view name) { return std::hash<std::string_view>{}(name)&name_table_mask; }

// Linear probing: an entry takes the first empty slot from its hash on, wrapping from the last
// slot to 0. Slots hold the index plus one so that 0 can mean empty; entry 0 is stored as 1.
// Entries past display_entry_capacity are left out.
void index_display_entries(const std::vector<DisplayEntry>& entries, SceneIndex& index) {
    index.entry_by_name.fill(0);
    const int count = std::min<int>(static_cast<int>(entries.size()), display_entry_capacity);
    for (int i = 0; i < count; ++i) {
        const std::string_view name = entries[static_cast<std::size_t>(i)].name;
        for (std::size_t h = name_hash(name);; h = (h + 1) & name_table_mask) {
            const int held = index.entry_by_name[h];
            if (held == 0) {
                index.entry_by_name[h] = static_cast<std::int16_t>(i + 1);
                break;
            }
            if (entries[static_cast<std::size_t>(held - 1)].name == name) break; // the first one wins
        }
    }
}

/// The enable switch of the first display entry named `name`; 0 when there is none.
std::int32_t entry_enable(const std::vector<DisplayEntry>& entries, const SceneIndex& index, std::string_view name) {
    // Follows the same probe sequence as index_display_entries, so an empty slot proves the name
    // absent. The table holds positions, not names, so the entries must be unchanged since it was
    // built.
    for (std::size_t h = name_hash(name);; h = (h + 1) & name_table_mask) {
        const int held = index.entry_by_name[h];
        if (held == 0) return 0;
        const DisplayEntry& entry = entries[static_cast<std::size_t>(held - 1)];
        if (entry.name == name) return entry.enable;
    }
}

/// Rows before the first one for which `ends` holds, at most the capacity.
template <class Row, class Ends>
int scan_end(const std::vector<Row>& rows, Ends ends) {
    // The smaller of the two bounds keeps a row number valid both for the vector and for the fixed
    // arrays of a RowScan.
    const int count = std::min<int>(static_cast<int>(rows.size()), field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        if (ends(rows[static_cast<std::size_t>(i)])) return i;
    }
    return count;
}

template <class Row>
int named_rows(const std::vector<Row>& rows) {
    return scan_end(rows, [](const Row& row) { return row.name.empty(); });
}

template <class Row>
int rows_in_use(const std::vector<Row>& rows) {
    return scan_end(rows, [](const Row& row) { return row.in_use == 0; });
}

// Looks up the switch of each of the first count rows by name, so the display entries must be
// indexed before this runs. Elements of enable past count are not cleared.
template <class Row>
void scan_rows(const Experiment& e, const SceneIndex& index, const std::vector<Row>& rows, int count, RowScan& scan) {
    scan.count = count;
    scan.active = {};
    for (int i = 0; i < count; ++i) {
        const std::int32_t enable = entry_enable(e.display_entries, index, rows[static_cast<std::size_t>(i)].name);
        scan.enable[static_cast<std::size_t>(i)] = enable;
        if (enable != 0) scan.active.add(i);
    }
}

/// Ends a scan early, at the first row that `usable` refuses.
template <class Row, class Usable>
void cut_scan(const std::vector<Row>& rows, RowScan& scan, Usable usable) {
    // Counting within the existing scan means a cut can shorten it but never lengthen it. The
    // enable array is left whole, so switches past the new end can still be read.
    int count = 0;
    while (count < scan.count && usable(rows[static_cast<std::size_t>(count)])) ++count;
    scan.count = count;
    scan.active = {};
    for (int j = 0; j < count; ++j) {
        if (scan.enabled(j)) scan.active.add(j);
    }
}

bool valid_body(const SceneIndex& index, int slot) { return slot >= 0 && slot < index.body_count; }

bool route_is_valid(const PulleyRoute& route, int pulley_count) {
    if (route.pulley_count < 0 || route.pulley_count > pulley_capacity) return false;
    for (int k = 0; k < route.pulley_count; ++k) {
        const int pulley = route.pulleys[static_cast<std::size_t>(k)];
        if (pulley < 0 || pulley >= pulley_count) return false;
    }
    return true;
}

bool wraps_are_valid(const HangingStringWraps& wraps, int nail_count) {
    if (wraps.wrap_count < 0 || wraps.wrap_count > max_string_wraps) return false;
    for (int k = 0; k < wraps.wrap_count; ++k) {
        const int nail = wraps.wrap_nails[static_cast<std::size_t>(k)];
        if (nail < 0 || nail >= nail_count) return false;
    }
    return true;
}

// The member pointer picks which list of BodyLinks is filled. Ascending rows keep each list
// sorted. The enable switch is not consulted, so switched-off links are listed too.
template <class Row>
void link_hanging(const std::vector<Row>& rows, int count, SceneIndex& index, RowList BodyLinks::*list) {
    for (int j = 0; j < count; ++j) {
        const int body = slot_of(rows[static_cast<std::size_t>(j)].body_slot);
        if (valid_body(index, body)) (index.links[static_cast<std::size_t>(body)].*list).add(j);
    }
}

template <class Row>
void link_connecting(const std::vector<Row>& rows, int count, SceneIndex& index, RowList BodyLinks::*list) {
    for (int j = 0; j < count; ++j) {
        const Row& row = rows[static_cast<std::size_t>(j)];
        const int a = slot_of(row.body_a);
        const int b = slot_of(row.body_b);
        // One bad end drops the whole row, so the good end is not linked to a body that is not
        // there.
        if (!valid_body(index, a) || !valid_body(index, b)) continue;
        (index.links[static_cast<std::size_t>(a)].*list).add(j);
        // A row with the same body at both ends is listed once. As a row adds at most one entry to
        // a body's list, the list cannot outgrow its capacity.
        if (b != a) (index.links[static_cast<std::size_t>(b)].*list).add(j);
    }
}

void index_bodies(const Experiment& e, SceneIndex& index) {
    const auto& bodies = e.bodies;
    const int size = std::min<int>(static_cast<int>(bodies.size()), body_capacity);
    index.body_count = size;
    // A free slot ends the scene's bodies: with slots 0, 1 and 3 filled, body_count is 2 and slot
    // 3 is ignored.
    for (int i = 0; i < size; ++i) {
        if (is_free_slot(bodies[static_cast<std::size_t>(i)])) {
            index.body_count = i;
            break;
        }
    }
    index.visiting_order = {};
    index.balls = {};
    index.supports = {};
    for (auto& list : index.sliders_on) list = {};
    for (auto& list : index.standing_on) list = {};
    const auto body = [&](int i) -> const Body& { return bodies[static_cast<std::size_t>(i)]; };
    const auto is_support = [&](int i) { return body(i).kind == BodyKind::plank || body(i).kind == BodyKind::incline; };
    const auto fixed_on_plank = [&](int i) { return !is_support(i) && body(i).fixed_on_support == 1; };
    // The conditions of the three loops exclude one another, so each body enters the visiting
    // order exactly once. With a plank in slot 0, a slider fixed on it in slot 1 and a ball in
    // slot 2, the order becomes 2, 1, 0.
    for (int i = 0; i < index.body_count; ++i) {
        if (!is_support(i) && !fixed_on_plank(i)) index.visiting_order.add(i);
    }
    for (int i = 0; i < index.body_count; ++i) {
        if (fixed_on_plank(i)) index.visiting_order.add(i);
    }
    for (int i = 0; i < index.body_count; ++i) {
        if (is_support(i)) {
            index.visiting_order.add(i);
            index.supports.add(i);
        }
        if (body(i).kind == BodyKind::ball) index.balls.add(i);
        if (body(i).kind == BodyKind::slider && valid_body(index, body(i).support_slot)) {
            auto& lists = body(i).enable != 0 ? index.sliders_on : index.standing_on;
            lists[static_cast<std::size_t>(body(i).support_slot)].add(i);
        }
    }
}

} // namespace

Surface make_surface(double x1, double y1, double x2, double y2) {
    StraightTrack line{};
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    update_track_line(line);
    return track_surface(line);
}

Surface track_surface(const StraightTrack& track) {
    Surface s{track.x1, track.y1, track.x2, track.y2, track.a, track.b, track.c, track.norm, track.angle};
    // Near π/2 neighbouring doubles lie about 2.2e-16 apart, so the 1e-20 margin accepts only the
    // double nearest π/2, or its negative; a track at 89.999° is sloped.
    if (std::fabs(s.angle) < 1e-20) {
        s.shape = SurfaceShape::horizontal;
    } else if (std::fabs(std::fabs(s.angle) - std::numbers::pi / 2) < 1e-20) {
        s.shape = SurfaceShape::vertical;
    } else {
        s.shape = SurfaceShape::sloped;
    }
    // For a vertical surface the cosine comes out near 6.1e-17, not 0, so test shape rather than
    // the tangent. The normal is the tangent turned a quarter turn counterclockwise: (1, 0) gives
    // (0, 1).
    s.tangent = {std::cos(s.angle), std::sin(s.angle)};
    s.normal = {-s.tangent.y, s.tangent.x};
    return s;
}

void resolve_scene(const Experiment& e, SceneIndex& index) {
    index_bodies(e, index);
    index_display_entries(e.display_entries, index);
    const FieldTables& f = e.fields;

    scan_rows(e, index, f.damping_media, named_rows(f.damping_media), index.damping_media);
    scan_rows(e, index, f.gravity_centres, named_rows(f.gravity_centres), index.gravity_centres);
    scan_rows(e, index, f.point_charges, named_rows(f.point_charges), index.point_charges);
    scan_rows(e, index, f.e_fields, named_rows(f.e_fields), index.e_fields);
    scan_rows(e, index, f.b_fields, named_rows(f.b_fields), index.b_fields);
    scan_rows(e, index, f.hanging_springs, named_rows(f.hanging_springs), index.hanging_springs);
    scan_rows(e, index, f.connecting_springs, named_rows(f.connecting_springs), index.connecting_springs);
    scan_rows(e, index, f.straight_tracks,
              scan_end(f.straight_tracks, [](const StraightTrack& t) { return t.a == 0 && t.b == 0; }),
              index.straight_tracks);
    scan_rows(e, index, f.arc_tracks, scan_end(f.arc_tracks, [](const ArcTrack& t) { return t.radius == 0; }),
              index.arc_tracks);
    scan_rows(e, index, f.hanging_strings, rows_in_use(f.hanging_strings), index.hanging_strings);
    scan_rows(e, index, f.connecting_strings, rows_in_use(f.connecting_strings), index.connecting_strings);
    index.named_hanging_strings = named_rows(f.hanging_strings);
    index.named_hanging_rods = named_rows(f.hanging_rods);
    // The force bookkeeping reads the switches of hanging rods as far as their names run, also past
    // the rows in use, which end the rods' own scan.
    scan_rows(e, index, f.hanging_rods, std::max(rows_in_use(f.hanging_rods), index.named_hanging_rods),
              index.hanging_rods);
    // With 5 named rods of which row 3 is the first not in use, the scan above records switches
    // for rows 0 to 4; this then leaves count at 3 and active within rows 0 to 2.
    cut_scan(f.hanging_rods, index.hanging_rods, [](const HangingRod& rod) { return rod.in_use != 0; });
    scan_rows(e, index, f.connecting_rods, rows_in_use(f.connecting_rods), index.connecting_rods);

    // Like scan_end, but bounded by the table's own capacity. Both counts must be known before the
    // string scans are cut, which test against them.
    const auto used_prefix = [](const auto& rows, int capacity) {
        const int count = std::min<int>(static_cast<int>(rows.size()), capacity);
        for (int i = 0; i < count; ++i) {
            if (rows[static_cast<std::size_t>(i)].used == 0) return i;
        }
        return count;
    };
    index.nail_count = used_prefix(e.nails, nail_capacity);
    index.pulley_count = used_prefix(e.pulleys, pulley_capacity);

    for (int j = 0; j < index.e_fields.count; ++j) {
        const double direction = f.e_fields[static_cast<std::size_t>(j)].direction;
        index.e_field_push[static_cast<std::size_t>(j)] = {std::cos(direction), std::sin(direction)};
    }
    for (int j = 0; j < index.b_fields.count; ++j) {
        const BField& field = f.b_fields[static_cast<std::size_t>(j)];
        MagneticRegion& region = index.b_field_regions[static_cast<std::size_t>(j)];
        // The magnitude picks the shape: −3 is a box with sign −1, 7 a disc with sign 1, and
        // exactly 5 or −5 acts nowhere. A code of 0 is a box with sign 0.
        const double code = std::fabs(field.region);
        region.shape = code < 5   ? MagneticRegion::Shape::box
                       : code > 5 ? MagneticRegion::Shape::disc
                                  : MagneticRegion::Shape::none;
        region.sign = field.region > 0 ? 1.0 : field.region < 0 ? -1.0 : 0.0;
        region.centre = {(field.left + field.right) / 2, (field.bottom + field.top) / 2};
        // Only the width sets the radius: left 2 and right 6 give a centre at x = 4 and a radius
        // of 2, whatever the height.
        region.radius = (field.right - field.left) / 2;
    }
    for (int j = 0; j < index.straight_tracks.count; ++j) {
        index.tracks[static_cast<std::size_t>(j)] = track_surface(f.straight_tracks[static_cast<std::size_t>(j)]);
    }

    // Cleared for every slot, since add appends and the index still holds the lists of the
    // previous call.
    for (auto& links : index.links) links = {};
    link_hanging(f.hanging_springs, index.hanging_springs.count, index, &BodyLinks::hanging_springs);
    link_connecting(f.connecting_springs, index.connecting_springs.count, index, &BodyLinks::connecting_springs);
    // A string wound on a nail that does not exist, or routed over a pulley that does not exist, ends
    // its scan: the rows before it keep their order, and no rule reaches outside the nail or pulley table.
    cut_scan(f.hanging_strings, index.hanging_strings,
             [&](const HangingString& s) { return wraps_are_valid(s.wraps, index.nail_count); });
    // The names may run past the cut: with 6 named strings and a bad winding in row 4, the
    // bookkeeping has to stop at 4 too.
    index.named_hanging_strings = std::min(index.named_hanging_strings, index.hanging_strings.count);
    cut_scan(f.connecting_strings, index.connecting_strings,
             [&](const ConnectingString& s) { return route_is_valid(s.route, index.pulley_count); });
    index.positioned_connecting_strings =
        std::min(index.connecting_strings.count,
                 scan_end(f.connecting_strings, [](const ConnectingString& s) { return s.in_use < 0.1; }));
    // The bookkeeping of the constraint forces scans hanging rods by their names.
    link_hanging(f.hanging_strings, index.hanging_strings.count, index, &BodyLinks::hanging_strings);
    // A body's list can therefore hold rod rows at or past hanging_rods.count; their switches were
    // recorded before the cut.
    link_hanging(f.hanging_rods, std::max(index.hanging_rods.count, index.named_hanging_rods), index,
                 &BodyLinks::hanging_rods);
    link_connecting(f.connecting_strings, index.connecting_strings.count, index, &BodyLinks::connecting_strings);
    link_connecting(f.connecting_rods, index.connecting_rods.count, index, &BodyLinks::connecting_rods);

    index.tied_to_ball = {};
    for (int j = 0; j < index.connecting_strings.count; ++j) {
        const ConnectingString& string = f.connecting_strings[static_cast<std::size_t>(j)];
        const int a = slot_of(string.body_a);
        const int b = slot_of(string.body_b);
        if (!valid_body(index, a) || !valid_body(index, b)) continue;
        const auto is_ball = [&](int slot) { return e.bodies[static_cast<std::size_t>(slot)].kind == BodyKind::ball; };
        // The flag goes to the body at the other end whatever its own kind, so a slider tied to a
        // ball is marked as well. Rows count whether or not their switch is on.
        if (is_ball(b)) index.tied_to_ball[static_cast<std::size_t>(a)] = true;
        if (is_ball(a)) index.tied_to_ball[static_cast<std::size_t>(b)] = true;
    }
}

} // namespace mechanics
