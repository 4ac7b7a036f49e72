/*
 * Passes each fuzzer input to the clipboard round-trip check, which aborts on a breach.
 */
#include "tests/fuzz/circuit_clipboard_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    circuit_fuzz::paste_object_text(data, size);
    return 0;
}
