// The straight track, whose second end may be typed as a length and a direction, and the arc track.

#include "common/base/number_text.h"
#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/dialogs/frame/polar_entry.h"
#include "mechanics/model/geometry.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;

// Each string is one shown line: add_help_page joins them with newlines. Both track dialogs pass
// this same list.
const std::vector<std::string> track_help{"   它既可以是轨道，也",
                                          "可以是具有弹性的挡板。",
                                          "当运动对象穿在其中时，",
                                          "它就是轨道，并可以设置",
                                          "摩擦系数。运动对象从外",
                                          "面撞击它时，它就是一个",
                                          "弹性的挡板。"};

/// Values typed for the other form are shown with 5 significant digits.
std::string five_digits(double value) { return base::format_significant(value, 5); }

// The keys "colour1" and "style1" are those load_appearance and store_appearance use, so the
// tracks need no load or store of their own here. The combo's index is what the display entry
// keeps: 0 for the first item, 3 for the last. Reordering the items would change the look of
// tracks already stored.
void add_track_look(ui::FormDescription& form) {
    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "轨道颜色：");
    look.add_combo("style1", "轨道样式：", {"无", "实线", "粗实线", "虚线"});
}

void add_friction_rows(ui::Group& physical) {
    physical.add_number("u", "摩擦系数:");
    physical.add_number("u0", "静摩擦系数:");
}

// Each coefficient gets its number check before its sign check, because number_of reads unreadable
// text as 0 and the sign check would let that pass. Zero itself is accepted.
void add_friction_checks(ui::FormDescription& form) {
    struct Coefficient {
        const char* key;
        const char* negative;
    };
    // The closure takes c by value because it runs long after the loop has ended; the pointers
    // inside it stay valid since they point to string literals.
    for (const Coefficient c :
         {Coefficient{"u", "摩擦系数不能小于零。"}, Coefficient{"u0", "最大静摩擦力不能小于零。"}}) {
        form.add_check(real_field(c.key));
        form.add_check(
            c.key,
            [c](ui::Draft& d) {
                return number_of(d, c.key) < 0 ? ui::Verdict::refuse(c.negative, ui::Presentation::plain)
                                               : ui::Verdict::pass();
            },
            physical_page);
    }
}

/// The second end point, typed as (x2, y2) or as the length and direction from the first.
PolarEntry second_end_entry() {
    PolarEntry entry;
    entry.form_key = "form";
    // The order of the keys fixes the indices the two converters read: v[0] and v[1] are the first
    // end point in both lists, v[2] and v[3] are the pair that is converted.
    entry.cartesian_sources = {"x1", "y1", "x2", "y2"};
    entry.polar_sources = {"x1", "y1", "length", "angle"};
    entry.message = enter_a_real_message;
    // From (1, 1) to (4, 5), dx is 3 and dy is 4, so the length becomes 5 and the angle about
    // 53.13 degrees. The pair that goes out of view is emptied, so no stale end point remains
    // beside the new one.
    entry.to_polar = [](ui::Draft& d, const std::vector<double>& v) {
        const double dx = v[2] - v[0];
        const double dy = v[3] - v[1];
        d.set_text("length", five_digits(std::sqrt(dx * dx + dy * dy)));
        d.set_text("angle", five_digits(direction_degrees(dx, dy)));
        d.set_text("x2", "");
        d.set_text("y2", "");
    };
    // From (1, 1), a length of 2 at 90 degrees gives the end (1, 3). Rounding to five digits stays
    // after a round trip: with the first end at (0, 0), an end at (123.456, 0) comes back as
    // (123.46, 0), and that is what gets stored.
    entry.to_cartesian = [](ui::Draft& d, const std::vector<double>& v) {
        const double radians = v[3] * (1.0 / 180) * pi;
        d.set_text("x2", five_digits(v[0] + v[2] * std::cos(radians)));
        d.set_text("y2", five_digits(v[1] + v[2] * std::sin(radians)));
        d.set_text("length", "");
        d.set_text("angle", "");
    };
    return entry;
}

} // namespace

ui::FormDescription describe_straight_track(Experiment& e, int slot, ui::FormMode mode) {
    // The frame brings the pages, the name, the appearance and its own load and store; the code
    // below adds rows and wraps those two functions, so it has to come after this call.
    ui::FormDescription form = field_kind_form(e, KindCode::straight_track, slot, mode,
                                               {.caption = "直线型轨道设置", .help_lines = track_help});
    const PolarEntry entry = second_end_entry();
    // Index 0 is the Cartesian form and 1 the polar one, matching the button ids given out in
    // add_polar_switch.
    const auto cartesian = [](const ui::Draft& d) { return d.index("form") == 0; };
    const auto polar = [](const ui::Draft& d) { return d.index("form") == 1; };
    ui::Group& physical = page(form, physical_page);
    add_polar_switch(physical, entry);
    ui::Group& first = physical.add_group("端点[1]坐标:");
    first.add_number("x1", "X:", "(米)");
    first.add_number("y1", "Y:", "(米)");
    ui::Group& second = physical.add_group("端点[2]坐标:");
    // All four rows exist all the time and only their visibility follows "form", so the draft
    // holds keys for both forms whichever is shown.
    second.add_number("x2", "X:", "(米)").show_when(cartesian);
    second.add_number("y2", "Y:", "(米)").show_when(cartesian);
    second.add_number("length", "长度:", "(米)").show_when(polar);
    second.add_number("angle", "角度:", "(度)").show_when(polar);
    add_friction_rows(physical);
    add_track_look(form);

    // The row is looked up at each load instead of being captured, so the closure holds no
    // reference into the table; the experiment must outlive the form. A slot out of range makes
    // at() throw.
    extend_load(form, [&e, slot](ui::Draft& draft) {
        const StraightTrack& track = e.fields.straight_tracks.at(static_cast<std::size_t>(slot));
        draft.set_index("form", 0); // every opening shows the Cartesian form
        draft.set_text("x1", real_text(track.x1));
        draft.set_text("y1", real_text(track.y1));
        // The store compares the fields with real_text of the stored numbers, so the texts loaded
        // here must be made by the same function.
        draft.set_text("x2", real_text(track.x2));
        draft.set_text("y2", real_text(track.y2));
        draft.set_text("length", "");
        draft.set_text("angle", "");
        draft.set_text("u", real_text(track.friction));
        draft.set_text("u0", real_text(track.static_friction));
    });

    // These checks come first because the last of them turns a polar draft into a Cartesian one.
    // Until then "x2" and "y2" are empty in the polar form, and the number checks on the next line
    // would refuse them.
    for (ui::Check& check : polar_entry_checks(entry, physical_page)) form.add_check(std::move(check));
    for (const char* key : {"x1", "y1", "x2", "y2"}) form.add_check(real_field(key));
    add_friction_checks(form);
    add_name_checks(form, e, KindCode::straight_track, slot, mode);

    // The checks have left the draft Cartesian, so "length" and "angle" are not read here. Each
    // line passes the old value of the member it overwrites: a field whose text is unchanged keeps
    // the full precision of that value. The line is updated last, from the new end points.
    extend_store(form, [&e, slot](const ui::Draft& draft) {
        StraightTrack& track = e.fields.straight_tracks.at(static_cast<std::size_t>(slot));
        track.x1 = number_or_shown(draft, "x1", track.x1);
        track.y1 = number_or_shown(draft, "y1", track.y1);
        track.x2 = number_or_shown(draft, "x2", track.x2);
        track.y2 = number_or_shown(draft, "y2", track.y2);
        track.friction = number_or_shown(draft, "u", track.friction);
        track.static_friction = number_or_shown(draft, "u0", track.static_friction);
        update_track_line(track); // equal end points give the line of the 1e-70 stand-ins
    });
    return form;
}

// The row keeps its angles in radians while the form shows degrees, so load, checks and store all
// convert between them.
ui::FormDescription describe_arc_track(Experiment& e, int slot, ui::FormMode mode) {
    ui::FormDescription form =
        field_kind_form(e, KindCode::arc_track, slot, mode, {.caption = "圆弧型轨道设置", .help_lines = track_help});
    ui::Group& physical = page(form, physical_page);
    ui::Group& centre = physical.add_group("中心坐标:");
    centre.add_number("x", "X:", "(米)");
    centre.add_number("y", "Y:", "(米)");
    physical.add_number("r", "半径:", "(米)");
    physical.add_number("start", "起始角:", "(度)");
    physical.add_number("end", "终止角:", "(度)");
    add_friction_rows(physical);
    add_track_look(form);

    extend_load(form, [&e, slot, mode](ui::Draft& draft) {
        const ArcTrack& arc = e.fields.arc_tracks.at(static_cast<std::size_t>(slot));
        // A new arc starts as a full circle.
        const double start = mode == ui::FormMode::create ? 0 : arc.start_angle;
        // A new arc takes only its two angles from constants, shown as 0 and 360; its centre,
        // radius and friction still come from the row.
        const double end = mode == ui::FormMode::create ? 2 * pi : arc.end_angle;
        draft.set_text("x", real_text(arc.centre_x));
        draft.set_text("y", real_text(arc.centre_y));
        draft.set_text("r", real_text(arc.radius));
        draft.set_text("start", real_text(start * 180 * (1 / pi)));
        draft.set_text("end", real_text(end * 180 * (1 / pi)));
        draft.set_text("u", real_text(arc.friction));
        draft.set_text("u0", real_text(arc.static_friction));
    });

    // The checks and the store share this conversion, so the angle that was tested is exactly the
    // angle that is stored. An entry of 90 gives pi / 2.
    const auto radians = [](const ui::Draft& d, const char* key) { return number_of(d, key) * pi * (1.0 / 180); };
    // The number checks precede the comparisons below, which would otherwise take unreadable text
    // for 0.
    for (const char* key : {"x", "y", "r", "start", "end"}) form.add_check(real_field(key));
    // The comparison is strict, so equal angles are refused. An arc across the zero direction is
    // entered with a negative start: -30 to 30 passes, 330 to 30 does not.
    form.add_check(
        "start",
        [radians](ui::Draft& d) {
            return radians(d, "end") > radians(d, "start") ? ui::Verdict::pass()
                                                           : ui::Verdict::refuse("终止角必须大于起始角。");
        },
        physical_page);
    // A radius of 0 also has a meaning in the table, that of a free row, so an accepted arc must
    // not have it.
    form.add_check(
        "r",
        [](ui::Draft& d) {
            return number_of(d, "r") > 0 ? ui::Verdict::pass() : ui::Verdict::refuse("圆弧型轨道的半径必须大于零.");
        },
        physical_page);
    // The bounds are inclusive and in radians. The order check alone does not limit the angles:
    // -400 to 0 is in order and is refused only by the range check on the start.
    const auto within = [](double a) { return a >= -2 * pi && a <= 2 * pi; };
    form.add_check(
        "start",
        [radians, within](ui::Draft& d) {
            return within(radians(d, "start")) ? ui::Verdict::pass()
                                               : ui::Verdict::refuse("起始角的范围是[-360,+360]。");
        },
        physical_page);
    form.add_check(
        "end",
        [radians, within](ui::Draft& d) {
            return within(radians(d, "end")) ? ui::Verdict::pass() : ui::Verdict::refuse("终止角的范围是[-360,+360]。");
        },
        physical_page);
    add_friction_checks(form);
    add_name_checks(form, e, KindCode::arc_track, slot, mode);

    // The angles do not go through number_or_shown, which compares a field with the text of the
    // stored number: here the field holds degrees and the row radians.
    extend_store(form, [&e, slot, radians](const ui::Draft& draft) {
        ArcTrack& arc = e.fields.arc_tracks.at(static_cast<std::size_t>(slot));
        arc.centre_x = number_or_shown(draft, "x", arc.centre_x);
        arc.centre_y = number_or_shown(draft, "y", arc.centre_y);
        arc.radius = number_or_shown(draft, "r", arc.radius);
        arc.start_angle = radians(draft, "start");
        arc.end_angle = radians(draft, "end");
        arc.friction = number_or_shown(draft, "u", arc.friction);
        arc.static_friction = number_or_shown(draft, "u0", arc.static_friction);
    });
    // The handler from the frame, set in this same mode, is moved into the new closure before the
    // assignment replaces it, so a cancel both frees the row and clears its name. An edit that is
    // cancelled leaves the row as it was.
    if (mode == ui::FormMode::create) {
        // A radius of 0 marks the row free, as the editor's slot search reads it.
        form.on_cancel = [&e, slot, cancel = std::move(form.on_cancel)] {
            e.fields.arc_tracks.at(static_cast<std::size_t>(slot)).radius = 0;
            cancel();
        };
    }
    return form;
}

} // namespace mechanics
