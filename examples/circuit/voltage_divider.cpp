// A 50 Ω sliding rheostat across a 6 V supply as a potential divider: the 100 Ω load between the
// slider and end D gets E·(R_D ∥ R_L)/(R_C + R_D ∥ R_L), 2.86 V with the slider in the middle.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment voltage_divider() {
    Board board;
    const int supply = board.part(Kind::power_supply, {400, 480});
    board.component(supply).emf = 6;
    const int rheostat = board.compound(Kind::rheostat, {400, 220});
    const int load = board.part(Kind::resistor, {700, 197});
    board.component(load).resistance = 100;
    board.component(load).show_values = 1;
    // The load's end at the coil's lower right terminal is the higher one: the voltmeter's + (at the
    // right) takes it.
    const int voltmeter = board.part(Kind::digital_voltmeter, {700, 260}, polarity::reverse);

    const Terminal d = board.rheostat_end(rheostat, Rheostat::d);
    board.wire_by_column(board.end(supply, 0), board.rheostat_end(rheostat, Rheostat::c), 200);
    // No wire lies along another: the load's return comes into the supply's + from the right, the
    // supply's wire goes up to D, and the voltmeter's wires leave the load downwards.
    const Terminal plus = board.end(supply, 1);
    board.wire(plus, d, {Point{plus.position.x, 400}, Point{d.position.x, 400}});
    board.wire(board.rheostat_end(rheostat, Rheostat::b), board.end(load, 0));
    board.wire(board.end(load, 1), plus, {Point{820, 197}, Point{820, plus.position.y}});
    const Terminal l0 = board.end(load, 0), l1 = board.end(load, 1);
    const Terminal v0 = board.end(voltmeter, 0), v1 = board.end(voltmeter, 1);
    board.wire(l0, v0, {Point{l0.position.x, 215}, Point{640, 215}, Point{640, v0.position.y}});
    board.wire(l1, v1, {Point{l1.position.x, 215}, Point{760, 215}, Point{760, v1.position.y}});

    board.note({60, 40}, {"分压电路：滑动变阻器50Ω接在6V电源两端，负载电阻100Ω接在滑片和变阻器右下方的接线柱之间。",
                          "拖动滑片，看负载两端的电压从0到6V连续变化。  U={数字电压表1.u}V"});
    return board.finish();
}

} // namespace examples
