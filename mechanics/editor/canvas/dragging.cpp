/*
 * Turns mouse movement into changes of the dragged object's data. start_drag records where the
 * object was grabbed, drag_step applies each pointer position, and drop writes the release point
 * if the pointer ever moved. Kinds that are positioned by a single point share place_point in both
 * the step and the release, while the others have their own cases. The anchor in Drag carries
 * state between steps: incremental resizes measure from the last mouse point, and most other moves
 * store the adjusted point there.
 */
#include "mechanics/editor/canvas/dragging.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "mechanics/dialogs/body/body_bitmaps.h"
#include "mechanics/model/geometry.h"
#include "mechanics/render/body_pictures.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

// Checks the bounds only: a free row inside the vector is still returned, so callers that care
// must test for it.
template <class Row>
Row* row_at(std::vector<Row>& rows, int slot) {
    if (slot < 0 || slot >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(slot)];
}

PixelPoint minus(PixelPoint a, PixelPoint b) {
    // The coordinate is widened before it is negated, because the lowest int has no positive
    // counterpart in int.
    return {base::add_pixels(a.x, -static_cast<long long>(b.x)), base::add_pixels(a.y, -static_cast<long long>(b.y))};
}

/// A plank or incline of `width` × `height` m fits between 20 and 800 px wide and 5 and 600 px high.
bool size_allowed(double width, double height, double s) {
    // The limits themselves are refused. At 0.01 m per pixel, 2 m × 0.5 m is 200 × 50 px and
    // passes. A corner pulled past the opposite edge gives a negative size and fails too.
    const double w = width / s;
    const double h = height / s;
    return 20 < w && w < 800 && 5 < h && h < 600;
}

// Recomputes the slope from height and length, so equal sides give 45°, and stores it in the angle
// of the side the incline uses. Sliders resting on this incline hold copies of the side and both
// angles, which would go stale without the loop.
void after_incline_change(Experiment& e, int slot) {
    Body& incline = e.bodies[static_cast<std::size_t>(slot)];
    const double slope = std::atan2(incline.height, incline.length) * 180 / std::numbers::pi;
    (incline.incline_side == 0 ? incline.left_angle : incline.right_angle) = slope;
    for (Body& block : e.bodies) {
        if (is_free_slot(block)) break;
        if (block.kind == BodyKind::slider && block.support_slot == slot) {
            block.incline_side = incline.incline_side;
            block.left_angle = incline.left_angle;
            block.right_angle = incline.right_angle;
        }
    }
    make_incline_block_bitmap(e);
}

// Handles 1 and 3 are the left corners, 1 and 2 the top ones. World y grows upwards and pixel y
// downwards, hence the opposite signs in the vertical terms.
void resize_plank(Experiment& e, Body& b, Drag& drag, PixelPoint m) {
    const double s = e.settings.canvas.metres_per_pixel;
    const bool left = drag.handle == 1 || drag.handle == 3;
    const bool top = drag.handle == 1 || drag.handle == 2;
    const double dw = (left ? drag.anchor.x - m.x : m.x - drag.anchor.x) * s;
    const double dh = (top ? drag.anchor.y - m.y : m.y - drag.anchor.y) * s;
    // The anchor advances even if the size is then refused, so the refused movement is dropped and
    // the next step counts from the current mouse point.
    drag.anchor = m;
    if (!size_allowed(b.length + dw, b.height + dh, s)) return;
    b.length += dw;
    b.height += dh;
    // The position is the centre, so it moves by half the growth and the opposite edge stays put.
    // Pulling the left edge out by 0.1 m shifts x0 by −0.05.
    b.x0 += left ? -dw / 2 : dw / 2;
    b.y0 += top ? dh / 2 : -dh / 2;
    give_bitmap(b, wood_box(b.length, b.height, s, false));
    b.picture_mode = 1;
}

// The position is the centroid of a right triangle: a third of the height above the base, and a
// third of the length from the upright side. With incline_side 0 the upright side and the apex are
// on the right, otherwise on the left. The fractions below keep the part opposite the dragged
// corner still. Raising the apex by 0.3 m lifts y0 by 0.1, so the base at y0 − height / 3 does not
// move.
void resize_incline(Experiment& e, Body& b, Drag& drag, PixelPoint m) {
    const double s = e.settings.canvas.metres_per_pixel;
    const bool side0 = b.incline_side == 0;
    double dw = 0, dh = 0, dx0 = 0, dy0 = 0;
    switch (drag.handle) {
    case 1: // the lower corner on the left
        dw = (drag.anchor.x - m.x) * s;
        dh = (m.y - drag.anchor.y) * s;
        dx0 = side0 ? -dw / 3 : -2 * dw / 3;
        // The apex lies two thirds of the height above the centroid, so this shift holds it still
        // while the base moves down.
        dy0 = -2 * dh / 3;
        break;
    case 2: // the lower corner on the right
        dw = (m.x - drag.anchor.x) * s;
        dh = (m.y - drag.anchor.y) * s;
        dx0 = side0 ? 2 * dw / 3 : dw / 3;
        dy0 = -2 * dh / 3;
        break;
    default: // the apex
        dw = (side0 ? m.x - drag.anchor.x : drag.anchor.x - m.x) * s;
        dh = (drag.anchor.y - m.y) * s;
        dx0 = side0 ? 2 * dw / 3 : -2 * dw / 3;
        dy0 = dh / 3;
        break;
    }
    drag.anchor = m;
    if (!size_allowed(b.length + dw, b.height + dh, s)) return; // a refused step neither grows nor moves it
    b.length += dw;
    b.height += dh;
    b.x0 += dx0;
    b.y0 += dy0;
    // Drawn after the new size is stored, because the bitmap is made from the body itself.
    give_bitmap(b, incline_bitmap(b, s));
    b.picture_mode = 1;
}

// Handle 0 moves the whole area by its lower left corner; the other handles pull one corner to the
// pointer.
template <class Area>
void drag_area(const CanvasMapping& map, Area& a, Drag& drag, PixelPoint p, bool circle) {
    drag.anchor = p;
    const Vec2 at = map.to_world(p);
    if (drag.handle == 0) {
        // Width and height are taken before the left and bottom edges are overwritten, otherwise
        // the move would change the size.
        const double w = a.right - a.left;
        const double h = a.top - a.bottom;
        a.left = at.x;
        a.bottom = at.y;
        a.right = a.left + w;
        a.top = a.bottom + h;
        return;
    }
    const bool left = drag.handle == 1 || drag.handle == 3;
    const bool top = drag.handle == 1 || drag.handle == 2;
    (left ? a.left : a.right) = at.x;
    (top ? a.top : a.bottom) = at.y;
    // Pulling handle 1 to a width of 3 and a height of 2 gives side 2, measured from the right and
    // bottom edges, which stay. The side is not negative, so left and right, and bottom and top,
    // keep their order here and the swaps below do not apply to a circle.
    if (circle) {
        // A circular field stays the square on the opposite corner, its side the smaller one.
        const double side = std::min(std::fabs(a.left - a.right), std::fabs(a.top - a.bottom));
        if (left)
            a.left = a.right - side;
        else
            a.right = a.left + side;
        if (top)
            a.top = a.bottom + side;
        else
            a.bottom = a.top - side;
    }
    // A corner dragged across the opposite side goes on as the corner it has become.
    if (a.left > a.right) {
        std::swap(a.left, a.right);
        // Handles 1 and 2 trade places, as do 3 and 4. The vertical case below adds or subtracts
        // 2, so crossing both sides in one step takes handle 1 to 2 and then to 4.
        drag.handle += left ? 1 : -1;
    }
    if (a.bottom > a.top) {
        std::swap(a.bottom, a.top);
        drag.handle += top ? 2 : -2;
    }
}

// Handle 5 drags the origin of the axes inside the picture; its y counts upwards, so the pixel
// movement is subtracted. The other handles are corners, numbered as for planks.
void resize_graph(Experiment& e, FunctionGraph& g, Drag& drag, PixelPoint m, SceneRenderer& renderer) {
    const int dx = m.x - drag.anchor.x;
    const int dy = m.y - drag.anchor.y;
    drag.anchor = m;
    if (drag.handle == 5) {
        g.axis_origin_x += dx;
        g.axis_origin_y -= dy;
    } else {
        const GraphBox box = graph_box(g);
        const bool left = drag.handle == 1 || drag.handle == 3;
        const bool top = drag.handle == 1 || drag.handle == 2;
        const int old_w = box.right - box.left;
        const int old_h = box.bottom - box.top;
        // The opposite corner stays where it is; the picture keeps a usable size.
        const int w = std::max(smallest_graph_side, old_w + (left ? -dx : dx));
        const int h = std::max(smallest_graph_side, old_h + (top ? -dy : dy));
        g.picture_width = w;
        g.picture_height = h;
        // The centre is derived from the fixed edge and the size after clamping. With edges at 100
        // and 300, pulling the right one in by 190 px would leave 10; the width becomes 30 and the
        // centre 115, and the left edge stays at 100.
        g.centre_x = left ? box.right - w / 2 : box.left + w / 2;
        g.centre_y = top ? box.bottom - h / 2 : box.top + h / 2;
        // The axis origin moves by half the change in size: widening the picture from 200 to 220
        // px adds 10.
        g.axis_origin_x += (w - old_w) / 2.0;
        g.axis_origin_y += (h - old_h) / 2.0;
    }
    renderer.redraw_graph_frame(e, drag.selection.slot);
}

// Converts the tip's position back into the two values that the vector is drawn from and stores
// them in its script variables, not in the point. In cartesian mode, at scale 1, a tip 100 px to
// the right gives 2 and 0.
void drag_vector(Experiment& e, const AuxPoint& a, PixelPoint p, VariableBinding& binding) {
    const double s = e.settings.canvas.metres_per_pixel;
    const Vec2 at = e.settings.canvas.to_world(p);
    const double vx = (at.x - a.x) / s;
    const double vy = (at.y - a.y) / s;
    const double k = a.vector_scale;
    double first = vx * 0.02 * k; // 0.02 undoes the 50 px per unit of the drawing
    double second = vy * 0.02 * k;
    if (a.vector_mode != VectorMode::cartesian) {
        // Outside cartesian mode the pair is length and direction: 30 px across and 40 px up make
        // 50 px, which is 1 at scale 1.
        first = std::sqrt(vx * vx + vy * vy) * 0.02 * k;
        second = direction_angle(vx, vy);
    }
    const auto assign = [&](const std::string& name, double value) {
        // The name "0" stands for no variable, so that component is left alone.
        if (name == "0") return;
        const int index = e.variables.find_variable(name);
        if (index < 0) return; // an unbound name has nothing to take the value
        const std::string text = base::format_number(value);
        e.variables.set_value(index, text);
        // The initial value is set along with the current one, so the two agree after the drag.
        e.variables.set_initial_value(index, text);
    };
    assign(a.vector_x_variable, first);
    assign(a.vector_y_variable, second);
    // Runs once both components are assigned, so it does not work from one new and one old value.
    binding.write_back_variables(e, false);
}

template <class Row>
void move_point(const CanvasMapping& map, std::vector<Row>& rows, int slot, PixelPoint p) {
    if (Row* r = row_at(rows, slot)) {
        const Vec2 at = map.to_world(p);
        r->x = at.x;
        r->y = at.y;
    }
}

// Moves the fixed end of a hanging link; the body at its other end is not touched here.
template <class Row>
void move_anchor(const CanvasMapping& map, std::vector<Row>& rows, int slot, PixelPoint p) {
    if (Row* r = row_at(rows, slot)) {
        const Vec2 at = map.to_world(p);
        r->anchor_x = at.x;
        r->anchor_y = at.y;
    }
}

/// A note's top-left corner, in canvas pixels.
template <class Note>
void put_at(Note* note, PixelPoint p) {
    if (note == nullptr) return;
    note->x = p.x;
    note->y = p.y;
}

/// Puts what a drag moves by one point at `p`: a point object, the anchor of a hanging link, the
/// centre of an arc, the corner of a note. False for the kinds that move otherwise.
bool place_point(Experiment& e, KindCode kind, int slot, PixelPoint p) {
    // The result tells whether the kind is handled here, not whether a row was changed: a slot
    // outside the table still gives true, and the callers then stop.
    const CanvasMapping& map = e.settings.canvas;
    FieldTables& f = e.fields;
    switch (kind) {
    case KindCode::point_charge: move_point(map, f.point_charges, slot, p); return true;
    case KindCode::gravity_centre: move_point(map, f.gravity_centres, slot, p); return true;
    case KindCode::nail: move_point(map, e.nails, slot, p); return true;
    case KindCode::pulley: move_point(map, e.pulleys, slot, p); return true;
    case KindCode::aux_point: move_point(map, e.aux_points, slot, p); return true;
    case KindCode::hanging_spring: move_anchor(map, f.hanging_springs, slot, p); return true;
    case KindCode::hanging_string: move_anchor(map, f.hanging_strings, slot, p); return true;
    case KindCode::hanging_rod: move_anchor(map, f.hanging_rods, slot, p); return true;
    case KindCode::arc_track:
        if (ArcTrack* a = row_at(f.arc_tracks, slot)) {
            const Vec2 at = map.to_world(p);
            a->centre_x = at.x;
            a->centre_y = at.y;
        }
        return true;
    case KindCode::line_note: put_at(row_at(e.line_notes, slot), p); return true;
    case KindCode::paragraph_note: put_at(row_at(e.paragraph_notes, slot), p); return true;
    default: return false;
    }
}

} // namespace

Drag start_drag(const PressHit& hit, PixelPoint press) {
    Drag drag{hit.selection, hit.handle, hit.anchor, {}, press, false};
    // The offset keeps the object from jumping to the pointer. With the anchor at (100, 100) and
    // the press at (104, 98) it is (4, −2), so a mouse at (114, 98) puts the anchor at (110, 100).
    // Without a grab it stays zero and the point goes to the pointer itself.
    if (hit.grabs) drag.grab_offset = minus(press, hit.anchor);
    return drag;
}

void drag_step(Experiment& e, Drag& drag, PixelPoint m, const DragServices& services) {
    // Once set, the flag stays set, so a drag that comes back to the press point still writes at
    // the release.
    if (m != drag.press) drag.moved = true;
    const CanvasMapping& map = e.settings.canvas;
    // The adjusted point p serves moves and absolute placement; the incremental resizes and the
    // origin cross use the raw mouse point m.
    const PixelPoint p = minus(m, drag.grab_offset);
    const int slot = drag.selection.slot;
    if (place_point(e, drag.selection.kind, slot, p)) {
        drag.anchor = p;
        return;
    }
    FieldTables& f = e.fields;
    switch (drag.selection.kind) {
    case KindCode::origin_cross:
        e.settings.canvas.origin_x = m.x;
        e.settings.canvas.origin_y = m.y;
        drag.anchor = m;
        break;
    case KindCode::body: {
        Body* b = row_at(e.bodies, slot);
        if (b == nullptr || is_free_slot(*b)) break;
        if (drag.handle == 0) {
            drag.anchor = p;
            const Vec2 at = map.to_world(p);
            b->x0 = at.x;
            b->y0 = at.y;
        } else if (b->kind == BodyKind::plank) {
            resize_plank(e, *b, drag, m);
        } else if (b->kind == BodyKind::incline) {
            resize_incline(e, *b, drag, m);
        }
        // Runs after plain moves as well as resizes, so the sliders' angles are refreshed at every
        // step.
        if (b->kind == BodyKind::incline) after_incline_change(e, slot);
        break;
    }
    case KindCode::straight_track:
        if (StraightTrack* t = row_at(f.straight_tracks, slot)) {
            drag.anchor = p;
            const Vec2 at = map.to_world(p);
            if (drag.handle == 2) {
                t->x2 = at.x;
                t->y2 = at.y;
            } else {
                // The vector between the ends is saved before the first end is overwritten. Handle
                // 0 uses it to carry the second end along, while handle 1 moves the first end
                // alone.
                const Vec2 offset{t->x2 - t->x1, t->y2 - t->y1};
                t->x1 = at.x;
                t->y1 = at.y;
                if (drag.handle == 0) {
                    t->x2 = at.x + offset.x;
                    t->y2 = at.y + offset.y;
                }
            }
            // Must follow the changes to the end points, since it works on the track as it now
            // stands.
            update_track_line(*t);
        }
        break;
    case KindCode::e_field:
        if (EField* a = row_at(f.e_fields, slot)) drag_area(map, *a, drag, p, false);
        break;
    case KindCode::damping_medium:
        if (DampingMedium* a = row_at(f.damping_media, slot)) drag_area(map, *a, drag, p, false);
        break;
    case KindCode::b_field:
        // A region of 5 or more in either sign is resized as a circle.
        if (BField* a = row_at(f.b_fields, slot)) drag_area(map, *a, drag, p, std::fabs(a->region) >= 5);
        break;
    case KindCode::aux_vector_tip:
        // A vector that is not shown has no tip to drag.
        if (AuxPoint* a = row_at(e.aux_points, slot); a != nullptr && a->vector_shown != 0) {
            drag.anchor = p;
            drag_vector(e, *a, p, services.binding);
        }
        break;
    case KindCode::object_measure: drag.anchor = p; break; // the label jumps there at the release
    case KindCode::function_graph:
        if (FunctionGraph* g = row_at(e.function_graphs, slot)) {
            // Moving the whole graph changes its centre only, so its frame is not redrawn here.
            if (drag.handle == 0) {
                drag.anchor = p;
                g->centre_x = p.x;
                g->centre_y = p.y;
            } else {
                resize_graph(e, *g, drag, m, services.renderer);
            }
        }
        break;
    default: break; // connecting links follow their bodies
    }
}

void drop(Experiment& e, const Drag& drag, PixelPoint release) {
    // A click without movement writes nothing, so positions are not replaced by values rounded to
    // a pixel.
    if (!drag.moved) return;
    // The position is worked out again from the release point, which need not be the point of the
    // last step.
    const PixelPoint p = minus(release, drag.grab_offset);
    const int slot = drag.selection.slot;
    if (place_point(e, drag.selection.kind, slot, p)) return;
    switch (drag.selection.kind) {
    case KindCode::origin_cross:
        e.settings.canvas.origin_x = release.x;
        e.settings.canvas.origin_y = release.y;
        break;
    case KindCode::straight_track:
        if (StraightTrack* t = row_at(e.fields.straight_tracks, slot)) update_track_line(*t);
        break;
    case KindCode::object_measure:
        // The label's position is written here only; the steps before moved just the anchor.
        if (Measurement* d = row_at(e.measurements, slot)) {
            d->label_x = p.x;
            d->label_y = p.y;
        }
        break;
    // Bodies, areas and graphs keep what the last step gave them.
    default: break;
    }
}

} // namespace mechanics
