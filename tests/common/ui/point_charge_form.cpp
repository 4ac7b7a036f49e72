/*
 * Describes the settings dialog of a point charge as data and functions, without creating a
 * widget. Loading copies a charge and its display entry into a draft, the checks judge the draft
 * in the order they were added, and storing writes it back to both objects. The two objects are
 * linked by name alone, so renaming has to change them together. The functions keep a reference to
 * the scene, which must outlive the form, and the slot must stay valid for as long.
 */
#include "point_charge_form.h"

#include <algorithm>
#include <charconv>

namespace example {

namespace {

// Starts with two blanks because the typed text is placed in front of it.
const char* const not_a_real = "  不是一个有效的实数!";

std::string number_text(double value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same double, with a dot whatever the locale,
    // as the draft's number parser expects. The longest such text has 24 characters, so the buffer
    // suffices.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The name must belong to an entry of the scene, since the search result is dereferenced directly.
DisplayEntry& entry_named(Scene& scene, const std::string& name) {
    return *std::find_if(scene.entries.begin(), scene.entries.end(),
                         [&](const DisplayEntry& entry) { return entry.name == name; });
}

} // namespace

ui::FormDescription describe_point_charge(Scene& scene, int slot, ui::FormMode mode) {
    const auto index = static_cast<std::size_t>(slot);
    ui::FormDescription form;
    form.caption = "点电荷设置";

    ui::Group& physical = form.add_page("物理属性");
    physical.add_text("name", "名称：");
    physical.add_number("x", "X:", "(米)");
    physical.add_number("y", "Y:", "(米)");
    physical.add_number("q", "电量 Q:", "(库仑)");

    ui::Group& look = form.add_page("外观属性");
    look.add_colour("edge", "边缘颜色：");
    look.add_colour("fill", "填充颜色：");
    look.add_colour("mark", "标记颜色：");
    look.add_combo("border_style", "边框样式：", {"无", "实线", "粗实线", "虚线"});
    look.add_combo("fill_style", "填充样式：", {"不填充", "填充"});
    look.add_slider("size", "绘制大小：", 0, 20, "小", "大");

    form.add_variable_page("参数列表");
    ui::Group& help = form.add_page("帮助信息");
    help.add_note("   遵循库仑定律，对带\n电的运动对象有吸引或排\n斥的作用。");
    help.add_note("F = k Q1·Q2 / r²");

    form.below_pages.across = true;
    form.below_pages.add_check("enabled", "有效(enable)");
    form.below_pages.add_check("visible", "可见(visible)");

    // The slot is captured by value and the charge is looked up on each call, so no reference into
    // the vector is held that growth could invalidate.
    form.load = [&scene, index] {
        ++scene.loads;
        const PointCharge& charge = scene.charges[index];
        const DisplayEntry& entry = entry_named(scene, charge.name);
        ui::Draft draft;
        draft.set_text("name", charge.name);
        draft.set_text("x", number_text(charge.x));
        draft.set_text("y", number_text(charge.y));
        draft.set_text("q", number_text(charge.q));
        draft.set_flag("enabled", entry.enabled);
        draft.set_flag("visible", entry.visible);
        draft.set_colour("edge", entry.edge);
        draft.set_colour("fill", entry.fill);
        draft.set_colour("mark", entry.mark);
        draft.set_index("border_style", entry.border_style);
        draft.set_index("fill_style", entry.fill_style);
        draft.set_index("size", entry.size);
        return draft;
    };

    // These come before the other checks, so whatever follows can rely on x, y and q being
    // numbers.
    form.add_check(ui::number_field("x", not_a_real, "物理属性"));
    form.add_check(ui::number_field("y", not_a_real, "物理属性"));
    form.add_check(ui::number_field("q", not_a_real, "物理属性"));
    if (mode == ui::FormMode::create) {
        form.add_check("q", [](ui::Draft& draft) {
            // Dereferencing is fine here because the number check on q has already passed.
            return *draft.number("q") == 0 ? ui::Verdict::confirm("您确定这个点电荷电量为 0 吗?") : ui::Verdict::pass();
        });
    }
    form.add_check("name", [](ui::Draft& draft) {
        return draft.text("name").empty() ? ui::Verdict::refuse("请输入对象名称。") : ui::Verdict::pass();
    });
    form.add_check("name", [&scene, index, mode](ui::Draft& draft) {
        const std::string& name = draft.text("name");
        const auto first = std::find_if(scene.entries.begin(), scene.entries.end(),
                                        [&](const DisplayEntry& entry) { return entry.name == name; });
        // While creating, the new object's entry is already the last one, so a first match there
        // is the object itself and a match further up is a clash. With a spring first and the new
        // charge last, the default name passes and the spring's name is refused. While editing, a
        // match counts unless the name is the charge's own.
        const bool taken = mode == ui::FormMode::create
                               ? first != scene.entries.end() && first + 1 != scene.entries.end()
                               : first != scene.entries.end() && name != scene.charges[index].name;
        return taken ? ui::Verdict::refuse("您输入的对象名称与以有的对象名称重复，请重新输入。") : ui::Verdict::pass();
    });

    form.store = [&scene, index](const ui::Draft& draft) {
        ++scene.stores;
        PointCharge& charge = scene.charges[index];
        // The entry has to be found before the charge is renamed below, because the scene still
        // knows it by the old name.
        DisplayEntry& entry = entry_named(scene, charge.name);
        // Storing relies on the checks having passed; a draft with a malformed number has no value
        // to take here.
        charge.x = *draft.number("x");
        charge.y = *draft.number("y");
        charge.q = *draft.number("q");
        charge.name = draft.text("name");
        entry.name = charge.name;
        entry.enabled = draft.flag("enabled");
        entry.visible = draft.flag("visible");
        entry.edge = draft.colour("edge");
        entry.fill = draft.colour("fill");
        entry.mark = draft.colour("mark");
        entry.border_style = draft.index("border_style");
        entry.fill_style = draft.index("fill_style");
        entry.size = draft.index("size");
    };

    // Works from the draft and not from the scene, so the listed names follow the name field
    // before anything is stored.
    form.variable_rows = [](const ui::Draft& draft) {
        const std::string& name = draft.text("name");
        return std::vector<ui::VariableRow>{{"坐标x", name + ".x"},
                                            {"坐标y", name + ".y"},
                                            {"电量", name + ".q"},
                                            {"有效性", name + ".enable"},
                                            {"可见性", name + ".visible"}};
    };
    return form;
}

} // namespace example
