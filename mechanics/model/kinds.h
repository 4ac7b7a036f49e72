#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"
#include "mechanics/model/body.h"
#include "mechanics/model/display_entry.h"
#include "mechanics/model/kind_code.h"
#include "mechanics/model/name_counters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mechanics {

/// One script variable an object of a kind offers: the variable is the object's name + "." + suffix.
struct BoundProperty {
    std::string_view suffix{};      // "x", "enable", ...
    std::string_view description{}; // column 0 of the dialog's variable grid, "坐标x"
    /// The field-kind column it binds, counted from 1 in stored order (`columns[column − 1]`); 0 when
    /// the property is not one column: enable, visible, the fields of bodies, nails and pulleys, and
    /// values derived from several columns such as a circular field's centre.
    int column = 0;
};

/// What a newly created object's display entry holds before its dialog runs.
struct DisplayDefaults {
    std::array<std::int32_t, 3> styles{};
    std::int32_t size = 0;
    std::array<base::Colour, 3> colours{};
};

/// Everything the lab says about one kind, once: the palette, placing, the dialogs, the variables,
/// the clipboard, delete and the files read it from here.
struct KindInfo {
    KindCode code = KindCode::none;
    std::string_view word{};               // default names: word + counter ("点电荷1"); empty when none is formed
    int capacity = 0;                      // slots of its table; 0 for tools that make no object
    int creation_limit = 0;                // the editor fills at most this many slots
    int paste_limit = 0;                   // Paste fills at most this many; 0 when the kind is not pasted
    std::string_view full_message{};       // a creation refused for a full table
    std::string_view paste_full_message{}; // a Paste refused for a full table
    std::string_view delete_question{};    // asked before deleting (OK/Cancel, "提示"); empty: none
    std::span<const BoundProperty> properties{};        // in the order of the dialog's variable grid
    std::span<const BoundProperty> circle_properties{}; // magnetic fields shaped as a circle
    std::string_view artwork{};                         // the picture of its tool
    std::optional<DisplayDefaults> display{};           // kinds drawn through a display entry
    std::int32_t NameCounters::*name_counter = nullptr;
};

/// Every kind and tool, in code order.
std::span<const KindInfo> kinds();

/// The kind of `code`, or null for a code no kind or tool has (selections such as the origin cross).
const KindInfo* find_kind(KindCode code);

/// The kind of a code that has one; asking for another code is a programming error.
const KindInfo& kind_info(KindCode code);

/// The word of a body's default name: "运动对象", "滑块", "平板" or "斜面" (one counter for all four).
std::string_view body_word(BodyKind kind);

/// The label font of a new display entry: the main window's note font.
base::FontRecord default_label_font();

/// A new display entry for an object of `kind` named `name`, with the kind's defaults, switched on and
/// visible, using `label_font`.
DisplayEntry make_display_entry(KindCode kind, std::string name, base::FontRecord label_font = default_label_font());

/// Shown instead of creating an electric field while more than 998 display entries exist.
inline constexpr std::string_view too_many_objects_message = "您已经创建了太多的对象。";
/// Shown when an object's variables no longer fit the variable table.
inline constexpr std::string_view variable_overflow_message = "变量数量溢出。";
/// Shown when a slider is placed on an incline that already carries one.
inline constexpr std::string_view one_slider_per_incline_message = "斜面上只能放一个滑块。";

} // namespace mechanics
