/*
 * Times one variable pass of the script engine over a scene of balls whose program tests and
 * changes their variables. The scene is built once before the loop and carried from pass to pass,
 * with positions and clock moved on by hand. The argument, 0 or 9000, adds variables the program
 * does not name, so comparing the two shows what a larger table costs.
 */
#include "mechanics/model/kinds.h"
#include "mechanics/script/experiment_script.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

/// 49 balls with every property variable, `extra` user variables, and a 100-line program 0 that
/// reads and writes the balls' variables.
mechanics::Experiment frame_scene(int extra) {
    using namespace mechanics;
    Experiment e;
    for (int i = 0; i < body_capacity - 1; ++i) {
        Body b;
        b.kind = BodyKind::ball;
        b.name = "ball" + std::to_string(i + 1);
        b.mass = 1;
        b.enable = b.visible = 1;
        b.x = b.x0 = 0.1 * i;
        b.vx = b.vx0 = 1.0 / (i + 3);
        e.bodies.push_back(b);
        for (const BoundProperty& property : kind_info(KindCode::body).properties) {
            script::Variable v;
            v.type = 3;
            v.object_kind = 1;
            // The program text below builds names the same way, such as "ball1.x", so the two
            // spellings have to agree.
            v.name = b.name + "." + std::string(property.suffix);
            e.variables.append(v);
        }
    }
    for (int i = 0; i < extra; ++i) {
        script::Variable v;
        v.name = "u" + std::to_string(i);
        e.variables.append(v);
    }
    std::vector<std::string>& lines = e.programs[0].lines;
    lines.push_back("// 49 balls bounce between two walls");
    // Each round adds three lines to the opening comment, so the size goes 1, 4, 7 and so on to
    // exactly 100 after ball33; the later balls have variables but no lines.
    for (int i = 1; lines.size() < 100; ++i) {
        const std::string ball = "ball" + std::to_string(i);
        lines.push_back("判断" + std::to_string(i) + ":如果(" + ball + ".x>4.5或" + ball + ".x<0)则执行");
        lines.push_back(ball + ".vx = -" + ball + ".vx*(1-" + ball + ".k)");
        lines.push_back("结束判断" + std::to_string(i));
    }
    return e;
}

void script_pass(benchmark::State& state) {
    mechanics::ScriptHooks hooks;
    mechanics::ExperimentScript script(hooks);
    mechanics::Experiment e = frame_scene(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        // What the physics does between two passes: every ball moves.
        for (mechanics::Body& b : e.bodies) b.x += b.vx * 0.05;
        e.clock.sim_time += 0.05;
        const mechanics::ProgramRun run = script.variable_pass(e, true, script::RunTrigger::tick);
        // A failed program is reported as an error, so a pass cut short does not appear as a fast
        // one.
        if (run.failed()) state.SkipWithError("the program failed");
    }
}
BENCHMARK(script_pass)->Name("script/pass")->Arg(0)->Arg(9000)->Unit(benchmark::kMicrosecond);

} // namespace
