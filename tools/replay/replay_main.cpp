/*
 * Turns the command line into one Request and hands it to one of the two replays, whose result
 * becomes the exit status. Parsing stops at the first argument it cannot accept, before any Qt
 * application exists or the experiment is opened. The application object is then chosen by whether
 * a picture was asked for, and it lives until the replay returns. The replays call back here to
 * write their finished image.
 */
#include "tools/replay/replay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <charconv>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

int usage() {
    std::cerr << "usage: replay FILE [--frames N] [--picture OUT.png [--size WxH] [--ratio R]]\n"
                 "  FILE is a mechanics experiment (.exp) or a circuit experiment (.ele);\n"
                 "  --picture saves the experiment as it stands after the frames\n";
    // Bad arguments exit with 2, which keeps them apart from the 1 of a failed replay.
    return 2;
}

// Only `text` is lowered, so `ending` must be given in lower case: "A.ELE" matches ".ele", but
// nothing matches ".ELE".
bool ends_with_ignoring_case(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

template <typename Number>
bool read_number(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "12a" fails although 12 was parsed; negative numbers and
    // NaN fail the last test.
    return error == std::errc{} && end == text.data() + text.size() && number >= 0;
}

/// "WxH" with both sides from 16 to 8192 px.
bool read_size(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || !read_number(text.substr(0, x), width) ||
        !read_number(text.substr(x + 1), height))
        return false;
    return width >= 16 && height >= 16 && width <= 8192 && height <= 8192;
}

} // namespace

namespace replay {

bool save_picture(const Request& request, const QImage& image, std::ostream& errors) {
    QImageWriter writer(QString::fromStdString(request.picture));
    if (writer.write(image)) return true;
    errors << "cannot write " << request.picture << ": " << writer.errorString().toStdString() << '\n';
    return false;
}

} // namespace replay

int main(int argc, char** argv) {
    replay::Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option given last, without its value, matches no branch below and ends in usage().
        const bool has_value = i + 1 < argc;
        if (arg == "--frames" && has_value) {
            if (!read_number(std::string_view(argv[++i]), request.frames)) return usage();
        } else if (arg == "--picture" && has_value) {
            request.picture = argv[++i];
        } else if (arg == "--size" && has_value) {
            if (!read_size(argv[++i], request.width, request.height)) return usage();
        } else if (arg == "--ratio" && has_value) {
            if (!read_number(std::string_view(argv[++i]), request.pixel_ratio) || request.pixel_ratio < 0.5 ||
                request.pixel_ratio > 4)
                return usage();
        } else if (request.path.empty() && !arg.starts_with("--")) {
            request.path = arg;
        } else {
            return usage();
        }
    }
    if (request.path.empty()) return usage();

    // Pictures need fonts and a painter, and no screen.
    std::unique_ptr<QCoreApplication> app;
    if (request.picture.empty()) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // Must be set before QGuiApplication is constructed, which reads it; a platform already
        // chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Any ending other than .ele goes to mechanics, whose reader then accepts or refuses the file.
    if (ends_with_ignoring_case(request.path, ".ele")) return replay::replay_circuit(request, std::cout, std::cerr);
    return replay::replay_mechanics(request, std::cout, std::cerr);
}
