#pragma once
#include "common/script/condition.h"
#include "common/script/program_table.h"

#include <string>
#include <vector>

namespace script {

/// Error codes a program run reports; the editor shows the line, the codes tell the cause.
enum ErrorCode : int {
    error_exception = 1,        ///< an action failed with an exception
    error_statement = 5,        ///< a failed assignment, a malformed or overlong statement
    error_block_condition = 30, ///< a 判断 header whose condition is in error
    error_block_end = 31,       ///< a false 判断 with no end line below
    error_loop_condition = 40,  ///< a 循环 header in error, or a run past its line budget
    error_loop_end = 41,        ///< a false 循环 with no end line below, or a 结束循环 without header
    error_unsaved_sound = 100,  ///< 播放声音 in a mechanics experiment that was never saved
};

/// One program line, parsed once: what it does, where it jumps, the error it raises when reached.
struct Statement {
    enum class Kind {
        block_header,
        loop_header,
        block_end,
        loop_end,
        comment,
        play_sound,
        open,
        strobe,
        beep,
        pause,
        stop,
        restart,
        exit,
        empty,
        assignment,
        invalid
    };
    Kind kind = Kind::empty;
    /// invalid: the code raised when the line is reached.
    int error_code = 0;
    /// Headers: the line after the end line (−1: none). loop_end: the header line (−1: none).
    int jump = -1;
    Condition condition;
    Assignment assignment;
    /// play_sound, open, strobe: the text between the parentheses.
    std::string argument;
};

/// A program with every line parsed and every jump resolved. Lines past `Program::max_lines`
/// become one failing line, so an overlong program stops where it overruns.
struct CompiledProgram {
    std::vector<Statement> statements;
};

/// A program line holds at most this many code-page bytes.
inline constexpr int max_line_length = 99;

CompiledProgram compile_program(const Program& program, Dialect dialect);

} // namespace script
