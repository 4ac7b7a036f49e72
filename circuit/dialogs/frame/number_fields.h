#pragma once
#include "common/ui/form_frame/draft.h"

#include <optional>
#include <string>
#include <string_view>

namespace circuit {

/// Numbers in the property dialogs are shown as the lab writes values, 15 significant digits
/// ("100", "1E-5"). A number loaded with `set_number` remembers its exact value beside the text, so
/// a field that comes back unedited keeps the value it had, to the last bit, even where the shown
/// text is rounded.
void set_number(ui::Draft& draft, const std::string& key, double value);
/// The same with the shown text of the caller's choice (the rated voltage of a bulb, two digits).
void set_number_shown_as(ui::Draft& draft, const std::string& key, double value, std::string shown);

/// The value of the field: the exact loaded value while the text is the one loaded, else the typed
/// number; nothing when the typed text is no number.
std::optional<double> number_value(const ui::Draft& draft, std::string_view key);

/// The value of a field that a check has already accepted.
double checked_number(const ui::Draft& draft, std::string_view key);

/// True while the field still holds the text it was loaded with.
bool unedited(const ui::Draft& draft, std::string_view key);

/// A whole number as the packs take a cell count: an optional sign and decimal digits, blanks around.
std::optional<long long> whole_number(std::string_view text);

} // namespace circuit
