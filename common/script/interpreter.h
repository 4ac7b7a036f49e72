#pragma once
#include "common/script/compiled_program.h"
#include "common/script/program_host.h"
#include "common/script/variable_table.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace script {

/// Why a program runs. 打开 and 退出 act only when a frame, a recompute or a click runs it, never in
/// the passes that loading, previewing, rebuilding and Stop make on their own.
enum class RunTrigger { tick, click, automatic };

enum class RunStatus {
    finished, ///< the last line was passed, or an action ended the run (退出, opening an experiment)
    failed,   ///< `last_error` tells code, program and line
    skipped,  ///< a program was already running: an action re-entered the interpreter
};

/// The last failure; not reset by a later successful run.
struct ProgramError {
    int code = 0;
    int program = 0;
    int line = 0;
};

/// Runs event programs. Lines are parsed once per program text and kept until the text changes.
/// A run that passes `line_budget` executed lines ends with error 40 at the loop it was in, so a
/// loop that never ends cannot freeze the lab. Runs do not nest: an action that would start a
/// program while one runs (Stop and Run both run program 0) finds the interpreter busy.
class Interpreter {
public:
    static constexpr long default_line_budget = 200'000;

    Interpreter(Dialect dialect, ProgramHost& host) : dialect_(dialect), host_(host) {}

    /// Runs program `index` of `programs` on `variables` from its first line. The tables must
    /// outlive the run; an action that opens another experiment ends the run before they change.
    RunStatus run_program(const ProgramTable& programs, int index, VariableTable& variables, RunTrigger trigger);

    const ProgramError& last_error() const { return error_; }
    /// The program the last run started with.
    int current_program() const { return current_program_; }
    bool running() const { return running_; }

    void set_line_budget(long lines) { line_budget_ = lines; }
    Dialect dialect() const { return dialect_; }

private:
    struct CacheEntry {
        std::vector<std::string> source;
        std::shared_ptr<const CompiledProgram> compiled;
    };

    std::shared_ptr<const CompiledProgram> compiled(const Program& program, int index);
    RunStatus execute(const CompiledProgram& program, int index, VariableTable& variables, RunTrigger trigger);
    RunStatus fail(int code, int program, int line);
    /// Returns false when the run must end (an experiment was opened).
    bool open(const std::string& target, int program, RunTrigger trigger);
    void play_sound(const std::string& name);

    Dialect dialect_;
    ProgramHost& host_;
    long line_budget_ = default_line_budget;
    ProgramError error_;
    int current_program_ = 0;
    bool running_ = false;
    std::map<int, CacheEntry> cache_;
    /// Targets 打开 reached in the current run, and in the last tick run of each program: a
    /// target a program keeps reaching tick after tick opens once.
    std::set<std::string> opened_this_run_;
    std::string pending_experiment_; // opened by the program, loaded once it has ended
    std::map<int, std::set<std::string>> opened_last_tick_;
};

} // namespace script
