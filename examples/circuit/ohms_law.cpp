// A 3 V supply drives a 10 Ω resistor through a switch and an ammeter, with a voltmeter across the
// resistor: I = U/R = 0.3 A.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment ohms_law() {
    Board board;
    // Counter-clockwise: from the supply's + along the bottom through the resistor, up the right-hand
    // side into the ammeter's +, along the top through the switch and down to the supply's −. The
    // ammeter is placed with its + at the right, where the current comes in; the voltmeter's + (left)
    // takes the resistor's end nearer the supply's +. So both meters read positive.
    const int supply = board.part(Kind::power_supply, {250, 400});
    board.component(supply).emf = 3;
    const int closer = board.part(Kind::single_pole_switch, {250, 160});
    board.component(closer).open = 0;
    const int ammeter = board.part(Kind::digital_ammeter, {600, 146}, polarity::reverse);
    const int resistor = board.part(Kind::resistor, {520, 366});
    board.component(resistor).resistance = 10;
    board.component(resistor).show_values = 1;
    const int voltmeter = board.part(Kind::digital_voltmeter, {520, 520});

    board.wire(board.end(supply, 1), board.end(resistor, 0));
    board.wire_by_column(board.end(resistor, 1), board.end(ammeter, 1), 780);
    board.wire(board.end(ammeter, 0), board.end(closer, 1));
    board.wire_by_column(board.end(closer, 0), board.end(supply, 0), 120);
    // The voltmeter's wires leave the resistor downwards, so that none lies along the main wires.
    const Terminal r0 = board.end(resistor, 0), r1 = board.end(resistor, 1);
    const Terminal v0 = board.end(voltmeter, 0), v1 = board.end(voltmeter, 1);
    board.wire(r0, v1, {Point{r0.position.x, 400}, Point{460, 400}, Point{460, v1.position.y}});
    board.wire(r1, v0, {Point{r1.position.x, 400}, Point{580, 400}, Point{580, v0.position.y}});

    board.note({130, 20},
               {"欧姆定律：电源电压3V，定值电阻10Ω。", "看电流表示数I=U/R=0.3A；双击开关把它断开，电流变为零。",
                "I={数字电流表1.i}A  U={数字电压表1.u}V"});
    return board.finish();
}

} // namespace examples
