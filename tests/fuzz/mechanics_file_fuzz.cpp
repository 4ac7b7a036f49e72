// Experiment files of the mechanics lab: opened, stored again, and run for a few frames with their
// programs, then drawn. Run as
//   UBSAN_OPTIONS=halt_on_error=1 build/fuzz/bin/mechanics_file_fuzz tests/fuzz/corpus/mechanics_file \
//     -max_total_time=600 -timeout=10
#include "tests/mechanics/files/open_and_run.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The drawing needs fonts and a painter, and no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!mechanics::testing::check_open_and_run({reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}
