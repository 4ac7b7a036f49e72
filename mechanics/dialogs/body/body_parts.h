#pragma once
// The parts of the moving-object dialog, shared by its pages, its load, its checks and its store.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/dialogs/body/body_picture.h"
#include "mechanics/dialogs/dialog_services.h"
#include "mechanics/dialogs/frame/polar_entry.h"
#include "mechanics/dialogs/frame/quantity_variables.h"
#include "mechanics/model/experiment.h"

#include <QImage>
#include <array>
#include <memory>

namespace mechanics {

/// What decides the dialog's layout: the body's kind, and for a block whether it lies on an incline.
struct BodyLayout {
    BodyKind kind = BodyKind::ball;
    bool on_incline = false;
    /// An edited ball's display bitmap centred on the background, which the ball preview shows until
    /// its colour or radius changes; null for a new ball.
    QImage stored_ball{};
};

/// A check box of the page "动态显示" or "闪照设置" and the flag it sets.
struct FlagBox {
    int flag;
    const char* caption;
};

/// The vectors drawn while running, by group; flags 10 and 12 have no box.
extern const std::array<FlagBox, 3> velocity_vectors_boxes;
extern const std::array<FlagBox, 3> acceleration_vectors_boxes;
extern const std::array<FlagBox, 4> passive_force_vectors_boxes;
extern const std::array<FlagBox, 5> other_force_vectors_boxes;

/// What a strobe stamp shows, by group; options 21 and 23 have no box. Options 17 to 27 are forces.
extern const std::array<FlagBox, 3> strobe_position_boxes;
extern const std::array<FlagBox, 7> strobe_velocity_boxes;
extern const std::array<FlagBox, 7> strobe_acceleration_boxes;
extern const std::array<FlagBox, 4> strobe_passive_forces_boxes;
extern const std::array<FlagBox, 5> strobe_other_forces_boxes;

/// The sixteen measurement variables of the page "自定义变量", by quantity code − 100.
struct QuantityBox {
    const char* label;
    const char* description;
};
extern const std::array<QuantityBox, 16> body_quantities;

std::string vector_key(int flag);
std::string strobe_key(int option);
std::string quantity_key(int index);

/// The initial velocity and the applied force, typed as components or as a size and a direction.
PolarEntry velocity_entry();
PolarEntry force_entry();

/// The shared picture the previews show and OK stores.
using PictureState = std::shared_ptr<BodyPicture>;

void add_body_pages(ui::FormDescription& form, const Experiment& experiment, BodyLayout layout, PictureState picture,
                    const DialogServices& services);
ui::Draft load_body(const Experiment& experiment, int slot, ui::FormMode mode, BodyPicture& picture);
void add_body_checks(ui::FormDescription& form, Experiment& experiment, int slot, BodyLayout layout);
/// The radius as typed and at OK: an empty one is 0; one of more than 100 px at the scale is reset to
/// "0". What passes is the radius the preview shows.
ui::Verdict check_radius(ui::Draft& d, double metres_per_pixel);
void store_body(Experiment& experiment, int slot, const ui::Draft& draft, const BodyPicture& picture);

} // namespace mechanics
