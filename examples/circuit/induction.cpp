// A magnet above a coil joined to a galvanometer: pushing the magnet into the coil or pulling it
// out kicks the needle one way or the other; a magnet at rest gives no current.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment induction() {
    Board board;
    const int coil = board.part(Kind::coil_and_magnet, {300, 360});
    const int meter = board.part(Kind::galvanometer, {640, 360});
    board.wire_by_row(board.end(coil, 0), board.end(meter, 0), 500);
    board.wire_by_row(board.end(coil, 1), board.end(meter, 1), 530);

    board.note({560, 120}, {"电磁感应：用鼠标上下拖动磁铁。", "磁铁插入或拔出线圈时，灵敏电流计的指针向相反方向偏转；",
                            "磁铁不动时没有感应电流。  I={灵敏电流计1.i}A"});
    return board.finish();
}

} // namespace examples
