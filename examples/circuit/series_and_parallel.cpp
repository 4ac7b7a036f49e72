// Two equal bulbs on a 3 V supply, in series on the left and in parallel on the right: the series
// bulbs carry one current and glow dimly, the parallel ones each take the whole 3 V.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment series_and_parallel() {
    Board board;
    const int left_supply = board.part(Kind::power_supply, {250, 470});
    board.component(left_supply).emf = 3;
    const int first = board.part(Kind::bulb, {170, 230});
    const int second = board.part(Kind::bulb, {340, 230});
    board.wire_by_column(board.end(left_supply, 0), board.end(first, 0), 90);
    board.wire(board.end(first, 1), board.end(second, 0));
    board.wire_by_column(board.end(second, 1), board.end(left_supply, 1), 420);

    const int right_supply = board.part(Kind::power_supply, {740, 470});
    board.component(right_supply).emf = 3;
    const int upper = board.part(Kind::bulb, {740, 200});
    const int lower = board.part(Kind::bulb, {740, 330});
    board.wire_by_column(board.end(right_supply, 0), board.end(lower, 0), 600);
    board.wire_by_column(board.end(lower, 0), board.end(upper, 0), 600);
    board.wire_by_column(board.end(right_supply, 1), board.end(lower, 1), 880);
    board.wire_by_column(board.end(lower, 1), board.end(upper, 1), 880);

    board.note({60, 40}, {"串联电路：两盏相同的灯分得电源的电压，", "看通过两灯的电流相等，灯较暗。"});
    board.note({560, 40},
               {"并联电路：每盏灯两端的电压都等于电源电压3V，", "看两灯都比串联时亮，干路电流等于两支路电流之和。"});
    return board.finish();
}

} // namespace examples
