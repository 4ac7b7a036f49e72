/*
 * Passes each fuzzer input to the store-and-reread check, which aborts on a breach.
 */
#include "tests/fuzz/circuit_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    circuit_fuzz::read_experiment_bytes(data, size);
    return 0;
}
