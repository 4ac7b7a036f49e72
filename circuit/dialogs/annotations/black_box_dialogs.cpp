#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "circuit/model/table_upkeep.h"

#include "common/ui/form_frame/form_dialog.h"

namespace circuit {
namespace {

/// The cover colour a new box starts with: red 128, green 64, blue 0.
constexpr base::Colour new_box_colour = base::Colour::from_rgb(128, 64, 0);

} // namespace

ui::FormDescription describe_black_box_settings(DialogServices& services, Rect area) {
    ui::FormDescription form;
    form.caption = "黑盒子设置";
    ui::Group& page = form.add_page({});
    page.add_colour("colour", "颜色：");
    // The password is masked as it is typed and kept only as a salted hash.
    page.add_text("password", "开盒密码:").masked();
    form.load = [] {
        ui::Draft draft;
        draft.set_colour("colour", new_box_colour);
        draft.set_text("password", {});
        return draft;
    };
    Experiment& experiment = services.experiment;
    form.store = [&experiment, area](const ui::Draft& draft) {
        BlackBox box;
        box.area = area;
        box.cover_colour = draft.colour("colour");
        set_password(box, draft.text("password"));
        experiment.black_boxes.push_back(std::move(box));
    };
    return form;
}

ui::FormDescription describe_box_password(DialogServices& services, int slot) {
    ui::FormDescription form;
    form.caption = "输入开盒密码";
    form.add_page({}).add_text("password", "请输入开盒密码：").masked();
    form.load = [] {
        ui::Draft draft;
        draft.set_text("password", {});
        return draft;
    };
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.add_check({"password", {}, [&experiment, index](ui::Draft& draft) {
                        if (password_matches(experiment.black_boxes[index], draft.text("password")))
                            return ui::Verdict::pass();
                        draft.set_text("password", {});
                        return ui::Verdict::refuse("您输入的密码不正确。", ui::Presentation::plain);
                    }});
    form.store = [&experiment, slot](const ui::Draft&) { remove_black_box(experiment, slot); };
    return form;
}

bool open_black_box(DialogServices& services, int slot, QWidget* parent) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= services.experiment.black_boxes.size()) return false;
    if (!services.experiment.black_boxes[static_cast<std::size_t>(slot)].locked()) {
        remove_black_box(services.experiment, slot);
        return true;
    }
    ui::FormDialog dialog(describe_box_password(services, slot), services.prompts, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace circuit
