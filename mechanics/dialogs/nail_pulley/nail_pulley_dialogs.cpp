/*
 * Builds the forms that edit a nail or a pulley. One shared template lays out the pages, the
 * checks and the load and store steps for either record type, and the two public functions then
 * fill the appearance page with the fields for their own drawing. The closures refer to the
 * caller's experiment, so it must outlive the form, and the record changes only when the store
 * step runs.
 */
#include "mechanics/dialogs/nail_pulley/nail_pulley_dialogs.h"

#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/model/kinds.h"

namespace mechanics {

namespace {

// Works for a record type that has `name`, `x`, `y` and `used`. The closures hold the table and an
// index, not a reference to the record, so they stay valid when the vector grows; `at` throws if
// the slot is out of range.
template <class Record>
ui::FormDescription describe(Experiment& e, std::vector<Record>& records, int slot, KindCode kind,
                             const char* caption) {
    const auto index = static_cast<std::size_t>(slot);
    ui::FormDescription form;
    form.caption = caption;
    ui::Group& physical = form.add_page(physical_page);
    physical.add_text("name", "名称：");
    ui::Group& position = physical.add_group("位置坐标：");
    position.add_number("x", "X:", "(米)");
    position.add_number("y", "Y:", "(米)");
    form.add_page(appearance_page);
    form.add_variable_page("变量列表");
    form.add_page(help_page).add_memo("help", "");
    add_enable_visible(form);

    const std::string own_name = records.at(index).name;
    form.load = [&e, &records, index, kind, own_name] {
        const Record& record = records.at(index);
        ui::Draft draft;
        draft.set_text("name", record.name);
        draft.set_text("x", real_text(record.x));
        draft.set_text("y", real_text(record.y));
        draft.set_text("help", "");
        const DisplayEntry* entry = object_entry(e, own_name);
        // A record without a display entry shows the default look of its kind; the entry made here
        // only fills the draft and joins no table.
        load_appearance(draft, entry ? *entry : make_display_entry(kind, own_name));
        return draft;
    };
    form.add_check(name_given("请输入对象的名称。"));
    form.add_check(real_field("x"));
    form.add_check(real_field("y"));
    // A nail or pulley, new or not, may keep the name it had when the dialog opened.
    form.add_check(name_free_among_entries(e.display_entries, own_name, ui::FormMode::edit));
    form.store = [&e, &records, index, own_name](const ui::Draft& draft) {
        Record& record = records.at(index);
        record.x = number_or_shown(draft, "x", record.x);
        record.y = number_or_shown(draft, "y", record.y);
        record.used = 1;
        const std::string& typed = draft.text("name");
        // The rename has to come before the lookup below, which searches under the typed name and
        // would otherwise not find the entry to give the appearance to.
        if (typed != own_name) rename_display_entry(e.display_entries, own_name, typed);
        record.name = typed;
        if (DisplayEntry* entry = object_entry(e, typed)) store_appearance(*entry, draft);
    };
    form.variable_rows = [kind](const ui::Draft& draft) { return kind_variable_rows(kind, draft.text("name")); };
    return form;
}

} // namespace

ui::FormDescription describe_nail(Experiment& e, int slot, ui::FormMode) {
    ui::FormDescription form = describe(e, e.nails, slot, KindCode::nail, "钉子设置");
    // `describe` has already added this page, so it is fetched by its title and extended, not
    // added a second time.
    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "边缘颜色：");
    look.add_colour("colour2", "填充颜色：");
    look.add_colour("colour3", "标记颜色：");
    look.add_combo("style1", "边缘样式：", {"无", "实线", "粗实线", "虚线"});
    look.add_combo("style2", "填充样式：", {"不填充", "填充"});
    look.add_combo("style3", "标记样式：", {"无", "点", "叉"});
    look.add_slider("size", "绘制大小：", 0, 20, "小", "大");
    return form;
}

ui::FormDescription describe_pulley(Experiment& e, int slot, ui::FormMode) {
    ui::FormDescription form = describe(e, e.pulleys, slot, KindCode::pulley, "滑轮设置");
    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "外圆颜色：");
    look.add_colour("colour2", "内圆颜色：");
    look.add_combo("style1", "外圆样式：", {"无", "空心圆", "实心圆"});
    look.add_combo("style2", "内圆样式：", {"无", "空心圆", "实心圆"});
    look.add_slider("size", "绘制大小：", 0, 20, "小", "大");
    return form;
}

} // namespace mechanics
