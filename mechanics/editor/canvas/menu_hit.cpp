// The right button's hit order: small fixed points first, then bodies, charges and centres, links,
// tracks, labels, notes, field areas and graphs.
#include "mechanics/editor/canvas/hit_shapes.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/model/table_upkeep.h"

namespace mechanics {

using namespace hit;

// Tries one table after another and returns the first hit as kind and slot. Unlike the left press
// it knows no handles, vector tips or origin, because a menu needs only the object, and no kind
// waits for a later one.
Selection hit_for_menu(const Experiment& e, PixelPoint p) {
    const CanvasMapping& m = e.settings.canvas;
    const FieldTables& f = e.fields;
    constexpr int n = field_kind_capacity;
    // Builds the test for a given radius. The radius is captured by value because it is a
    // parameter that ends when this outer lambda returns, while `m` refers into the experiment and
    // outlives the search.
    const auto point_near = [&](double radius) {
        return [&m, p, radius](const auto& r) { return in_disc(p, canvas_of(m, r.x, r.y), radius); };
    };
    const auto sized = [&](const auto& r) { return in_disc(p, canvas_of(m, r.x, r.y), display_size(e, r.name)); };
    const auto hanging = [&](const auto& r) { return on_hanging_link(e, r, p); };
    const auto connecting = [&](const auto& r) { return on_connecting_link(e, r, p); };
    const auto area = [&](const auto& a) { return in_area(m, a, p); };

    // Auxiliary points come before nails here and after them on a left press, so where the two
    // overlap the buttons select different objects.
    if (int i = first_row(e.aux_points, aux_point_capacity, point_near(4)); i >= 0) return {KindCode::aux_point, i};
    if (int i = first_row(e.nails, nail_capacity, point_near(4)); i >= 0) return {KindCode::nail, i};
    if (int i = first_row(e.pulleys, pulley_capacity, point_near(6)); i >= 0) return {KindCode::pulley, i};
    if (int i = first_row(e.bodies, body_capacity,
                          [&](const Body& b) {
                              return (b.kind == BodyKind::ball || b.kind == BodyKind::slider) && in_picture_box(b, p);
                          });
        i >= 0)
        return {KindCode::body, i};
    if (int i = first_row(e.bodies, body_capacity,
                          [&](const Body& b) {
                              if (b.kind == BodyKind::plank) return in_picture_box(b, p);
                              // The box test comes first and has open bounds, so a point exactly
                              // on the base line is outside although the triangle test alone would
                              // accept it.
                              return b.kind == BodyKind::incline && in_picture_box(b, p) && in_incline_triangle(b, p);
                          });
        i >= 0)
        return {KindCode::body, i};

    if (int i = first_row(f.point_charges, n, sized); i >= 0) return {KindCode::point_charge, i};
    if (int i = first_row(f.gravity_centres, n, sized); i >= 0) return {KindCode::gravity_centre, i};
    if (int i = first_row(f.hanging_springs, n, hanging); i >= 0) return {KindCode::hanging_spring, i};
    // The first connecting spring that is hit is returned at once. Where it crosses an E field the
    // menu gets the spring, while a left press gets the field.
    if (int i = first_row(f.connecting_springs, n, connecting); i >= 0) return {KindCode::connecting_spring, i};
    if (int i = first_row(f.hanging_strings, n, hanging); i >= 0) return {KindCode::hanging_string, i};
    if (int i = first_row(f.connecting_strings, n,
                          [&](const ConnectingString& s) { return on_connecting_string(e, s, p); });
        i >= 0)
        return {KindCode::connecting_string, i};
    if (int i = first_row(f.hanging_rods, n, hanging); i >= 0) return {KindCode::hanging_rod, i};
    if (int i = first_row(f.connecting_rods, n, connecting); i >= 0) return {KindCode::connecting_rod, i};
    // The segment test covers the track's ends too, since no end handles are tried before it.
    if (int i = first_row(
            f.straight_tracks, n,
            [&](const StraightTrack& t) { return on_segment(p, canvas_of(m, t.x1, t.y1), canvas_of(m, t.x2, t.y2)); });
        i >= 0)
        return {KindCode::straight_track, i};
    if (int i = first_row(f.arc_tracks, n, [&](const ArcTrack& a) { return hit_arc_track(a, m, p); }); i >= 0)
        return {KindCode::arc_track, i};
    if (int i = first_row(e.measurements, measurement_capacity,
                          [&](const Measurement& d) {
                              return in_box(p, d.label_x, d.label_y, d.label_x + d.label_width,
                                            d.label_y + d.label_height);
                          });
        i >= 0)
        return {KindCode::object_measure, i};
    if (int i = line_note_at(e, p); i >= 0) return {KindCode::line_note, i};
    // Where areas of different kinds overlap, E wins over damping and damping over B. All three
    // come before paragraph notes, so a note lying inside an area yields the area.
    if (int i = first_row(f.e_fields, n, area); i >= 0) return {KindCode::e_field, i};
    if (int i = first_row(f.damping_media, n, area); i >= 0) return {KindCode::damping_medium, i};
    if (int i = first_row(f.b_fields, n, area); i >= 0) return {KindCode::b_field, i};
    if (int i = first_row(e.paragraph_notes, paragraph_note_capacity,
                          [&](const ParagraphNote& b) { return in_box(p, b.x, b.y, b.x + b.width, b.y + b.height); });
        i >= 0)
        return {KindCode::paragraph_note, i};
    const int graphs = std::min<int>(static_cast<int>(e.function_graphs.size()), 8);
    // Goes from the highest slot down, as the left press does, so both buttons agree on which of
    // two overlapping graphs is meant.
    for (int i = graphs - 1; i >= 0; --i) {
        const FunctionGraph& g = e.function_graphs[static_cast<std::size_t>(i)];
        if (is_free_slot(g)) continue;
        const GraphBox box = graph_box(g);
        if (in_box(p, box.left, box.top, box.right, box.bottom)) return {KindCode::function_graph, i};
    }
    return {};
}

} // namespace mechanics
