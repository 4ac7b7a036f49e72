// The three area objects: a uniform electric field, a uniform magnetic field in a rectangle or a
// circle, and a damping medium. Each stores its region with left ≤ right and bottom ≤ top.

#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/dialogs/frame/rich_choice.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace mechanics {

namespace {

constexpr double pi = std::numbers::pi;
const std::vector<std::string> line_styles{"无", "实线", "粗实线", "虚线"};

/// The four edges; only the electric field's form names their unit.
void add_region_rows(ui::Group& group, bool metres = false) {
    // An empty unit leaves the edge without one.
    const std::string unit = metres ? "(米)" : "";
    group.add_number("top", "上边界:", unit);
    group.add_number("bottom", "下边界:", unit);
    group.add_number("left", "左边界:", unit);
    group.add_number("right", "右边界:", unit);
}

// Works for any row type with the four edge members, so the three area kinds share it.
template <class Row>
void load_region(ui::Draft& draft, const Row& row) {
    draft.set_text("top", real_text(row.top));
    draft.set_text("bottom", real_text(row.bottom));
    draft.set_text("left", real_text(row.left));
    draft.set_text("right", real_text(row.right));
}

// Added before any check or store that reads the edges as numbers, since those rely on the text
// being a real number.
void add_region_checks(ui::FormDescription& form) {
    for (const char* key : {"top", "bottom", "left", "right"}) form.add_check(real_field(key));
}

/// The region typed as four edges, ordered.
template <class Row>
void store_region(Row& row, double left, double bottom, double right, double top) {
    // The user may type opposite edges in either order: left 5 and right 2 are stored as left 2
    // and right 5. No check refuses this, so the ordering rests on these two swaps. Equal edges
    // stay equal and give a region without width or height.
    if (left > right) std::swap(left, right);
    if (bottom > top) std::swap(bottom, top);
    row.left = left;
    row.bottom = bottom;
    row.right = right;
    row.top = top;
}

template <class Row>
void store_typed_region(Row& row, const ui::Draft& draft) {
    // The arguments go left, bottom, right, top, which is not the order of the rows on the page.
    store_region(row, number_of(draft, "left"), number_of(draft, "bottom"), number_of(draft, "right"),
                 number_of(draft, "top"));
}

// Makes a check that asks the user to confirm a doubtful value while an object is being created.
// The test and the question are moved into the closure, because the check runs long after this
// function has returned. It reads the field as a number, so the field's real-number check has to
// be added before it.
ui::Check question_while(ui::FormMode mode, std::string key, std::function<bool(double)> doubtful,
                         std::string question) {
    // In edit mode the caller still gets a check, one that passes, so it can be added without a
    // condition. A strength of 0 is thus asked about on creation and accepted without a question
    // on a later edit.
    if (mode != ui::FormMode::create) return {key, physical_page, [](ui::Draft&) { return ui::Verdict::pass(); }};
    return {key, physical_page, [key, doubtful = std::move(doubtful), question = std::move(question)](ui::Draft& d) {
                return doubtful(number_of(d, key)) ? ui::Verdict::confirm(question) : ui::Verdict::pass();
            }};
}

} // namespace

// Starts from the common field form and adds the region, strength and direction. The closures keep
// a reference to the experiment and the slot number instead of a reference to the row, and look
// the row up each time they run. The experiment must therefore outlive the form, and a slot
// outside the table makes `at` throw.
ui::FormDescription describe_e_field(Experiment& e, int slot, ui::FormMode mode) {
    ui::FormDescription form = field_kind_form(e, KindCode::e_field, slot, mode,
                                               {.caption = "匀强电场设置",
                                                .help_lines = {"   区域内的电场处处相同，", "对进入其中的带电运动对象",
                                                               "施加电场力，方向沿电场", "方向(正电荷)。"},
                                                .formula = "F=EQ",
                                                .inverted_size = true});
    ui::Group& physical = page(form, physical_page);
    add_region_rows(physical, true);
    physical.add_number("e", "E:", "(牛/库)");
    physical.add_number("deg", "电场方向:", "(度)");

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "边框颜色：");
    look.add_colour("colour2", "电力线颜色：");
    look.add_colour("colour3", "箭头颜色：");
    look.add_combo("style1", "边框样式：", line_styles);
    look.add_combo("style2", "电力线样式：", line_styles);
    look.add_combo("style3", "箭头样式：", {"无", "实心", "空心"});
    look.add_slider("size", "电力线密度：", 0, 20, "疏", "密");

    // Adds the physical values to the load that the common form already has. The colours, styles
    // and density are not set here.
    extend_load(form, [&e, slot](ui::Draft& draft) {
        const EField& field = e.fields.e_fields.at(static_cast<std::size_t>(slot));
        load_region(draft, field);
        draft.set_text("e", real_text(field.strength));
        // The row holds radians and the dialog shows degrees: pi/2 is shown as 90.
        draft.set_text("deg", real_text(field.direction * 180 * (1 / pi)));
    });

    // This kind asks for the name first and tests it for uniqueness last.
    form.add_check(name_given("请输入对象的名称。"));
    add_region_checks(form);
    form.add_check(real_field("e"));
    form.add_check(real_field("deg"));
    form.add_check(question_while(
        mode, "e", [](double v) { return v == 0; }, "您确定这个匀强电场的电场强度为 0 吗?"));
    form.add_check(
        "deg",
        [](ui::Draft& d) {
            const double degrees = number_of(d, "deg");
            // Both ends are excluded, so 359.9 passes while 360 and -360 are refused. The angle is
            // not reduced to one turn: -90 and 270 are both accepted and stored as different
            // numbers for the same direction.
            return degrees > -360 && degrees < 360 ? ui::Verdict::pass()
                                                   : ui::Verdict::refuse("电场方向的范围是(-360,+360)。");
        },
        physical_page);
    form.add_check(name_free_among_entries(e.display_entries, field_row_name(e.fields, KindCode::e_field, slot), mode));

    extend_store(form, [&e, slot](const ui::Draft& draft) {
        EField& field = e.fields.e_fields.at(static_cast<std::size_t>(slot));
        store_typed_region(field, draft);
        // The old strength is handed over along with the key, whereas the direction below is read
        // from the text alone.
        field.strength = number_or_shown(draft, "e", field.strength);
        // The inverse of the conversion in load: 90 degrees is stored as about 1.5708.
        field.direction = number_of(draft, "deg") * pi * (1.0 / 180);
    });
    return form;
}

// One row serves both shapes. A circle is stored as its bounding square in the four edges, and
// `region` tells the shapes apart: its size is 1 for a rectangle and 10 for a circle, its sign is
// plus for outwards and minus for inwards. Load and store must agree on this code.
ui::FormDescription describe_b_field(Experiment& e, int slot, ui::FormMode mode) {
    ui::FormDescription form = field_kind_form(e, KindCode::b_field, slot, mode,
                                               {.caption = "匀强磁场设置",
                                                .help_lines = {"   区域内的磁场处处相同，", "对在其中运动的带电对象",
                                                               "施加洛仑兹力，力的方向", "垂直于速度方向。"},
                                                .formula = "f=qvB",
                                                .inverted_size = true});
    ui::Group& physical = page(form, physical_page);
    physical.add_note("磁场区域:");
    // The chosen tab is kept in the draft as "shape", 0 for the rectangle and 1 for the circle, in
    // the order the tabs are added.
    ui::Row& shapes = physical.add_tabs("shape");
    add_region_rows(shapes.add_tab("矩形"));
    ui::Group& circle = shapes.add_tab("圆形");
    ui::Group& centre = circle.add_group("中心坐标:");
    centre.add_number("cx", "X:");
    centre.add_number("cy", "Y:");
    circle.add_number("r", "半径:");
    physical.add_number("b", "B:", "(特斯拉)");
    physical.add_radio("direction", "磁场方向:", {"垂直向外", "垂直向内"}).side_by_side();

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "边框颜色：");
    look.add_colour("colour2", "磁力线颜色：");
    look.add_combo("style1", "边框样式：", line_styles);
    look.add_combo("style2", "磁力线样式：", {"无", "实线", "粗实线"});
    look.add_slider("size", "磁力线密度：", 0, 20, "疏", "密");

    extend_load(form, [&e, slot, mode](ui::Draft& draft) {
        const BField& field = e.fields.b_fields.at(static_cast<std::size_t>(slot));
        load_region(draft, field);
        // Both tabs are filled whatever the shape, so the user can switch and find numbers there.
        // With left 2 and right 6 the centre is 4 and the radius 2. The radius comes from the
        // width alone, so for a rectangle that is not square the height plays no part in it.
        draft.set_text("cx", real_text((field.left + field.right) * 0.5));
        draft.set_text("cy", real_text((field.bottom + field.top) * 0.5));
        draft.set_text("r", real_text(std::abs(field.left - field.right) * 0.5));
        draft.set_text("b", real_text(field.strength));
        // A new field opens as a rectangle pointing outwards; its stored `region` is not
        // consulted.
        int shape = 0;
        int direction = 0;
        if (mode == ui::FormMode::edit) {
            // 5 lies between the two sizes in use, 1 and 10, so either one falls clearly on its
            // side.
            shape = std::abs(field.region) >= 5 ? 1 : 0;
            const double out = shape == 1 ? 10 : 1;
            // For a circle `out` is 10, so 10 gives index 0 and -10 gives index 1. A value that is
            // neither, such as 3, gives -1 and so matches neither label.
            direction = field.region == out ? 0 : field.region == -out ? 1 : -1;
        }
        draft.set_index("shape", shape);
        draft.set_index("direction", direction);
    });

    // Just the numbers of the chosen tab are checked. Text left in the other tab can be anything,
    // because store does not read it.
    const auto rectangle = [](const ui::Draft& d) { return d.index("shape") == 0; };
    for (const char* key : {"top", "bottom", "left", "right"}) {
        ui::Check check = real_field(key);
        // The wrapper holds a copy of the original test, since the local check ends with the loop
        // step.
        form.add_check({check.field, check.page, [rectangle, test = check.test](ui::Draft& d) {
                            return rectangle(d) ? test(d) : ui::Verdict::pass();
                        }});
    }
    for (const char* key : {"cx", "cy", "r"}) {
        ui::Check check = real_field(key);
        form.add_check({check.field, check.page, [rectangle, test = check.test](ui::Draft& d) {
                            // The radius need only be a real number; no check asks for it to be
                            // positive. A negative one does no harm to the order of the edges: x 4
                            // and r -2 give 6 and 2, which `store_region` swaps to 2 and 6.
                            return rectangle(d) ? ui::Verdict::pass() : test(d);
                        }});
    }
    form.add_check(real_field("b"));
    form.add_check(question_while(
        mode, "b", [](double v) { return v == 0; }, "您确定这个匀强磁场的磁感应强度为 0 吗?"));
    add_name_checks(form, e, KindCode::b_field, slot, mode);

    extend_store(form, [&e, slot](const ui::Draft& draft) {
        BField& field = e.fields.b_fields.at(static_cast<std::size_t>(slot));
        const bool rectangular = draft.index("shape") == 0;
        if (rectangular) {
            store_typed_region(field, draft);
        } else {
            const double x = number_of(draft, "cx");
            const double y = number_of(draft, "cy");
            const double r = number_of(draft, "r");
            // The parameters are left, bottom, right, top, so y + r goes in as the bottom and y -
            // r as the top. The swap in `store_region` puts them right: y 3 and r 2 arrive as 5
            // and 1 and are stored as bottom 1 and top 5. Without that swap the circle would be
            // stored upside down.
            store_region(field, x - r, y + r, x + r, y - r);
        }
        field.strength = number_or_shown(draft, "b", field.strength);
        // Any index other than 1 counts as outwards, including -1 when no direction is chosen.
        const double sign = draft.index("direction") == 1 ? -1 : 1;
        // A circle pointing inwards becomes -10, a rectangle pointing outwards 1; load decodes the
        // same numbers.
        field.region = (rectangular ? 1 : 10) * sign;
    });
    // The shape is read from the draft, so the script variables match the tab chosen in the
    // dialog.
    form.variable_rows = [](const ui::Draft& draft) {
        return kind_variable_rows(KindCode::b_field, draft.text("name"), draft.index("shape") == 1);
    };
    return form;
}

// Uses the same region helpers as the two fields and adds a choice of law with its two factors. On
// creation it also extends the cancel step, because the law in the row has to be put back.
ui::FormDescription describe_damping_medium(Experiment& e, int slot, ui::FormMode mode) {
    ui::FormDescription form = field_kind_form(e, KindCode::damping_medium, slot, mode,
                                               {.caption = "阻尼介质设置",
                                                .help_lines = {"   运动对象在介质中受到", "与运动方向相反的阻力，",
                                                               "阻力的大小按所选的计算", "方法由速度算出。"}});
    ui::Group& physical = page(form, physical_page);
    add_region_rows(physical);
    add_rich_choice(physical, "law", "计算方法选择:",
                    {{"力= N * 速度", "K"}, {"力= N * 质量 * 速度 ", "K"}, {"力= N * 体积 * 速度", "K"}});
    ui::Group& factors = physical.add_group("相关系数:");
    factors.add_number("n", "N:");
    factors.add_number("k", "K:");

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "边框颜色：");
    look.add_colour("colour2", "填充颜色：");
    look.add_colour("colour3", "杂点颜色：");
    look.add_combo("style1", "边框样式：", line_styles);
    look.add_combo("style2", "填充样式：", {"不填充", "填充"});
    look.add_combo("style3", "杂点样式：", {"无杂点", "有杂点"});
    look.add_slider("size", "杂点密度：", 0, 20, "疏", "密");

    extend_load(form, [&e, slot](ui::Draft& draft) {
        const DampingMedium& medium = e.fields.damping_media.at(static_cast<std::size_t>(slot));
        load_region(draft, medium);
        draft.set_text("n", real_text(medium.coefficient));
        draft.set_text("k", real_text(medium.exponent));
        const int law = slot_of(medium.law);
        // A stored law outside 0 to 2, say 7, is shown as the first one, and OK then writes 0 over
        // it.
        draft.set_index("law", law >= 0 && law <= 2 ? law : 0); // the first law is ticked as the form is built
    });

    add_region_checks(form);
    form.add_check(real_field("n"));
    form.add_check(real_field("k"));
    form.add_check(question_while(
        mode, "n", [](double v) { return !(v > 0); }, "您确定这个阻尼系数'N'小于或等于 0 吗?"));
    add_name_checks(form, e, KindCode::damping_medium, slot, mode);

    extend_store(form, [&e, slot](const ui::Draft& draft) {
        DampingMedium& medium = e.fields.damping_media.at(static_cast<std::size_t>(slot));
        store_typed_region(medium, draft);
        medium.coefficient = number_or_shown(draft, "n", medium.coefficient);
        medium.exponent = number_or_shown(draft, "k", medium.exponent);
        medium.law = draft.index("law");
    });
    if (mode == ui::FormMode::create) {
        // The earlier cancel step is moved into the new closure before the assignment replaces it,
        // so the two are chained. Calling `form.on_cancel` from inside the closure instead would
        // make it call itself.
        form.on_cancel = [&e, slot, cancel = std::move(form.on_cancel)] {
            // The reset comes before the common cancel step, so the row is looked up by slot
            // before that step can touch the table.
            e.fields.damping_media.at(static_cast<std::size_t>(slot)).law = 0;
            cancel();
        };
    }
    return form;
}

} // namespace mechanics
