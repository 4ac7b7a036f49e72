// A black box hides a resistor between two wires; the cell, ammeter and voltmeter outside show
// that it behaves as 5 Ω. The teacher opens the box from its properties.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment black_box() {
    Board board;
    const int hidden = board.part(Kind::resistor, {560, 300});
    board.component(hidden).resistance = 5;
    // Its variables would name it in the variable editor.
    board.delete_variables_of(hidden);
    const int cell = board.part(Kind::dry_cell, {300, 480});
    // Both meters have their + at the right, the side of the cell's +.
    const int ammeter = board.part(Kind::digital_ammeter, {300, 270}, polarity::reverse);
    const int voltmeter = board.part(Kind::digital_voltmeter, {560, 420}, polarity::reverse);

    board.wire_by_column(board.end(ammeter, 0), board.end(cell, 0), 160);
    board.wire(board.end(hidden, 0), board.end(ammeter, 1));
    board.wire_by_column(board.end(hidden, 1), board.end(cell, 1), 720);
    // The voltmeter's wires leave the hidden ends downwards under the box, so that none lies along
    // the main wires.
    const Terminal h0 = board.end(hidden, 0), h1 = board.end(hidden, 1);
    const Terminal v0 = board.end(voltmeter, 0), v1 = board.end(voltmeter, 1);
    board.wire(h0, v0, {Point{h0.position.x, 340}, Point{450, 340}, Point{450, v0.position.y}});
    board.wire(h1, v1, {Point{h1.position.x, 340}, Point{680, 340}, Point{680, v1.position.y}});
    board.experiment().black_boxes.push_back(BlackBox{
        .area = {470, 230, 650, 370}, .cover_colour = base::Colour::from_rgb(60, 60, 60), .password_digest = {}});

    board.note({60, 40}, {"黑箱：箱中藏着一个元件。根据电流表和电压表的示数判断它是什么，有多大的电阻。",
                          "I={数字电流表1.i}A  U={数字电压表1.u}V"});
    return board.finish();
}

} // namespace examples
