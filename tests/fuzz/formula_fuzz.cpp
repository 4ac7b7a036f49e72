/*
 * Runs each fuzzer input as formula text, checked and then unchecked.
 */
#include "tests/fuzz/formula_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    formula_fuzz::run_formula_text(data, size);
    return 0;
}
