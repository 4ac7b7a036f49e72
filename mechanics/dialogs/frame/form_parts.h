#pragma once
// Pieces every property dialog of the mechanics lab is made of: the page captions, the texts of its
// messages, number texts, the name checks, the appearance fields of a display entry and the variable
// rows of a kind, read from the kind table.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/display_entry.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kind_code.h"

#include <QImage>
#include <QSize>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mechanics {

inline constexpr const char* physical_page = "物理属性";
inline constexpr const char* appearance_page = "外观属性";
inline constexpr const char* help_page = "帮助信息";

/// Follows the typed text of a number the labs cannot read.
inline constexpr const char* not_a_real = "  不是一个有效的实数!";
inline constexpr const char* name_taken_message = "您输入的对象名称与以有的对象名称重复，请重新输入。";
inline constexpr const char* enter_a_real_message = "请输入一个实数。";
inline constexpr const char* variable_name_taken_message = "已经有此名称的变量,请用另外一个名称";

/// A number as the dialogs show it: the general form with 15 significant digits.
std::string real_text(double value);

/// A number kept in a draft that the user does not type: the shortest text that reads back to the
/// same value.
std::string exact_text(double value);

/// The number a check has already accepted; use only after its number check.
double number_of(const ui::Draft& draft, std::string_view key);

/// The number of a field that was loaded with `real_text(shown)`: `shown` itself while the field
/// still holds that text, since fifteen digits need not read back to the same value; else the typed
/// number. So OK without an edit changes nothing.
double number_or_shown(const ui::Draft& draft, std::string_view key, double shown);

/// The check of a number field: the typed text followed by `suffix` when it is not a number.
ui::Check real_field(std::string key, const char* suffix = not_a_real,
                     ui::Presentation presentation = ui::Presentation::tip);

/// Refuses an empty "name" with `message`, on the physical page.
ui::Check name_given(std::string message, ui::Presentation presentation = ui::Presentation::tip);

/// Refuses a typed "name" that a display entry other than the object's own bears, whatever its kind.
/// Editing, the object's own entry is the one named `own_name`, the name it had when the dialog
/// opened. Creating, it is the last entry, which the editor appended for the new object; a default
/// name that an earlier entry bears already is refused.
ui::Check name_free_among_entries(const std::vector<DisplayEntry>& entries, std::string own_name, ui::FormMode mode);

/// The appearance kept in a display entry, in draft keys "enable", "visible", "colour1".."colour3",
/// "style1".."style3" and "size". `inverted_size` shows and stores 20 − size (the line density of the
/// uniform fields, whose slider runs from sparse to dense).
void load_appearance(ui::Draft& draft, const DisplayEntry& entry, bool inverted_size = false);
void store_appearance(DisplayEntry& entry, const ui::Draft& draft, bool inverted_size = false);

/// "有效(enable)" and "可见(visible)" under the pages.
void add_enable_visible(ui::FormDescription& form);

/// The help page: its text lines and, below them, the formula.
void add_help_page(ui::FormDescription& form, std::vector<std::string> lines, std::string formula = {});

/// Holds `group` at least `width` px wide, so that the texts its fields propose show whole.
void keep_width(ui::Group& group, int width);

/// A small arrow pointing right across `size` on the lab's background, as the dialogs show the
/// colour of a vector.
QImage sample_arrow(base::Colour colour, base::Colour background, QSize size);

/// The page titled `title`; the form must have one.
ui::Group& page(ui::FormDescription& form, std::string_view title);

/// The variable rows of an object of `kind` named `name`: each bound property's description and the
/// name with its suffix. `circle` takes a magnetic field's circle properties.
std::vector<ui::VariableRow> kind_variable_rows(KindCode kind, std::string_view name, bool circle = false);

/// The bodies as the dialogs list them: slot order up to the first slot whose mass is 0, so an item's
/// index is the body's slot.
std::vector<std::string> listed_bodies(const Experiment& experiment);

/// The name of body `slot`, or "" when there is none.
std::string body_name(const Experiment& experiment, int slot);

} // namespace mechanics
