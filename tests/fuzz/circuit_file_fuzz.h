#pragma once
// The fuzz entry of the circuit experiment file, shared by the libFuzzer target and the test that
// replays its corpus. Whatever reads must store, and its stored file must read back to a file that
// stores the same again; a breach aborts.
#include "circuit/files/experiment_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace circuit_fuzz {

inline void read_experiment_bytes(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const circuit::ExperimentRead read = circuit::read_experiment(bytes);
    if (!read.ok()) return;
    const circuit::ExperimentStored stored = circuit::store_experiment(*read.experiment);
    if (!stored.ok()) std::abort();
    const circuit::ExperimentRead again = circuit::read_experiment(stored.bytes);
    if (!again.ok() || circuit::store_experiment(*again.experiment).bytes != stored.bytes) std::abort();
}

} // namespace circuit_fuzz
