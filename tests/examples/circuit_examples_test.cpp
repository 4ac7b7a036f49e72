// The shipped circuit examples, opened and run as the lab runs them, against the circuit laws they
// show.

#include "circuit/model/apparatus/apparatus.h"
#include "circuit/model/geometry.h"
#include "circuit/render/circuit_renderer.h"
#include "circuit/render/component_sprites.h"
#include "circuit/render/note_text.h"
#include "circuit/render/readings.h"
#include "circuit/render/wire_drawing.h"
#include "circuit/script/curves/curve_recording.h"
#include "tests/examples/circuit_lab.h"
#include "tests/examples/mechanics_lab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace examples_test {
namespace {

/// Whether the example opened and ran its first second.
::testing::AssertionResult ran(CircuitRun& lab) {
    if (!lab.opened()) return ::testing::AssertionFailure() << "the example did not open";
    if (!lab.ticks(64)) return ::testing::AssertionFailure() << "its program failed";
    return ::testing::AssertionSuccess();
}

/// What the meter or component variable `name` ("数字电压表1.u") holds after the last tick.
double reading(CircuitRun& lab, std::string_view name) {
    const int index = lab.experiment().variables.find_variable(name);
    if (index < 0) return std::nan("");
    return std::stod(lab.experiment().variables[index].value);
}

double parallel(double a, double b) { return a * b / (a + b); }

TEST(CircuitExamples, EveryFileIsSavedAgainByteForByte) {
    for (const char* file :
         {"欧姆定律.ele", "串联和并联的灯泡.ele", "滑动变阻器分压.ele", "测电源的电动势和内阻.ele", "电桥平衡.ele",
          "电磁继电器报警.ele", "二极管的单向导电性.ele", "电磁感应.ele", "发电机和电动机.ele", "黑箱.ele"}) {
        const std::string shipped = example_bytes("电学例子", file);
        ASSERT_FALSE(shipped.empty()) << file;
        EXPECT_EQ(circuit_resaved(file), shipped) << file;
    }
}

// At 1366 × 768 the canvas beside the component box shows 1035 × 650 pixels: every component,
// curve object and note of an example lies within it, and a note tells how the lab is worked.
TEST(CircuitExamples, EveryExampleFitsTheCanvasOfAClassroomScreen) {
    constexpr int width = 1035, height = 650;
    for (const char* file :
         {"欧姆定律.ele", "串联和并联的灯泡.ele", "滑动变阻器分压.ele", "测电源的电动势和内阻.ele", "电桥平衡.ele",
          "电磁继电器报警.ele", "二极管的单向导电性.ele", "电磁感应.ele", "发电机和电动机.ele", "黑箱.ele"}) {
        CircuitRun lab(file);
        ASSERT_TRUE(ran(lab)) << file;
        const circuit::Experiment& e = lab.experiment();
        circuit::CircuitRenderer renderer;
        renderer.picture(e, {}, width, height, 1.0);
        ASSERT_EQ(renderer.note_layouts().size(), e.notes.size());
        for (std::size_t i = 0; i < e.notes.size(); ++i) {
            const circuit::NoteBox& note = e.notes[i];
            EXPECT_GE(note.position.x, 0) << file;
            EXPECT_LE(note.position.x + renderer.note_layouts()[i].width, width) << file << " " << note.lines.at(0);
            EXPECT_LE(note.position.y + 16 * static_cast<int>(note.lines.size()), height) << file;
            for (const std::string& line : note.lines) {
                EXPECT_EQ(line.find("点一下"), std::string::npos)
                    << file << " " << line; // switches take a double click
                if (line.find("开关") != std::string::npos) {
                    EXPECT_NE(line.find("双击"), std::string::npos) << line;
                }
            }
        }
        for (const circuit::Component& c : e.components) {
            const circuit::Rect r = circuit::frame(c);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height) << file << " " << c.name;
        }
        for (const circuit::CurveObject& curve : e.curves)
            EXPECT_TRUE(curve.centre.x - 120 >= 0 && curve.centre.x + 120 <= width && curve.centre.y - 120 >= 0 &&
                        curve.centre.y + 120 <= height)
                << file;
    }
}

// Two wires laid along one stretch of a line carry different currents there, so their current
// arrows would point against each other; in no example does a wire lie over another, in either view.
TEST(CircuitExamples, NoWireLiesAlongAnother) {
    using Segment = std::pair<circuit::Point, circuit::Point>;
    const auto cross = [](circuit::Point a, circuit::Point b, circuit::Point c) {
        return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
    };
    const auto overlap = [&](const Segment& s, const Segment& t) {
        const circuit::Point a = s.first, b = s.second;
        if (a == b || cross(a, b, t.first) != 0 || cross(a, b, t.second) != 0) return false;
        // Positions along s, in units of its length squared.
        const auto along = [&](circuit::Point p) {
            return double(p.x - a.x) * (b.x - a.x) + double(p.y - a.y) * (b.y - a.y);
        };
        const double length = along(b), from = std::min(along(t.first), along(t.second)),
                     to = std::max(along(t.first), along(t.second));
        return std::min(length, to) - std::max(0.0, from) > 0;
    };
    for (const char* file :
         {"欧姆定律.ele", "串联和并联的灯泡.ele", "滑动变阻器分压.ele", "测电源的电动势和内阻.ele", "电桥平衡.ele",
          "电磁继电器报警.ele", "二极管的单向导电性.ele", "电磁感应.ele", "发电机和电动机.ele", "黑箱.ele"}) {
        CircuitRun lab(file);
        ASSERT_TRUE(lab.opened()) << file;
        const circuit::Experiment& e = lab.experiment();
        for (const circuit::View view : {circuit::View::picture, circuit::View::symbol}) {
            const circuit::TerminalPositions terminals(e, view);
            std::vector<std::vector<Segment>> wires;
            for (const circuit::Wire& wire : e.wires) {
                std::vector<Segment>& segments = wires.emplace_back();
                const auto first = terminals.find(wire.end_id[0]), second = terminals.find(wire.end_id[1]);
                if (!wire.drawn() || !first || !second) continue;
                circuit::Point from = *first;
                for (const circuit::Point bend : wire.points) segments.emplace_back(std::exchange(from, bend), bend);
                segments.emplace_back(from, *second);
            }
            for (std::size_t i = 0; i < wires.size(); ++i)
                for (std::size_t j = i + 1; j < wires.size(); ++j)
                    for (const Segment& s : wires[i])
                        for (const Segment& t : wires[j])
                            EXPECT_FALSE(overlap(s, t) || overlap(t, s))
                                << file << (view == circuit::View::symbol ? " symbols" : " pictures") << ": wires " << i
                                << " and " << j << " at (" << s.first.x << ", " << s.first.y << ")-(" << s.second.x
                                << ", " << s.second.y << ")";
        }
    }
}

// A generator's or motor's leads run in from its left: a wire that left a lead's end to the left
// would lie along the lead, hide it, and take a press on the machine for a press on the wire.
TEST(CircuitExamples, WiresLeaveAMachinesLeadsFree) {
    CircuitRun lab("发电机和电动机.ele");
    ASSERT_TRUE(lab.opened());
    const circuit::Experiment& e = lab.experiment();
    const circuit::TerminalPositions terminals(e, circuit::View::picture);
    int leads = 0;
    for (const circuit::Component& c : e.components) {
        if (c.kind != circuit::Kind::ac_generator && c.kind != circuit::Kind::dc_motor) continue;
        for (const circuit::ConnectionId lead : c.terminal_id) {
            const std::optional<circuit::Point> end = terminals.find(lead);
            ASSERT_TRUE(end) << c.name;
            for (const circuit::Wire& wire : e.wires)
                for (int side = 0; side < 2; ++side) {
                    if (wire.end_id[static_cast<std::size_t>(side)] != lead || wire.points.empty()) continue;
                    ++leads;
                    const circuit::Point next = side == 0 ? wire.points.front() : wire.points.back();
                    EXPECT_FALSE(next.y == end->y && next.x < end->x)
                        << c.name << " at (" << end->x << ", " << end->y << ")";
                }
        }
    }
    EXPECT_EQ(leads, 4);
}

TEST(CircuitExamples, DigitalMetersAreWiredPlusToPlus) {
    // A pupil reads a shipped example's meters without a minus sign.
    const struct {
        const char* file;
        std::vector<std::string_view> meters;
    } cases[] = {
        {"欧姆定律.ele", {"数字电流表1.i", "数字电压表1.u"}},
        {"测电源的电动势和内阻.ele", {"数字电流表1.i", "数字电压表1.u"}},
        {"滑动变阻器分压.ele", {"数字电压表1.u"}},
        {"黑箱.ele", {"数字电流表1.i", "数字电压表1.u"}},
    };
    for (const auto& example : cases) {
        CircuitRun lab(example.file);
        ASSERT_TRUE(ran(lab)) << example.file;
        for (const std::string_view meter : example.meters)
            EXPECT_GT(reading(lab, meter), 0.01) << example.file << " " << meter;
    }
}

TEST(CircuitExamples, OhmsLawCurrentIsVoltageOverResistance) {
    CircuitRun lab("欧姆定律.ele");
    ASSERT_TRUE(ran(lab));
    const double e = lab.component(0).emf, r = lab.component(3).resistance;
    EXPECT_NEAR(std::abs(lab.component(2).current), e / r, 1e-6);
    EXPECT_NEAR(std::abs(lab.component(3).potential[0] - lab.component(3).potential[1]), e, 1e-6);
    // Both meters are wired + to +, so a pupil reads them without a minus sign.
    EXPECT_NEAR(reading(lab, "数字电流表1.i"), e / r, 1e-6);
    EXPECT_NEAR(reading(lab, "数字电压表1.u"), e, 1e-6);
    lab.component(1).open = 1; // the switch, opened
    lab.edited();
    ASSERT_TRUE(lab.ticks(2));
    EXPECT_NEAR(lab.component(2).current, 0, 1e-9);
}

// Four "2.5V 0.3A" bulbs on 2.5 V: the series pair shares one current, which both ammeters show,
// and glows dimmer than the parallel pair, which takes its rated 0.3 A each; the main ammeter
// shows the sum of the branches.
TEST(CircuitExamples, SeriesBulbsGlowDimmerThanParallelOnesAndTheAmmetersShowWhy) {
    CircuitRun lab("串联和并联的灯泡.ele");
    ASSERT_TRUE(ran(lab));
    for (const int slot : {1, 2, 6, 7}) {
        const circuit::Component& bulb = lab.component(slot);
        EXPECT_EQ(bulb.open, 0) << slot;
        EXPECT_NEAR(bulb.rated_power(), 0.75, 1e-9);
        EXPECT_NEAR(std::sqrt(bulb.rated_power() / bulb.rated_resistance()), 0.3, 0.001);
    }
    EXPECT_EQ(lab.component(0).emf, 2.5);
    EXPECT_EQ(lab.component(5).emf, 2.5);

    const double series = reading(lab, "数字电流表1.i");
    EXPECT_NEAR(series, std::abs(lab.component(1).current), 1e-9);
    EXPECT_NEAR(reading(lab, "数字电流表2.i"), series, 1e-9);
    EXPECT_NEAR(std::abs(lab.component(2).current), series, 1e-9);
    const double upper = reading(lab, "数字电流表4.i"), lower = reading(lab, "数字电流表5.i");
    EXPECT_NEAR(upper, 0.3, 0.005);
    EXPECT_NEAR(lower, upper, 1e-9);
    EXPECT_NEAR(reading(lab, "数字电流表3.i"), upper + lower, 1e-9);
    EXPECT_LT(series, upper);

    // The figures the note and the help give: 0.196 A through filaments of 6.4 Ω at half their
    // voltage, where R = U²/P would give 0.15 A, and 0.301 A through the parallel ones of 8.3 Ω.
    EXPECT_NEAR(series, 0.196, 0.0005);
    EXPECT_NEAR(lab.component(1).resistance, 6.4, 0.05);
    EXPECT_NEAR(upper, 0.301, 0.0005);
    EXPECT_NEAR(lab.component(6).resistance, 8.3, 0.05);
    std::string series_note;
    for (const std::string& line : lab.experiment().notes.at(0).lines) series_note += line;
    for (const char* figure : {"0.15A", "6.4Ω", "8.3Ω", "0.196A"})
        EXPECT_NE(series_note.find(figure), std::string::npos) << figure;

    // What the pupil sees: the series bulbs glow, the parallel ones more brightly.
    const int dim = circuit::bulb_level(lab.component(1)), bright = circuit::bulb_level(lab.component(6));
    EXPECT_GE(dim, 2);
    EXPECT_EQ(circuit::bulb_level(lab.component(2)), dim);
    EXPECT_GE(bright, dim + 3);
}

TEST(CircuitExamples, DividerGivesTheLoadItsShareOfTheSupply) {
    CircuitRun lab("滑动变阻器分压.ele");
    ASSERT_TRUE(ran(lab));
    circuit::Rheostat& rheostat = lab.experiment().rheostats.at(0);
    const double e = lab.component(0).emf, load = lab.component(1).resistance;
    for (const double slider : {0.5, 0.2, 0.9, 0.0, 1.0}) {
        rheostat.slider = slider;
        lab.edited();
        ASSERT_TRUE(lab.ticks(2));
        const double to_c = rheostat.total_resistance * slider, to_d = rheostat.total_resistance - to_c;
        const double expected = e * parallel(to_d, load) / (to_c + parallel(to_d, load));
        EXPECT_NEAR(std::abs(lab.component(1).potential[0] - lab.component(1).potential[1]), expected, 1e-6) << slider;
        EXPECT_NEAR(reading(lab, "数字电压表1.u"), expected, 1e-6) << slider;
    }
    // "从0到6V": the two ends of the slider's travel.
    EXPECT_NEAR(reading(lab, "数字电压表1.u"), 0, 1e-9);
    rheostat.slider = 0;
    lab.edited();
    ASSERT_TRUE(lab.ticks(2));
    EXPECT_NEAR(reading(lab, "数字电压表1.u"), 6, 1e-9);
}

TEST(CircuitExamples, CellVoltageFallsByTheDropOverItsInternalResistance) {
    CircuitRun lab("测电源的电动势和内阻.ele");
    ASSERT_TRUE(ran(lab));
    const circuit::Component& cell = lab.component(0);
    for (const double slider : {0.5, 0.2, 0.8}) {
        lab.experiment().rheostats.at(0).slider = slider;
        lab.edited();
        ASSERT_TRUE(lab.ticks(2));
        const double i = std::abs(lab.component(1).current);
        const double u = std::abs(cell.potential[1] - cell.potential[0]);
        EXPECT_NEAR(i, cell.emf / (cell.resistance + 20 * slider), 1e-6) << slider;
        EXPECT_NEAR(u, cell.emf - i * cell.resistance, 1e-6) << slider;
    }
    const circuit::CurveObject& plot = lab.experiment().curves.at(0);
    const circuit::Curve& curve = plot.curves[0];
    EXPECT_EQ(curve.x_var, "数字电流表1.i");
    EXPECT_EQ(curve.y_var, "数字电压表1.u");
    // The whole line, from the open end of the rheostat to its short, stays on the plot.
    for (const auto& [i, u] : {std::pair{cell.emf / (cell.resistance + 20), cell.emf * 20 / (cell.resistance + 20)},
                               std::pair{cell.emf / cell.resistance, 0.0}}) {
        const circuit::PlotPoint p = circuit::plot_point(plot, i, u);
        EXPECT_TRUE(p.x > 0 && p.x < plot.bitmap_width && p.y > 0 && p.y < plot.bitmap_height) << i << " " << u;
    }
}

TEST(CircuitExamples, BalancedBridgeLeavesTheGalvanometerAtZero) {
    CircuitRun lab("电桥平衡.ele");
    ASSERT_TRUE(ran(lab));
    EXPECT_GT(std::abs(lab.component(1).current), 0.1);
    EXPECT_NEAR(lab.component(5).current, 0, 1e-9);
    lab.component(4).resistance = 40; // R4
    lab.edited();
    ASSERT_TRUE(lab.ticks(2));
    EXPECT_GT(std::abs(lab.component(5).current), 1e-3);
}

// R1 changed as the note suggests, worked out by hand: the upper midpoint stands 6·R1/(R1+20) − 2 V
// off the lower one, behind R1‖20 Ω + 15‖30 Ω and the meter's 95 Ω. The note shows the current in
// μA and the needle moves 18.4° a division of 100 μA, up to the end of its dial at 3 divisions.
TEST(CircuitExamples, AnUnbalancedBridgeShowsItsCurrentInMicroamperesOnTheNoteAndTheDial) {
    CircuitRun lab("电桥平衡.ele");
    ASSERT_TRUE(ran(lab));
    lab.component(4).resistance = 30;
    const struct Case {
        double r1, microamperes;
        const char* shown;
    } cases[] = {{10, 0, "Ig=0μA"}, {10.1, 118.959, "Ig=118.959μA"}, {11, 1151.079, "Ig=1151.079μA"}};
    for (const Case& c : cases) {
        lab.component(1).resistance = c.r1;
        lab.edited();
        ASSERT_TRUE(lab.ticks(2));
        const double by_hand = (6 * c.r1 / (c.r1 + 20) - 2) / (c.r1 * 20 / (c.r1 + 20) + 10 + 95) * 1e6;
        EXPECT_NEAR(by_hand, c.microamperes, 0.001);
        EXPECT_NEAR(std::abs(reading(lab, "检流计电流")), by_hand, 1e-6) << c.r1;
        const std::string line = lab.experiment().notes.at(0).lines.back();
        EXPECT_EQ(circuit::expand_note_line(line, lab.experiment().variables).text, c.shown) << c.r1;
        const double divisions = std::abs(circuit::galvanometer_angle(lab.component(5)) - 90) / (110.328 / 6);
        EXPECT_NEAR(divisions, by_hand / 100, 0.01) << c.r1; // the drawing stops the needle at its dial's end
    }
}

TEST(CircuitExamples, RelayClosesTheBellCircuitWhenTheSwitchCloses) {
    CircuitRun lab("电磁继电器报警.ele");
    ASSERT_TRUE(ran(lab));
    const circuit::Relay& relay = lab.experiment().relays.at(0);
    EXPECT_EQ(relay.contact_closed, 0);
    EXPECT_NEAR(lab.component(3).current, 0, 1e-9);
    lab.component(1).open = 0;
    lab.edited();
    ASSERT_TRUE(lab.ticks(4));
    EXPECT_EQ(relay.contact_closed, 1);
    EXPECT_GE(std::abs(lab.component(3).current), lab.component(3).switch_on_current());
    lab.component(1).open = 1;
    lab.edited();
    ASSERT_TRUE(lab.ticks(4));
    EXPECT_EQ(relay.contact_closed, 0);
    EXPECT_NEAR(lab.component(3).current, 0, 1e-9);
}

TEST(CircuitExamples, DiodeConductsOneWayOnly) {
    CircuitRun lab("二极管的单向导电性.ele");
    ASSERT_TRUE(ran(lab));
    EXPECT_GT(std::abs(lab.component(2).current), 0.1);
    EXPECT_EQ(lab.component(1).open, 0);
    EXPECT_NEAR(lab.component(5).current, 0, 1e-9);
    EXPECT_EQ(lab.component(4).open, 1);
    // Both bulbs are rated for the pack; the left one glows brightly, the right one is dark.
    for (const int bulb : {2, 5}) {
        const circuit::Component& b = lab.component(bulb);
        EXPECT_NEAR(std::sqrt(b.rated_power() * b.rated_resistance()), lab.component(0).emf,
                    0.1 * lab.component(0).emf);
    }
    EXPECT_GE(circuit::bulb_level(lab.component(2)), 8);
    EXPECT_EQ(circuit::bulb_level(lab.component(5)), 1);
}

// A brisk push of the magnet (10 px a step) kicks the needle within its dial, the other way when
// pulled; once the magnet stops the needle is back on 0, and the note shows the last kick in
// milliampere, the dial's unit, for a second and then 0.
TEST(CircuitExamples, MovingTheMagnetKicksTheGalvanometerBothWaysOnItsDial) {
    CircuitRun lab("电磁感应.ele");
    ASSERT_TRUE(ran(lab));
    EXPECT_NEAR(lab.component(1).current, 0, 1e-12);
    circuit::Component& coil = lab.component(0);
    const auto kick = [&](int dy) {
        circuit::MagnetDrag drag{0, 300};
        circuit::step_magnet(coil, drag, 300 + dy);
        lab.edited();
        EXPECT_TRUE(lab.ticks(1));
        return reading(lab, "灵敏电流计1.i");
    };
    const double full_scale = 55.164; // degrees either side of the dial's 0, where its 3 stands
    const double in = kick(10);
    EXPECT_GT(std::abs(in), 1e-3);
    EXPECT_LT(std::abs(circuit::galvanometer_angle(lab.component(1)) - 90), full_scale);
    EXPECT_GT(std::abs(circuit::galvanometer_angle(lab.component(1)) - 90), 10); // a kick one can see
    ASSERT_TRUE(lab.ticks(3));
    EXPECT_NEAR(lab.component(1).current, 0, 1e-12); // a magnet at rest drives nothing
    EXPECT_NEAR(circuit::galvanometer_angle(lab.component(1)), 90, 1e-9);
    EXPECT_NEAR(reading(lab, "感应电流"), in * 1000, 1e-9);
    ASSERT_TRUE(lab.ticks(56)); // 0.92 s after the kick: still held
    EXPECT_NEAR(reading(lab, "感应电流"), in * 1000, 1e-9);
    ASSERT_TRUE(lab.ticks(8)); // 1.05 s after it: back to 0
    EXPECT_EQ(reading(lab, "感应电流"), 0);
    const double out = kick(-10);
    EXPECT_NEAR(out, -in, 1e-9 + 1e-6 * std::abs(in));
    ASSERT_TRUE(lab.ticks(1));
    EXPECT_NEAR(reading(lab, "感应电流"), out * 1000, 1e-9);
}

// Over two turns the bulb glows brightly and goes dark twice a turn, and the ammeter swings
// between the two directions; the motor takes 3 A from its 6 V supply and turns.
TEST(CircuitExamples, GeneratorAlternatesAndTheMotorTurns) {
    CircuitRun lab("发电机和电动机.ele");
    ASSERT_TRUE(ran(lab));
    double lowest = 0, highest = 0;
    int dimmest = 10, brightest = 0;
    const double rotor = lab.component(3).rotor_angle();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(lab.ticks(1));
        lowest = std::min(lowest, reading(lab, "数字电流表1.i"));
        highest = std::max(highest, reading(lab, "数字电流表1.i"));
        dimmest = std::min(dimmest, circuit::bulb_level(lab.component(1)));
        brightest = std::max(brightest, circuit::bulb_level(lab.component(1)));
    }
    EXPECT_LT(lowest, -0.2);
    EXPECT_GT(highest, 0.2);
    EXPECT_GE(brightest, 7);
    EXPECT_LE(dimmest, 1);
    EXPECT_EQ(lab.component(1).open, 0);
    EXPECT_NEAR(reading(lab, "数字电流表2.i"), 3, 1e-9);
    EXPECT_NE(lab.component(3).rotor_angle(), rotor);
    // The lab's motor has no back electromotive force: turning, it draws the 3 A of a stalled one,
    // and the note says what the lab leaves out.
    EXPECT_EQ(lab.component(3).emf, 0);
    std::string note;
    for (const std::string& line : lab.experiment().notes.at(0).lines) note += line;
    EXPECT_NE(note.find("不计线圈转动时产生的反电动势"), std::string::npos);
}

TEST(CircuitExamples, BlackBoxHidesAFiveOhmResistor) {
    CircuitRun lab("黑箱.ele");
    ASSERT_TRUE(ran(lab));
    const circuit::Component& hidden = lab.component(0);
    EXPECT_NEAR(std::abs(lab.component(2).current), lab.component(1).emf / hidden.resistance, 1e-6);
    EXPECT_NEAR(reading(lab, "数字电压表1.u") / reading(lab, "数字电流表1.i"), 5, 1e-6);
    // The variable editor gives nothing away: no variable names the hidden component.
    for (const script::Variable& v : lab.experiment().variables.records()) {
        EXPECT_EQ(v.name.find(hidden.name), std::string::npos) << v.name;
        EXPECT_EQ(v.description.find(hidden.name), std::string::npos) << v.description;
    }
    const circuit::Rect box = lab.experiment().black_boxes.at(0).area, part = circuit::frame(hidden);
    EXPECT_TRUE(box.left < part.left && part.right < box.right && box.top < part.top && part.bottom < box.bottom);
}

} // namespace
} // namespace examples_test
