#pragma once
// The circuit experiment: everything a teacher builds, saves and opens in the electricity lab.
//
// An Experiment is a plain value. It owns one table per family of objects, in slot order:
// two-terminal components (every kind without a table of its own), the compound components
// (double-throw switches, relays, rheostats, and the two tables of two-range pointer meters),
// wires, black boxes, note boxes, curve objects and picture objects (with their file bytes),
// and beside them the variables and event programs. A slot's index is its handle: the selection
// names an object by its kind and slot. Tables hold only the objects in use, so "the first free
// slot" is the table's size and removing an object closes the gap; `table_capacity` says how
// many each may hold, and the kind table says where placing and pasting stop short of that.
//
// Connection ids join the circuit: every terminal, solver branch and wire has one, handed out
// by `take_id` from `node_id_counter`. Wires name the terminal ids they end on, so they follow
// their components. A compound component keeps its inner ends together with internal wires,
// made with it and removed with it by their ids (table_upkeep.h).
//
// What is not here belongs to the window or the run: the view (picture or symbol), the
// selection, the armed tool, the wire being drawn, the recompute request, the pacing clocks of
// the rotating apparatus, the solver's branches, the component and curve bitmaps, and the file
// name. Solve results (potentials, currents) do live in the records, as the last solve left them.
#include "circuit/model/black_box.h"
#include "circuit/model/component.h"
#include "circuit/model/compound_components.h"
#include "circuit/model/curve_object.h"
#include "circuit/model/kinds.h"
#include "circuit/model/note_box.h"
#include "circuit/model/picture_object.h"
#include "circuit/model/wire.h"

#include "common/script/program_table.h"
#include "common/script/variable_table.h"

#include <cstdint>
#include <vector>

namespace circuit {

struct Experiment {
    std::vector<Component> components;
    std::vector<DoubleThrowSwitch> double_throw_switches;
    std::vector<Relay> relays;
    std::vector<Rheostat> rheostats;
    std::vector<PointerMeter> voltmeters; // kind 41
    std::vector<PointerMeter> ammeters;   // kind 51
    std::vector<Wire> wires;
    std::vector<BlackBox> black_boxes;
    std::vector<NoteBox> notes;
    std::vector<CurveObject> curves;
    std::vector<PictureObject> pictures;

    /// The last connection id handed out; 0 in a new experiment, the highest id read after opening.
    ConnectionId node_id_counter = 0;

    script::VariableTable variables;
    script::ProgramTable programs;

    /// Same objects, ids, variables and programs, record by record.
    friend bool operator==(const Experiment& a, const Experiment& b);
};

/// A new, empty experiment: no objects, ids from 1 again, only the time variable "t", one empty
/// program 0.
void reset_experiment(Experiment& experiment);

/// The next connection id.
ConnectionId take_id(Experiment& experiment);

/// Number of records in use in `table`.
int table_size(const Experiment& experiment, Table table);

/// True when placing an object of `kind` finds a slot below the kind's place limit.
bool can_place(const Experiment& experiment, Kind kind);
/// True when pasting an object of `kind` finds a slot below the kind's paste limit.
bool can_paste(const Experiment& experiment, Kind kind);
/// True when a compound component's internal wires would still find room: the first free wire
/// slot is at most `internal_wire_slot_limit`.
bool has_room_for_internal_wires(const Experiment& experiment);
/// True when the wire tool may start another wire.
bool can_add_wire(const Experiment& experiment);

} // namespace circuit
