// A 1.5 V cell with 1 Ω internal resistance driving a rheostat: the voltmeter across the cell reads
// U = E − I·r, and the curve object draws U against I as the slider moves, a straight line that
// meets the U axis at E.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment internal_resistance() {
    Board board;
    const int cell = board.part(Kind::dry_cell, {250, 460});
    board.component(cell).resistance = 1;
    board.component(cell).show_values = 1;
    // The ammeter's + faces the rheostat the current comes from, the voltmeter's + the cell's +.
    const int ammeter = board.part(Kind::digital_ammeter, {250, 189}, polarity::reverse);
    const int rheostat = board.compound(Kind::rheostat, {500, 200});
    board.experiment().rheostats.at(static_cast<std::size_t>(rheostat)).total_resistance = 20;
    const int voltmeter = board.part(Kind::digital_voltmeter, {250, 540}, polarity::reverse);

    board.wire_by_column(board.end(ammeter, 0), board.end(cell, 0), 120);
    board.wire(board.rheostat_end(rheostat, Rheostat::c), board.end(ammeter, 1));
    board.wire_by_column(board.rheostat_end(rheostat, Rheostat::b), board.end(cell, 1), 640);
    // The voltmeter's wires go straight down from the cell's ends, beside the meter, so that none lies
    // along the main wires.
    const Terminal c0 = board.end(cell, 0), c1 = board.end(cell, 1);
    board.wire(c0, board.end(voltmeter, 0), false);
    board.wire(c1, board.end(voltmeter, 1), false);

    // The slider runs the current from 0.07 A (20 Ω) to 1.5 A (0 Ω) and the voltage from 1.43 V
    // to 0: a grid step of 0.25 A and 0.25 V holds the whole line, and notes name the axes.
    board.curve({820, 330}, "数字电流表1.i", "数字电压表1.u", 0.25, 0.25);
    CurveObject& plot = board.experiment().curves.back();
    plot.origin_dx = -100;
    plot.origin_dy = 100;
    plot.state = CurveObject::State::recording;
    board.note({945, 422}, {"I/A"});
    board.note({728, 188}, {"U/V"});

    board.note({60, 40}, {"测电源的电动势和内阻：干电池E=1.5V，内阻r=1Ω。",
                          "拖动变阻器的滑片，看U-I图像是一条直线，纵截距为E，斜率的绝对值为r。",
                          "I={数字电流表1.i}A  U={数字电压表1.u}V"});
    return board.finish();
}

} // namespace examples
