#pragma once
// Completion of an experiment read from an old file. Old files hold the field objects' rows but no
// display entries and no variables for them, so each field object is given what placing it with the
// mouse and confirming its dialog would have given it: a default name (kind word and running number,
// in place of the stored one), a display entry with the kind's look, and its script variables.

#include "common/base/font_record.h"
#include "mechanics/model/experiment.h"

#include <string>
#include <vector>

namespace mechanics::file_io {

/// Completes `e` in place; `label_font` is the font of the new display entries (the lab's note font).
/// Returns the messages to show, in order: "变量数量溢出。" for each object whose variables no
/// longer fit.
///
/// Each kind, in code order, is walked from slot 0 until a row whose stop column is 0.0 (a charge of
/// 0, a track of norm 0, ...); rows from there on are dropped, as no walk of the lab reaches them. The
/// variables come from the kind's bound properties, in the order of its dialog's grid. Every body
/// before the first free slot is switched on and made visible.
std::vector<std::string> complete_old_experiment(Experiment& e, const base::FontRecord& label_font);

} // namespace mechanics::file_io
