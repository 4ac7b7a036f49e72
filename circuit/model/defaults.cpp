/*
 * Builds records with the values they are placed with; a two-terminal component takes them from
 * its kind's table row.
 */
#include "circuit/model/defaults.h"

namespace circuit {

Component make_component(Kind kind) {
    const ComponentDefaults& defaults = kind_info(kind).defaults;
    Component component;
    component.kind = kind;
    component.orientation = orientation::upright;
    component.resistance = defaults.resistance;
    component.emf = defaults.emf;
    component.kind_param = defaults.kind_param;
    component.open = defaults.open;
    return component;
}

PointerMeter make_pointer_meter(Kind kind) {
    PointerMeter meter;
    // Every kind but the ammeter gets the voltmeter's values, whose sections in series total 4990
    // ohm.
    meter.section_resistance = kind == Kind::pointer_ammeter ? std::array{0.025, 0.1} : std::array{990.0, 4000.0};
    meter.range = PointerMeter::high;
    return meter;
}

} // namespace circuit
