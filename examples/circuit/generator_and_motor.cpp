// An AC generator lighting a bulb, whose current changes direction twice a turn, and a DC motor
// turned by a cell pack.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment generator_and_motor() {
    Board board;
    const int generator = board.part(Kind::ac_generator, {250, 300});
    const int bulb = board.part(Kind::bulb, {250, 520});
    board.wire_by_column(board.end(generator, 0), board.end(bulb, 0), 80);
    board.wire_by_column(board.end(generator, 1), board.end(bulb, 1), 420);

    const int motor = board.part(Kind::dc_motor, {700, 300});
    const int cells = board.part(Kind::dry_cell_pack, {700, 520});
    board.wire_by_column(board.end(cells, 0), board.end(motor, 0), 540);
    board.wire_by_column(board.end(cells, 1), board.end(motor, 1), 860);

    board.note({60, 40}, {"左：交流发电机的线圈在磁场中转动，看电灯中的电流方向周期性地改变。",
                          "右：直流电动机通电后转动，看电能转化为机械能。"});
    return board.finish();
}

} // namespace examples
