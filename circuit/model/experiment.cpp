/*
 * Compares, clears and counts the tables of an experiment and answers whether one more object
 * fits. can_place and can_paste look up the kind's row, which names a table and its limits, and
 * hold table_size against them; the wire checks use fixed limits instead. None of the checks
 * reserves a slot or an id.
 */
#include "circuit/model/experiment.h"

namespace circuit {

// Vectors compare in slot order, so the same objects in other slots are unequal, and so are relays
// whose last solved currents differ.
bool operator==(const Experiment& a, const Experiment& b) {
    return a.components == b.components && a.double_throw_switches == b.double_throw_switches && a.relays == b.relays &&
           a.rheostats == b.rheostats && a.voltmeters == b.voltmeters && a.ammeters == b.ammeters &&
           a.wires == b.wires && a.black_boxes == b.black_boxes && a.notes == b.notes && a.curves == b.curves &&
           a.pictures == b.pictures && a.node_id_counter == b.node_id_counter &&
           a.variables.records() == b.variables.records() && a.programs.programs() == b.programs.programs();
}

void reset_experiment(Experiment& experiment) { experiment = Experiment{}; }

// Increments before returning, so the first id is 1 and 0 stays free to mean no id.
ConnectionId take_id(Experiment& experiment) { return ++experiment.node_id_counter; }

int table_size(const Experiment& experiment, Table table) {
    const auto size = [](const auto& records) { return static_cast<int>(records.size()); };
    switch (table) {
    case Table::components: return size(experiment.components);
    case Table::double_throw_switches: return size(experiment.double_throw_switches);
    case Table::relays: return size(experiment.relays);
    case Table::rheostats: return size(experiment.rheostats);
    case Table::voltmeters: return size(experiment.voltmeters);
    case Table::ammeters: return size(experiment.ammeters);
    case Table::wires: return size(experiment.wires);
    case Table::black_boxes: return size(experiment.black_boxes);
    case Table::notes: return size(experiment.notes);
    case Table::curves: return size(experiment.curves);
    case Table::pictures: return size(experiment.pictures);
    }
    return 0;
}

bool can_place(const Experiment& experiment, Kind kind) {
    const KindInfo& info = kind_info(kind);
    // The limit counts the whole table: 198 resistors leave no slot for a bulb, as both live in
    // components.
    return table_size(experiment, info.table) < info.place_limit;
}

bool can_paste(const Experiment& experiment, Kind kind) {
    const KindInfo& info = kind_info(kind);
    return table_size(experiment, info.table) < info.paste_limit;
}

bool has_room_for_internal_wires(const Experiment& experiment) {
    return table_size(experiment, Table::wires) <= internal_wire_slot_limit;
}

bool can_add_wire(const Experiment& experiment) { return table_size(experiment, Table::wires) < wire_place_limit; }

} // namespace circuit
