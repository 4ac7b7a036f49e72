// Light strings and rigid rods. A hanging one runs from a fixed point to a body, which OK moves onto
// the circle of the typed length; a connecting one joins two bodies picked on the canvas.

#include "common/base/number_text.h"
#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/geometry.h"
#include "mechanics/model/table_upkeep.h"

#include <cmath>

namespace mechanics {

namespace {

// What differs in wording between a string and a rod. The connecting kinds leave `short_length`
// null, so it must not be turned into a string for them; `describe_hanging` does so and needs it
// set.
struct LinkText {
    KindCode kind;
    const char* caption;
    const char* name_label;
    std::vector<std::string> help;
    const char* short_length = nullptr; // hanging kinds: the refusal of a length not above 0
};

ui::FormDescription link_form(Experiment& e, int slot, ui::FormMode mode, const LinkText& text) {
    return field_kind_form(e, text.kind, slot, mode,
                           {.caption = text.caption, .name_label = text.name_label, .help_lines = text.help});
}

// The form shared by hanging strings and hanging rods. `rows` is the table inside the experiment
// that belongs to the kind in `text`, and the two must match, because the common form works by
// kind while the closures here work on `rows`. Both are held by reference and must outlive the
// form. `flag` is 1 for a string and 0 for a rod.
template <class Row>
ui::FormDescription describe_hanging(Experiment& e, std::vector<Row>& rows, int slot, ui::FormMode mode,
                                     const LinkText& text, double flag) {
    ui::FormDescription form = link_form(e, slot, mode, text);
    ui::Group& physical = page(form, physical_page);
    // The body is shown but cannot be changed here.
    physical.add_display("hung", "悬挂：");
    ui::Group& anchor = physical.add_group("固定端坐标:");
    anchor.add_number("x", "X:", "(米)");
    anchor.add_number("y", "Y:", "(米)");
    physical.add_number("l", "长度：", "(米)");

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "固定端颜色：");
    look.add_combo("style1", "固定端样式：", {"无", "点", "圆", "矩形", "交叉线"});
    look.add_colour("colour2", "细绳颜色：");
    look.add_combo("style2", "细绳样式：", {"无", "实线", "粗实线", "虚线"});

    extend_load(form, [&e, &rows, slot](ui::Draft& draft) {
        const Row& row = rows.at(static_cast<std::size_t>(slot));
        draft.set_text("hung", body_name(e, slot_of(row.body_slot)));
        draft.set_text("x", real_text(row.anchor_x));
        draft.set_text("y", real_text(row.anchor_y));
        // Shown with 4 digits, so an OK without touching it keeps the length so rounded.
        draft.set_text("l", base::format_significant(row.length, 4));
    });

    // These come first, so that the length test below reads text already known to be a number.
    for (const char* key : {"x", "y", "l"}) form.add_check(real_field(key));
    form.add_check(
        "l",
        [message = std::string(text.short_length)](ui::Draft& d) {
            return number_of(d, "l") > 0 ? ui::Verdict::pass() : ui::Verdict::refuse(message);
        },
        physical_page);
    add_name_checks(form, e, text.kind, slot, mode);

    // The order matters: the fixed end and the length are stored first, because the body's new
    // position is worked out from them, and the link lengths are updated at the end.
    extend_store(form, [&e, &rows, slot, flag](const ui::Draft& draft) {
        Row& row = rows.at(static_cast<std::size_t>(slot));
        row.anchor_x = number_or_shown(draft, "x", row.anchor_x);
        row.anchor_y = number_or_shown(draft, "y", row.anchor_y);
        row.length = number_of(draft, "l");
        row.in_use = 1;
        row.reserved_flag = flag;
        // With no valid body the row is still stored and no body is moved. The test for a negative
        // slot has to come before the cast to an unsigned type.
        const int body = slot_of(row.body_slot);
        if (body >= 0 && static_cast<std::size_t>(body) < e.bodies.size()) {
            // The body keeps its direction from the fixed end and comes to lie at the length.
            Body& b = e.bodies[static_cast<std::size_t>(body)];
            // The direction is taken from the fixed end just typed, not from the old one. With the
            // fixed end at (0, 0), the body at (3, 4) and a length of 10, the cosine is 0.6 and
            // the sine 0.8, so the body moves to (6, 8).
            const double a = direction_angle(b.x0 - row.anchor_x, b.y0 - row.anchor_y);
            b.x0 = row.anchor_x + row.length * std::cos(a);
            b.y0 = row.anchor_y + row.length * std::sin(a);
        }
        // Called after the move, so it sees the body where it now lies; other links may hang on
        // the same body.
        update_link_lengths(e);
    });
    return form;
}

// The form shared by connecting strings and connecting rods. It has no number to type, so it needs
// no number checks, and the two bodies are only displayed.
template <class Row>
ui::FormDescription describe_connecting(Experiment& e, std::vector<Row>& rows, int slot, ui::FormMode mode,
                                        const LinkText& text, double flag) {
    ui::FormDescription form = link_form(e, slot, mode, text);
    ui::Group& physical = page(form, physical_page);
    physical.add_display("end_a", "连接：");
    // The empty label places the second body under the first as part of the same entry.
    physical.add_display("end_b", "");

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour2", "细绳颜色：");
    look.add_combo("style2", "细绳样式：", {"无", "实线", "粗实线", "虚线"});

    extend_load(form, [&e, &rows, slot](ui::Draft& draft) {
        const Row& row = rows.at(static_cast<std::size_t>(slot));
        draft.set_text("end_a", body_name(e, slot_of(row.body_a)));
        draft.set_text("end_b", body_name(e, slot_of(row.body_b)));
    });
    add_name_checks(form, e, text.kind, slot, mode);
    // The length stays the one taken from the bodies' positions; the row is marked in use.
    extend_store(form, [&rows, slot, flag](const ui::Draft&) {
        Row& row = rows.at(static_cast<std::size_t>(slot));
        // Set on OK, so a cancelled dialog does not mark the row through this form.
        row.in_use = 1;
        row.reserved_flag = flag;
    });
    return form;
}

} // namespace

ui::FormDescription describe_hanging_string(Experiment& e, int slot, ui::FormMode mode) {
    const LinkText text{KindCode::hanging_string,
                        "悬挂细绳设置",
                        "名称:",
                        {"   用于悬挂运动对象，", "模拟真实的绳子。可以用", "来制作单摆、牛顿摆等。"},
                        "绳子的长度必须大于零。"};
    // The closing 1 is the flag of a string; the rods pass 0. Apart from the flag, the two hanging
    // kinds differ in table, kind and texts.
    return describe_hanging(e, e.fields.hanging_strings, slot, mode, text, 1);
}

ui::FormDescription describe_hanging_rod(Experiment& e, int slot, ui::FormMode mode) {
    const LinkText text{KindCode::hanging_rod,
                        "悬挂刚杆设置",
                        "名称:",
                        {"   用于悬挂运动对象，", "模拟真实的刚杆。"},
                        "刚杆的长度必须大于零。"};
    return describe_hanging(e, e.fields.hanging_rods, slot, mode, text, 0);
}

ui::FormDescription describe_connecting_string(Experiment& e, int slot, ui::FormMode mode) {
    const LinkText text{
        KindCode::connecting_string, "连接型绳子设置", "名称：", {"   用于连接两个运动对", "象，模拟真实的绳子。"}};
    // No refusal text is given, since this form has no length field to refuse.
    return describe_connecting(e, e.fields.connecting_strings, slot, mode, text, 1);
}

ui::FormDescription describe_connecting_rod(Experiment& e, int slot, ui::FormMode mode) {
    const LinkText text{
        KindCode::connecting_rod, "连接刚杆设置", "名称:", {"   用于连接两个运动对", "象，模拟真实的刚杆。"}};
    return describe_connecting(e, e.fields.connecting_rods, slot, mode, text, 0);
}

} // namespace mechanics
