// A bridge of 10, 20, 15 and 30 Ω on a 6 V supply with a galvanometer between the midpoints: since
// R1/R2 = R3/R4 the midpoints stand at the same potential and the galvanometer reads zero; the
// note shows its current in microampere, the dial's division being 100 μA.

#include "examples/circuit/board.h"
#include "examples/circuit/catalogue.h"

namespace examples {

using namespace circuit;

Experiment bridge() {
    Board board;
    const int supply = board.part(Kind::power_supply, {450, 520});
    board.component(supply).emf = 6;
    const double values[] = {10, 20, 15, 30};
    const Point places[] = {{330, 200}, {570, 200}, {330, 400}, {570, 400}};
    int r[4];
    for (int i = 0; i < 4; ++i) {
        r[i] = board.part(Kind::resistor, places[i]);
        board.component(r[i]).resistance = values[i];
        board.component(r[i]).show_values = 1;
    }
    const int meter = board.part(Kind::galvanometer, {450, 300});

    // No wire lies over another, so that the current arrows along each show its own current: the
    // supply's wires come up into the lower resistors' outer ends, and the meter's go from its foot
    // up into R1's inner end and down into R4's, clear of the value texts.
    board.wire_by_column(board.end(r[0], 0), board.end(r[2], 0), 200);
    board.wire_by_column(board.end(r[1], 1), board.end(r[3], 1), 700);
    board.wire(board.end(r[0], 1), board.end(r[1], 0));
    board.wire(board.end(r[2], 1), board.end(r[3], 0));
    board.wire(board.end(supply, 0), board.end(r[2], 0));
    board.wire(board.end(supply, 1), board.end(r[3], 1));
    const Terminal left = board.end(meter, 1), right = board.end(meter, 0);
    const Terminal r1_inner = board.end(r[0], 1), r4_inner = board.end(r[3], 0);
    board.wire(left, r1_inner, {Point{left.position.x, 370}, Point{r1_inner.position.x, 370}});
    board.wire(right, r4_inner, {Point{right.position.x, 370}, Point{r4_inner.position.x - 20, 370}});

    // The dial reads ±3 divisions of 100 μA at the meter's sensitivity ×1: R1 at 10.1 Ω drives 119 μA,
    // 1.2 divisions; at 11 Ω the 1151 μA pin the needle. The note shows the current in μA, so that
    // a small imbalance shows in it too.
    board.variable("检流计电流", "灵敏电流计的电流（微安）");
    board.set_program({"检流计电流=灵敏电流计1.i*1000000"});
    board.note({760, 160}, {"电桥：R1=10Ω，R2=20Ω，R3=15Ω，R4=30Ω。", "R1/R2=R3/R4，电桥平衡，",
                            "灵敏电流计的示数为零。", "改变任一电阻，看指针偏转：", "R1改为10.1Ω时约119μA，",
                            "指针偏过1格多。", "灵敏度×1：表盘上每格100μA，", "满偏3格即300μA，",
                            "电流更大时指针停在表盘一端。", "Ig={检流计电流}μA"});
    return board.finish();
}

} // namespace examples
