/*
 * Goes through the field tables of an experiment and submits the edit form of every slot without a
 * window, so that each form's store step fills in what it derives.
 */
#include "mechanics/dialogs/old_objects.h"

#include "mechanics/dialogs/object_dialogs.h"

#include <array>
#include <cstddef>
#include <utility>

namespace mechanics {

void confirm_old_objects(Experiment& e, ui::Prompts& prompts, const DialogServices& services) {
    const FieldTables& f = e.fields;
    // The sizes are read once, before any form runs. A kind added to the list needs a larger array
    // length too, since surplus entries do not compile.
    const std::array<std::pair<KindCode, std::size_t>, 13> kinds{{
        {KindCode::point_charge, f.point_charges.size()},
        {KindCode::e_field, f.e_fields.size()},
        {KindCode::b_field, f.b_fields.size()},
        {KindCode::gravity_centre, f.gravity_centres.size()},
        {KindCode::damping_medium, f.damping_media.size()},
        {KindCode::hanging_spring, f.hanging_springs.size()},
        {KindCode::connecting_spring, f.connecting_springs.size()},
        {KindCode::straight_track, f.straight_tracks.size()},
        {KindCode::arc_track, f.arc_tracks.size()},
        {KindCode::hanging_string, f.hanging_strings.size()},
        {KindCode::connecting_string, f.connecting_strings.size()},
        {KindCode::hanging_rod, f.hanging_rods.size()},
        {KindCode::connecting_rod, f.connecting_rods.size()},
    }};
    for (const auto& [kind, count] : kinds) {
        for (std::size_t slot = 0; slot < count; ++slot) {
            // Each form is built just before it is submitted, so it sees what earlier submissions
            // stored. The result of the submission is dropped, and a refused object does not stop
            // the loop.
            const std::optional<ui::FormDescription> form =
                describe_object_dialog(e, kind, static_cast<int>(slot), ui::FormMode::edit, services);
            // The variables were given with the name; the dialog's rows are the same ones.
            if (form) submit_unseen(*form, prompts);
        }
    }
}

} // namespace mechanics
