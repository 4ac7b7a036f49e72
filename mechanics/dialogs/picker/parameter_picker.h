#pragma once
#include "common/ui/form_frame/form_dialog.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/model/experiment.h"

#include <memory>
#include <string>
#include <vector>

namespace mechanics {

/// The kinds the picker offers, in its order, with the kind code its properties command takes.
struct PickerKind {
    const char* text;
    KindCode code;
};
const std::vector<PickerKind>& picker_kinds();

/// The names of the objects of `code` in slot order, up to the first free slot: a row is a slot.
std::vector<std::string> picker_names(const Experiment& experiment, KindCode code);

/// "调整参数": choose a kind and an object by name, and "调整" opens its property dialog through
/// the editor's properties command; the picker stays open for the next one until "关闭".
ui::FormDescription describe_parameter_picker(const Experiment& experiment, const DialogServices& services);

/// The picker's window: the form with "调整" and "关闭" and no OK button of its own.
std::unique_ptr<ui::FormDialog> make_parameter_picker(const Experiment& experiment, const DialogServices& services,
                                                      ui::Prompts& prompts, QWidget* parent = nullptr);

} // namespace mechanics
