/*
 * Describes the form that edits one auxiliary point: the widgets are laid out first, then a load
 * function fills a draft from the stored point, then an ordered list of checks carries out OK. The
 * early checks only refuse bad input, a later one writes the draft into the point, and the last
 * two hand the stored x and y to their variables. The order of the checks is therefore the order
 * of the work. The callbacks keep a reference to the experiment and a slot number, and look the
 * point up anew each time, so the experiment must outlive the form.
 */
#include "mechanics/dialogs/aux_point/aux_point_dialog.h"

#include "common/ui/prompts.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/dialogs/frame/quantity_variables.h"
#include "mechanics/model/body_deletion.h"

namespace mechanics {

namespace {

// The first entry of each vector combo; picking it stores the text "0" in place of a variable
// name.
constexpr const char* no_variable = "数值0";

const QuantityVariable x_quantity{MeasuredType::aux_point, Quantity::x, " 坐标 x "};
const QuantityVariable y_quantity{MeasuredType::aux_point, Quantity::y, " 坐标 y "};

/// "数值0" and every variable, in table order.
std::vector<std::string> variable_choices(const Experiment& e) {
    std::vector<std::string> items{no_variable};
    for (const script::Variable& v : e.variables.records()) items.push_back(v.name);
    return items;
}

/// The combo index of a variable name: its place in the table after "数值0", or 0 when it is not there.
int choice_of(const Experiment& e, const std::string& name) { return e.variables.find_variable(name) + 1; }

// The inverse of choice_of: with three variables, index 1 gives table row 0 and index 3 gives row
// 2, while 0, a negative index or 4 gives "0".
std::string chosen_variable(const Experiment& e, int index) {
    if (index <= 0 || index > e.variables.count()) return "0";
    return e.variables[index - 1].name;
}

} // namespace

ui::FormDescription describe_aux_point(Experiment& e, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    ui::FormDescription form;
    form.caption = "辅助点设置";
    ui::Group& body = form.add_page("");
    body.add_text("name", "名称：");
    ui::Group& position = body.add_group("坐标位置：");
    ui::Group& x_line = position.add_group("", true);
    x_line.add_number("x", "X:");
    x_line.add_text("x_variable", "变量:");
    ui::Group& y_line = position.add_group("", true);
    y_line.add_number("y", "Y:");
    y_line.add_text("y_variable", "变量:");
    body.add_text("label", "动态显示：");
    // The font is not part of the draft, so neither loading nor the OK checks touch it; cancelling
    // the font dialog keeps the old one.
    body.add_button("选择字体", [&e, index](ui::FormEditor& editor) {
        AuxPoint& point = e.aux_points.at(index);
        if (auto font = editor.prompts().choose_font(editor.widget(), point.label_font)) point.label_font = *font;
    });
    body.add_colour("colour", "辅助点颜色：");
    body.add_check("trail", "显示轨迹");
    body.add_check("vector", "显示矢量");
    const auto vector_shown = [](const ui::Draft& d) { return d.flag("vector"); };
    ui::Group& panel = body.add_group("");
    panel.add_number("scale", "矢量比例：", "(值)");
    // A component of one scale unit is drawn 50 px long, as this arrow is.
    panel.add_preview(QSize(64, 16), [&e](const ui::Draft& d) {
        return sample_arrow(d.colour("colour"), e.settings.background_colour, QSize(64, 16));
    });
    ui::Row& modes = panel.add_tabs("vector_mode");
    ui::Group& cartesian = modes.add_tab("X Y 变量");
    // The four combos start empty because their entries depend on the variable table, which is
    // read when the form loads.
    cartesian.add_combo("vx", "X 变量:", {});
    cartesian.add_combo("vy", "Y 变量:", {});
    ui::Group& polar = modes.add_tab("R θ变量");
    polar.add_combo("vr", "R 变量:", {});
    polar.add_combo("vtheta", "θ 变量:", {});
    // Applies to the row added to the body last, which is the vector panel, so a new row must not
    // be put between the panel and this line.
    body.rows.back().show_when(vector_shown);

    form.load = [&e, index] {
        const AuxPoint& point = e.aux_points.at(index);
        ui::Draft draft;
        draft.set_text("name", point.name);
        draft.set_text("x", real_text(point.x));
        draft.set_text("y", real_text(point.y));
        draft.set_text("label", point.label);
        draft.set_colour("colour", point.colour);
        draft.set_flag("vector", point.vector_shown != 0);
        draft.set_flag("trail", point.trail_shown != 0);
        draft.set_text("scale", real_text(point.vector_scale));
        const std::vector<std::string> choices = variable_choices(e);
        const bool polar = point.vector_mode == VectorMode::polar;
        // All four combos get the full list and start at entry 0, so the pair belonging to the
        // other mode never shows a leftover choice.
        for (const char* key : {"vx", "vy", "vr", "vtheta"}) {
            draft.set_choices(key, choices);
            draft.set_index(key, 0);
        }
        // The stored names are looked up only for a visible vector; a hidden one opens on the X Y
        // tab with both choices at entry 0.
        if (point.vector_shown != 0) {
            draft.set_index(polar ? "vr" : "vx", choice_of(e, point.vector_x_variable));
            draft.set_index(polar ? "vtheta" : "vy", choice_of(e, point.vector_y_variable));
        }
        draft.set_index("vector_mode", point.vector_shown != 0 && polar ? 1 : 0);
        // These two names are not fields of the point: they are looked up by its name and the
        // quantity.
        draft.set_text("x_variable", quantity_variable_name(e, MeasuredType::aux_point, point.name, Quantity::x));
        draft.set_text("y_variable", quantity_variable_name(e, MeasuredType::aux_point, point.name, Quantity::y));
        return draft;
    };

    constexpr auto plain = ui::Presentation::plain;
    // The predicate accepts every value, so x and y have no range limit and only need to read as
    // numbers.
    form.add_check(ui::number_field_where(
        "x", [](double) { return true; }, enter_a_real_message, {}, plain));
    form.add_check(ui::number_field_where(
        "y", [](double) { return true; }, enter_a_real_message, {}, plain));
    form.add_check("name", [](ui::Draft& d) {
        return d.text("name").empty() ? ui::Verdict::refuse("请输入辅助点的名称。", ui::Presentation::plain)
                                      : ui::Verdict::pass();
    });
    // Finding the point's own slot is no clash, so OK with an unchanged name passes.
    form.add_check("name", [&e, slot](ui::Draft& d) {
        const int found = find_object_index(e, MeasuredType::aux_point, d.text("name"));
        return found >= 0 && found != slot
                   ? ui::Verdict::refuse("已经有同名的辅助点，请输入其它的名称。", ui::Presentation::plain)
                   : ui::Verdict::pass();
    });
    // Without the vector the scale is not read at all. A scale of 0 leaves the focus where it is,
    // as do the refused variables below.
    form.add_check("scale", [](ui::Draft& d) {
        return !d.flag("vector") || d.number("scale") ? ui::Verdict::pass()
                                                      : ui::Verdict::refuse(enter_a_real_message, plain);
    });
    // Runs after the check that the scale reads as a number; a negative scale passes.
    form.add_check({}, [](ui::Draft& d) {
        return d.flag("vector") && number_of(d, "scale") == 0 ? ui::Verdict::refuse("矢量比例不能为零。", plain)
                                                              : ui::Verdict::pass();
    });
    // From here on the point is written step by step; a variable refused below leaves it written.
    form.add_check({}, [&e, index](ui::Draft& d) {
        AuxPoint& point = e.aux_points.at(index);
        if (d.flag("vector")) {
            point.vector_shown = 1;
            point.vector_scale = number_or_shown(d, "scale", point.vector_scale);
            const bool polar = d.index("vector_mode") == 1;
            point.vector_mode = polar ? VectorMode::polar : VectorMode::cartesian;
            // Both modes share these two fields: they hold the X and Y variables or the R and θ
            // ones, and vector_mode tells which.
            point.vector_x_variable = chosen_variable(e, d.index(polar ? "vr" : "vx"));
            point.vector_y_variable = chosen_variable(e, d.index(polar ? "vtheta" : "vy"));
        } else {
            // Only the flag is cleared; the scale, mode and variable names keep their stored
            // values.
            point.vector_shown = 0;
        }
        point.trail_shown = d.flag("trail") ? 1 : 0;
        point.x = number_or_shown(d, "x", point.x);
        point.y = number_or_shown(d, "y", point.y);
        const std::string& typed = d.text("name");
        // Must come before the name is overwritten, since the measures are found by the old name.
        if (typed != point.name) rename_object_in_measures(e, point.name, typed);
        point.name = typed;
        point.kind = 1;
        point.colour = d.colour("colour");
        point.label = d.text("label");
        return ui::Verdict::pass();
    });
    // Works on a copy of the shared constant, and after the point is written, so the variable gets
    // the new name and the stored x rather than the typed text.
    form.add_check({}, [&e, index](ui::Draft& d) {
        const AuxPoint& point = e.aux_points.at(index);
        QuantityVariable x = x_quantity;
        x.value = real_text(point.x);
        return apply_quantity_variable(e, point.name, x, d.text("x_variable"));
    });
    form.add_check({}, [&e, index](ui::Draft& d) {
        const AuxPoint& point = e.aux_points.at(index);
        QuantityVariable y = y_quantity;
        y.value = real_text(point.y);
        return apply_quantity_variable(e, point.name, y, d.text("y_variable"));
    });
    return form;
}

} // namespace mechanics
