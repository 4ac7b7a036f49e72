#pragma once
// The fuzz entry of the program language, shared by the libFuzzer target and the test that replays
// its corpus. The first byte picks the lab and the trigger; the rest is the program text, one line
// per "\n". The program runs twice (the second time from its cached parse) against a lab that
// re-enters the interpreter from its run commands, under a small line budget.
#include "common/script/interpreter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace script_fuzz {

class FuzzHost : public script::ProgramHost {
public:
    script::Interpreter* interpreter = nullptr;
    script::ProgramTable* programs = nullptr;
    script::VariableTable* variables = nullptr;

    std::string base_folder() const override { return "/lab"; }
    void beep() override {}
    void play_sound(const std::string&) override {}
    void control_run(script::RunCommand) override {
        interpreter->run_program(*programs, 0, *variables, script::RunTrigger::automatic);
    }
    void open_address(const std::string&) override {}
    void open_document(const std::string&) override {}
    void show_message(std::string_view) override {}
    void request_exit() override {}
    double run_clock_seconds() override { return 1.5; }
    std::int64_t random_below(std::int64_t bound) override { return bound / 2; }
};

inline void run_program_text(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const script::Dialect dialect = (data[0] & 1) ? script::Dialect::circuit : script::Dialect::mechanics;
    const auto trigger = static_cast<script::RunTrigger>((data[0] >> 1) % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    script::ProgramTable programs;
    programs.resize(2);
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos) to = text.size();
        programs[0].lines.emplace_back(text.substr(from, to - from));
        from = to + 1;
    }
    programs[1].lines = programs[0].lines;

    script::VariableTable variables;
    for (const char* name : {"x", "y", "i", "sum", "ball.x", "中", "e3"}) {
        script::Variable variable;
        variable.name = name;
        variable.value = "1";
        variables.append(variable);
    }

    FuzzHost host;
    script::Interpreter interpreter(dialect, host);
    interpreter.set_line_budget(5000);
    host.interpreter = &interpreter;
    host.programs = &programs;
    host.variables = &variables;
    interpreter.run_program(programs, 0, variables, trigger);
    interpreter.run_program(programs, 0, variables, trigger);
    interpreter.run_program(programs, 1, variables, script::RunTrigger::click);
}

} // namespace script_fuzz
