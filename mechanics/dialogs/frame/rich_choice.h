#pragma once
#include "common/ui/form_frame/form_description.h"

#include <string>
#include <vector>

namespace mechanics {

/// One choice of a rich choice: its text and a part raised after it, as an exponent.
struct RichItem {
    std::string text;
    std::string raised;
};

/// Radio buttons under a caption whose texts carry a raised part ("力= N * 速度" with a raised "K"),
/// which a plain radio row cannot show. The draft's `key` holds the chosen index.
ui::Row& add_rich_choice(ui::Group& group, std::string key, std::string caption, std::vector<RichItem> items);

} // namespace mechanics
