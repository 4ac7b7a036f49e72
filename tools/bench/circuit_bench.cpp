// The circuit solver at the sizes a class builds, against ngspice on the same ladder.
#ifdef PELLINOR_HAVE_CIRCUIT_MODEL
#include "circuit/model/defaults.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/model/solve/solve_circuit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace circuit;

int place(Experiment& e, Kind kind, double resistance, double emf) {
    Component c = make_component(kind);
    c.resistance = resistance;
    c.emf = emf;
    c.terminal_id = {take_id(e), take_id(e)};
    c.branch_id = take_id(e);
    e.components.push_back(c);
    return static_cast<int>(e.components.size()) - 1;
}

ConnectionId terminal(const Experiment& e, int slot, int t) {
    return e.components[static_cast<std::size_t>(slot)].terminal_id[static_cast<std::size_t>(t)];
}

/// Joins the terminals of one junction with a chain of wires, as a user draws them.
void join(Experiment& e, const std::vector<ConnectionId>& junction) {
    for (std::size_t k = 1; k < junction.size(); ++k) {
        Wire w;
        w.end_id = {junction[k - 1], junction[k]};
        w.id = take_id(e);
        e.wires.push_back(w);
    }
}

double series_ohm(int i) { return 10 + i; }
double shunt_ohm(int i) { return 100 + 3 * i; }

/// A 6 V source driving 30 series resistors, each followed by a resistor to the return line:
/// 60 resistors, 61 branches, 121 wires, 304 unknowns.
Experiment ladder60() {
    Experiment e;
    const int source = place(e, Kind::power_supply, 0, 6);
    std::vector<ConnectionId> ground = {terminal(e, source, 0)};
    ConnectionId top = terminal(e, source, 1);
    for (int i = 0; i < 30; ++i) {
        const int series = place(e, Kind::resistor, series_ohm(i), 0);
        const int shunt = place(e, Kind::resistor, shunt_ohm(i), 0);
        join(e, {top, terminal(e, series, 0)});
        join(e, {terminal(e, series, 1), terminal(e, shunt, 0)});
        ground.push_back(terminal(e, shunt, 1));
        top = terminal(e, shunt, 0);
    }
    join(e, ground);
    return e;
}

/// The largest circuit the lab solves: a grid of 8 × 8 junctions, 111 resistors and one source on
/// its 112 edges, 160 wires: 496 unknowns.
Experiment largest() {
    Experiment e;
    constexpr int side = 8;
    std::vector<std::vector<ConnectionId>> junction(side * side);
    const auto connect = [&](int a, int b, int index) {
        const int slot =
            index == 0 ? place(e, Kind::power_supply, 0.5, 9) : place(e, Kind::resistor, 5 + index % 17, 0);
        junction[static_cast<std::size_t>(a)].push_back(terminal(e, slot, 0));
        junction[static_cast<std::size_t>(b)].push_back(terminal(e, slot, 1));
    };
    int index = 0;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            const int here = row * side + col;
            if (col + 1 < side) connect(here, here + 1, index++);
            if (row + 1 < side) connect(here, here + side, index++);
        }
    for (const auto& terminals : junction) join(e, terminals);
    return e;
}

void solve(benchmark::State& state, Experiment (*make)()) {
    Experiment e = make();
    SolverWorkspace workspace;
    if (solve_circuit(e, workspace) != SolveOutcome::solved) state.SkipWithError("refused");
    for (auto _ : state) {
        solve_circuit(e, workspace);
        benchmark::DoNotOptimize(e.components.front().current);
    }
    state.counters["unknowns"] = unknown_count(e);
    state.counters["loops"] = workspace.network.loop_count();
}
BENCHMARK_CAPTURE(solve, ladder60, ladder60)->Name("solve/ladder60");
BENCHMARK_CAPTURE(solve, largest, largest)->Name("solve/largest");

// A circuit that nothing asks to change: a tick solves nothing.
void idle_tick(benchmark::State& state) {
    Experiment e = largest();
    RunState run;
    RunHooks hooks;
    request_recompute(run);
    double now = 0;
    tick(e, run, hooks, {}, now);
    for (auto _ : state) benchmark::DoNotOptimize(tick(e, run, hooks, {}, now += 15.625).recomputed);
}
BENCHMARK(idle_tick)->Name("run/idle_tick_largest");

// ngspice on the same ladder. Two ways to count its time, both net of start-up and parsing:
// its own analysis time per operating point of a DC sweep, which refactors the matrix with the
// ordering it found once; and the wall time per `op` command repeated in a control loop, which
// builds the analysis afresh each time, as the lab solves afresh at every recompute.
std::string spice_ladder(const std::string& analysis) {
    std::ostringstream net;
    net << "ladder60\nV1 t0 0 dc 6\n";
    for (int i = 0; i < 30; ++i) {
        net << "RS" << i << " t" << i << " t" << i + 1 << ' ' << series_ohm(i) << '\n';
        net << "RP" << i << " t" << i + 1 << " 0 " << shunt_ohm(i) << '\n';
    }
    net << analysis << ".end\n";
    return net.str();
}

std::string run_ngspice(const QString& program, const std::string& netlist, double* wall_seconds = nullptr) {
    QProcess ngspice;
    QElapsedTimer timer;
    timer.start();
    ngspice.start(program, {"-b"});
    ngspice.write(netlist.data(), static_cast<qint64>(netlist.size()));
    ngspice.closeWriteChannel();
    ngspice.waitForFinished(120000);
    if (wall_seconds) *wall_seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    return ngspice.readAllStandardOutput().toStdString();
}

void ngspice_ladder60(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable("ngspice");
    if (program.isEmpty()) {
        state.SkipWithError("ngspice is not installed");
        return;
    }
    constexpr int points = 20001;
    constexpr int ops = 1000;
    for (auto _ : state) {
        const std::string sweep =
            run_ngspice(program, spice_ladder(".options acct\n.dc V1 0 6 0.0003\n.print dc v(t30)\n"));
        const auto at = sweep.find("Total analysis time (seconds) =");
        if (at == std::string::npos) {
            state.SkipWithError("ngspice reported no analysis time");
            return;
        }
        const double analysis = std::stod(sweep.substr(at + 32));
        double one = 0;
        double many = 0;
        run_ngspice(program, spice_ladder(".control\nop\n.endc\n"), &one);
        run_ngspice(program, spice_ladder(".control\nrepeat " + std::to_string(ops + 1) + "\nop\nend\n.endc\n"), &many);
        state.SetIterationTime(analysis / points);
        state.counters["sweep_point_us"] = analysis / points * 1e6;
        state.counters["op_command_us"] = (many - one) / ops * 1e6;
    }
}
BENCHMARK(ngspice_ladder60)
    ->Name("yardstick/ngspice_ladder60")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

} // namespace
#endif
