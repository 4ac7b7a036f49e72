#pragma once
// The frame of the thirteen field-kind dialogs: a physical page that starts with the name, an
// appearance page over the object's display entry, the variable list, a help page, and "有效" and
// "可见" under the pages. A kind's dialog adds its rows, its load, its checks in order and the store
// of its numbers; the frame loads and stores the name and the appearance.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kind_code.h"

#include <string>
#include <vector>

namespace mechanics {

/// The texts of a kind's frame; most kinds label the name "名称:" and their variable page "变量列表".
struct FieldFormText {
    std::string caption;
    std::string name_label = "名称:";
    std::string variables_page = "变量列表";
    std::vector<std::string> help_lines{};
    std::string formula{};
    /// The slider of the appearance page stores 20 − its position.
    bool inverted_size = false;
};

/// The name of row `slot` of the field kind `kind`.
std::string& field_row_name(FieldTables& tables, KindCode kind, int slot);

/// The display entry of the object named `name`, or null. The editor makes one for every object
/// before its dialog opens; should it be missing all the same, the dialog shows the kind's defaults
/// and stores no appearance.
DisplayEntry* object_entry(Experiment& experiment, const std::string& name);

/// The frame for row `slot` of `kind`. Its load gives "name" and the appearance; its store renames
/// the display entry, stores the name and the appearance. A cancelled creation leaves the row's name
/// empty, which tells the editor to remove it. The name checks are the kind's to place in its order.
ui::FormDescription field_kind_form(Experiment& experiment, KindCode kind, int slot, ui::FormMode mode,
                                    FieldFormText text);

/// The two name checks, where the kind's order places them: an empty name is refused with
/// `empty_message`, and so is a name that another object of any kind bears.
void add_name_checks(ui::FormDescription& form, Experiment& experiment, KindCode kind, int slot, ui::FormMode mode,
                     std::string empty_message = "请输入对象名称。");

/// Wraps the form's load: `more` adds the kind's fields to the frame's draft.
template <class More>
void extend_load(ui::FormDescription& form, More more) {
    form.load = [base = std::move(form.load), more = std::move(more)] {
        ui::Draft draft = base();
        more(draft);
        return draft;
    };
}

/// Wraps the form's store: `more` writes the kind's numbers before the frame stores name and appearance.
template <class More>
void extend_store(ui::FormDescription& form, More more) {
    form.store = [base = std::move(form.store), more = std::move(more)](const ui::Draft& draft) {
        more(draft);
        base(draft);
    };
}

} // namespace mechanics
