// Four equal "2.5V 0.3A" bulbs on two 2.5 V supplies, in series on the left and in parallel on the
// right, with digital ammeters: the series bulbs share one current of 0.196 A and glow dimly, each
// parallel bulb takes the whole 2.5 V and 0.301 A (the laboratory's bulb is rated 8.3 Ω), and the
// main line carries their sum. The 0.196 A is not the 0.15 A of R = U²/P: at half its voltage the
// filament is cooler and of 6.4 Ω, and the note says so.

#include "circuit/dialogs/components/lamp_pickers.h"
#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

namespace {

/// The laboratory's "2.5V 0.3A" bulb, its brightest picture at its rated power, so that half its
/// voltage still shows it glowing.
int small_bulb(Board& board, Point at) {
    const int slot = board.part(Kind::bulb, at);
    apply_bulb_preset(board.component(slot), bulb_presets().front());
    board.component(slot).brightness_class() = 10;
    return slot;
}

} // namespace

Experiment series_and_parallel() {
    Board board;
    // Series, counter-clockwise from the supply's +: up the right-hand side, through the second
    // bulb, the ammeter between the bulbs, the first bulb, down the left-hand side and through the
    // second ammeter back to the supply's −. Each ammeter's + faces the current coming in: its
    // second terminal, at the left when placed "接线柱正向", at the right when "接线柱反向".
    const int left_supply = board.part(Kind::power_supply, {250, 470});
    board.component(left_supply).emf = 2.5;
    const int first = small_bulb(board, {150, 230});
    const int second = small_bulb(board, {380, 230});
    const int back_meter = board.part(Kind::digital_ammeter, {150, 406}, polarity::forward);
    const int between_meter = board.part(Kind::digital_ammeter, {265, 209}, polarity::reverse);
    board.wire_by_column(board.end(left_supply, 1), board.end(second, 1), 440);
    board.wire(board.end(second, 0), board.end(between_meter, 1));
    board.wire(board.end(between_meter, 0), board.end(first, 1));
    board.wire_by_column(board.end(first, 0), board.end(back_meter, 1), 80);
    board.wire(board.end(back_meter, 0), board.end(left_supply, 0));

    // Parallel: from the supply's + through the main ammeter, up the right-hand side into each
    // branch's ammeter and bulb, and down the left-hand side to the supply's −.
    const int right_supply = board.part(Kind::power_supply, {740, 470});
    board.component(right_supply).emf = 2.5;
    const int upper = small_bulb(board, {720, 200});
    const int lower = small_bulb(board, {720, 330});
    const int main_meter = board.part(Kind::digital_ammeter, {850, 406}, polarity::forward);
    const int upper_meter = board.part(Kind::digital_ammeter, {830, 179}, polarity::reverse);
    const int lower_meter = board.part(Kind::digital_ammeter, {830, 309}, polarity::reverse);
    // The main line meets each end of the lower branch from below and the wire into the upper branch
    // leaves it sideways, so that no wire lies over or crosses another: two wires on one line carry
    // different currents, and their arrows would point against each other there.
    board.wire(board.end(right_supply, 1), board.end(main_meter, 1));
    const Terminal lower_in = board.end(lower_meter, 1), lower_out = board.end(lower, 0);
    const Terminal main_out = board.end(main_meter, 0), supply_in = board.end(right_supply, 0);
    const int below_branch = lower_in.position.y + 20;
    board.wire(main_out, lower_in,
               {Point{935, main_out.position.y}, Point{935, below_branch}, Point{lower_in.position.x, below_branch}});
    board.wire_by_column(lower_in, board.end(upper_meter, 1), 920);
    board.wire(board.end(upper_meter, 0), board.end(upper, 1));
    board.wire(board.end(lower_meter, 0), board.end(lower, 1));
    board.wire(supply_in, lower_out,
               {Point{585, supply_in.position.y}, Point{585, below_branch}, Point{lower_out.position.x, below_branch}});
    board.wire_by_column(lower_out, board.end(upper, 0), 600);

    board.note({40, 30}, {"串联电路：两盏“2.5V 0.3A”的小灯泡串联在2.5V电源上，", "每盏灯只分得一半电压，发光较暗。",
                          "两只电流表示数相等：", "I1={数字电流表1.i}A，I2={数字电流表2.i}A。",
                          "电流不是按R=U²/P算出的0.15A：灯丝暗时温度低，",
                          "电阻只有约6.4Ω（正常发光时8.3Ω），所以电流约0.196A。"});
    board.note({560, 30},
               {"并联电路：每盏灯两端的电压都等于电源电压2.5V，", "两灯正常发光，比串联时亮。",
                "干路电流等于两支路电流之和：", "I={数字电流表3.i}A，I1={数字电流表4.i}A，I2={数字电流表5.i}A。"});
    return board.finish();
}

} // namespace examples
