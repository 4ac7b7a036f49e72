// The one-way conduction of a diode: the same cell pack and bulb with the diode forward on the left,
// where the bulb lights, and reversed on the right, where no current flows. A diode at rest points
// from terminal 0 to terminal 1; the loops drive their current the other way round, so the left
// one is turned. The bulbs are the laboratory's "6.3V 0.15A", rated for the 6 V pack, and show their
// brightest picture at their rated power, so the lit one glows.

#include "circuit/dialogs/components/lamp_pickers.h"
#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment rectifier() {
    Board board;
    const int orientations[] = {orientation::half_turn, orientation::upright};
    const int left[] = {100, 560};
    for (int i = 0; i < 2; ++i) {
        const int x = left[i];
        const int cell = board.part(Kind::dry_cell_pack, {x + 150, 470});
        const int diode = board.part(Kind::diode, {x + 80, 220});
        board.component(diode).orientation = orientations[i];
        const int bulb = board.part(Kind::bulb, {x + 240, 220});
        apply_bulb_preset(board.component(bulb), bulb_presets()[2]);
        board.component(bulb).brightness_class() = 10;
        board.wire_by_column(board.end(cell, 0), board.end(diode, orientations[i] == orientation::upright ? 0 : 1), x);
        board.wire(board.end(diode, orientations[i] == orientation::upright ? 1 : 0), board.end(bulb, 0));
        board.wire_by_column(board.end(bulb, 1), board.end(cell, 1), x + 330);
    }

    board.note({60, 40}, {"二极管的单向导电性：两个电路中的电池组（6V）和“6.3V 0.15A”的小灯泡都相同。",
                          "看左边二极管正向接入，电灯发光；右边二极管反向接入，电路中没有电流，电灯不亮。"});
    return board.finish();
}

} // namespace examples
