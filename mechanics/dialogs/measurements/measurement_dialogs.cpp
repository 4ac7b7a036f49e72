/*
 * Builds one form for the measurement tools. The two one-object tools let the user pick an object
 * and a quantity and fill in the variable name and caption from them; distance and angle take
 * their objects ready from the request and only display them. Loading sets up the draft, the
 * checks guard the OK, and storing writes the record at `slot` and, if a variable was named, adds
 * that variable. The experiment is changed only in the store step.
 */
#include "mechanics/dialogs/measurements/measurement_dialogs.h"

#include "mechanics/dialogs/frame/form_parts.h"

#include <memory>

namespace mechanics {

namespace {

// Order matters: the position plus 100 is the stored Quantity. "速度Vx分量" at position 4 is saved as
// 104, so an insertion or swap would change what is measured.
const std::vector<std::string> body_quantities{"位移x分量",    "位移y分量",    "位移绝对值r ",    "位移角deg",
                                               "速度Vx分量",   "速度Vy分量",   "速度绝对值|V|",   "速度角v_deg",
                                               "加速度ax分量", "加速度ay分量", "加速度绝对值|a|", "加速度角a_deg",
                                               "外力 fx",      "外力 fy",      "外力 |f|",        "外力 f_deg"};
// The same rule holds here: "坐标 y" at position 1 becomes 101.
const std::vector<std::string> point_quantities{"坐标 x", "坐标 y"};

/// More than this many variables leave no room for a measurement's.
constexpr int variable_room = 9998;
/// The first labels stack down the left edge of the canvas, 20 px apart.
constexpr int stacked_labels = 18;

ui::Verdict plain(const char* message) { return ui::Verdict::refuse(message, ui::Presentation::plain); }

// Listing ends at the first free slot, so a name's position equals its index in aux_points.
std::vector<std::string> listed_points(const Experiment& e) {
    std::vector<std::string> names;
    for (const AuxPoint& point : e.aux_points) {
        if (is_free_slot(point) || names.size() >= static_cast<std::size_t>(aux_point_capacity)) break;
        names.push_back(point.name);
    }
    return names;
}

/// The one-object dialogs: which table and which list of quantities.
struct OneObject {
    MeasuredType type;
    std::vector<std::string> objects;
    // Points at one of the two constant lists above, so it stays valid as long as the form.
    const std::vector<std::string>* quantities;
};

// An index outside the list, such as −1 for no selection, gives an empty name.
std::string chosen(const std::vector<std::string>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : std::string();
}

/// Shows, read-only, the variable through which the chosen quantity of the chosen object is already
/// measured by an earlier record. Another measured quantity of the object empties the field; an
/// object without any keeps what it holds.
void show_existing_variable(const Experiment& e, const OneObject& one, int slot, ui::Draft& d) {
    const std::string object = chosen(one.objects, d.index("object"));
    const auto code = static_cast<Quantity>(100 + d.index("quantity"));
    // Unlocked first, so that a selection without a match leaves the field open for typing.
    d.set_flag("locked", false);
    // Only records before this one count, and the first match wins. With x measured by "a" in
    // record 0 and y by "b" in record 1, choosing y clears the field at record 0, then shows "b"
    // and locks it.
    for (int i = 0; i < slot && static_cast<std::size_t>(i) < e.measurements.size(); ++i) {
        const Measurement& m = e.measurements[static_cast<std::size_t>(i)];
        const bool one_object = m.kind == MeasurementKind::quantity || m.kind == MeasurementKind::hidden_quantity;
        if (!one_object || m.objects[0].type != one.type || m.objects[0].name != object || m.variable_name.empty())
            continue;
        if (m.quantity == code) {
            d.set_text("variable", m.variable_name);
            d.set_flag("locked", true);
            return;
        }
        d.set_text("variable", "");
    }
}

// Runs on every change of object or quantity and replaces the caption, including one typed by the
// user.
void propose_caption(const OneObject& one, ui::Draft& d) {
    d.set_text("caption",
               chosen(one.objects, d.index("object")) + " " + chosen(*one.quantities, d.index("quantity")) + " ");
}

} // namespace

ui::FormDescription describe_measurement(Experiment& e, const MeasurementRequest& request) {
    const KindCode tool = request.tool;
    const bool one_object = tool == KindCode::object_measure || tool == KindCode::aux_point_measure;
    const int slot = request.slot;
    ui::FormDescription form;
    ui::Group& page = form.add_page("");

    // Shared, because the change handlers, load and store all use it after this function has
    // returned.
    auto one = std::make_shared<OneObject>();
    if (tool == KindCode::object_measure) {
        form.caption = "度量运动对象的值";
        *one = {MeasuredType::body, listed_bodies(e), &body_quantities};
    } else if (tool == KindCode::aux_point_measure) {
        form.caption = "度量辅助点参数";
        *one = {MeasuredType::aux_point, listed_points(e), &point_quantities};
    } else if (tool == KindCode::distance_measure) {
        form.caption = "度量距离设置";
    } else {
        form.caption = "度量角度设置";
    }

    if (one_object) {
        const auto refresh = [&e, one, slot](ui::Draft& d) {
            show_existing_variable(e, *one, slot, d);
            propose_caption(*one, d);
            return ui::Verdict::pass();
        };
        page.add_combo("object", tool == KindCode::object_measure ? "运动对象名：" : "辅助点名：", {})
            .on_change(refresh);
        page.add_combo("quantity", "度量的参数：", *one->quantities).on_change(refresh);
    } else if (tool == KindCode::distance_measure) {
        page.add_display("name1", "度量距离：");
        page.add_display("name2", "");
    } else {
        page.add_display("name1", "度量角：");
        page.add_display("name2", "");
        page.add_display("name3", "");
    }
    page.add_text("variable", "定义变量名：").enable_when([](const ui::Draft& d) { return !d.flag("locked"); });
    page.add_text("caption", "标记说明：");
    page.add_colour("colour", "颜色：");
    const char* guide = tool == KindCode::distance_measure ? "显示连线："
                        : tool == KindCode::angle_measure  ? "运行时显示连线:"
                                                           : "显示标记";
    ui::Row& guide_row = page.add_check("guide", guide).label_first();
    keep_width(page, tool == KindCode::angle_measure ? 420 : 360);
    // The hidden row keeps the true set by load, so the store writes 1 for these tools.
    if (one_object) guide_row.show_when([](const ui::Draft&) { return false; }); // always shown on the canvas

    form.load = [&e, request, one, one_object, slot] {
        ui::Draft d;
        d.set_flag("guide", true);
        d.set_text("caption", "");
        d.set_text("variable", "");
        d.set_flag("locked", false);
        d.set_colour("colour", base::colours::white);
        const auto& o = request.objects;
        if (one_object) {
            d.set_choices("object", one->objects);
            d.set_index("object", request.measured_object);
            d.set_index("quantity", 0);
            // Both calls read the object and quantity, so the selections must be set before them.
            show_existing_variable(e, *one, slot, d);
            propose_caption(*one, d);
        } else if (request.tool == KindCode::distance_measure) {
            d.set_text("name1", o[0].name);
            d.set_text("name2", o[1].name);
            d.set_text("caption", o[0].name + "与" + o[1].name + "的距离 ");
        } else {
            d.set_text("name1", o[0].name);
            d.set_text("name2", o[1].name);
            d.set_text("name3", o[2].name);
            d.set_text("caption", o[0].name + "、" + o[1].name + "、" + o[2].name + "的角度 ");
        }
        return d;
    };

    if (one_object) {
        // Without a selection the index is −1 and the code stored would be 99, below the first
        // quantity.
        form.add_check("quantity", [](ui::Draft& d) {
            return d.index("quantity") < 0 ? plain("请选择度量的参数") : ui::Verdict::pass();
        });
    }
    form.add_check({}, [&e](ui::Draft&) {
        // 9999 variables or more are refused, even when no variable name was typed.
        return e.variables.count() > variable_room ? plain("变量已经用完了.") : ui::Verdict::pass();
    });
    // This also refuses the name shown read-only: a quantity already measured through a variable is
    // measured again only under another quantity, or once that variable is gone.
    form.add_check("variable", [&e](ui::Draft& d) {
        const std::string& name = d.text("variable");
        // An empty name is accepted: the measurement is then kept without feeding a variable.
        if (name.empty() || e.variables.find_variable(name) < 0) return ui::Verdict::pass();
        return plain("此变量名已存在，请重新定义变量名。");
    });

    form.store = [&e, request, one, one_object, slot](const ui::Draft& d) {
        // Starts from the record already in the slot, so fields the dialog doesn't offer keep
        // their values.
        Measurement m = static_cast<std::size_t>(slot) < e.measurements.size()
                            ? e.measurements[static_cast<std::size_t>(slot)]
                            : Measurement{};
        switch (request.tool) {
        case KindCode::distance_measure: m.kind = MeasurementKind::distance; break;
        case KindCode::angle_measure: m.kind = MeasurementKind::angle; break;
        default: m.kind = MeasurementKind::quantity; break;
        }
        if (one_object) {
            // Cleared first, so the unused entries don't keep objects from an earlier record.
            m.objects = {};
            m.objects[0] = {one->type, chosen(one->objects, d.index("object"))};
            m.quantity = static_cast<Quantity>(100 + d.index("quantity"));
        } else {
            m.objects = request.objects;
        }
        m.caption = d.text("caption");
        m.colour = d.colour("colour");
        m.variable_name = d.text("variable");
        m.guide_lines_shown = d.flag("guide") ? 1 : 0;
        // Slot 0 is placed at y = 10 and slot 17 at y = 350. From slot 18 on the position already
        // in the record stays.
        if (slot < stacked_labels) {
            m.label_x = 10;
            m.label_y = 10 + 20 * slot;
        }
        // The variable takes its texts from `m`, so it must be built before `m` is moved below.
        if (!m.variable_name.empty()) {
            script::Variable variable;
            variable.name = m.variable_name;
            variable.description = m.caption;
            variable.value = "0";
            // As the measurement refresh sets them: 1 a quantity, 2 a distance or an angle.
            variable.type = m.kind == MeasurementKind::quantity ? 1 : 2;
            variable.measure_kind = m.kind == MeasurementKind::distance ? 3 : m.kind == MeasurementKind::angle ? 1 : 0;
            e.variables.append(std::move(variable));
        }
        // A slot past the end is appended, so the record lands at `slot` only if that equals the
        // current size.
        if (static_cast<std::size_t>(slot) < e.measurements.size())
            e.measurements[static_cast<std::size_t>(slot)] = std::move(m);
        else
            e.measurements.push_back(std::move(m));
    };
    return form;
}

} // namespace mechanics
