#pragma once
// The frame that every component property dialog follows: the component's picture above two pages,
// "基本属性" with the name and the values and "变量列表" with the variables the component has or will
// have under the name as typed; OK checks the values in order, then the name, carries a new name
// into the variables and writes the record.
#include "circuit/dialogs/frame/dialog_services.h"
#include "circuit/model/kinds.h"

#include "common/ui/form_frame/form_description.h"

#include <QPoint>
#include <functional>
#include <string>
#include <string_view>

namespace circuit {

inline constexpr const char* basic_page = "基本属性";
inline constexpr const char* variables_page = "变量列表";

/// A dialog of the frame: caption, the kind's picture at `picture_position` and the page
/// "基本属性", which the caller fills.
ui::FormDescription component_form(DialogServices& services, Kind kind, QPoint picture_position,
                                   std::string picture_variant = {});

/// A small dialog of the frame without pages, name or variables (the fuse, the relay): caption,
/// picture and one untitled page for the values.
ui::FormDescription plain_component_form(DialogServices& services, Kind kind, QPoint picture_position);

/// The page "基本属性", or the one page of a plain dialog.
ui::Group& basic(ui::FormDescription& form);

/// The page "变量列表" with the kind's variables named from the draft's "name", and the two column
/// widths of the lab's grid.
void add_variables_page(ui::FormDescription& form, Kind kind, int description_width, int name_width);

/// The list of the kind's variables as a row of `group`, for the dialogs that show it without pages.
void add_variables_list(ui::FormDescription& form, ui::Group& group, Kind kind, int description_width, int name_width);

/// The variables of `kind` as they are named for `name` ("电压", "R1.u").
std::vector<ui::VariableRow> variable_rows_of(Kind kind, std::string_view name);

/// The picture of a component kind in the picture view, or the variant given.
QImage kind_picture(DialogServices& services, Kind kind, std::string_view variant = {});
/// A picture of the dialogs' own artwork ("resistance_box_face").
QImage dialog_picture(DialogServices& services, std::string_view name, std::string_view variant = {});

/// `picture` as it stands at `picture_position` on the dialog, with a red needle from `from` to
/// `to` (dialog coordinates) drawn over it.
QImage with_needle(const QImage& picture, QPoint picture_position, QPoint from, QPoint to);

/// A number field that must pass `accept`; a text that is no number, or a number that fails, is
/// refused with `message`.
ui::Check number_check(std::string field, std::function<bool(double)> accept, std::string message);
/// A number that must be greater than zero.
ui::Check positive_check(std::string field, std::string message);

/// The rename and write of a component's name: the variables follow, then `record_name` takes the
/// draft's "name".
void store_name(DialogServices& services, std::string& record_name, const ui::Draft& draft);

inline bool positive(double value) { return value > 0; }

} // namespace circuit
