/*
 * Builds the form for a rheostat, whose slider acts on the circuit before OK is pressed. A move
 * goes through the draft into the record, the branch resistances are worked out again and a
 * recompute follows. Those branches are derived from the total and the slider, so both the slider
 * callback and store call set_branches after writing them. The draft counts the position in whole
 * percent, the record as a fraction.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

// Splits the total at the slider and leaves the first two branches at zero. A total of 20 with the
// slider at 0.25 gives {0, 0, 5, 15}.
void set_branches(Rheostat& rheostat) {
    const double total = rheostat.total_resistance;
    rheostat.branch_resistance = {0, 0, total * rheostat.slider, total * (1 - rheostat.slider)};
}

} // namespace

ui::FormDescription describe_rheostat(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::rheostat, {43, 7});
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("total", "总电阻:", "(欧姆)");
    page.add_display("position_text", "滑片位置:").with_unit("%");
    const auto index = static_cast<std::size_t>(slot);
    // The slider works the rheostat while the dialog is open, as a drag on the canvas does, and
    // stays where it was put whether the dialog ends with OK or Cancel. It takes the typed total
    // resistance only when that is a valid one.
    page.add_slider("position", {}, 0, 100, {}, {}).on_change([&services, index](ui::Draft& draft) {
        const int position = draft.index("position");
        draft.set_text("position_text", std::to_string(position));
        Rheostat& rheostat = services.experiment.rheostats[index];
        if (const std::optional<double> total = number_value(draft, "total"); total && *total > 0)
            rheostat.total_resistance = *total;
        rheostat.slider = position / 100.0;
        // Reads the total and the slider from the record, so it comes after both are written, and
        // before the recompute, which would otherwise meet the old branches.
        set_branches(rheostat);
        services.recompute_now();
        return ui::Verdict::pass();
    });
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::rheostat, 70, 122);

    Experiment& experiment = services.experiment;
    form.load = [&experiment, index] {
        const Rheostat& rheostat = experiment.rheostats[index];
        ui::Draft draft;
        draft.set_text("name", rheostat.name);
        set_number(draft, "total", rheostat.total_resistance);
        // Rounds instead of cutting off: as a double, 0.29 * 100 comes out just under 29, and a
        // bare cast would give 28. The clamp keeps the result within the slider's range. Its
        // bounds are long because std::lround returns long and std::clamp takes a single type.
        const auto position = static_cast<int>(std::clamp(std::lround(rheostat.slider * 100), 0L, 100L));
        draft.set_index("position", position);
        draft.set_index("position#loaded", position);
        draft.set_text("position_text", std::to_string(position));
        draft.set_flag("show", rheostat.show_values == 1);
        return draft;
    };
    form.add_check(positive_check("total", "请输入一个正实数！"));
    form.add_check(name_check(experiment, Table::rheostats, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Rheostat& rheostat = services.experiment.rheostats[index];
        rheostat.total_resistance = checked_number(draft, "total");
        store_name(services, rheostat.name, draft);
        // A percentage equal to the loaded one is not written, since a fraction of 0.333 loads as
        // 33 and would come back as 0.33. The branches are set in either case, as the total may
        // have changed.
        if (draft.index("position") != draft.index("position#loaded"))
            rheostat.slider = draft.index("position") / 100.0;
        set_branches(rheostat);
        rheostat.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
