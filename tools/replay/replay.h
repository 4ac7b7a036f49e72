#pragma once
// The two labs' halves of the replay tool: each opens its file kind, runs it for a number of frames or
// ticks and prints every variable as "name=value", one a line.
#include "common/script/variable_table.h"

#include <iosfwd>
#include <string>

namespace replay {

struct Request {
    std::string path;
    int frames = 0; // mechanics: frames of a run; circuit: ticks of a simulated clock
};

/// 0 on success; 1 with the lab's message on `errors` when the file is refused or a program fails.
int replay_mechanics(const Request& request, std::ostream& out, std::ostream& errors);
int replay_circuit(const Request& request, std::ostream& out, std::ostream& errors);

/// Every variable of `variables`, in table order.
void print_variables(const script::VariableTable& variables, std::ostream& out);

} // namespace replay
