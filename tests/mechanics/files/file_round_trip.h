#pragma once
// What the fuzz target asks of any bytes, and the corpus replay asks again in every build: reading
// refuses or succeeds without harm, and an experiment that was read stores as a file that reads back
// and stores again to the same bytes.

#include "mechanics/files/experiment_file.h"

#include <string_view>

namespace mechanics::testing {

/// False when the bytes break the promise above.
inline bool check_file_round_trip(std::string_view bytes) {
    static const Experiment current;
    const ReadResult first = read_experiment(bytes, current);
    if (!first.ok()) return !first.problem.empty();
    const StoreResult stored = store_experiment(*first.experiment);
    // A file may hold what cannot be stored again (a text whose undecodable bytes grow when written):
    // that is refused with a reason, never written cut.
    if (!stored.ok()) return !stored.problem.empty();
    const ReadResult again = read_experiment(stored.bytes, current);
    if (!again.ok() || again.format != FileFormat::version5) return false;
    const StoreResult restored = store_experiment(*again.experiment);
    return restored.ok() && restored.bytes == stored.bytes;
}

} // namespace mechanics::testing
