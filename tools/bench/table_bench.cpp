#include "common/script/variable_table.h"

#include <benchmark/benchmark.h>
#include <string>

// Finding a variable must not slow down as the table fills.
static void find_variable_in_full_table(benchmark::State& state) {
    script::VariableTable table;
    const int count = static_cast<int>(state.range(0));
    for (int i = 1; i < count; ++i) {
        script::Variable variable;
        variable.name = "ball" + std::to_string(i) + ".x";
        table.append(std::move(variable));
    }
    const std::string last = "ball" + std::to_string(count - 1) + ".x";
    for (auto _ : state) benchmark::DoNotOptimize(table.find_variable(last));
}
BENCHMARK(find_variable_in_full_table)->Name("script/find_variable")->Arg(100)->Arg(10000);
