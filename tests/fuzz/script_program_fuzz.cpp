/*
 * Hands each fuzzer input to run_program_text as raw bytes.
 */
#include "tests/fuzz/script_program_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    script_fuzz::run_program_text(data, size);
    return 0;
}
