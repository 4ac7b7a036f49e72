#ifdef PELLINOR_HAVE_CIRCUIT_RENDER
#include "circuit/model/defaults.h"
#include "circuit/model/experiment.h"
#include "circuit/model/geometry.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/render/circuit_renderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

// The electricity lab's redraw after a solve: 60 mixed components and 100 wires on a 1920 × 1080
// canvas at pixel ratio 1 and 2, the currents changing from one picture to the next.
namespace {

using namespace circuit;

constexpr Kind mix[] = {
    Kind::resistor,        Kind::dry_cell,    Kind::bulb, Kind::single_pole_switch, Kind::digital_voltmeter,
    Kind::galvanometer,    Kind::signal_lamp, Kind::fuse, Kind::resistance_box,     Kind::power_supply,
    Kind::digital_ammeter, Kind::diode};

/// 60 components in six rows, wired as a class wires them: each to its neighbour in the row and
/// to the one below, along square routes with a bend or two; every tenth wire curved.
Experiment mixed_circuit() {
    Experiment experiment;
    reset_experiment(experiment);
    std::vector<std::array<Terminal, 2>> ends; // the left and right terminal of each component
    for (int i = 0; i < 60; ++i) {
        const Point at{110 + (i % 10) * 180, 110 + (i / 10) * 160};
        if (i % 10 == 4) { // a two-range meter in every row
            const Kind kind = i % 20 == 4 ? Kind::pointer_ammeter : Kind::pointer_voltmeter;
            PointerMeter meter = make_pointer_meter(kind);
            meter.position = at;
            for (BranchEnds& section : meter.section) section.end = {take_id(experiment), take_id(experiment)};
            (kind == Kind::pointer_ammeter ? experiment.ammeters : experiment.voltmeters).push_back(meter);
            add_internal_wire(experiment, meter.internal_link());
            const auto t = terminals(meter, kind, View::picture);
            ends.push_back({t[0], t[2]});
            continue;
        }
        if (i % 10 == 7) {
            Rheostat rheostat;
            rheostat.position = at;
            rheostat.show_values = 1;
            for (BranchEnds& branch : rheostat.branch) branch.end = {take_id(experiment), take_id(experiment)};
            experiment.rheostats.push_back(rheostat);
            for (const InternalLink link : rheostat.internal_links()) add_internal_wire(experiment, link);
            const auto t = terminals(rheostat, View::picture);
            ends.push_back({t[2], t[1]});
            continue;
        }
        Component component = make_component(mix[i % std::size(mix)]);
        component.position = at;
        component.orientation = kind_info(component.kind).turning == Turning::quarter_turns ? 1 + 2 * (i % 2) : 1;
        component.show_values = i % 2;
        component.terminal_id = {take_id(experiment), take_id(experiment)};
        experiment.components.push_back(component);
        const auto t = terminals(component, View::picture);
        ends.push_back({t[0], t[1]});
    }
    const auto wire = [&](Terminal from, Terminal to, std::vector<Point> bends, bool curved) {
        Wire w;
        w.end_id = {from.id, to.id};
        w.points = std::move(bends);
        w.shape = curved ? Wire::Shape::curved : Wire::Shape::straight;
        w.id = take_id(experiment);
        experiment.wires.push_back(w);
    };
    for (int i = 0; i < 60 && experiment.wires.size() < 100; ++i) {
        const Terminal right = ends[static_cast<std::size_t>(i)][1];
        if (i % 10 != 9) {
            const Terminal left = ends[static_cast<std::size_t>(i) + 1][0];
            const int below = std::max(right.position.y, left.position.y) + 30;
            wire(right, left, {{right.position.x, below}, {left.position.x, below}}, experiment.wires.size() % 10 == 0);
        }
        if (i + 10 < 60) {
            const Terminal down = ends[static_cast<std::size_t>(i) + 10][0];
            wire(ends[static_cast<std::size_t>(i)][0], down, {{down.position.x - 20, down.position.y - 60}}, false);
        }
    }
    return experiment;
}

/// What a solve changes between two pictures: every current and potential.
void solve_again(Experiment& experiment, int step) {
    for (std::size_t i = 0; i < experiment.components.size(); ++i) {
        Component& c = experiment.components[i];
        c.current = 0.05 * std::sin(step * 0.1 + static_cast<double>(i));
        c.potential = {0, 3 * std::cos(step * 0.07 + static_cast<double>(i))};
    }
    for (PointerMeter& meter : experiment.voltmeters) meter.section[0].potential[1] = 1.5 + std::sin(step * 0.1);
    for (PointerMeter& meter : experiment.ammeters) meter.section[1].potential[1] = 0.03 * (1 + std::sin(step * 0.1));
    for (std::size_t i = 0; i < experiment.wires.size(); ++i)
        experiment.wires[i].current = std::sin(step * 0.05 + static_cast<double>(i));
}

void draw_circuit(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    Experiment experiment = mixed_circuit();
    CircuitRenderer renderer(ratio);
    const DrawOptions options{.show_current_direction = true};
    int step = 0;
    renderer.picture(experiment, options, 1920, 1080, ratio); // the artwork is rasterised at the first picture
    double redrawn = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop's counter
        solve_again(experiment, ++step);
        const paint::Canvas& canvas = renderer.picture(experiment, options, 1920, 1080, ratio);
        benchmark::DoNotOptimize(canvas.image().constBits());
        for (const Rect& part : renderer.changed_region()) redrawn += double(part.width()) * part.height();
    }
    state.counters["rasterised"] = static_cast<double>(renderer.sprites().artwork().rasterised());
    // The share of the canvas drawn again for each picture.
    state.counters["redrawn"] =
        redrawn / (1920.0 * 1080.0 * static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
}
BENCHMARK(draw_circuit)->Name("draw/circuit")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The window's picture when the view switches between pictures and symbols: drawn whole each time.
void draw_circuit_view_switch(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    Experiment experiment = mixed_circuit();
    CircuitRenderer renderer(ratio);
    DrawOptions options{.show_current_direction = true};
    renderer.picture(experiment, options, 1920, 1080, ratio);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop's counter
        options.view = options.view == View::picture ? View::symbol : View::picture;
        const paint::Canvas& canvas = renderer.picture(experiment, options, 1920, 1080, ratio);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(draw_circuit_view_switch)->Name("draw/circuit_view_switch")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same picture drawn whole onto a canvas of its own, as for saving or printing.
void draw_circuit_whole(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    Experiment experiment = mixed_circuit();
    CircuitRenderer renderer(ratio);
    paint::Canvas canvas(1920, 1080, ratio);
    const DrawOptions options{.show_current_direction = true};
    int step = 0;
    renderer.draw(canvas, experiment, options);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop's counter
        solve_again(experiment, ++step);
        renderer.draw(canvas, experiment, options);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(draw_circuit_whole)->Name("draw/circuit_whole")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
#endif
