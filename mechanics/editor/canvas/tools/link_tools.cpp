/*
 * Turns presses into springs, strings, rods and tracks. In `LinkTool`, a `body_` of -1 means the
 * first pick is still due; after it, a press either fixes the suspension point or looks for the
 * second body, gathering pulleys on the way for a connecting string. The finishing methods work
 * out the length from the picked geometry and pass the row to `create_with_entry`, which names it
 * and runs its dialog. `TrackTool` supplies the parts of the two-press sequence that are
 * particular to tracks.
 */
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/editor/canvas/tools/field_creation.h"
#include "mechanics/editor/canvas/tools/tool_kinds.h"
#include "mechanics/model/table_upkeep.h"

namespace mechanics {

namespace {

bool hangs(KindCode code) {
    return code == KindCode::hanging_spring || code == KindCode::hanging_string || code == KindCode::hanging_rod;
}

QString second_pick_prompt(KindCode code) {
    switch (code) {
    case KindCode::hanging_spring: return QStringLiteral("用鼠标初略确定弹簧的悬挂点.");
    case KindCode::hanging_string: return QStringLiteral("用鼠标初略确定绳子的悬挂点.");
    case KindCode::hanging_rod: return QStringLiteral("用鼠标初略确定刚杆的悬挂点.");
    default: return QStringLiteral("再用鼠标点中将被连接的另一个运动对象");
    }
}

// Link lengths are measured from `x0` and `y0`, whereas the rubber band starts at the body's
// screen position.
Vec2 start_of(const Body& b) { return {b.x0, b.y0}; }

const QColor link_band_colour(180, 180, 180);

} // namespace

void LinkTool::press(ToolContext& context, PixelPoint p) {
    Experiment& e = context.experiment();
    // A press that hits no body leaves `body_` at -1, so the next press tries again.
    if (body_ < 0) {
        body_ = pick_link_body(e, p);
        if (body_ >= 0) context.host().show_prompt(second_pick_prompt(code()));
        return;
    }
    if (hangs(code())) {
        finish_hanging(context, p);
        return;
    }
    // Pulleys are tested before bodies: where both lie under the pointer, the press extends the
    // route instead of ending the string.
    if (code() == KindCode::connecting_string) {
        if (int pulley = pick_pulley(e, p, pulleys_); pulley >= 0) {
            pulleys_.push_back(pulley);
            return;
        }
    }
    if (int other = pick_link_body(e, p, body_); other >= 0) finish_connecting(context, other);
}

void LinkTool::finish_hanging(ToolContext& context, PixelPoint p) {
    Experiment& e = context.experiment();
    // The pick is cleared before the dialog opens, so no band is drawn meanwhile. If the table is
    // full the tool stays armed but has to start again from the body.
    const int body = std::exchange(body_, -1);
    const Vec2 anchor = e.settings.canvas.to_world(p);
    // An anchor at (0, 3) and a body starting at (4, 0) give a length of 5.
    const double length = distance(anchor, start_of(e.bodies[static_cast<std::size_t>(body)]));
    FieldTables& f = e.fields;
    switch (code()) {
    case KindCode::hanging_spring:
        create_with_entry(
            context, f.hanging_springs, code(),
            HangingSpring{
                .anchor_x = anchor.x, .anchor_y = anchor.y, .natural_length = length, .body_slot = double(body)});
        break;
    case KindCode::hanging_string:
        create_with_entry(
            context, f.hanging_strings, code(),
            HangingString{.anchor_x = anchor.x, .anchor_y = anchor.y, .length = length, .body_slot = double(body)});
        break;
    case KindCode::hanging_rod:
        create_with_entry(
            context, f.hanging_rods, code(),
            HangingRod{.anchor_x = anchor.x, .anchor_y = anchor.y, .length = length, .body_slot = double(body)});
        break;
    default: break;
    }
}

void LinkTool::finish_connecting(ToolContext& context, int other) {
    Experiment& e = context.experiment();
    const Vec2 a = start_of(e.bodies[static_cast<std::size_t>(body_)]);
    const Vec2 b = start_of(e.bodies[static_cast<std::size_t>(other)]);
    FieldTables& f = e.fields;
    if (code() == KindCode::connecting_string) {
        ConnectingString row{.body_a = double(body_), .body_b = double(other)};
        double length = 0;
        Vec2 from = a;
        // Sums the legs from body to pulley to pulley in the order they were picked. From (0, 0)
        // over a pulley at (0, 3) to a body at (4, 3), the loop adds 3 and the last leg 4, so the
        // length is 7. Without pulleys `from` is still `a`, and the last leg is the whole length.
        for (int pulley : pulleys_) {
            const Pulley& at = e.pulleys[static_cast<std::size_t>(pulley)];
            length += distance(from, {at.x, at.y});
            from = {at.x, at.y};
            row.route.pulleys[static_cast<std::size_t>(row.route.pulley_count++)] = pulley;
        }
        row.length = length + distance(from, b);
        // A full table keeps the picks: the next press may try again.
        if (create_with_entry(context, f.connecting_strings, code(), row)) {
            // `create_with_entry` has already called `finish()` by now. Writing these members
            // relies on the tool object living until its press has returned.
            body_ = -1;
            pulleys_.clear();
        }
        return;
    }
    // Unlike the string above, a spring or rod refused by a full table loses its first pick.
    const int first = std::exchange(body_, -1);
    if (code() == KindCode::connecting_spring) {
        create_with_entry(
            context, f.connecting_springs, code(),
            ConnectingSpring{.body_a = double(first), .body_b = double(other), .natural_length = distance(a, b)});
    } else {
        create_with_entry(context, f.connecting_rods, code(),
                          ConnectingRod{.body_a = double(first), .body_b = double(other), .length = distance(a, b)});
    }
}

std::optional<RubberBand> LinkTool::band(const Experiment& e) const {
    // `body_` is an index kept between presses, so it is checked against the table's present size
    // before use.
    if (body_ < 0 || body_ >= static_cast<int>(e.bodies.size())) return std::nullopt;
    const Body& b = e.bodies[static_cast<std::size_t>(body_)];
    RubberBand band{RubberBand::Shape::line, link_band_colour, Qt::DotLine, 1, QPointF(b.screen_x, b.screen_y)};
    if (!pulleys_.empty()) {
        // With pulleys P and Q the solid route runs body, P, Q, and the dotted band then starts at
        // Q, because `from` moves to the route's last point.
        band.route.push_back(band.from);
        for (int pulley : pulleys_) {
            const Pulley& at = e.pulleys[static_cast<std::size_t>(pulley)];
            band.route.push_back(truncated_point(e.settings.canvas, {at.x, at.y}));
        }
        band.from = band.route.back();
    }
    return band;
}

void TrackTool::first_placed(ToolContext& context) {
    context.host().show_prompt(code() == KindCode::straight_track ? QStringLiteral("再用鼠标确定它的另一个端点.")
                                                                  : QStringLiteral("再用鼠标初略确定它的半径."));
}

void TrackTool::create(ToolContext& context, Vec2 first, Vec2 at) {
    Experiment& e = context.experiment();
    // The caller has already forgotten the first point, so the tool stays armed and waits for a
    // new one.
    if (first == at) return; // a second press on the first point makes nothing
    if (code() == KindCode::straight_track) {
        StraightTrack track{.x1 = first.x, .y1 = first.y, .x2 = at.x, .y2 = at.y};
        // Whole ends are swapped, never x alone, so that `x1` is not greater than `x2` and the
        // track keeps its slope. Presses at (5, 1) and then (2, 4) are stored as (2, 4) to (5, 1).
        if (!(track.x2 > track.x1)) {
            std::swap(track.x1, track.x2);
            std::swap(track.y1, track.y2);
        }
        create_with_entry(context, e.fields.straight_tracks, code(), track);
    } else {
        create_with_entry(context, e.fields.arc_tracks, code(),
                          ArcTrack{.centre_x = first.x, .centre_y = first.y, .radius = distance(first, at)});
    }
}

RubberBand TrackTool::band_from(const CanvasMapping& m, Vec2 first) const {
    if (code() == KindCode::straight_track)
        return RubberBand{RubberBand::Shape::line, QColor(250, 250, 150), Qt::DotLine, 2, truncated_point(m, first)};
    return RubberBand{RubberBand::Shape::circle, QColor(250, 250, 150), Qt::DashLine, 2, canvas_point(m, first)};
}

} // namespace mechanics
