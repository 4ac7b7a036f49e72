#pragma once
#include "circuit/model/geometry_types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace circuit {

/// Kind codes, shared by the tools, the tables, the dialogs, the files and the drawing.
enum class Kind : std::int32_t {
    resistor = 1,
    power_supply = 2,
    digital_voltmeter = 4,
    digital_ammeter = 5,
    bulb = 6,
    single_pole_switch = 7,
    fuse = 8,
    rheostat = 12,
    resistance_wire = 13,
    resistance_box = 14,
    dry_cell = 21,
    accumulator = 22,
    dry_cell_pack = 23,
    accumulator_pack = 24,
    battery_9v = 25,
    pointer_voltmeter = 41,
    pointer_ammeter = 51,
    galvanometer = 52,
    ohmmeter = 53,
    multimeter = 54,
    microammeter = 55,
    signal_lamp = 61,
    bell = 62,
    double_throw_switch = 71,
    relay = 81,
    diode = 82,
    lead_wire = 83,
    level_gauge = 84,
    thermometer = 85,
    coil_and_magnet = 91,
    rod_on_rails = 92,
    ac_generator = 93,
    dc_motor = 94,
    dc_generator = 95,
    note = 1000,
    black_box = 2000,
    curve_object = 3000,
    picture_object = 4000,
};

constexpr std::int32_t code(Kind kind) { return static_cast<std::int32_t>(kind); }

/// The tables of an experiment; every kind lives in exactly one.
enum class Table {
    components,            // Component: every kind without a table of its own
    double_throw_switches, // DoubleThrowSwitch
    relays,                // Relay
    rheostats,             // Rheostat
    voltmeters,            // PointerMeter, kind 41
    ammeters,              // PointerMeter, kind 51
    wires,
    black_boxes,
    notes,
    curves,
    pictures,
};

/// The room of each table. The editor never fills the last few slots of most tables: placing is
/// refused once the first free slot reaches `KindInfo::place_limit`.
int table_capacity(Table table);

/// The groups of the component box, top to bottom.
enum class BoxGroup { none, sources, resistors, meters, switches, outputs, induction, others };
std::string_view box_group_caption(BoxGroup group); // "电源", "电阻", ...

/// How `Component::orientation` behaves for a two-terminal kind.
enum class Turning {
    quarter_turns, // the turn command steps 1 → 3 → 5 → 7 → 1
    mirror,        // accumulators: the turn command toggles 1 ↔ 3, a left-right mirror
    polarity,      // meters: `orientation` (a pointer meter's `polarity`) holds the polarity 1 or 2
    fixed,         // never turned; stays 1
};

/// How a kind's variables read the last solve (the variable refresh applies the rule).
enum class Reading {
    none,
    passive,           // voltage V0 − V1, current I, power |U|·|I|
    source,            // voltage V1 − V0, current I, power U·I
    digital_voltmeter, // every word reads V1 − V0
    digital_ammeter,   // every word reads −I
    needle_meter,      // galvanometer, micro-ammeter: V1 − V0, −I, −U·I
    two_range_meter,
    rheostat,
};

/// One standard variable of a component: its name is the component's name + `suffix`, its
/// binding and description the name, a blank and `word`.
struct BoundVariable {
    std::string_view suffix;
    std::string_view word;
};

/// Where the terminals of a kind lie and how big its picture is, at orientation 1 (polarity 1).
/// Offsets are from the reference point, in terminal order. The picture is the rectangle
/// `frame` around the reference point, which is also the hit box.
struct KindGeometry {
    int terminal_count = 0;
    std::array<Point, 4> picture_terminals{};
    std::array<Point, 4> symbol_terminals{};
    /// Pointer meters at polarity 2 (both views). Two-terminal polarity kinds swap their terminals.
    std::array<Point, 4> polarity2_terminals{};
    Rect frame;
    bool frame_turns = false; // width and height swap at a quarter turn
};

/// Values a new two-terminal component of the kind starts with.
struct ComponentDefaults {
    double resistance = 0;
    double emf = 0;
    std::array<double, 5> kind_param{};
    std::int32_t open = 0;
};

/// Everything the lab knows about one kind, in one place.
struct KindInfo {
    Kind kind;
    Table table;
    /// Default name: `word`, followed by the smallest free number when `numbered`.
    std::string_view word;
    bool numbered;
    /// Placing is refused once the first free slot reaches this, with `full_message`.
    int place_limit;
    std::string_view full_message;
    /// Paste has limits and messages of its own; 0 when the kind cannot be pasted.
    int paste_limit;
    std::string_view paste_full_message;
    /// Second line of the clipboard text; empty when the kind is not copied.
    std::string_view clip_tag;
    BoxGroup group;
    std::string_view box_hint;       // the component box's button, or the tool bar's
    std::string_view menu_caption;   // the component menu's item; empty when the menu lacks it
    std::string_view dialog_caption; // empty when the kind has no property dialog
    Turning turning;
    Reading reading;
    std::span<const BoundVariable> variables;
    /// Artwork identifier of the picture view; variants (states, colours, polarity) are the
    /// drawing's. The picture is `geometry.frame` in size.
    std::string_view artwork;
    /// The symbol view draws a circuit symbol; otherwise the picture serves both views.
    bool has_symbol;
    KindGeometry geometry;
    ComponentDefaults defaults;
};

/// Every kind, in the order of the component box, then note, black box, curve and picture.
std::span<const KindInfo> all_kinds();
/// The entry of `kind`; every enumerator has one.
const KindInfo& kind_info(Kind kind);
/// The kind of a stored code, or nullptr for a code the lab does not know.
const KindInfo* find_kind(std::int32_t code);

namespace messages {
inline constexpr std::string_view wires_full = "实验室中的导线已经用完了。";
inline constexpr std::string_view no_room_for_internal_wires = "器件已经用完了。";
} // namespace messages

/// A new wire is refused once this many wire slots are in use (internal wires count).
inline constexpr int wire_place_limit = 498;
/// A compound component's internal wires are refused when the first free wire slot is beyond this.
inline constexpr int internal_wire_slot_limit = 495;

} // namespace circuit
