/*
 * Combines the events of successive steps, words the caption of a program error and marks an
 * edited circuit for recompute.
 */
#include "circuit/model/run/run_state.h"

#include "common/base/number_text.h"

namespace circuit {

std::string ProgramError::caption_suffix() const { return "(程序中第" + base::format_integer(line + 1) + "行有误)"; }

// Flags add up, while a later text or error replaces the earlier one unless it is empty.
void RunEvents::merge(const RunEvents& later) {
    redraw = redraw || later.redraw;
    recomputed = recomputed || later.recomputed;
    bell_rings = bell_rings || later.bell_rings;
    fuse_blown = fuse_blown || later.fuse_blown;
    if (!later.short_circuit_warning.empty()) short_circuit_warning = later.short_circuit_warning;
    if (!later.message.empty()) message = later.message;
    if (later.program_error) program_error = later.program_error;
}

void request_recompute(RunState& state) {
    state.recompute_requested = true;
    state.short_circuit_reported = false;
    state.too_complex_reported = false;
}

} // namespace circuit
