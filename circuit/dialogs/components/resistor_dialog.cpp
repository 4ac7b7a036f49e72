/*
 * Builds the form for a plain resistor: a name, a resistance picked from a list or typed, and a
 * flag for showing the values. Load copies the record into the draft, and store copies the draft
 * back once the resistance is positive and the name accepted.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

namespace circuit {

ui::FormDescription describe_resistor(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::resistor, {70, 16});
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    // The list climbs in steps of 1, 2 and 5 from 1 to 10000 but sets no limits: a typed 47 will
    // do as well.
    page.add_editable_combo("resistance", "电阻值：",
                            {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"})
        .with_unit("（欧姆）");
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::resistor, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& resistor = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", resistor.name);
        set_number(draft, "resistance", resistor.resistance);
        draft.set_flag("show", resistor.show_values == 1);
        return draft;
    };
    form.add_check(positive_check("resistance", "请输入一个正实数！"));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& resistor = services.experiment.components[index];
        // Reads the key that the positive check above covers, so the two have to be renamed
        // together.
        resistor.resistance = checked_number(draft, "resistance");
        store_name(services, resistor.name, draft);
        resistor.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
