// A relay alarm: closing the switch of the 1.5 V control circuit pulls the relay in, and its contact
// closes the 12 V working circuit of the bell.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment relay_alarm() {
    Board board;
    const int cell = board.part(Kind::dry_cell, {220, 470});
    const int closer = board.part(Kind::single_pole_switch, {220, 230});
    const int relay = board.compound(Kind::relay, {480, 340});
    const int supply = board.part(Kind::power_supply, {760, 470});
    board.component(supply).emf = 12;
    const int bell = board.part(Kind::bell, {760, 200});

    board.wire_by_column(board.end(cell, 0), board.end(closer, 0), 110);
    // The coil's terminals lie at the relay's foot and the bell's on its top: the wires come round
    // the bodies, not through them.
    const Terminal coil_in = board.relay_end(relay, 0), bell_in = board.end(bell, 0);
    const Point switch_out = board.end(closer, 1).position, contact = board.relay_end(relay, 2).position;
    board.wire(board.end(closer, 1), coil_in,
               {Point{coil_in.position.x - 25, switch_out.y}, Point{coil_in.position.x - 25, coil_in.position.y + 26},
                Point{coil_in.position.x, coil_in.position.y + 26}});
    board.wire(board.end(cell, 1), board.relay_end(relay, 1));
    board.wire(board.relay_end(relay, 2), bell_in,
               {Point{bell_in.position.x - 42, contact.y}, Point{bell_in.position.x - 42, bell_in.position.y - 32},
                Point{bell_in.position.x, bell_in.position.y - 32}});
    board.wire(board.relay_end(relay, 3), board.end(supply, 0));
    board.wire_by_column(board.end(supply, 1), board.end(bell, 1), 880);

    board.note({60, 40}, {"电磁继电器：左边是1.5V的控制电路，右边是12V的工作电路。",
                          "双击开关把它闭合，看继电器吸合，工作电路接通，电铃响起；再双击开关把它断开，电铃停止。"});
    return board.finish();
}

} // namespace examples
