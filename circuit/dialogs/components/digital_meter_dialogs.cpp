/*
 * Builds the form that edits one digital meter in the experiment's component table. Load copies
 * the record into a draft, the checks judge the draft, and store writes it back. A single flag,
 * false for the ohmmeter alone, decides whether the resistance row, its check and its load and
 * store steps exist, so these must keep using the same flag.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

namespace circuit {

ui::FormDescription describe_digital_meter(DialogServices& services, int slot) {
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const Kind kind = experiment.components[index].kind;
    const bool has_resistance = kind != Kind::ohmmeter;

    ui::FormDescription form = plain_component_form(services, kind, {50, 10});
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    if (has_resistance) page.add_number("resistance", "内阻：", "(欧姆)");
    add_variables_list(form, page, kind, 64, has_resistance ? 89 : 100);

    // The lambda looks the record up by index at each load instead of holding the component
    // itself; the experiment must outlive the form.
    form.load = [&experiment, index, has_resistance] {
        const Component& meter = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", meter.name);
        if (has_resistance) set_number(draft, "resistance", meter.resistance);
        return draft;
    };
    // These meters test the name before the resistance.
    form.add_check(name_check(experiment, Table::components, slot));
    if (has_resistance) form.add_check(positive_check("resistance", "请输入一个大于零的实数。"));
    form.store = [&services, index, has_resistance](const ui::Draft& draft) {
        Component& meter = services.experiment.components[index];
        store_name(services, meter.name, draft);
        if (has_resistance) meter.resistance = checked_number(draft, "resistance");
    };
    return form;
}

} // namespace circuit
