/*
 * Holds the fixed descriptions of the object kinds in one compile-time table, a row per kind with
 * its store, limits, texts, turning, bound variables, geometry and start values. The variable
 * lists and geometry builders ahead of the table feed its rows. Callers reach a row through
 * find_kind, which answers null for an unknown code, or through kind_info, which requires the row
 * to exist; all_kinds gives them all in table order. Capacities and box captions come from two
 * separate switches, so a new table or group needs an entry there as well.
 */
#include "circuit/model/kinds.h"

#include <algorithm>
#include <cassert>

namespace circuit {
namespace {

// Each entry pairs a suffix with a caption: voltage, current and consumed power. Besides the
// resistors, lamps and bell, the pointer meters, the galvanometer and the microammeter use this
// list, so an edit here reaches ten rows at once.
constexpr BoundVariable consumer_variables[] = {{".u", "电压"}, {".i", "电流"}, {".p", "消耗功率"}};
// The suffixes match the consumers' list, but the caption of .p says output power instead of
// consumed power. The batteries, the power supply and the ohmmeter use it; the ohmmeter's row also
// has the source reading and a start emf of 1.
constexpr BoundVariable source_variables[] = {{".u", "电压"}, {".i", "电流"}, {".p", "输出功率"}};
// Only the digital voltmeter's row uses this list, so that meter offers no current or power; the
// pointer voltmeter has the full consumer list instead.
constexpr BoundVariable voltmeter_variables[] = {{".u", "电压"}};
// The counterpart for the digital ammeter: current alone, without the tiny voltage across its
// 1e-50 ohm.
constexpr BoundVariable ammeter_variables[] = {{".i", "电流"}};
// The left and right parts each have their own voltage, current and resistance, and only the
// consumed power is given as a total. There is no plain .u or .i here, so code must not assume
// that a kind with variables has them. No other list binds a resistance.
constexpr BoundVariable rheostat_variables[] = {{".lu", "左电压"},   {".li", "左电流"}, {".lr", "左电阻"},
                                                {".ru", "右电压"},   {".ri", "右电流"}, {".rr", "右电阻"},
                                                {".p", "总消耗功率"}};

// Says that the laboratory's components are used up, without naming a kind. That fits the shared
// components table, where the paste limit counts all kinds together: 150 resistors and 48 bulbs
// reach 198, and then a fuse cannot be pasted either. The rheostat's row uses this text too, with
// a table and a limit of its own; the other compound kinds bring their own message.
constexpr std::string_view component_paste_full = "实验室中的元件已经用完了。";

/// A two-terminal kind: terminals 0 and 1 in the picture and the symbol view, and the half size
/// of its upright picture.
constexpr KindGeometry two_terminal(Point picture0, Point picture1, Point symbol0, Point symbol1, Point half,
                                    bool frame_turns) {
    // Slots 2 and 3 of each terminal array are left at (0, 0), so only the first terminal_count
    // entries mean anything. Polarity 2 swaps the picture points: terminal 0 of the digital
    // ammeter moves from (-16, 30) to (18, 30). The frame is centred on the position, which
    // frame_offsets and half_size rely on. It need not reach the terminals: a dry cell's half
    // width is 42, while its terminals lie at x = -44 and 43, outside the hit box.
    return {.terminal_count = 2,
            .picture_terminals = {picture0, picture1},
            .symbol_terminals = {symbol0, symbol1},
            .polarity2_terminals = {picture1, picture0},
            .frame = {-half.x, -half.y, half.x, half.y},
            .frame_turns = frame_turns};
}
constexpr KindGeometry two_terminal(Point t0, Point t1, Point half, bool frame_turns) {
    // Passing each point twice also keeps polarity 2 right in the symbol view, since those offsets
    // are taken from the picture points alone. The galvanometer and both digital meters, the
    // two-terminal kinds with a polarity, all go through this form. With separate symbol points,
    // such a kind would get its picture positions at polarity 2 in either view.
    return two_terminal(t0, t1, t0, t1, half, frame_turns);
}
/// A pointer meter: common, middle and far terminal at polarity 1 and 2, the same in both views.
constexpr KindGeometry pointer_meter(int x0, int x1, int x2, int mirrored0, int mirrored1, int mirrored2) {
    // All six positions are passed in because those at polarity 2 are no exact mirror. The
    // voltmeter has common, middle and far at x = -37, 6 and 33, then at 33, -7 and -37, where
    // negation would give 37, -6 and -33. The order differs between the meters as well: on the
    // ammeter the middle terminal is the outer one at 33 and the far one lies between at 6. Both
    // meters share the frame of 120 by 108 pixels, and frame(PointerMeter) counts on that.
    return {.terminal_count = 3,
            .picture_terminals = {{{x0, 50}, {x1, 50}, {x2, 50}}},
            .symbol_terminals = {{{x0, 50}, {x1, 50}, {x2, 50}}},
            .polarity2_terminals = {{{mirrored0, 50}, {mirrored1, 50}, {mirrored2, 50}}},
            .frame = {-60, -54, 60, 54}};
}

/// The rheostat's terminals A, B (ends of the slider bar) and C, D (ends of the coil) move with the
/// view: the picture's posts lie further out than the symbol's.
constexpr KindGeometry rheostat_geometry = {.terminal_count = 4,
                                            .picture_terminals = {{{-94, -23}, {95, -23}, {-46, 19}, {48, 19}}},
                                            .symbol_terminals = {{{-63, -15}, {62, -15}, {-63, 6}, {62, 6}}},
                                            .frame = {-96, -34, 97, 34}};
/// Throw 1, common, throw 2.
constexpr KindGeometry double_throw_switch_geometry = {.terminal_count = 3,
                                                       .picture_terminals = {{{-48, 9}, {0, 27}, {46, 9}}},
                                                       .symbol_terminals = {{{-48, 9}, {0, 27}, {46, 9}}},
                                                       .frame = {-53, -34, 53, 34}};
/// Coil a, coil b, contact a, contact b.
constexpr KindGeometry relay_geometry = {.terminal_count = 4,
                                         .picture_terminals = {{{-35, 24}, {-10, 24}, {39, -2}, {39, 12}}},
                                         .symbol_terminals = {{{-35, 24}, {-10, 24}, {39, -2}, {39, 12}}},
                                         .frame = {-43, -29, 43, 29}};

// clang-format off
constexpr KindInfo kinds[] = {
    // 电源
    {.kind = Kind::dry_cell, .table = Table::components, .word = "干电池", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的干电池已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "干电池", .menu_caption = "1.5 V 干电池",
     .dialog_caption = "1.5伏干电池", .turning = Turning::quarter_turns, .reading = Reading::source,
     .variables = source_variables, .artwork = "dry_cell", .has_symbol = true,
     .geometry = two_terminal({-44, 0}, {43, 0}, {42, 13}, true),
     .defaults = {.resistance = 0, .emf = 1.5}},
    {.kind = Kind::dry_cell_pack, .table = Table::components, .word = "干电池组", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的干电池组已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "干电池组", .menu_caption = "干电池组",
     .dialog_caption = "干电池组", .turning = Turning::quarter_turns, .reading = Reading::source,
     .variables = source_variables, .artwork = "dry_cell_pack", .has_symbol = true,
     .geometry = two_terminal({-48, 0}, {48, 0}, {47, 18}, true),
     .defaults = {.resistance = 0, .emf = 6, .kind_param = {0, 4, 0, 0, 0}}},
    {.kind = Kind::accumulator, .table = Table::components, .word = "蓄电池", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的蓄电池已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "蓄电池", .menu_caption = "蓄电池",
     .dialog_caption = "蓄电池", .turning = Turning::mirror, .reading = Reading::source,
     .variables = source_variables, .artwork = "accumulator", .has_symbol = true,
     .geometry = two_terminal({-32, -37}, {24, -32}, {-12, 0}, {12, 0}, {40, 38}, false),
     .defaults = {.resistance = 0, .emf = 2}},
    {.kind = Kind::accumulator_pack, .table = Table::components, .word = "蓄电池组", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的蓄电池组已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "蓄电池组", .menu_caption = "蓄电池组",
     .dialog_caption = "蓄电池组", .turning = Turning::mirror, .reading = Reading::source,
     .variables = source_variables, .artwork = "accumulator_pack", .has_symbol = true,
     .geometry = two_terminal({-35, -27}, {30, -42}, {-35, 0}, {35, 0}, {50, 49}, false),
     .defaults = {.resistance = 0, .emf = 6, .kind_param = {0, 3, 0, 0, 0}}},
    {.kind = Kind::battery_9v, .table = Table::components, .word = "九伏电池", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的九伏电池已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "9V电池", .menu_caption = "9 V 电池",
     .dialog_caption = "9V 电池", .turning = Turning::quarter_turns, .reading = Reading::source,
     .variables = source_variables, .artwork = "battery_9v", .has_symbol = true,
     .geometry = two_terminal({-8, -34}, {8, -34}, {-8, 0}, {8, 0}, {20, 40}, true),
     .defaults = {.resistance = 0, .emf = 9}},
    {.kind = Kind::power_supply, .table = Table::components, .word = "电源", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电源已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::sources, .box_hint = "无限电源", .menu_caption = "超级电源",
     .dialog_caption = "无限电源", .turning = Turning::quarter_turns, .reading = Reading::source,
     .variables = source_variables, .artwork = "power_supply", .has_symbol = true,
     .geometry = two_terminal({-31, -34}, {27, -34}, {-25, 0}, {23, 0}, {41, 36}, true),
     .defaults = {.resistance = 0, .emf = 1}},
    // 电阻
    {.kind = Kind::resistor, .table = Table::components, .word = "电阻", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电阻已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::resistors, .box_hint = "电阻", .menu_caption = "普通电阻",
     .dialog_caption = "电阻元件", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "resistor", .has_symbol = true,
     .geometry = two_terminal({-30, 0}, {29, 0}, {29, 10}, true),
     .defaults = {.resistance = 1}},
    {.kind = Kind::rheostat, .table = Table::rheostats, .word = "可变电阻", .numbered = true,
     .place_limit = 49, .full_message = "实验室中的滑动变阻器已经用完了。",
     .paste_limit = 48, .paste_full_message = component_paste_full, .clip_tag = "hdbzq",
     .group = BoxGroup::resistors, .box_hint = "滑动变阻器", .menu_caption = "滑动变阻器",
     .dialog_caption = "滑动变阻器", .turning = Turning::fixed, .reading = Reading::rheostat,
     .variables = rheostat_variables, .artwork = "rheostat", .has_symbol = true,
     .geometry = rheostat_geometry,
     .defaults = {}},
    {.kind = Kind::resistance_wire, .table = Table::components, .word = "电阻丝", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电阻丝已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::resistors, .box_hint = "电阻丝", .menu_caption = "电阻丝",
     .dialog_caption = "电阻丝", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "resistance_wire", .has_symbol = true,
     .geometry = two_terminal({-28, 1}, {27, 1}, {35, 11}, true),
     .defaults = {.resistance = 1, .kind_param = {0, 1e-6, 1, 1e-6, 0}}},
    {.kind = Kind::resistance_box, .table = Table::components, .word = "变阻箱", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的变阻箱已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::resistors, .box_hint = "变阻箱", .menu_caption = "变阻箱",
     .dialog_caption = "变阻箱", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "resistance_box", .has_symbol = true,
     .geometry = two_terminal({-39, -14}, {-39, 16}, {0, -30}, {0, 30}, {43, 32}, true),
     .defaults = {.resistance = 9999.99}},
    // 仪表
    {.kind = Kind::pointer_ammeter, .table = Table::ammeters, .word = "电流表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电流表已经用完了。",
     .paste_limit = 198, .paste_full_message = "实验室中的电流表已经用完了。", .clip_tag = "06_3abiao",
     .group = BoxGroup::meters, .box_hint = "安培表(指针式)", .menu_caption = "普通安培表",
     .dialog_caption = "0 0.6 3A 安培表", .turning = Turning::polarity, .reading = Reading::two_range_meter,
     .variables = consumer_variables, .artwork = "pointer_ammeter", .has_symbol = true,
     .geometry = pointer_meter(-37, 33, 6, 33, -37, -8),
     .defaults = {}},
    {.kind = Kind::pointer_voltmeter, .table = Table::voltmeters, .word = "电压表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电压表已经用完了。",
     .paste_limit = 198, .paste_full_message = "实验室中的电压表已经用完了。", .clip_tag = "3_15vbiao",
     .group = BoxGroup::meters, .box_hint = "伏特表(指针式)", .menu_caption = "普通伏特表",
     .dialog_caption = "0 3 15V 伏电压表", .turning = Turning::polarity, .reading = Reading::two_range_meter,
     .variables = consumer_variables, .artwork = "pointer_voltmeter", .has_symbol = true,
     .geometry = pointer_meter(-37, 6, 33, 33, -7, -37),
     .defaults = {}},
    {.kind = Kind::galvanometer, .table = Table::components, .word = "灵敏电流计", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的灵敏电流计已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "电流计(指针式)", .menu_caption = "灵敏电流计",
     .dialog_caption = "灵敏电流计", .turning = Turning::polarity, .reading = Reading::needle_meter,
     .variables = consumer_variables, .artwork = "galvanometer", .has_symbol = true,
     .geometry = two_terminal({-36, 50}, {34, 50}, {60, 54}, false),
     .defaults = {.resistance = 95, .kind_param = {0, 1, 0, 0, 0}}},
    {.kind = Kind::microammeter, .table = Table::components, .word = "微安表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的微安表已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "微安表", .menu_caption = "",
     .dialog_caption = "微安表", .turning = Turning::fixed, .reading = Reading::needle_meter,
     .variables = consumer_variables, .artwork = "microammeter", .has_symbol = true,
     .geometry = two_terminal({34, 50}, {-36, 50}, {60, 54}, false),
     .defaults = {.resistance = 100, .kind_param = {0, 1, 0, 0, 0}}},
    {.kind = Kind::digital_ammeter, .table = Table::components, .word = "数字电流表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的数字电流表已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "安培表(数字式)", .menu_caption = "数字安培表",
     .dialog_caption = "数字电流表", .turning = Turning::polarity, .reading = Reading::digital_ammeter,
     .variables = ammeter_variables, .artwork = "digital_ammeter", .has_symbol = true,
     .geometry = two_terminal({-16, 30}, {18, 30}, {36, 35}, false),
     .defaults = {.resistance = 1e-50}},
    {.kind = Kind::digital_voltmeter, .table = Table::components, .word = "数字电压表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的数字电压表已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "伏特表(数字式)", .menu_caption = "数字伏特表",
     .dialog_caption = "数字电压表", .turning = Turning::polarity, .reading = Reading::digital_voltmeter,
     .variables = voltmeter_variables, .artwork = "digital_voltmeter", .has_symbol = true,
     .geometry = two_terminal({-16, 30}, {18, 30}, {36, 35}, false),
     .defaults = {.resistance = 1e12}},
    {.kind = Kind::ohmmeter, .table = Table::components, .word = "数字欧姆表", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的数字欧姆表已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "欧姆飙(数字式)", .menu_caption = "数字欧姆表",
     .dialog_caption = "数字欧姆表", .turning = Turning::fixed, .reading = Reading::source,
     .variables = source_variables, .artwork = "ohmmeter", .has_symbol = true,
     .geometry = two_terminal({-16, 30}, {18, 30}, {36, 35}, false),
     .defaults = {.resistance = 10, .emf = 1}},
    {.kind = Kind::multimeter, .table = Table::components, .word = "万用表", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的万用表已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::meters, .box_hint = "万用表", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "multimeter", .has_symbol = false,
     .geometry = two_terminal({148, 85}, {148, 120}, {156, 160}, false),
     .defaults = {.kind_param = {0, 6, 0, 0, 0}, .open = 1}},
    // 开关
    {.kind = Kind::single_pole_switch, .table = Table::components, .word = "单刀单掷开关", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的单刀单掷开关已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::switches, .box_hint = "单刀单掷开关", .menu_caption = "单刀单掷开关",
     .dialog_caption = "", .turning = Turning::quarter_turns, .reading = Reading::none,
     .variables = {}, .artwork = "single_pole_switch", .has_symbol = true,
     .geometry = two_terminal({-36, 16}, {33, 16}, {47, 28}, true),
     .defaults = {.resistance = 1e-80, .open = 1}},
    {.kind = Kind::double_throw_switch, .table = Table::double_throw_switches,
     .word = "单刀双掷开关", .numbered = false,
     .place_limit = 49, .full_message = "实验室中的单刀双掷开关已经用完了。",
     .paste_limit = 48, .paste_full_message = "实验室中的单刀双掷开关已经用完了。", .clip_tag = "ddszkg",
     .group = BoxGroup::switches, .box_hint = "单刀双掷开关", .menu_caption = "单刀双掷开关",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "double_throw_switch", .has_symbol = true,
     .geometry = double_throw_switch_geometry,
     .defaults = {}},
    // 输出
    {.kind = Kind::bulb, .table = Table::components, .word = "电灯", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电灯已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::outputs, .box_hint = "灯泡", .menu_caption = "小灯泡",
     .dialog_caption = "电灯参数设置", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "bulb", .has_symbol = true,
     .geometry = two_terminal({-15, 9}, {19, 9}, {-25, 0}, {25, 0}, {34, 30}, true),
     .defaults = {.resistance = 10, .kind_param = {1.5, 10, 8, 10, 0}}},
    {.kind = Kind::signal_lamp, .table = Table::components, .word = "信号灯", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的信号灯已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::outputs, .box_hint = "信号灯", .menu_caption = "信号灯",
     .dialog_caption = "信号灯", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "signal_lamp", .has_symbol = true,
     .geometry = two_terminal({-41, 0}, {40, 0}, {-24, 0}, {21, 0}, {41, 19}, true),
     .defaults = {.resistance = 1, .kind_param = {0, 0.1, 1, 0, 0}}},
    {.kind = Kind::bell, .table = Table::components, .word = "电铃", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的电铃已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::outputs, .box_hint = "电铃", .menu_caption = "电铃",
     .dialog_caption = "电铃", .turning = Turning::quarter_turns, .reading = Reading::passive,
     .variables = consumer_variables, .artwork = "bell", .has_symbol = true,
     .geometry = two_terminal({-28, -38}, {30, -38}, {-18, 0}, {16, 0}, {43, 45}, true),
     .defaults = {.resistance = 20, .kind_param = {0, 0.5, 0, 0, 0}}},
    // 电磁感应
    {.kind = Kind::coil_and_magnet, .table = Table::components, .word = "线圈与磁铁", .numbered = false,
     .place_limit = 198, .full_message = "实验室中线圈和磁铁已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::induction, .box_hint = "线圈与磁铁", .menu_caption = "",
     .dialog_caption = "线圈与磁铁", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "coil_and_magnet", .has_symbol = false,
     .geometry = two_terminal({40, -31}, {40, 22}, {45, 44}, false),
     .defaults = {.resistance = 1, .kind_param = {0, 195, 6, 6, 0}}},
    {.kind = Kind::rod_on_rails, .table = Table::components, .word = "金属杆切割磁力线", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的器件已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::induction, .box_hint = "切割磁力线", .menu_caption = "",
     .dialog_caption = "金属杆切割磁力线模型", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "rod_on_rails", .has_symbol = false,
     .geometry = two_terminal({126, -39}, {126, 40}, {135, 44}, false),
     .defaults = {.resistance = 0.1, .kind_param = {0, 135, 0.1, 0, 0.5}}},
    {.kind = Kind::dc_motor, .table = Table::components, .word = "直流电动机", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的器件已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::induction, .box_hint = "直流电动机", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "dc_motor", .has_symbol = false,
     .geometry = two_terminal({3, 72}, {-13, 94}, {83, 57}, false),
     .defaults = {.resistance = 1, .kind_param = {0, 0, 5, 0, 0}}},
    {.kind = Kind::dc_generator, .table = Table::components, .word = "直流发电机", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的器件已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::induction, .box_hint = "直流发电机", .menu_caption = "",
     .dialog_caption = "直流发电机", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "dc_generator", .has_symbol = false,
     .geometry = two_terminal({3, 72}, {-13, 94}, {83, 57}, false),
     .defaults = {.resistance = 1, .kind_param = {0, 0, 5, 5, 0}}},
    {.kind = Kind::ac_generator, .table = Table::components, .word = "交流发电机", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的器件已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::induction, .box_hint = "交流发电机", .menu_caption = "",
     .dialog_caption = "交流发电机", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "ac_generator", .has_symbol = false,
     .geometry = two_terminal({6, 67}, {-13, 94}, {83, 57}, false),
     .defaults = {.resistance = 1, .kind_param = {0, 0, 5, 5, 0}}},
    // 其他
    {.kind = Kind::fuse, .table = Table::components, .word = "保险丝", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的保险丝已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::others, .box_hint = "保险丝", .menu_caption = "保险丝",
     .dialog_caption = "保险丝", .turning = Turning::quarter_turns, .reading = Reading::none,
     .variables = {}, .artwork = "fuse", .has_symbol = true,
     .geometry = two_terminal({-28, 0}, {28, 0}, {34, 7}, true),
     .defaults = {.resistance = 1e-80, .kind_param = {1, 0, 0, 0, 0}}},
    {.kind = Kind::diode, .table = Table::components, .word = "二极管", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的二极管已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::others, .box_hint = "二极管", .menu_caption = "普通二极管",
     .dialog_caption = "", .turning = Turning::quarter_turns, .reading = Reading::none,
     .variables = {}, .artwork = "diode", .has_symbol = true,
     .geometry = two_terminal({-26, 0}, {28, 0}, {33, 8}, true),
     .defaults = {.resistance = 0}},
    {.kind = Kind::relay, .table = Table::relays, .word = "电磁继电器", .numbered = false,
     .place_limit = 49, .full_message = "实验室中的电磁继电器已经用完了。",
     .paste_limit = 48, .paste_full_message = "实验室中的电磁继电器已经用完了。", .clip_tag = "dcjdq",
     .group = BoxGroup::others, .box_hint = "电磁继电器", .menu_caption = "电磁继电器",
     .dialog_caption = "电磁继电器", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "relay", .has_symbol = true,
     .geometry = relay_geometry,
     .defaults = {}},
    {.kind = Kind::lead_wire, .table = Table::components, .word = "引出线", .numbered = false,
     .place_limit = 198, .full_message = "实验室中的引出线已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::others, .box_hint = "引出导线", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::quarter_turns, .reading = Reading::none,
     .variables = {}, .artwork = "lead_wire", .has_symbol = false,
     .geometry = two_terminal({-36, 0}, {36, 0}, {42, 6}, true),
     .defaults = {}},
    {.kind = Kind::level_gauge, .table = Table::components, .word = "水位计", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的水位计已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::others, .box_hint = "水位计", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "level_gauge", .has_symbol = false,
     .geometry = two_terminal({-23, -71}, {22, -71}, {52, 72}, true),
     .defaults = {.resistance = 1e-80, .kind_param = {0, 4, 18, 0, 0}, .open = 1}},
    {.kind = Kind::thermometer, .table = Table::components, .word = "温度计", .numbered = true,
     .place_limit = 198, .full_message = "实验室中的温度计已经用完了。",
     .paste_limit = 198, .paste_full_message = component_paste_full, .clip_tag = "fact_two_obj",
     .group = BoxGroup::others, .box_hint = "温度计", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "thermometer", .has_symbol = false,
     .geometry = two_terminal({52, -110}, {52, 114}, {53, 138}, true),
     .defaults = {.resistance = 1e-80, .kind_param = {0, -31, 50, 0, 0}, .open = 1}},
    // The tool bar's objects.
    {.kind = Kind::note, .table = Table::notes, .word = "", .numbered = false,
     .place_limit = 98, .full_message = "您已经使用完了100个注释筐。",
     .paste_limit = 98, .paste_full_message = "您已经使用完了所有的注释筐。", .clip_tag = "zhu_shi_s",
     .group = BoxGroup::none, .box_hint = "注释", .menu_caption = "",
     .dialog_caption = "注释框", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "", .has_symbol = false,
     .geometry = {},
     .defaults = {}},
    {.kind = Kind::black_box, .table = Table::black_boxes, .word = "", .numbered = false,
     .place_limit = 100, .full_message = "实验室中的黑盒子已经使用完了。",
     .paste_limit = 0, .paste_full_message = "", .clip_tag = "",
     .group = BoxGroup::none, .box_hint = "黑盒子", .menu_caption = "",
     .dialog_caption = "黑盒子设置", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "", .has_symbol = false,
     .geometry = {},
     .defaults = {}},
    {.kind = Kind::curve_object, .table = Table::curves, .word = "", .numbered = false,
     .place_limit = 8, .full_message = "您已经用完了实验室中的函数对象。",
     .paste_limit = 8, .paste_full_message = "您已经用完了实验室中的函数对象。", .clip_tag = "fun_graph",
     .group = BoxGroup::none, .box_hint = "曲线", .menu_caption = "",
     .dialog_caption = "曲线对象属性", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "", .has_symbol = false,
     .geometry = {.frame = {-120, -120, 120, 120}},
     .defaults = {}},
    {.kind = Kind::picture_object, .table = Table::pictures, .word = "", .numbered = false,
     .place_limit = 198, .full_message = "您已经用完了实验室中的图片对象。",
     .paste_limit = 198, .paste_full_message = "您已经用完了实验室中的图片对象。", .clip_tag = "pic",
     .group = BoxGroup::none, .box_hint = "图片", .menu_caption = "",
     .dialog_caption = "", .turning = Turning::fixed, .reading = Reading::none,
     .variables = {}, .artwork = "", .has_symbol = false,
     .geometry = {},
     .defaults = {}},
};
// clang-format on

constexpr bool every_code_once() {
    // Starting j at i + 1 compares each pair of rows once and no row with itself, which would
    // always match. The 38 rows give 703 comparisons, all done while compiling. std::size follows
    // the table, so a new row is covered without a change here.
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        for (std::size_t j = i + 1; j < std::size(kinds); ++j)
            if (kinds[i].kind == kinds[j].kind) return false;
    return true;
}
// A row copied for a new kind with its .kind left unchanged stops the build here. Otherwise
// find_kind would return the first of the two rows and never the second, though all_kinds would
// still list both. Kinds that have no row are not looked for; they show up when kind_info is asked
// for them.
static_assert(every_code_once());

} // namespace

// This is the most a table may hold, not the point where placing stops: can_place and can_paste
// compare against the limits in the rows. Those limits must not exceed the number returned here,
// so lowering a capacity means checking each row that names the table.
int table_capacity(Table table) {
    switch (table) {
    // Shared by all two-terminal kinds, whose rows stop at 198 for placing and pasting alike.
    // can_place accepts sizes up to 197, so the last object placed takes slot 197 and two slots
    // stay unused.
    case Table::components: return 200;
    // Placing stops at 49 and pasting at 48: with 48 switches in the table, a 49th can still be
    // placed but no longer pasted. Relays and rheostats have the same pair of limits.
    case Table::double_throw_switches: return 50;
    case Table::relays: return 50;
    // Each rheostat also brings three internal wires, which count against the wire table.
    case Table::rheostats: return 50;
    // The two pointer meter tables fill separately: 198 voltmeters do not lower the ammeters' own
    // limit of 198.
    case Table::voltmeters: return 200;
    case Table::ammeters: return 200;
    // Wires have no row in the kind table; wire_place_limit and internal_wire_slot_limit take the
    // place of its limits. Internal wires use slots here too: 49 rheostats need 147, and 198
    // voltmeters with 198 ammeters need 396, together 543. So wires can run out while the
    // component tables are still below their limits, and has_room_for_internal_wires tests for
    // that apart from can_place.
    case Table::wires: return 500;
    // The place limit of a black box is 100 too, so placing can fill this table completely. Its
    // paste limit is 0, so can_paste is false even for an empty table, because 0 < 0 fails.
    case Table::black_boxes: return 100;
    case Table::notes: return 100;
    // Both limits are 8. With five curves in each object, an experiment filled that way has 40
    // curves.
    case Table::curves: return 10;
    // Both limits are 198, as for the two-terminal components, but pictures are counted apart from
    // them.
    case Table::pictures: return 200;
    }
    // Reached only with a value that names no table; a capacity of 0 then tells the caller that
    // nothing fits.
    return 0;
}

// The captions are literals, so the returned views stay valid for the whole run. They cannot serve
// as keys: 电源 is also the word in the power supply's row and 电阻 the one in the resistor's, so a
// group has to be told by its BoxGroup value.
std::string_view box_group_caption(BoxGroup group) {
    switch (group) {
    // The rows of the note, black box, curve object and picture object use this value, as they
    // belong to the tool bar and not to a group of the box.
    case BoxGroup::none: return "";
    // Power sources. The ohmmeter is not among them: it has the reading of a source, but its row
    // puts it with the meters.
    case BoxGroup::sources: return "电源";
    // Resistors, including the rheostat, whose records live in a table of their own: groups cut
    // across tables.
    case BoxGroup::resistors: return "电阻";
    case BoxGroup::meters: return "仪表";
    case BoxGroup::switches: return "开关";
    case BoxGroup::outputs: return "输出";
    // Electromagnetic induction. None of its five rows has a symbol, and none responds to the turn
    // command.
    case BoxGroup::induction: return "电磁感应";
    // The remaining kinds: fuse, diode, relay, lead wire, level gauge and thermometer.
    case BoxGroup::others: return "其他";
    }
    return "";
}

// The span covers the static table itself, not a copy, so its elements have the same addresses
// that find_kind returns. Rows come in source order, group by group, with the four tool bar
// objects last. Whoever walks the span without sorting sees that order, so moving a row can change
// results elsewhere.
std::span<const KindInfo> all_kinds() { return kinds; }

// Takes a raw number rather than a Kind, so a code can be tested before it is used as one; 71, for
// example, yields the row of the double-throw switch. The scan is linear, and its first match is
// the only one because the static_assert rules out duplicates. The result points into the static
// table and must not be freed.
const KindInfo* find_kind(std::int32_t kind_code) {
    // Each row's kind is turned into its number for the comparison, not the other way round, so an
    // unknown code is never cast to Kind.
    const auto* found = std::find_if(std::begin(kinds), std::end(kinds),
                                     [kind_code](const KindInfo& info) { return code(info.kind) == kind_code; });
    // std::find_if answers a miss with the end pointer, one past the last row. Handed out as it
    // is, that would be a non-null pointer nobody may read, so it becomes null.
    return found == std::end(kinds) ? nullptr : found;
}

// For callers that already hold a Kind with a row; a number that may be no kind goes through
// find_kind, where a miss can be handled. Every call scans the table, so it pays to keep the
// reference: can_place fetches it once and reads both the table and the limit from it.
const KindInfo& kind_info(Kind kind) {
    const KindInfo* info = find_kind(code(kind));
    // The assert disappears when NDEBUG is defined, so the precondition rests with the caller and
    // adding a Kind includes adding its row.
    assert(info != nullptr);
    // The row has static storage, so the reference stays valid for the whole run; geometry.cpp
    // passes on references to arrays inside it. Rows of compound kinds leave .defaults empty:
    // their start values come from the record types and from make_pointer_meter.
    return *info;
}

} // namespace circuit
