#include "mechanics/model/kinds.h"

#include <algorithm>
#include <cassert>

namespace mechanics {

namespace {

constexpr base::Colour rgb(int r, int g, int b) { return base::Colour::from_rgb(r, g, b); }

constexpr BoundProperty enable_property{"enable", "有效性"};
constexpr BoundProperty visible_property{"visible", "可见性"};

// Each list is in the order of its dialog's variable grid.
constexpr BoundProperty body_properties[] = {
    {"m", "质量"},        {"q", "电量"},    {"k", "弹性系数"},  {"x", "位移x"},     {"y", "位移y"},
    {"vx", "速度vx"},     {"vy", "速度vy"}, {"ax", "加速度ax"}, {"ay", "加速度ay"}, {"fx", "其它外力fx"},
    {"fy", "其它外力fy"}, enable_property,  visible_property};
constexpr BoundProperty point_charge_properties[] = {
    {"x", "坐标x", 1}, {"y", "坐标y", 2}, {"q", "电量", 3}, enable_property, visible_property};
constexpr BoundProperty gravity_centre_properties[] = {
    {"x", "坐标x", 1}, {"y", "坐标y", 2}, {"m", "质量", 3}, enable_property, visible_property};
// `top` binds number 2 (the lower edge) and `bottom` number 4, as stored experiments expect.
constexpr BoundProperty e_field_properties[] = {
    {"top", "上边界", 2}, {"bottom", "下边界", 4},    {"left", "左边界", 1}, {"right", "右边界", 3},
    {"e", "电场强度", 6}, {"deg", "电场方向(度)", 5}, enable_property,       visible_property};
constexpr BoundProperty b_field_properties[] = {{"top", "上边界", 2},   {"bottom", "下边界", 4}, {"left", "左边界", 1},
                                                {"right", "右边界", 3}, {"b", "磁感应强度", 6},  {"deg", "磁场方向", 5},
                                                enable_property,        visible_property};
constexpr BoundProperty b_field_circle_properties[] = {{"x", "圆心坐标x"},     {"y", "圆心坐标y"},     {"r", "半径"},
                                                       {"b", "磁感应强度", 6}, {"deg", "磁场方向", 5}, enable_property,
                                                       visible_property};
constexpr BoundProperty damping_medium_properties[] = {
    {"top", "上边界", 2},   {"bottom", "下边界", 4}, {"left", "左边界", 1},
    {"right", "右边界", 3}, {"type", "计算类型", 7}, {"n", "参数n", 5},
    {"k", "参数k", 6},      enable_property,         visible_property};
constexpr BoundProperty hanging_spring_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"k", "倔强系数", 4}, {"l", "弹簧原长", 3},
    {"type", "作用类型", 5}, enable_property,         visible_property};
constexpr BoundProperty connecting_spring_properties[] = {
    {"k", "倔强系数", 4}, {"l", "弹簧原长", 3}, {"type", "作用类型", 5}, enable_property, visible_property};
constexpr BoundProperty straight_track_properties[] = {
    {"x1", "端点1坐标x", 6}, {"y1", "端点1坐标y", 7},  {"x2", "端点2坐标x", 8}, {"y2", "端点2坐标y", 9},
    {"u", "摩擦系数", 10},   {"u0", "静摩擦系数", 11}, enable_property,         visible_property};
// The two angles are bound in radians, as stored, despite their descriptions.
constexpr BoundProperty arc_track_properties[] = {
    {"x", "中心坐标x", 1},      {"y", "中心坐标y", 2}, {"r", "半径", 5}, {"s_deg", "起始角(度)", 3},
    {"e_deg", "终止角(度)", 4}, enable_property,       visible_property};
constexpr BoundProperty hanging_string_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"l", "细绳长度", 3}, enable_property, visible_property};
constexpr BoundProperty hanging_rod_properties[] = {
    {"x", "固定端坐标x", 1}, {"y", "固定端坐标y", 2}, {"l", "刚杆长度", 3}, enable_property, visible_property};
constexpr BoundProperty link_properties[] = {enable_property, visible_property};
constexpr BoundProperty nail_pulley_properties[] = {
    {"x", "位置坐标x"}, {"y", "位置坐标y"}, enable_property, visible_property};

constexpr std::string_view element_used_up = "实验室中的这种元件已经用完了。";
constexpr std::string_view measures_used_up = "实验室中的度量已经用完了。";

constexpr int field_limit = field_kind_capacity - 1; // slot 19 is never filled

KindInfo field_kind(KindCode code, std::string_view word, std::string_view question,
                    std::span<const BoundProperty> properties, std::string_view artwork, DisplayDefaults display,
                    std::int32_t NameCounters::*counter) {
    return {code,
            word,
            field_kind_capacity,
            field_limit,
            field_limit,
            element_used_up,
            element_used_up,
            question,
            properties,
            {},
            artwork,
            display,
            counter};
}

KindInfo tool_only(KindCode code, std::string_view artwork) {
    KindInfo kind;
    kind.code = code;
    kind.artwork = artwork;
    return kind;
}

KindInfo measure(KindCode code, std::string_view artwork) {
    KindInfo kind = tool_only(code, artwork);
    kind.capacity = measurement_capacity;
    kind.creation_limit = measurement_capacity - 1;
    kind.full_message = measures_used_up;
    return kind;
}

const std::array<KindInfo, 26>& kind_table() {
    static const std::array<KindInfo, 26> table = [] {
        KindInfo body{KindCode::body,
                      "运动对象",
                      body_capacity,
                      body_capacity - 1,
                      body_capacity - 1,
                      element_used_up,
                      element_used_up,
                      "确定删除选定的运动对象？",
                      body_properties,
                      {},
                      "ball",
                      std::nullopt,
                      &NameCounters::body};
        KindInfo b_field =
            field_kind(KindCode::b_field, "磁场", "确定删除选定的匀强磁场？", b_field_properties, "b_field",
                       {{1, 1, 1}, 10, {rgb(160, 250, 160), rgb(200, 200, 200), rgb(0, 0, 0)}}, &NameCounters::b_field);
        b_field.circle_properties = b_field_circle_properties;

        KindInfo nail =
            field_kind(KindCode::nail, "钉子", "确定删除选定的钉子吗？", nail_pulley_properties, "nail",
                       {{1, 1, 1}, 10, {rgb(0, 0, 160), rgb(216, 237, 239), rgb(0, 64, 128)}}, &NameCounters::nail);
        nail.capacity = nail_capacity;
        KindInfo pulley =
            field_kind(KindCode::pulley, "滑轮", "确定删除选定的滑轮吗？", nail_pulley_properties, "pulley",
                       {{1, 1, 0}, 6, {rgb(245, 242, 180), rgb(216, 237, 239), {}}}, &NameCounters::pulley);
        pulley.capacity = pulley_capacity;

        KindInfo aux_point{KindCode::aux_point,
                           "辅助点",
                           aux_point_capacity,
                           aux_point_capacity - 1,
                           aux_point_capacity - 1,
                           element_used_up,
                           "实验室中的辅助点已经用完了。",
                           {},
                           {},
                           {},
                           "aux_point",
                           std::nullopt,
                           &NameCounters::aux_point};
        KindInfo line_note{KindCode::line_note,
                           "注释",
                           line_note_capacity,
                           line_note_capacity - 1,
                           line_note_capacity - 1,
                           "实验室中的注释已经用完了。",
                           element_used_up,
                           {},
                           {},
                           {},
                           "line_note",
                           std::nullopt,
                           &NameCounters::line_note};
        KindInfo paragraph_note{KindCode::paragraph_note,
                                "多行注释",
                                paragraph_note_capacity,
                                paragraph_note_capacity - 2,
                                paragraph_note_capacity - 1,
                                "您已经使用完了100个注释筐。",
                                "实验室中的多行注释已经用完了。",
                                {},
                                {},
                                {},
                                "paragraph_note",
                                std::nullopt,
                                &NameCounters::paragraph_note};
        KindInfo function_graph = tool_only(KindCode::function_graph, "function_graph");
        function_graph.capacity = function_graph_capacity;
        function_graph.creation_limit = 8; // only slots 0 to 7 are plotted
        function_graph.full_message = "您已经用完了实验室中的函数对象。";

        return std::array<KindInfo, 26>{
            body,
            field_kind(KindCode::point_charge, "点电荷", "确定删除选定的点电荷？", point_charge_properties,
                       "point_charge", {{1, 1, 0}, 10, {rgb(0, 0, 160), rgb(216, 237, 239), rgb(0, 0, 160)}},
                       &NameCounters::point_charge),
            field_kind(KindCode::e_field, "电场", "确定删除选定的匀强电场？", e_field_properties, "e_field",
                       {{1, 1, 1}, 10, {rgb(160, 160, 250), rgb(180, 180, 250), rgb(120, 250, 120)}},
                       &NameCounters::e_field),
            b_field,
            field_kind(KindCode::gravity_centre, "引力质心", "确定删除选定的引力质心？", gravity_centre_properties,
                       "gravity_centre", {{1, 1, 1}, 10, {rgb(128, 64, 64), rgb(243, 243, 210), rgb(128, 64, 64)}},
                       &NameCounters::gravity_centre),
            field_kind(KindCode::damping_medium, "阻尼介质", "确定删除选定的阻尼介质？", damping_medium_properties,
                       "damping_medium", {{1, 0, 1}, 10, {rgb(225, 208, 0), rgb(128, 128, 128), rgb(192, 192, 192)}},
                       &NameCounters::damping_medium),
            field_kind(KindCode::hanging_spring, "悬挂弹簧", "确定删除选定的悬挂型弹簧？", hanging_spring_properties,
                       "hanging_spring", {{4, 1, 10}, 5, {rgb(160, 160, 250), rgb(180, 180, 250), {}}},
                       &NameCounters::hanging_spring),
            field_kind(KindCode::connecting_spring, "连接弹簧", "确定删除选定的连接型弹簧？",
                       connecting_spring_properties, "connecting_spring",
                       {{0, 1, 10}, 5, {rgb(0, 0, 0), rgb(180, 180, 250), {}}}, &NameCounters::connecting_spring),
            field_kind(KindCode::straight_track, "直线轨道", "确定删除选定的直线型轨道？", straight_track_properties,
                       "straight_track", {{2, 0, 0}, 0, {rgb(250, 250, 150), {}, {}}}, &NameCounters::straight_track),
            field_kind(KindCode::arc_track, "圆弧轨道", "确定删除选定的圆弧型轨道？", arc_track_properties, "arc_track",
                       {{2, 0, 0}, 0, {rgb(250, 250, 150), {}, {}}}, &NameCounters::arc_track),
            field_kind(KindCode::hanging_string, "悬挂细绳", "确定删除选定的悬挂型绳子？", hanging_string_properties,
                       "hanging_string", {{4, 1, 0}, 0, {rgb(210, 210, 210), rgb(210, 210, 210), {}}},
                       &NameCounters::hanging_string),
            field_kind(KindCode::connecting_string, "连接细绳", "确定删除选定的连接型绳子？", link_properties,
                       "connecting_string", {{0, 1, 0}, 0, {base::Colour{}, rgb(210, 210, 210), {}}},
                       &NameCounters::connecting_string),
            field_kind(KindCode::hanging_rod, "悬挂刚杆", "确定删除选定的悬挂型杆件？", hanging_rod_properties,
                       "hanging_rod", {{4, 2, 0}, 0, {rgb(240, 240, 210), rgb(240, 240, 210), {}}},
                       &NameCounters::hanging_rod),
            field_kind(KindCode::connecting_rod, "连接刚杆", "确定删除选定的连接型杆件？", link_properties,
                       "connecting_rod", {{0, 2, 0}, 0, {base::Colour{}, rgb(240, 240, 210), {}}},
                       &NameCounters::connecting_rod),
            nail,
            pulley,
            tool_only(KindCode::field_line, "field_line"),
            aux_point,
            tool_only(KindCode::data_output, "data_output"),
            line_note,
            measure(KindCode::object_measure, "measure_object"),
            measure(KindCode::distance_measure, "measure_distance"),
            measure(KindCode::angle_measure, "measure_angle"),
            measure(KindCode::aux_point_measure, "measure_aux_point"),
            function_graph,
            paragraph_note,
        };
    }();
    return table;
}

} // namespace

std::span<const KindInfo> kinds() { return kind_table(); }

const KindInfo* find_kind(KindCode code) {
    if (code == KindCode::none) return nullptr;
    const auto all = kinds();
    const auto found = std::find_if(all.begin(), all.end(), [&](const KindInfo& kind) { return kind.code == code; });
    return found == all.end() ? nullptr : &*found;
}

const KindInfo& kind_info(KindCode code) {
    static const KindInfo no_kind{};
    const KindInfo* kind = find_kind(code);
    assert(kind != nullptr && "a kind code without a kind");
    return kind != nullptr ? *kind : no_kind;
}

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

std::span<const ToolEntry> tools() {
    using namespace std::string_view_literals;
    constexpr auto body_prompt = "用鼠标初略确定放置运动对象的位置."sv;
    constexpr auto slider_prompt = "用鼠标选择实验区中的平板或斜面，来放置滑块."sv;
    constexpr auto plank_prompt = "用鼠标初略确定放置平板的位置."sv;
    constexpr auto incline_prompt = "用鼠标初略确定放置斜面的位置."sv;
    constexpr auto e_field_prompt = "用鼠标初略确定匀强电场的区域."sv;
    constexpr auto b_field_prompt = "用鼠标初略确定匀强磁场的区域."sv;
    constexpr auto damping_prompt = "用鼠标初略确定阻尼介质的区域."sv;
    constexpr auto hang_prompt = "先用鼠标点中将被悬挂的运动对象."sv;
    constexpr auto connect_prompt = "先用鼠标点中将被连接的运动对象之一."sv;
    constexpr auto straight_prompt = "用鼠标确定直线型轨道的一个端点."sv;
    constexpr auto arc_prompt = "先用鼠标确定圆弧型轨道的圆心."sv;
    constexpr auto hang_menu_prompt = "用鼠标选择需要悬挂的运动对象."sv;
    constexpr auto connect_menu_prompt = "用鼠标选择需要连接的运动对象之一."sv;
    constexpr auto paragraph_prompt = "用鼠标确定放置注释段的位置."sv;
    using K = KindCode;
    // code, body kind, on palette, hint, artwork, prompt, palette clears, on menu, menu prompt, menu clears, separator
    static const ToolEntry table[] = {
        {K::none, 0, true, "", "select", ""sv, true, false, {}, true, false},
        {K::body, 1, true, "创建运动对象", "ball", body_prompt, true, true, body_prompt, false, false},
        {K::body, 2, true, "创建滑块", "slider", slider_prompt, true, true, slider_prompt, true, false},
        {K::body, 3, true, "创建平板", "plank", plank_prompt, true, true, plank_prompt, true, false},
        {K::body, 4, true, "创建斜面", "incline", incline_prompt, true, true, incline_prompt, true, false},
        {K::point_charge, 0, true, "创建点电荷", "point_charge", "用鼠标初略确定放置点电荷的位置."sv, true, true,
         "用鼠标初略确定放置电电荷的位置."sv, true, false},
        {K::gravity_centre, 0, true, "创建万有引力质心", "gravity_centre", "用鼠标初略确定放置万有引力质心的位置."sv,
         true, true, "用鼠标初略确定万有引力质心的位置."sv, true, false},
        {K::e_field, 0, true, "创建匀强电场", "e_field", e_field_prompt, true, true, e_field_prompt, true, false},
        {K::b_field, 0, true, "创建匀强磁场", "b_field", b_field_prompt, true, true, b_field_prompt, true, false},
        {K::damping_medium, 0, true, "创建阻尼介质", "damping_medium", damping_prompt, true, true, damping_prompt,
         false, false},
        {K::hanging_spring, 0, true, "创建悬挂弹簧", "hanging_spring", hang_prompt, true, true, hang_prompt, true,
         false},
        {K::connecting_spring, 0, true, "创建连接弹簧", "connecting_spring", connect_prompt, true, true, connect_prompt,
         true, false},
        {K::hanging_string, 0, true, "创建悬挂细绳", "hanging_string", hang_prompt, true, true, hang_menu_prompt, false,
         false},
        {K::connecting_string, 0, true, "创建连接细绳", "connecting_string", connect_prompt, true, true,
         connect_menu_prompt, false, false},
        {K::hanging_rod, 0, true, "创建悬挂刚杆", "hanging_rod", "先用鼠标点中将被连接的运动对象."sv, true, true,
         hang_menu_prompt, false, false},
        {K::connecting_rod, 0, true, "创建连接刚杆", "connecting_rod", connect_prompt, true, true, connect_menu_prompt,
         false, false},
        {K::straight_track, 0, true, "创建直线型轨道", "straight_track", straight_prompt, true, true, straight_prompt,
         true, false},
        {K::arc_track, 0, true, "创建圆弧型轨道", "arc_track", arc_prompt, true, true, arc_prompt, true, false},
        {K::nail, 0, true, "创建钉子", "nail", std::nullopt, true, false, {}, true, false},
        {K::pulley, 0, true, "创建滑轮", "pulley", std::nullopt, true, false, {}, true, false},
        {K::line_note, 0, true, "创建动态注释\\按钮", "line_note", "用鼠标确定放置注释的位置."sv, true, true,
         std::nullopt, true, true},
        {K::paragraph_note, 0, true, "创建多行注释", "paragraph_note", paragraph_prompt, true, true, paragraph_prompt,
         true, false},
        {K::function_graph,
         0,
         true,
         "创建函数对象",
         "function_graph",
         "用鼠标确定放置函数对象的位置."sv,
         false,
         false,
         {},
         true,
         false},
        // Tools armed from the menus only.
        {K::aux_point,
         0,
         false,
         {},
         "aux_point",
         std::nullopt,
         true,
         true,
         "用鼠标确定放置辅助点的位置."sv,
         true,
         false},
        {K::data_output,
         0,
         false,
         {},
         "data_output",
         std::nullopt,
         true,
         true,
         "请用鼠标点取即时数据输出的对象。"sv,
         true,
         false},
        {K::object_measure,
         0,
         false,
         {},
         "measure_object",
         std::nullopt,
         true,
         true,
         "请用鼠标点取需要度量的运动对象。"sv,
         true,
         false},
        {K::aux_point_measure,
         0,
         false,
         {},
         "measure_aux_point",
         std::nullopt,
         true,
         true,
         "请用鼠标点取需要度量参数的辅助点。"sv,
         true,
         false},
        {K::distance_measure,
         0,
         false,
         {},
         "measure_distance",
         std::nullopt,
         true,
         true,
         "请用鼠标点取需要度量距离的一个对象。"sv,
         true,
         false},
        {K::angle_measure,
         0,
         false,
         {},
         "measure_angle",
         std::nullopt,
         true,
         true,
         "请用鼠标点取需要度量角度的对象1。"sv,
         true,
         false},
    };
    return table;
}

base::FontRecord default_label_font() {
    return {134, base::colours::white, -16, 0, 12, 0, "宋体"}; // GB2312, 12 pt
}

DisplayEntry make_display_entry(KindCode kind, std::string name, base::FontRecord label_font) {
    DisplayEntry entry;
    entry.kind = kind;
    entry.enable = 1;
    entry.visible = 1;
    if (const KindInfo* info = find_kind(kind); info != nullptr && info->display) {
        entry.styles = info->display->styles;
        entry.size = info->display->size;
        entry.colours = info->display->colours;
    }
    entry.label_font = std::move(label_font);
    entry.name = std::move(name);
    return entry;
}

} // namespace mechanics
