#pragma once
// The two labs' halves of the replay tool: each opens its file kind, runs it for a number of frames or
// ticks and prints every variable as "name=value", one a line.
#include "common/script/variable_table.h"

#include <iosfwd>
#include <string>

class QImage;

namespace replay {

struct Request {
    std::string path;
    int frames = 0; // mechanics: frames of a run; circuit: ticks of a simulated clock
    /// When set, the picture of the experiment as it stands at the end is saved there (PNG, JPEG or
    /// BMP by the name's ending), `width` × `height` logical pixels at `pixel_ratio`.
    std::string picture;
    int width = 1280;
    int height = 800;
    double pixel_ratio = 1.0;
};

/// 0 on success; 1 with the lab's message on `errors` when the file is refused or a program fails.
int replay_mechanics(const Request& request, std::ostream& out, std::ostream& errors);
int replay_circuit(const Request& request, std::ostream& out, std::ostream& errors);

/// Saves `image` to `request.picture`; false, with a message on `errors`, when it cannot be written.
bool save_picture(const Request& request, const QImage& image, std::ostream& errors);

/// Every variable of `variables`, in table order.
void print_variables(const script::VariableTable& variables, std::ostream& out);

} // namespace replay
