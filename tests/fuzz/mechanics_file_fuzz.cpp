// Experiment files of the mechanics lab, opened and stored again. Run as
//   build/fuzz/bin/mechanics_file_fuzz tests/fuzz/corpus/mechanics_file -max_total_time=600
#include "tests/mechanics/files/file_round_trip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!mechanics::testing::check_file_round_trip({reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}
