#include "tools/replay/replay.h"

#include <QCoreApplication>
#include <charconv>
#include <iostream>
#include <string_view>

namespace {

int usage() {
    std::cerr << "usage: replay FILE [--frames N]\n"
                 "  FILE is a mechanics experiment (.exp) or a circuit experiment (.ele)\n";
    return 2;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    replay::Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            const std::string_view number = argv[++i];
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), request.frames);
            if (error != std::errc{} || end != number.data() + number.size() || request.frames < 0) return usage();
        } else if (request.path.empty() && !arg.starts_with("--")) {
            request.path = arg;
        } else {
            return usage();
        }
    }
    if (request.path.empty()) return usage();
    if (ends_with_ignoring_case(request.path, ".ele")) return replay::replay_circuit(request, std::cout, std::cerr);
    return replay::replay_mechanics(request, std::cout, std::cerr);
}
