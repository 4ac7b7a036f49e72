/*
 * Runs a compiled program statement by statement against a variable table and a host, one run at a
 * time. run_program takes the compiled form from the cache, lets execute walk the statements, and
 * afterwards hands a requested experiment to the host. execute moves an index through the
 * statements, jumps at block and loop lines, and reports failures through fail, which stores them
 * in error_. Targets of open statements are compared with those of the current run and of the
 * program's previous tick run, so repeated ticks do not reopen them.
 */
#include "common/script/interpreter.h"

#include <utility>

#include "common/script/file_targets.h"

#include <exception>

namespace script {

namespace {

constexpr std::string_view save_first_message = "请先保存当前的实验。";
// Stands for the notice above among the opened targets, so it too is shown once, not every tick.
constexpr std::string_view save_first_key = "\n";

struct RunningFlag {
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    bool& flag_;
};

} // namespace

RunStatus Interpreter::run_program(const ProgramTable& programs, int index, VariableTable& variables,
                                   RunTrigger trigger) {
    // Tested before current_program_ is written, so a nested call that is skipped leaves the outer
    // run's program number in place.
    if (running_) return RunStatus::skipped;
    current_program_ = index;
    if (index < 0 || index >= programs.count()) return RunStatus::finished;

    RunStatus status = RunStatus::finished;
    {
        // Cleared by the destructor on every way out of this scope, an exception included;
        // otherwise later runs would all be skipped.
        RunningFlag running(running_);
        // The compiled program stays alive for the whole run, whatever the actions do to the table.
        const std::shared_ptr<const CompiledProgram> program = compiled(programs[index], index);
        opened_this_run_.clear();
        status = execute(*program, index, variables, trigger);
        // Click and automatic runs leave the tick record alone, so a click between two ticks does
        // not make the second tick open its targets again.
        if (trigger == RunTrigger::tick) opened_last_tick_[index] = std::move(opened_this_run_);
        opened_this_run_.clear();
    }
    // Loaded after the program has ended, so that the new experiment's own first pass runs.
    if (!pending_experiment_.empty()) host_.open_experiment(std::exchange(pending_experiment_, {}));
    return status;
}

// The cache is keyed by index but checked against the whole text, so a program that moves to
// another index after delete_program is not mistaken for the one cached there.
std::shared_ptr<const CompiledProgram> Interpreter::compiled(const Program& program, int index) {
    CacheEntry& entry = cache_[index];
    if (!entry.compiled || entry.source != program.lines) {
        entry.source = program.lines;
        entry.compiled = std::make_shared<const CompiledProgram>(compile_program(program, dialect_));
    }
    return entry.compiled;
}

RunStatus Interpreter::fail(int code, int program, int line) {
    error_ = {code, program, line};
    return RunStatus::failed;
}

RunStatus Interpreter::execute(const CompiledProgram& program, int index, VariableTable& variables,
                               RunTrigger trigger) {
    const int count = static_cast<int>(program.statements.size());
    long executed = 0;
    int n = 0;
    while (n < count) {
        const Statement& statement = program.statements[static_cast<std::size_t>(n)];
        ++executed;
        try {
            switch (statement.kind) {
            case Statement::Kind::block_header:
            case Statement::Kind::loop_header: {
                const bool block = statement.kind == Statement::Kind::block_header;
                const Truth truth = statement.condition.evaluate(variables, host_);
                if (truth == Truth::error) return fail(block ? error_block_condition : error_loop_condition, index, n);
                if (truth == Truth::true_) {
                    ++n;
                } else if (statement.jump < 0) {
                    // A missing end shows up here only when the condition is false; while it is
                    // true the run simply goes on into the body.
                    return fail(block ? error_block_end : error_loop_end, index, n);
                } else {
                    n = statement.jump;
                }
                continue;
            }
            // Returns to the loop's header, whose condition is then evaluated again. For a
            // three-line loop at the top of a program and the default budget of 200,000, the
            // 66,667th pass ends at 200,001 executed lines and fails, with the header given as the
            // line.
            case Statement::Kind::loop_end:
                if (statement.jump < 0) return fail(error_loop_end, index, n);
                // Only loops run a line twice, so the budget is checked where they jump back.
                if (executed > line_budget_) return fail(error_loop_condition, index, statement.jump);
                n = statement.jump;
                continue;
            case Statement::Kind::assignment:
                if (!statement.assignment.execute(variables, host_)) return fail(error_statement, index, n);
                break;
            // An invalid line fails only when the run reaches it, so one inside a block that is
            // not entered goes unreported.
            case Statement::Kind::invalid: return fail(statement.error_code, index, n);
            case Statement::Kind::play_sound:
                // Without a base folder mechanics reports an error; the circuit dialect goes on to
                // play_sound, where find_inside_folder yields nothing and the line passes
                // silently.
                if (host_.base_folder().empty() && dialect_ == Dialect::mechanics)
                    return fail(error_unsaved_sound, index, n);
                play_sound(statement.argument);
                break;
            case Statement::Kind::open:
                if (!open(statement.argument, index, trigger)) return RunStatus::finished;
                break;
            case Statement::Kind::strobe: host_.strobe_photograph(statement.argument); break;
            case Statement::Kind::beep: host_.beep(); break;
            case Statement::Kind::pause: host_.control_run(RunCommand::pause); break;
            case Statement::Kind::stop: host_.control_run(RunCommand::stop); break;
            case Statement::Kind::restart: host_.control_run(RunCommand::restart); break;
            case Statement::Kind::exit:
                if (trigger == RunTrigger::automatic) break;
                host_.request_exit();
                return RunStatus::finished;
            case Statement::Kind::block_end:
            case Statement::Kind::comment:
            case Statement::Kind::empty: break;
            }
        } catch (...) {
            return fail(error_exception, index, n);
        }
        ++n;
    }
    return RunStatus::finished;
}

void Interpreter::play_sound(const std::string& name) {
    // A sound outside the base folder is not played, like any sound that cannot be.
    if (auto path = find_inside_folder(host_.base_folder(), name)) host_.play_sound(*path);
}

bool Interpreter::open(const std::string& target, int program, RunTrigger trigger) {
    if (trigger == RunTrigger::automatic) return true;
    const OpenTarget resolved = classify_open_target(target, host_.base_folder(), dialect_);
    if (resolved.kind == OpenTarget::Kind::refused) return true;
    if (resolved.kind == OpenTarget::Kind::needs_saved_experiment && dialect_ != Dialect::mechanics) return true;

    const std::string key = resolved.kind == OpenTarget::Kind::needs_saved_experiment
                                ? std::string(save_first_key)
                                : std::to_string(static_cast<int>(resolved.kind)) + resolved.location;
    const bool reached_before =
        opened_this_run_.contains(key) || (trigger == RunTrigger::tick && opened_last_tick_[program].contains(key));
    // Recorded even when it is not opened: if only openings were recorded, a target reached in
    // ticks 1, 2 and 3 would open in 1 and again in 3. A tick that does not reach it drops it, and
    // the next tick that does opens it again.
    opened_this_run_.insert(key);
    if (reached_before) return true;

    switch (resolved.kind) {
    case OpenTarget::Kind::address: host_.open_address(resolved.location); break;
    case OpenTarget::Kind::document: host_.open_document(resolved.location); break;
    case OpenTarget::Kind::needs_saved_experiment: host_.show_message(save_first_message); break;
    case OpenTarget::Kind::experiment: pending_experiment_ = resolved.location; return false;
    case OpenTarget::Kind::refused: break;
    }
    return true;
}

} // namespace script
