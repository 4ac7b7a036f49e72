/*
 * Holds the constant table of object kinds and tools, with their limits, messages, script
 * variables and default looks, and the lookups that read it. The property lists come first because
 * the table entries point into them; field_kind and measure then fill in what whole groups of
 * entries share. A KindCode reaches its entry through find_kind, on which both kind_info and
 * make_display_entry rely. The table is read-only, so the results of a lookup stay valid for the
 * whole run.
 */
#include "mechanics/model/kinds.h"

#include "mechanics/model/aux_point.h"
#include "mechanics/model/field_kinds.h"
#include "mechanics/model/function_graph.h"
#include "mechanics/model/measurement.h"
#include "mechanics/model/nail_pulley.h"
#include "mechanics/model/notes.h"

#include <algorithm>
#include <cassert>

namespace mechanics {

namespace {

// Being constexpr, this lets the colours be part of the compile-time table; a run-time conversion
// here would stop kind_table from compiling.
constexpr base::Colour rgb(int r, int g, int b) { return base::Colour::from_rgb(r, g, b); }

// Both switches leave the column at 0, so code that walks a property list must handle them before
// indexing columns[column - 1], which would otherwise read index -1.
constexpr BoundProperty enable_property{"enable", "有效性"};
constexpr BoundProperty visible_property{"visible", "可见性"};

// None of these has a column number, since a body is not stored as a field-kind row; its
// properties have to be bound by suffix.
constexpr BoundProperty body_properties[] = {
    {"m", "质量"},        {"q", "电量"},    {"k", "弹性系数"},  {"x", "位移x"},     {"y", "位移y"},
    {"vx", "速度vx"},     {"vy", "速度vy"}, {"ax", "加速度ax"}, {"ay", "加速度ay"}, {"fx", "其它外力fx"},
    {"fy", "其它外力fy"}, enable_property,  visible_property};
// The number is the stored column counted from 1, so q with number 3 binds columns[2]. The order
// of the list is separate from that: it sets the rows of the dialog's variable grid.
constexpr BoundProperty point_charge_properties[] = {
    {"x", "坐标x", 1}, {"y", "坐标y", 2}, {"q", "电量", 3}, enable_property, visible_property};
constexpr BoundProperty gravity_centre_properties[] = {
    {"x", "坐标x", 1}, {"y", "坐标y", 2}, {"m", "质量", 3}, enable_property, visible_property};
// `top` binds number 2 (the lower edge) and `bottom` number 4, as stored experiments expect.
constexpr BoundProperty e_field_properties[] = {
    {"top", "上边界", 2}, {"bottom", "下边界", 4},    {"left", "左边界", 1}, {"right", "右边界", 3},
    {"e", "电场强度", 6}, {"deg", "电场方向(度)", 5}, enable_property,       visible_property};
// The edges, strength and direction carry the same numbers as in the electric field list,
// including top on 2 and bottom on 4. List order and column order differ: the strength b is listed
// before deg but binds column 6, and deg binds 5.
constexpr BoundProperty b_field_properties[] = {{"top", "上边界", 2},   {"bottom", "下边界", 4}, {"left", "左边界", 1},
                                                {"right", "右边界", 3}, {"b", "磁感应强度", 6},  {"deg", "磁场方向", 5},
                                                enable_property,        visible_property};
// Replaces the rectangular list when the field is a circle. Centre and radius have no column of
// their own and stay at 0, while b and deg keep columns 6 and 5, so those two bind alike in both
// shapes.
constexpr BoundProperty b_field_circle_properties[] = {{"x", "圆心坐标x"},     {"y", "圆心坐标y"},     {"r", "半径"},
                                                       {"b", "磁感应强度", 6}, {"deg", "磁场方向", 5}, enable_property,
                                                       visible_property};
// The type is listed before n and k but stored after them, in column 7, so a column number must
// not be worked out from the position in this list.
constexpr BoundProperty damping_medium_properties[] = {
    {"top", "上边界", 2},   {"bottom", "下边界", 4}, {"left", "左边界", 1},
    {"right", "右边界", 3}, {"type", "计算类型", 7}, {"n", "参数n", 5},
    {"k", "参数k", 6},      enable_property,         visible_property};
// The grid shows k before l, while the stored row has l in column 3 and k in column 4. Swapping
// the numbers to match the grid would bind each variable to the other's value.
constexpr BoundProperty hanging_spring_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"k", "倔强系数", 4}, {"l", "弹簧原长", 3},
    {"type", "作用类型", 5}, enable_property,         visible_property};
// Uses the same numbers for k, l and type as the hanging spring. Columns 1 and 2, which hold the
// fixed end there, are not offered, as this kind has no fixed end to bind.
constexpr BoundProperty connecting_spring_properties[] = {
    {"k", "倔强系数", 4}, {"l", "弹簧原长", 3}, {"type", "作用类型", 5}, enable_property, visible_property};
// Numbering starts at 6: columns 1 to 5 of a track are not offered as variables. Writing an end
// point does not refresh the line form by itself; update_track_line does that.
constexpr BoundProperty straight_track_properties[] = {
    {"x1", "端点1坐标x", 6}, {"y1", "端点1坐标y", 7},  {"x2", "端点2坐标x", 8}, {"y2", "端点2坐标y", 9},
    {"u", "摩擦系数", 10},   {"u0", "静摩擦系数", 11}, enable_property,         visible_property};
// Both angles are bound in radians, as stored, whatever their descriptions say.
constexpr BoundProperty arc_track_properties[] = {
    {"x", "中心坐标x", 1},      {"y", "中心坐标y", 2}, {"r", "半径", 5}, {"s_deg", "起始角(度)", 3},
    {"e_deg", "终止角(度)", 4}, enable_property,       visible_property};
// Has the same columns as the hanging rod list below; only the description of l differs, so a
// change to the stored row of one has to be checked against the other.
constexpr BoundProperty hanging_string_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"l", "细绳长度", 3}, enable_property, visible_property};
constexpr BoundProperty hanging_rod_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"l", "刚杆长度", 3}, enable_property, visible_property};
// Shared by connecting strings and connecting rods, which offer only the two switches; unlike the
// hanging kinds they expose no length.
constexpr BoundProperty link_properties[] = {enable_property, visible_property};
// Shared by nails and pulleys. x and y keep column 0 because they are fields of the object and not
// field-kind columns.
constexpr BoundProperty nail_pulley_properties[] = {
    {"x", "位置坐标x"}, {"y", "位置坐标y"}, enable_property, visible_property};

// A view of a string literal, so the table entries that share it can never dangle. Bodies,
// auxiliary points and line notes use it too, outside field_kind.
constexpr std::string_view element_used_up = "实验室中的这种元件已经用完了。";

/// The limits and messages every field kind shares; slot 19 of their tables is never filled.
constexpr KindInfo field_kind(KindInfo kind) {
    // The entry is a by-value copy whose limits and full-table messages are overwritten here, so a
    // value given for them in a field_kind(...) entry has no effect. A kind that needs its own
    // limit must be written out directly, as the body entry is.
    kind.capacity = field_kind_capacity;
    kind.creation_limit = field_kind_capacity - 1;
    kind.paste_limit = field_kind_capacity - 1;
    kind.full_message = element_used_up;
    kind.paste_full_message = element_used_up;
    return kind;
}

// Leaves the paste limit at 0, so measurements are not pasted, and sets no word, display or name
// counter. With a capacity of 100 the creation limit is 99. All four measurement kinds use these
// same limits.
constexpr KindInfo measure(KindCode code, std::string_view artwork) {
    return {.code = code,
            .capacity = measurement_capacity,
            .creation_limit = measurement_capacity - 1,
            .full_message = "实验室中的度量已经用完了。",
            .artwork = artwork};
}

// Positional shorthand: three styles, the size, then three colours, matching the member order of
// DisplayDefaults. Reordering those members would break it.
constexpr DisplayDefaults look(std::array<std::int32_t, 3> styles, std::int32_t size,
                               std::array<base::Colour, 3> colours) {
    return {styles, size, colours};
}

// An ordinary default-constructed colour with no marker of its own: make_display_entry copies it
// like the others, so code reading the entry cannot tell it from a chosen colour.
constexpr base::Colour unset{}; // a colour the editor leaves to the kind's dialog

// Keep the entries in code order, which kinds() promises, and each code unique, because a lookup
// stops at the first match. Initialisers must follow the member order of KindInfo. What an entry
// omits keeps its default and has meaning: an empty delete_question means no question, a
// paste_limit of 0 means no pasting, and a null name_counter means no numbered names. The counter
// is a pointer to member, so the entry says which counter to use while the count lives in a
// NameCounters object. Function graphs stop at 8 of 10 slots.
constexpr KindInfo kind_table[] = {
    {.code = KindCode::body,
     .word = "运动对象",
     .capacity = body_capacity,
     .creation_limit = body_capacity - 1,
     .paste_limit = body_capacity - 1,
     .full_message = element_used_up,
     .paste_full_message = element_used_up,
     .delete_question = "确定删除选定的运动对象？",
     .properties = body_properties,
     .artwork = "ball",
     .name_counter = &NameCounters::body},
    field_kind({.code = KindCode::point_charge,
                .word = "点电荷",
                .delete_question = "确定删除选定的点电荷？",
                .properties = point_charge_properties,
                .artwork = "point_charge",
                .display = look({1, 1, 0}, 10, {rgb(0, 0, 160), rgb(216, 237, 239), rgb(0, 0, 160)}),
                .name_counter = &NameCounters::point_charge}),
    field_kind({.code = KindCode::e_field,
                .word = "电场",
                .delete_question = "确定删除选定的匀强电场？",
                .properties = e_field_properties,
                .artwork = "e_field",
                .display = look({1, 1, 1}, 10, {rgb(160, 160, 250), rgb(180, 180, 250), rgb(120, 250, 120)}),
                .name_counter = &NameCounters::e_field}),
    field_kind({.code = KindCode::b_field,
                .word = "磁场",
                .delete_question = "确定删除选定的匀强磁场？",
                .properties = b_field_properties,
                .circle_properties = b_field_circle_properties,
                .artwork = "b_field",
                .display = look({1, 1, 1}, 10, {rgb(160, 250, 160), rgb(200, 200, 200), rgb(0, 0, 0)}),
                .name_counter = &NameCounters::b_field}),
    field_kind({.code = KindCode::gravity_centre,
                .word = "引力质心",
                .delete_question = "确定删除选定的引力质心？",
                .properties = gravity_centre_properties,
                .artwork = "gravity_centre",
                .display = look({1, 1, 1}, 10, {rgb(128, 64, 64), rgb(243, 243, 210), rgb(128, 64, 64)}),
                .name_counter = &NameCounters::gravity_centre}),
    field_kind({.code = KindCode::damping_medium,
                .word = "阻尼介质",
                .delete_question = "确定删除选定的阻尼介质？",
                .properties = damping_medium_properties,
                .artwork = "damping_medium",
                .display = look({1, 0, 1}, 10, {rgb(225, 208, 0), rgb(128, 128, 128), rgb(192, 192, 192)}),
                .name_counter = &NameCounters::damping_medium}),
    field_kind({.code = KindCode::hanging_spring,
                .word = "悬挂弹簧",
                .delete_question = "确定删除选定的悬挂型弹簧？",
                .properties = hanging_spring_properties,
                .artwork = "hanging_spring",
                .display = look({4, 1, 10}, 5, {rgb(160, 160, 250), rgb(180, 180, 250), unset}),
                .name_counter = &NameCounters::hanging_spring}),
    field_kind({.code = KindCode::connecting_spring,
                .word = "连接弹簧",
                .delete_question = "确定删除选定的连接型弹簧？",
                .properties = connecting_spring_properties,
                .artwork = "connecting_spring",
                .display = look({0, 1, 10}, 5, {rgb(0, 0, 0), rgb(180, 180, 250), unset}),
                .name_counter = &NameCounters::connecting_spring}),
    field_kind({.code = KindCode::straight_track,
                .word = "直线轨道",
                .delete_question = "确定删除选定的直线型轨道？",
                .properties = straight_track_properties,
                .artwork = "straight_track",
                .display = look({2, 0, 0}, 0, {rgb(250, 250, 150), unset, unset}),
                .name_counter = &NameCounters::straight_track}),
    field_kind({.code = KindCode::arc_track,
                .word = "圆弧轨道",
                .delete_question = "确定删除选定的圆弧型轨道？",
                .properties = arc_track_properties,
                .artwork = "arc_track",
                .display = look({2, 0, 0}, 0, {rgb(250, 250, 150), unset, unset}),
                .name_counter = &NameCounters::arc_track}),
    field_kind({.code = KindCode::hanging_string,
                .word = "悬挂细绳",
                .delete_question = "确定删除选定的悬挂型绳子？",
                .properties = hanging_string_properties,
                .artwork = "hanging_string",
                .display = look({4, 1, 0}, 0, {rgb(210, 210, 210), rgb(210, 210, 210), unset}),
                .name_counter = &NameCounters::hanging_string}),
    field_kind({.code = KindCode::connecting_string,
                .word = "连接细绳",
                .delete_question = "确定删除选定的连接型绳子？",
                .properties = link_properties,
                .artwork = "connecting_string",
                .display = look({0, 1, 0}, 0, {unset, rgb(210, 210, 210), unset}),
                .name_counter = &NameCounters::connecting_string}),
    field_kind({.code = KindCode::hanging_rod,
                .word = "悬挂刚杆",
                .delete_question = "确定删除选定的悬挂型杆件？",
                .properties = hanging_rod_properties,
                .artwork = "hanging_rod",
                .display = look({4, 2, 0}, 0, {rgb(240, 240, 210), rgb(240, 240, 210), unset}),
                .name_counter = &NameCounters::hanging_rod}),
    field_kind({.code = KindCode::connecting_rod,
                .word = "连接刚杆",
                .delete_question = "确定删除选定的连接型杆件？",
                .properties = link_properties,
                .artwork = "connecting_rod",
                .display = look({0, 2, 0}, 0, {unset, rgb(240, 240, 210), unset}),
                .name_counter = &NameCounters::connecting_rod}),
    field_kind({.code = KindCode::nail,
                .word = "钉子",
                .delete_question = "确定删除选定的钉子吗？",
                .properties = nail_pulley_properties,
                .artwork = "nail",
                .display = look({1, 1, 1}, 10, {rgb(0, 0, 160), rgb(216, 237, 239), rgb(0, 64, 128)}),
                .name_counter = &NameCounters::nail}),
    field_kind({.code = KindCode::pulley,
                .word = "滑轮",
                .delete_question = "确定删除选定的滑轮吗？",
                .properties = nail_pulley_properties,
                .artwork = "pulley",
                .display = look({1, 1, 0}, 6, {rgb(245, 242, 180), rgb(216, 237, 239), unset}),
                .name_counter = &NameCounters::pulley}),
    {.code = KindCode::field_line, .artwork = "field_line"},
    {.code = KindCode::aux_point,
     .word = "辅助点",
     .capacity = aux_point_capacity,
     .creation_limit = aux_point_capacity - 1,
     .paste_limit = aux_point_capacity - 1,
     .full_message = element_used_up,
     .paste_full_message = "实验室中的辅助点已经用完了。",
     .artwork = "aux_point",
     .name_counter = &NameCounters::aux_point},
    {.code = KindCode::data_output, .artwork = "data_output"},
    {.code = KindCode::line_note,
     .word = "注释",
     .capacity = line_note_capacity,
     .creation_limit = line_note_capacity - 1,
     .paste_limit = line_note_capacity - 1,
     .full_message = "实验室中的注释已经用完了。",
     .paste_full_message = element_used_up,
     .artwork = "line_note",
     .name_counter = &NameCounters::line_note},
    measure(KindCode::object_measure, "measure_object"),
    measure(KindCode::distance_measure, "measure_distance"),
    measure(KindCode::angle_measure, "measure_angle"),
    measure(KindCode::aux_point_measure, "measure_aux_point"),
    {.code = KindCode::function_graph,
     .capacity = function_graph_capacity,
     .creation_limit = 8, // only slots 0 to 7 are plotted
     .full_message = "您已经用完了实验室中的函数对象。",
     .artwork = "function_graph"},
    {.code = KindCode::paragraph_note,
     .word = "多行注释",
     .capacity = paragraph_note_capacity,
     .creation_limit = paragraph_note_capacity - 2,
     .paste_limit = paragraph_note_capacity - 1,
     .full_message = "您已经使用完了100个注释筐。",
     .paste_full_message = "实验室中的多行注释已经用完了。",
     .artwork = "paragraph_note",
     .name_counter = &NameCounters::paragraph_note},
};

} // namespace

// The span views the static table itself, so it costs no copy and stays valid. It includes tools
// such as the field line tracer, whose capacity is 0; a loop over object tables has to skip those.
std::span<const KindInfo> kinds() { return kind_table; }

// A linear search, enough for a table this short. KindCode::none, origin_cross and aux_vector_tip
// have no entry and give null, so test the result when the code comes from a selection.
const KindInfo* find_kind(KindCode code) {
    const auto found = std::find_if(std::begin(kind_table), std::end(kind_table),
                                    [&](const KindInfo& kind) { return kind.code == code; });
    return found == std::end(kind_table) ? nullptr : &*found;
}

// For codes known to have an entry; use find_kind when that is in doubt. Debug builds stop at the
// assert. With NDEBUG the caller gets an empty entry with capacity 0 and a null name_counter,
// which must not be dereferenced. That entry is static so that the returned reference outlives the
// call.
const KindInfo& kind_info(KindCode code) {
    static constexpr KindInfo no_kind{};
    const KindInfo* kind = find_kind(code);
    assert(kind != nullptr && "a kind code without a kind");
    return kind != nullptr ? *kind : no_kind;
}

// There is no default case, so compilers that check enum switches can report a new BodyKind left
// out here. A free slot, or a value outside the enum, falls through to the empty word.
std::string_view body_word(BodyKind kind) {
    switch (kind) {
    case BodyKind::ball: return "运动对象";
    case BodyKind::slider: return "滑块";
    case BodyKind::plank: return "平板";
    case BodyKind::incline: return "斜面";
    case BodyKind::free: break;
    }
    return {};
}

// Returns a fresh record by value. It is also the default argument of make_display_entry, so it is
// evaluated again on each call that passes no font, and changing one entry's font leaves the
// others alone.
base::FontRecord default_label_font() {
    return {134, base::colours::white, -16, 0, 12, 0, "宋体"}; // GB2312 character set, 12 pt
}

// Starts from a default-constructed entry and overwrites only what is known. The name is stored as
// given: no counter is advanced and no check for duplicates is made, so the caller must settle the
// name first.
DisplayEntry make_display_entry(KindCode kind, std::string name, base::FontRecord label_font) {
    DisplayEntry entry;
    entry.kind = kind;
    entry.enable = 1;
    entry.visible = 1;
    // Uses find_kind because kind_info would assert on a code without an entry. A body has an
    // entry but no display, so it keeps the styles, size and colours of a default DisplayEntry; a
    // point charge gets styles 1, 1, 0 and size 10.
    if (const KindInfo* info = find_kind(kind); info != nullptr && info->display) {
        entry.styles = info->display->styles;
        entry.size = info->display->size;
        entry.colours = info->display->colours;
    }
    // Font and name were taken by value, so moving them avoids a second copy; neither parameter
    // may be read after this point.
    entry.label_font = std::move(label_font);
    entry.name = std::move(name);
    return entry;
}

} // namespace mechanics
