#pragma once
#include "common/script/program_table.h"
#include "common/script/variable_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace script {

/// Keeps a failed program from running again until it could behave differently. After an error
/// the lab shows the editor; whether the user fixes the program or cancels, the program stays
/// halted until its text or the variables (names, initial values: the table's layout) are edited,
/// so a cancelled editor does not reopen on the next tick.
class ProgramHalt {
public:
    /// Halts program `index` as it stands now.
    void halt(const ProgramTable& programs, int index, const VariableTable& variables);
    /// True while the halted program and the variables are as they were when it failed.
    bool holds(const ProgramTable& programs, const VariableTable& variables);
    void release() { halted_.reset(); }

private:
    struct Halted {
        int index = 0;
        std::vector<std::string> lines;
        std::uint64_t variable_layout = 0;
    };
    std::optional<Halted> halted_;
};

} // namespace script
