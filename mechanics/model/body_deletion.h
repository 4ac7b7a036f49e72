#pragma once
// Deleting a body, and keeping measurements and auxiliary points consistent with the names of the
// objects and variables they refer to.

#include "mechanics/model/experiment.h"

#include <string_view>

namespace mechanics {

inline constexpr std::string_view links_attached_message = "您必须先删除与此运动对象相连的弹簧，绳子和连杆。";
inline constexpr std::string_view sliders_on_plank_message = "您必须先删除放在这个平板上的木块。";
inline constexpr std::string_view sliders_on_incline_message = "您必须先删除放在这个斜面上的木块。";
/// Asked (OK/Cancel, "提示") before a body is deleted, unless the deletion is part of a cut.
inline constexpr std::string_view delete_body_question = "确定删除选定的运动对象？";

enum class BodyDeletion {
    allowed,
    links_attached,     // a spring, string or rod holds it
    sliders_on_plank,   // it is a plank that carries a slider
    sliders_on_incline, // it is an incline that carries a slider
    refused,            // a slider names it as its support, though it is neither; no message
};

/// Whether body `slot` may be deleted. Every existing link row and every existing body is looked at.
BodyDeletion check_body_deletion(const Experiment& experiment, int slot);

/// The message (title "提示", OK) for a refusal; empty for `allowed` and `refused`.
std::string_view body_deletion_message(BodyDeletion refusal);

/// Deletes body `slot`, which `check_body_deletion` allowed and the user confirmed: its variables,
/// its slot (the links follow the bodies that move down), and the measurements of it.
void delete_moving_object(Experiment& experiment, int slot);

/// Slot of the body (type 1) or auxiliary point (type 2) named `name`, or −1.
int find_object_index(const Experiment& experiment, MeasuredType type, std::string_view name);

/// Removes measurements that are free or whose object no longer exists, with the variables they
/// feed; then unbinds auxiliary points from variables that no longer exist.
void purge_measures(Experiment& experiment);

/// Removes the measurements that feed the variable `name`.
void delete_measures_of_variable(Experiment& experiment, std::string_view name);

void rename_variable_in_measures(Experiment& experiment, std::string_view old_name, std::string_view new_name);
void rename_variable_in_aux_points(Experiment& experiment, std::string_view old_name, std::string_view new_name);
/// Follows the rename of a body or auxiliary point in its dialog.
void rename_object_in_measures(Experiment& experiment, std::string_view old_name, std::string_view new_name);

} // namespace mechanics
