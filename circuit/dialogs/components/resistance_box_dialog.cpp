/*
 * Builds the form for a resistance box, whose dials act on the circuit while the dialog is still
 * open. Each turn goes from the dial callback into the draft, then into the component's record,
 * and a recompute follows. The draft counts the resistance in whole hundredths of an ohm, and the
 * displayed text is derived from that number. Load fills the draft, and store writes the record
 * once the name check has passed.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/components/decade_dials.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"

#include "common/base/number_text.h"

#include <memory>

namespace circuit {
namespace {

// Dividing by 100.0 and not by 100 keeps the fraction: 1234 hundredths are 12.34, where integer
// division would give 12.
std::string value_text(int hundredths) { return base::format_decimals(hundredths / 100.0, 2) + " 欧姆"; }

// Sets the number and its text together, so the dials and the displayed value cannot drift apart.
// Both load and the dial turns go through here.
void show_hundredths(ui::Draft& draft, int hundredths) {
    draft.set_index("hundredths", hundredths);
    draft.set_text("value", value_text(hundredths));
}

} // namespace

ui::FormDescription describe_resistance_box(DialogServices& services, int slot) {
    ui::FormDescription form;
    form.caption = std::string(kind_info(Kind::resistance_box).dialog_caption);
    ui::Group& page = form.add_page(basic_page);
    const auto index = static_cast<std::size_t>(slot);
    // The resistance the box had when the dialog opened; the dials write the record as they turn,
    // and Cancel, Esc and the close box put this back.
    auto opening = std::make_shared<double>(services.experiment.components[index].resistance);

    page.add_custom("hundredths",
                    {[&services, index](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
                         auto turn = [&services, &editor, index](int dial, int step) {
                             // The new value is worked out from the draft and not from the record,
                             // so successive turns build on whole hundredths and gather no
                             // rounding error.
                             const int value = decade_box::turned(editor.draft().index("hundredths"), dial, step);
                             editor.edit([value](ui::Draft& draft) {
                                 show_hundredths(draft, value);
                                 return ui::Verdict::pass();
                             });
                             // The record has to be written before the recompute, which is handed
                             // no value and can learn of the turn only through the experiment.
                             services.experiment.components[index].resistance = value / 100.0;
                             services.recompute_now();
                         };
                         return new DecadeDials(dialog_picture(services, "resistance_box_face"), turn, parent);
                     },
                     [](QWidget* widget, const ui::Draft& draft) {
                         static_cast<DecadeDials*>(widget)->show_value(draft.index("hundredths"));
                     }});
    page.add_text("name", "名称：");
    page.add_display("value", "电阻值：");
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::resistance_box, 64, 94);

    Experiment& experiment = services.experiment;
    form.load = [&experiment, index] {
        const Component& box = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", box.name);
        show_hundredths(draft, decade_box::hundredths_of(box.resistance));
        // A second copy of the starting number, for store to compare with the final one. A
        // resistance of 12.345 does not fit into whole hundredths, so writing it back from the
        // draft would change it.
        draft.set_index("hundredths#loaded", draft.index("hundredths"));
        draft.set_flag("show", box.show_values == 1);
        return draft;
    };
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& box = services.experiment.components[index];
        // A box whose dials were not turned keeps its resistance to the last digit.
        if (draft.index("hundredths") != draft.index("hundredths#loaded"))
            box.resistance = draft.index("hundredths") / 100.0;
        store_name(services, box.name, draft);
        box.show_values = draft.flag("show") ? 1 : 0;
    };
    // Only the resistance needs putting back, because the name and the show flag reach the record
    // in store alone.
    form.on_cancel = [&experiment, index, opening] { experiment.components[index].resistance = *opening; };
    return form;
}

} // namespace circuit
