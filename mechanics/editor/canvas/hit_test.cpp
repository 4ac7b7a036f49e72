/*
 * Finds the object under a canvas pixel by testing the experiment's tables in a fixed order. The
 * left press and the hover cursor share one walk, in which the first hit decides, except that a
 * connecting spring or rod gives way to a hit further down. Small handles and points are tried
 * before bodies, links and tracks, and the wide field areas and graphs come near the end. The pick
 * functions search a single table and return a slot or −1. Bodies are tested at the screen
 * position and picture box stored in them, world points through the canvas mapping.
 */
#include "mechanics/editor/canvas/hit_test.h"

#include "common/base/number_text.h"
#include "common/paint/fonts.h"
#include "mechanics/editor/canvas/hit_shapes.h"
#include "mechanics/model/table_upkeep.h"

#include <cmath>

namespace mechanics {

namespace hit {

// Walks the string as a chain of straight legs from body a over its pulleys to body b, and any leg
// may be hit. Without pulleys the only leg is a to b.
bool on_connecting_string(const Experiment& e, const ConnectingString& row, PixelPoint p) {
    const Body* a = body_at(e, row.body_a);
    const Body* b = body_at(e, row.body_b);
    if (a == nullptr || b == nullptr) return false;
    CanvasPoint from = screen_of(*a);
    // A negative count gives no pulley legs, and a large one is cut to the pulley capacity.
    const int count = std::clamp(row.route.pulley_count, 0, pulley_capacity);
    for (int i = 0; i < count; ++i) {
        const Pulley* pulley = pulley_at(e, row.route.pulleys[static_cast<std::size_t>(i)]);
        // A pulley slot not in use is left out and `from` stays put, so the next leg joins its
        // neighbours: slots 2, unused, 5 give the legs a–2, 2–5 and 5–b.
        if (pulley == nullptr) continue;
        const CanvasPoint to = canvas_of(e.settings.canvas, pulley->x, pulley->y);
        if (on_segment(p, from, to)) return true;
        from = to;
    }
    return on_segment(p, from, screen_of(*b));
}

int display_size(const Experiment& e, const std::string& name) {
    const int entry = find_display_entry(e.display_entries, name);
    // Without a display entry the size is 0, and a disc of radius 0 is hit only exactly at its
    // centre.
    return entry < 0 ? 0 : e.display_entries[static_cast<std::size_t>(entry)].size;
}

} // namespace hit

using namespace hit;

namespace {

/// The corners of a field area on the canvas in the handle order: top-left, top-right, bottom-left,
/// bottom-right.
template <class Area>
std::array<CanvasPoint, 4> area_corners(const CanvasMapping& m, const Area& a) {
    // The index plus 1 becomes PressHit::handle, so this order must not change.
    return {canvas_of(m, a.left, a.top), canvas_of(m, a.right, a.top), canvas_of(m, a.left, a.bottom),
            canvas_of(m, a.right, a.bottom)};
}

/// The incline triangle's vertices as drawn: P1, P2 on the base, then the apex.
std::array<CanvasPoint, 3> incline_vertices(const Body& b) {
    // The picture bounds are offsets from the body's screen point, so the vertices follow the last
    // drawn position and not the world coordinates.
    const double left = b.screen_x + b.picture_left;
    const double right = b.screen_x + b.picture_right;
    const double bottom = b.screen_y + b.picture_bottom;
    const double top = b.screen_y + b.picture_top;
    // Side 0 puts the apex above the right end of the base, any other value above the left end.
    // The press table numbers the handles 1 to 3 in this order.
    return {CanvasPoint{left, bottom}, CanvasPoint{right, bottom},
            CanvasPoint{b.incline_side == 0 ? right : left, top}};
}

// The corners run in the same order as area_corners, so handles 1 to 4 mean the same corner for
// planks and field areas.
std::array<CanvasPoint, 4> plank_corners(const Body& b) {
    const double left = b.screen_x + b.picture_left;
    const double right = b.screen_x + b.picture_right;
    const double top = b.screen_y + b.picture_top;
    const double bottom = b.screen_y + b.picture_bottom;
    return {CanvasPoint{left, top}, CanvasPoint{right, top}, CanvasPoint{left, bottom}, CanvasPoint{right, bottom}};
}

bool is_support(const Body& b) { return b.kind == BodyKind::plank || b.kind == BodyKind::incline; }
// The box is tested first and settles every kind but the incline, whose triangle fills only part
// of it.
bool in_body(const Body& b, PixelPoint p) {
    return in_picture_box(b, p) && (b.kind != BodyKind::incline || in_incline_triangle(b, p));
}

// Takes hold of a whole object: handle 0, with the object's own anchor, so that the drag can keep
// the offset between the press and that anchor.
PressHit grab(KindCode kind, int slot, PixelPoint anchor) { return {{kind, slot}, 0, anchor, true}; }
// Takes hold of a resize handle: the anchor is the press point itself and no offset is kept.
PressHit handle(KindCode kind, int slot, int which, PixelPoint p) { return {{kind, slot}, which, p, false}; }

/// Rows 1 and 2: the axis-origin handle inside a graph, then its corners. Hover asks only rows 2 of
/// the graphs that are plotted.
std::optional<PressHit> graph_handles(const Experiment& e, PixelPoint p, bool hover) {
    // The hover limit of 8 is the same bound that press_table puts on its search of graph boxes.
    const int graphs = rows_in_use(e.function_graphs, hover ? 8 : function_graph_capacity);
    if (!hover) {
        // The axis handles of all graphs are tried before any corner, so an axis handle of a later
        // graph beats a corner of an earlier one.
        for (int i = 0; i < graphs; ++i) {
            const FunctionGraph& g = e.function_graphs[static_cast<std::size_t>(i)];
            const GraphBox box = graph_box(g);
            // The axis origin is measured from the left edge and upwards from the bottom edge,
            // while canvas y grows downwards, hence the subtraction.
            const CanvasPoint axis{box.left + g.axis_origin_x, box.bottom - g.axis_origin_y};
            // The box test cuts off the part of the handle that sticks out of the graph: with the
            // axis on the left edge, only the 3 pixel columns right of that edge count.
            if (in_box(p, box.left, box.top, box.right, box.bottom) && in_square(p, axis))
                return handle(KindCode::function_graph, i, 5, p);
        }
    }
    for (int i = 0; i < graphs; ++i) {
        const GraphBox box = graph_box(e.function_graphs[static_cast<std::size_t>(i)]);
        const CanvasPoint corners[] = {{double(box.left), double(box.top)},
                                       {double(box.right), double(box.top)},
                                       {double(box.left), double(box.bottom)},
                                       {double(box.right), double(box.bottom)}};
        for (int c = 0; c < 4; ++c) {
            if (in_square(p, corners[c])) return handle(KindCode::function_graph, i, c + 1, p);
        }
    }
    return std::nullopt;
}

/// Row 5: the corner tested last of one area wins.
template <class Area>
std::optional<PressHit> area_corner(const Experiment& e, const std::vector<Area>& areas, KindCode kind, PixelPoint p) {
    const CanvasMapping& m = e.settings.canvas;
    const int used = rows_in_use(areas, field_kind_capacity);
    for (int i = 0; i < used; ++i) {
        std::optional<PressHit> found;
        const auto corners = area_corners(m, areas[static_cast<std::size_t>(i)]);
        for (int c = 0; c < 4; ++c) {
            // There is no break, so a later corner overwrites an earlier one: in an area shrunk to
            // a point all four match and handle 4, bottom-right, is taken. The anchor is the
            // corner in whole pixels with `grabs` set, so a press at x = 122 on a corner at 120.7
            // has anchor 120 and keeps an offset of 2.
            if (in_square(p, corners[static_cast<std::size_t>(c)]))
                found = PressHit{{kind, i}, c + 1, truncated(corners[static_cast<std::size_t>(c)]), true};
        }
        if (found) return found;
    }
    return std::nullopt;
}

// Finds the first row whose point lies within `radius` pixels of the press. The test uses the
// unrounded position, and only the anchor is truncated to whole pixels.
template <class Row>
std::optional<PressHit> point_grab(const Experiment& e, const std::vector<Row>& rows, int limit, KindCode kind,
                                   double radius, PixelPoint p) {
    const CanvasMapping& m = e.settings.canvas;
    const int i = first_row(rows, limit, [&](const Row& r) { return in_disc(p, canvas_of(m, r.x, r.y), radius); });
    if (i < 0) return std::nullopt;
    const Row& r = rows[static_cast<std::size_t>(i)];
    return grab(kind, i, truncated(canvas_of(m, r.x, r.y)));
}

// The anchor is the suspension point even when the press was on the line nearer the body, because
// that point is the end the row itself stores.
template <class Row>
std::optional<PressHit> hanging_grab(const Experiment& e, const std::vector<Row>& rows, KindCode kind, PixelPoint p) {
    const int i = first_row(rows, field_kind_capacity, [&](const Row& r) { return on_hanging_link(e, r, p); });
    if (i < 0) return std::nullopt;
    const Row& r = rows[static_cast<std::size_t>(i)];
    return grab(kind, i, truncated(canvas_of(e.settings.canvas, r.anchor_x, r.anchor_y)));
}

/// Rows 15 and 19 go on: the last connecting spring or rod that is hit stays, unless a later row hits.
template <class Row>
void last_connecting(const Experiment& e, const std::vector<Row>& rows, KindCode kind, PixelPoint p,
                     std::optional<PressHit>& pending) {
    const int used = rows_in_use(rows, field_kind_capacity);
    for (int i = 0; i < used; ++i) {
        // Each hit replaces the previous one, whatever its kind. A link between two bodies has no
        // anchor point of its own, so the result only selects: handle 0, empty anchor, `grabs`
        // off.
        if (on_connecting_link(e, rows[static_cast<std::size_t>(i)], p)) pending = PressHit{{kind, i}, 0, {}, false};
    }
}

// Tests the inside of the areas; their corners have been tried long before. The anchor is the
// bottom-left corner.
template <class Area>
std::optional<PressHit> area_grab(const Experiment& e, const std::vector<Area>& areas, KindCode kind, PixelPoint p) {
    const CanvasMapping& m = e.settings.canvas;
    const int i = first_row(areas, field_kind_capacity, [&](const Area& a) { return in_area(m, a, p); });
    if (i < 0) return std::nullopt;
    const Area& a = areas[static_cast<std::size_t>(i)];
    return grab(kind, i, truncated(canvas_of(m, a.left, a.bottom)));
}

// Walks the whole hit table once; `hover` changes only the graph handle step. The order of the
// blocks is the priority between overlapping objects, so moving a block changes what a press
// selects.
std::optional<PressHit> press_table(const Experiment& e, PixelPoint p, bool hover) {
    const CanvasMapping& m = e.settings.canvas;
    const FieldTables& f = e.fields;
    const int bodies = rows_in_use(e.bodies, body_capacity);
    const auto body = [&](int i) -> const Body& { return e.bodies[static_cast<std::size_t>(i)]; };

    if (auto hit = graph_handles(e, p, hover)) return hit;
    // Plank and incline handles share one loop, so between overlapping supports the lower slot
    // wins whatever its kind.
    for (int i = 0; i < bodies; ++i) {
        const Body& b = body(i);
        if (b.kind == BodyKind::plank) {
            const auto corners = plank_corners(b);
            for (int c = 0; c < 4; ++c)
                if (in_square(p, corners[static_cast<std::size_t>(c)])) return handle(KindCode::body, i, c + 1, p);
        } else if (b.kind == BodyKind::incline) {
            const auto vertices = incline_vertices(b);
            for (int c = 0; c < 3; ++c)
                if (in_square(p, vertices[static_cast<std::size_t>(c)])) return handle(KindCode::body, i, c + 1, p);
        }
    }
    for (int i = 0, used = rows_in_use(f.straight_tracks, field_kind_capacity); i < used; ++i) {
        const StraightTrack& t = f.straight_tracks[static_cast<std::size_t>(i)];
        const CanvasPoint ends[] = {canvas_of(m, t.x1, t.y1), canvas_of(m, t.x2, t.y2)};
        // The ends are tried here, well before the line between them, so a press near an end takes
        // that end as handle 1 or 2 and not the whole track.
        for (int end = 0; end < 2; ++end) {
            if (in_square(p, ends[end]))
                return PressHit{{KindCode::straight_track, i}, end + 1, truncated(ends[end]), true};
        }
    }
    // Corners go in the order E, B, damping, whereas the insides further down go E, damping, B.
    if (auto hit = area_corner(e, f.e_fields, KindCode::e_field, p)) return hit;
    if (auto hit = area_corner(e, f.b_fields, KindCode::b_field, p)) return hit;
    if (auto hit = area_corner(e, f.damping_media, KindCode::damping_medium, p)) return hit;
    if (auto hit = point_grab(e, e.nails, nail_capacity, KindCode::nail, 4, p)) return hit;
    if (auto hit = point_grab(e, e.pulleys, pulley_capacity, KindCode::pulley, 6, p)) return hit;
    if (auto hit = point_grab(e, e.aux_points, aux_point_capacity, KindCode::aux_point, 4, p)) return hit;
    // Tips come after all the points themselves. For a vector of length zero the tip lies on its
    // point: a press up to 4 px away takes the point, one between 4 and 10 px takes the tip.
    for (int i = 0, used = rows_in_use(e.aux_points, aux_point_capacity); i < used; ++i) {
        const AuxPoint& a = e.aux_points[static_cast<std::size_t>(i)];
        if (a.vector_shown == 0) continue;
        const CanvasPoint tip = aux_vector_tip(e, a);
        if (in_disc(p, tip, 10)) return grab(KindCode::aux_vector_tip, i, truncated(tip));
    }
    // These bounds are closed, so the origin's square is 9 px wide against 7 for a handle.
    if (std::abs(p.x - m.origin_x) <= 4 && std::abs(p.y - m.origin_y) <= 4)
        return PressHit{{KindCode::origin_cross, 0}, 0, {m.origin_x, m.origin_y}, true};
    // Charges and centres are hit within the radius they are drawn with, looked up by name for
    // each row.
    const auto sized = [&](const auto& rows, KindCode kind) -> std::optional<PressHit> {
        const int used = rows_in_use(rows, field_kind_capacity);
        for (int i = 0; i < used; ++i) {
            const auto& r = rows[static_cast<std::size_t>(i)];
            const CanvasPoint c = canvas_of(m, r.x, r.y);
            if (in_disc(p, c, display_size(e, r.name))) return grab(kind, i, truncated(c));
        }
        return std::nullopt;
    };
    if (auto hit = sized(f.point_charges, KindCode::point_charge)) return hit;
    if (auto hit = sized(f.gravity_centres, KindCode::gravity_centre)) return hit;
    // Balls and sliders are all tried before the supports, so a slider lying over a plank or
    // incline can still be picked, whatever their slots.
    for (int i = 0; i < bodies; ++i) {
        const Body& b = body(i);
        if ((b.kind == BodyKind::ball || b.kind == BodyKind::slider) && in_picture_box(b, p))
            return grab(KindCode::body, i, {b.screen_x, b.screen_y});
    }
    for (int i = 0; i < bodies; ++i) {
        const Body& b = body(i);
        if (is_support(b) && in_body(b, p)) return grab(KindCode::body, i, {b.screen_x, b.screen_y});
    }
    if (auto hit = hanging_grab(e, f.hanging_springs, KindCode::hanging_spring, p)) return hit;
    // Holds a connecting spring or rod while the search goes on. Any direct hit below returns
    // first and drops it, and a connecting rod replaces a spring. A spring crossing an E field
    // therefore gives the field, and the spring only where nothing later is hit.
    std::optional<PressHit> pending;
    last_connecting(e, f.connecting_springs, KindCode::connecting_spring, p, pending);
    if (auto hit = hanging_grab(e, f.hanging_strings, KindCode::hanging_string, p)) return hit;
    // Unlike connecting springs and rods, a connecting string returns at once, and the lowest slot
    // wins.
    if (int i = first_row(f.connecting_strings, field_kind_capacity,
                          [&](const ConnectingString& s) { return on_connecting_string(e, s, p); });
        i >= 0)
        return PressHit{{KindCode::connecting_string, i}, 0, {}, false};
    if (auto hit = hanging_grab(e, f.hanging_rods, KindCode::hanging_rod, p)) return hit;
    last_connecting(e, f.connecting_rods, KindCode::connecting_rod, p, pending);
    for (int i = 0, used = rows_in_use(f.straight_tracks, field_kind_capacity); i < used; ++i) {
        const StraightTrack& t = f.straight_tracks[static_cast<std::size_t>(i)];
        const CanvasPoint end1 = canvas_of(m, t.x1, t.y1);
        // On the line between the ends the whole track is taken, with its first end as anchor.
        if (on_segment(p, end1, canvas_of(m, t.x2, t.y2))) return grab(KindCode::straight_track, i, truncated(end1));
    }
    for (int i = 0, used = rows_in_use(f.arc_tracks, field_kind_capacity); i < used; ++i) {
        const ArcTrack& a = f.arc_tracks[static_cast<std::size_t>(i)];
        if (hit_arc_track(a, m, p))
            return grab(KindCode::arc_track, i, truncated(canvas_of(m, a.centre_x, a.centre_y)));
    }
    for (int i = 0, used = rows_in_use(e.measurements, measurement_capacity); i < used; ++i) {
        const Measurement& d = e.measurements[static_cast<std::size_t>(i)];
        if (in_box(p, d.label_x, d.label_y, d.label_x + d.label_width, d.label_y + d.label_height))
            return grab(KindCode::object_measure, i, {d.label_x, d.label_y});
    }
    for (int i = 0, used = rows_in_use(e.line_notes, line_note_capacity); i < used; ++i) {
        const LineNote& n = e.line_notes[static_cast<std::size_t>(i)];
        if (in_box(p, n.x, n.y, n.x + n.text_width, line_note_bottom(n)))
            return grab(KindCode::line_note, i, {n.x, n.y});
    }
    if (auto hit = area_grab(e, f.e_fields, KindCode::e_field, p)) return hit;
    if (auto hit = area_grab(e, f.damping_media, KindCode::damping_medium, p)) return hit;
    if (auto hit = area_grab(e, f.b_fields, KindCode::b_field, p)) return hit;
    for (int i = 0, used = rows_in_use(e.paragraph_notes, paragraph_note_capacity); i < used; ++i) {
        const ParagraphNote& n = e.paragraph_notes[static_cast<std::size_t>(i)];
        if (in_box(p, n.x, n.y, n.x + n.width, n.y + n.height)) return grab(KindCode::paragraph_note, i, {n.x, n.y});
    }
    const int graphs = std::min<int>(static_cast<int>(e.function_graphs.size()), 8);
    // Runs from the highest slot down, so of two overlapping graphs in slots 1 and 3 the press
    // takes 3. Free slots are skipped one by one, which lets the loop reach graphs stored beyond a
    // gap.
    for (int i = graphs - 1; i >= 0; --i) {
        const FunctionGraph& g = e.function_graphs[static_cast<std::size_t>(i)];
        if (is_free_slot(g)) continue;
        const GraphBox box = graph_box(g);
        if (in_box(p, box.left, box.top, box.right, box.bottom))
            return grab(KindCode::function_graph, i, {g.centre_x, g.centre_y});
    }
    // Nothing below the links was hit: this is the connecting spring or rod found on the way, or
    // empty.
    return pending;
}

} // namespace

std::optional<PressHit> hit_for_press(const Experiment& e, PixelPoint p) { return press_table(e, p, false); }

// Leaving out the axis handles loses no hit among the first eight graphs in use, since such a
// handle counts only inside the graph's box, which is tested at the end anyway.
bool hover_hits(const Experiment& e, PixelPoint p) { return press_table(e, p, true).has_value(); }

int line_note_at(const Experiment& e, PixelPoint p) {
    return first_row(e.line_notes, line_note_capacity,
                     [&](const LineNote& n) { return in_box(p, n.x, n.y, n.x + n.text_width, line_note_bottom(n)); });
}

// Runs over the stored rows up to the capacity instead of the rows in use, so a note behind a free
// slot is still found.
int plain_line_note_at(const Experiment& e, PixelPoint p) {
    const int size = std::min<int>(static_cast<int>(e.line_notes.size()), line_note_capacity);
    for (int i = 0; i < size; ++i) {
        const LineNote& n = e.line_notes[static_cast<std::size_t>(i)];
        if (n.look != LineNoteLook::text) continue;
        if (in_box(p, n.x, n.y, n.x + n.text_width, line_note_bottom(n))) return i;
    }
    return -1;
}

// The absolute value keeps the bottom at or below the top whichever sign the font height has.
int line_note_bottom(const LineNote& note) { return note.y + std::abs(paint::effective_height(note.font)); }

int pick_link_body(const Experiment& e, PixelPoint p, int except) {
    const int used = rows_in_use(e.bodies, body_capacity);
    for (int i = 0; i < used; ++i) {
        const Body& b = e.bodies[static_cast<std::size_t>(i)];
        // With `except` at −1 no slot matches and no body is left out. An excluded body is passed
        // over, so another one overlapping it can still be found.
        if (i == except || is_support(b)) continue;
        if (in_picture_box(b, p)) return i;
    }
    return -1;
}

int pick_support(const Experiment& e, PixelPoint p) {
    return first_row(e.bodies, body_capacity, [&](const Body& b) { return is_support(b) && in_body(b, p); });
}

int pick_any_body(const Experiment& e, PixelPoint p) {
    int found = -1;
    const int used = rows_in_use(e.bodies, body_capacity);
    for (int i = 0; i < used; ++i) {
        // No early return: later slots overwrite earlier ones, so the highest slot wins, unlike in
        // the other body picks.
        if (in_body(e.bodies[static_cast<std::size_t>(i)], p)) found = i;
    }
    return found;
}

int pick_pulley(const Experiment& e, PixelPoint p, std::span<const int> taken) {
    const int used = rows_in_use(e.pulleys, pulley_capacity);
    for (int i = 0; i < used; ++i) {
        // A taken pulley is skipped without ending the search, so a free one overlapping it can
        // still be picked.
        if (std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
        const Pulley& pulley = e.pulleys[static_cast<std::size_t>(i)];
        if (in_disc(p, canvas_of(e.settings.canvas, pulley.x, pulley.y), 6)) return i;
    }
    return -1;
}

int pick_measured_body(const Experiment& e, PixelPoint p) {
    // Measures from the body's screen point and ignores the picture box, so planks and inclines
    // are picked only near that point.
    return first_row(e.bodies, body_capacity,
                     [&](const Body& b) { return in_disc(p, screen_of(b), b.screen_radius + 1.0); });
}

int pick_aux_point(const Experiment& e, PixelPoint p, bool rounded) {
    const CanvasMapping& m = e.settings.canvas;
    return first_row(e.aux_points, aux_point_capacity, [&](const AuxPoint& a) {
        // The two modes can differ at the rim: for a point at x = 10.6 whose pixel is 11, a press
        // at 15 on the same row is 4.4 px from the first and misses, but 4 px from the second and
        // hits.
        if (!rounded) return in_disc(p, canvas_of(m, a.x, a.y), 4);
        const PixelPoint px = m.to_pixel({a.x, a.y});
        return in_disc(p, {double(px.x), double(px.y)}, 4);
    });
}

// Computes on which side of each edge `p` lies; inside, no two sides differ in sign. For vertices
// (0,10), (10,10), (10,0) the point (8,6) gives −40, −20, −40 and is inside, while (2,3) gives −70
// for the first edge and +50 for the third and is outside.
bool in_incline_triangle(const Body& b, PixelPoint p) {
    const auto v = incline_vertices(b);
    const auto side = [&](CanvasPoint a, CanvasPoint c) {
        return (c.x - a.x) * (p.y - a.y) - (c.y - a.y) * (p.x - a.x);
    };
    const double d1 = side(v[0], v[1]);
    const double d2 = side(v[1], v[2]);
    const double d3 = side(v[2], v[0]);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Accepting all-negative as well as all-positive matters because the apex side reverses the
    // winding. A zero, a point on an edge line, counts for neither sign.
    return !(negative && positive);
}

CanvasPoint aux_vector_tip(const Experiment& e, const AuxPoint& a) {
    const auto value = [&](const std::string& name) {
        // The name "0" stands for the number itself and is not looked up among the variables.
        if (name == "0") return 0.0;
        const int index = e.variables.find_variable(name);
        if (index < 0) return 0.0; // an unbound name draws no vector
        return base::parse_number(e.variables[index].value).value_or(0.0);
    };
    const double k = a.vector_scale;
    double vx = 0;
    double vy = 0;
    if (a.vector_mode == VectorMode::cartesian) {
        // A value of 3 at scale 2 gives 3 * 50 / 2 = 75 px.
        vx = value(a.vector_x_variable) * 50 / k;
        vy = value(a.vector_y_variable) * 50 / k;
    } else {
        const double magnitude = value(a.vector_x_variable);
        const double angle = value(a.vector_y_variable);
        // In the other mode the two variables are magnitude and angle in radians. A negative
        // magnitude leaves the tip on the point.
        if (magnitude >= 0) {
            vx = std::cos(angle) * magnitude * 50 / k;
            vy = std::sin(angle) * magnitude * 50 / k;
        }
    }
    const CanvasPoint at = canvas_of(e.settings.canvas, a.x, a.y);
    // Upward components are positive but canvas y grows downwards, so vy is subtracted.
    return {at.x + vx, at.y - vy};
}

GraphBox graph_box(const FunctionGraph& g) {
    // Halving first keeps the box symmetric about the centre: a width of 101 gives 50 on each
    // side, a box 100 px wide.
    const int half_w = g.picture_width / 2;
    const int half_h = g.picture_height / 2;
    return {g.centre_x - half_w, g.centre_y - half_h, g.centre_x + half_w, g.centre_y + half_h};
}

} // namespace mechanics
