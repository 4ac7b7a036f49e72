/*
 * Keeps the program table between one program and its capacity through each operation that changes
 * its size.
 */
#include "common/script/program_table.h"

#include <algorithm>

namespace script {

void ProgramTable::reset() {
    programs_.assign(1, Program{});
    programs_[0].reserved_a = 3;
}

void ProgramTable::resize(int count) { programs_.resize(static_cast<std::size_t>(std::clamp(count, 1, capacity))); }

void ProgramTable::delete_program(int index) {
    // Program 0 is never deleted, which also keeps the table from becoming empty; a bad index is
    // ignored.
    if (index <= 0 || index >= count()) return;
    programs_.erase(programs_.begin() + index);
}

void ProgramTable::assign(std::vector<Program> programs) {
    if (programs.empty()) programs.emplace_back();
    if (programs.size() > static_cast<std::size_t>(capacity)) programs.resize(capacity);
    programs_ = std::move(programs);
}

} // namespace script
