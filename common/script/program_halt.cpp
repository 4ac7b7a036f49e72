/*
 * Takes a snapshot of a failed program's lines and the variable layout, and compares it with the
 * present state on each query.
 */
#include "common/script/program_halt.h"

namespace script {

void ProgramHalt::halt(const ProgramTable& programs, int index, const VariableTable& variables) {
    Halted halted{index, {}, variables.layout_version()};
    if (index >= 0 && index < programs.count()) halted.lines = programs[index].lines;
    halted_ = std::move(halted);
}

bool ProgramHalt::holds(const ProgramTable& programs, const VariableTable& variables) {
    if (!halted_) return false;
    const bool unchanged = halted_->index < programs.count() && programs[halted_->index].lines == halted_->lines &&
                           variables.layout_version() == halted_->variable_layout;
    // Dropped for good at the first difference seen; restoring the old text later does not halt
    // the program again.
    if (!unchanged) halted_.reset();
    return unchanged;
}

} // namespace script
