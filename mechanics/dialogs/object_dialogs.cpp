/*
 * Finds the form of an object from its kind and slot, and can run a form's OK without opening a
 * window. The two functions combine: a caller gets a form from the first and hands it to the
 * second, which loads a draft, submits it and reports the variable rows. Neither needs to know
 * which dialog it is dealing with.
 */
#include "mechanics/dialogs/object_dialogs.h"

#include "mechanics/dialogs/aux_point/aux_point_dialog.h"
#include "mechanics/dialogs/body/body_dialog.h"
#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/graph/function_graph_dialog.h"
#include "mechanics/dialogs/nail_pulley/nail_pulley_dialogs.h"
#include "mechanics/dialogs/notes/note_dialogs.h"

namespace mechanics {

// The slot is handed on as it comes, without a range check here. Auxiliary points and paragraph
// notes take no mode, so creating and editing give the same form for them. A kind that gains a
// dialog needs its own case, or it falls to the default and yields nothing.
std::optional<ui::FormDescription> describe_object_dialog(Experiment& e, KindCode kind, int slot, ui::FormMode mode,
                                                          const DialogServices& services) {
    switch (kind) {
    case KindCode::body: return describe_body(e, slot, mode, services);
    case KindCode::point_charge: return describe_point_charge(e, slot, mode);
    case KindCode::e_field: return describe_e_field(e, slot, mode);
    case KindCode::b_field: return describe_b_field(e, slot, mode);
    case KindCode::gravity_centre: return describe_gravity_centre(e, slot, mode);
    case KindCode::damping_medium: return describe_damping_medium(e, slot, mode);
    case KindCode::hanging_spring: return describe_hanging_spring(e, slot, mode);
    case KindCode::connecting_spring: return describe_connecting_spring(e, slot, mode);
    case KindCode::straight_track: return describe_straight_track(e, slot, mode);
    case KindCode::arc_track: return describe_arc_track(e, slot, mode);
    case KindCode::hanging_string: return describe_hanging_string(e, slot, mode);
    case KindCode::connecting_string: return describe_connecting_string(e, slot, mode);
    case KindCode::hanging_rod: return describe_hanging_rod(e, slot, mode);
    case KindCode::connecting_rod: return describe_connecting_rod(e, slot, mode);
    case KindCode::nail: return describe_nail(e, slot, mode);
    case KindCode::pulley: return describe_pulley(e, slot, mode);
    case KindCode::aux_point: return describe_aux_point(e, slot);
    case KindCode::line_note: return describe_line_note(e, slot, mode, services);
    case KindCode::function_graph: return describe_function_graph(e, slot, mode, services);
    case KindCode::paragraph_note: return describe_paragraph_note(e, slot);
    default: return std::nullopt;
    }
}

// An empty optional means a check refused, while an empty vector means the OK went through but the
// form has no variable rows; callers have to tell the two apart.
std::optional<std::vector<ui::VariableRow>> submit_unseen(const ui::FormDescription& form, ui::Prompts& prompts) {
    ui::Draft draft = form.load ? form.load() : ui::Draft{};
    if (!ui::submit(form, draft, prompts)) return std::nullopt;
    // The rows come from the same draft that was submitted, so they carry the name that has just
    // been accepted.
    return form.variable_rows ? form.variable_rows(draft) : std::vector<ui::VariableRow>{};
}

} // namespace mechanics
