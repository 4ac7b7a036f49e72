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
    // The upper lead goes round over the meter to its far terminal, the lower one under to the near one.
    const Terminal upper = board.end(coil, 0), lower = board.end(coil, 1);
    const Terminal far = board.end(meter, 0), near = board.end(meter, 1);
    board.wire(upper, far,
               {Point{upper.position.x + 20, upper.position.y}, Point{upper.position.x + 20, 280}, Point{720, 280},
                Point{720, 470}, Point{far.position.x, 470}});
    board.wire(lower, near,
               {Point{lower.position.x + 40, lower.position.y}, Point{lower.position.x + 40, 440},
                Point{near.position.x, 440}});

    board.note({560, 120}, {"电磁感应：用鼠标上下拖动磁铁。", "磁铁插入或拔出线圈时，灵敏电流计的指针向相反方向偏转；",
                            "磁铁不动时没有感应电流。  I={灵敏电流计1.i}A"});
    return board.finish();
}

} // namespace examples
