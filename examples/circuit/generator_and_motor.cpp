// An AC generator lighting a "2.5V 0.3A" bulb through an ammeter: the bulb brightens and dims
// twice a turn and the ammeter's sign changes with the current's direction. A DC motor on a 6 V
// supply turns with its 3 A; the lab's motor is a plain 2 Ω with no back electromotive force, and
// the note says so, lest a pupil take the 3 A for what a turning motor draws.

#include "circuit/dialogs/components/lamp_pickers.h"
#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

namespace {

/// Down from a machine's lower lead to below the machine, across to column `x`, along it to `to`'s
/// row and across to `to`.
void lead_down_and_by_column(Board& board, Terminal lead, Terminal to, int x) {
    const int below = lead.position.y + 47;
    board.wire(lead, to, {Point{lead.position.x, below}, Point{x, below}, Point{x, to.position.y}});
}

} // namespace

Experiment generator_and_motor() {
    Board board;
    // Its peak of 2.5 V (field 5, speed 5) lights the bulb fully; the picture of full brightness is
    // its brightest, so that the glow follows the current through the turn.
    const int generator = board.part(Kind::ac_generator, {250, 300});
    const int bulb = board.part(Kind::bulb, {250, 520});
    apply_bulb_preset(board.component(bulb), bulb_presets().front());
    board.component(bulb).brightness_class() = 10;
    const int ammeter = board.part(Kind::digital_ammeter, {340, 498}, polarity::forward);
    // A machine's leads run in from its left, so its wires leave to the right or downwards: a wire
    // laid along a lead would hide it, and a press on it would take the wire for the machine.
    board.wire_by_column(board.end(generator, 0), board.end(ammeter, 0), 420);
    board.wire(board.end(bulb, 1), board.end(ammeter, 1));
    lead_down_and_by_column(board, board.end(generator, 1), board.end(bulb, 0), 80);

    const int motor = board.part(Kind::dc_motor, {700, 300});
    board.component(motor).resistance = 2;
    const int supply = board.part(Kind::power_supply, {680, 520});
    board.component(supply).emf = 6;
    const int motor_meter = board.part(Kind::digital_ammeter, {790, 456}, polarity::forward);
    board.wire_by_column(board.end(motor, 0), board.end(motor_meter, 0), 860);
    board.wire(board.end(supply, 1), board.end(motor_meter, 1));
    lead_down_and_by_column(board, board.end(motor, 1), board.end(supply, 0), 540);

    board.note({60, 30},
               {"左：交流发电机的线圈在磁场中转动，电灯随电流的大小忽亮忽暗，",
                "电流表的示数正负交替：电流的方向周期性地改变。  I={数字电流表1.i}A",
                "右：直流电动机接在6V学生电源上，通电线圈在磁场中受力而转动，电能转化为机械能。  I={数字电流表2.i}A",
                "注意：这个电动机在实验室里是一个2Ω的电阻，不计线圈转动时产生的反电动势，所以电流总是6V÷2Ω=3A；",
                "真实的电动机转起来以后，反电动势使电流比卡住不转时小得多。"});
    return board.finish();
}

} // namespace examples
