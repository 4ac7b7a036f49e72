// A magnet above a coil joined to a galvanometer: pushing the magnet into the coil or pulling it
// out kicks the needle one way or the other while the magnet moves; once it stops, the needle is
// back on 0, for a magnet at rest gives no current.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment induction() {
    Board board;
    const int coil = board.part(Kind::coil_and_magnet, {300, 360});
    const int meter = board.part(Kind::galvanometer, {640, 360});
    // "×0.01": a division of the dial is 10 mA, so that a brisk push of the magnet (10 px a step,
    // 19 mA through the coil's 1 Ω and the meter's 95 Ω) stays on the dial.
    board.component(meter).range_factor() = 0.01;
    // The upper lead goes round over the meter to its far terminal, the lower one under to the near one.
    const Terminal upper = board.end(coil, 0), lower = board.end(coil, 1);
    const Terminal far = board.end(meter, 0), near = board.end(meter, 1);
    board.wire(upper, far,
               {Point{upper.position.x + 20, upper.position.y}, Point{upper.position.x + 20, 280}, Point{720, 280},
                Point{720, 470}, Point{far.position.x, 470}});
    board.wire(lower, near,
               {Point{lower.position.x + 40, lower.position.y}, Point{lower.position.x + 40, 440},
                Point{near.position.x, 440}});

    // The note shows the current in milliampere, the unit of the dial. A kick lasts one picture, too
    // short to be read: the note holds the last one for a second.
    board.variable("感应电流", "最近一次感应电流（毫安），保持1秒");
    board.variable("保持到", "感应电流显示到此时刻（秒）");
    board.set_program({"判断1:如果(abs(灵敏电流计1.i)>0.00001)则执行", "感应电流=灵敏电流计1.i*1000", "保持到=t+1",
                       "结束判断1", "判断2:如果(t>保持到)则执行", "感应电流=0", "结束判断2"});
    board.note({500, 120}, {"电磁感应：用鼠标上下拖动磁铁。", "磁铁插入或拔出线圈时，灵敏电流计的指针向相反方向偏转；",
                            "磁铁一停下，指针就回到0：磁铁不动时没有感应电流。拖得越快，电流越大。",
                            "电流计的灵敏度为×0.01，表盘上的1、2、3表示10mA、20mA、30mA。",
                            "下面是指针最近一次偏转时的感应电流，保持1秒后回到0：", "I={感应电流}mA"});
    return board.finish();
}

} // namespace examples
