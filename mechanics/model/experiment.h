#pragma once
// An experiment of the mechanics lab, as one value.
//
// `Experiment` owns everything an experiment is: its object tables, display entries, name counters,
// settings, variables, programs, recording state and the bytes of its pictures. There are no globals;
// the physics, the script binding, the drawing and the editor take an experiment by reference. Opening
// a file parses into a fresh Experiment and swaps it in only on success.
//
// Tables. Each kind's table is a std::vector of its occupied slots in slot order: element i is slot i,
// and a table is never longer than its kind's capacity (`body_capacity`, `field_kind_capacity`, ...;
// the editor fills one or two slots fewer, see the kind table). The stored tables are compact, so "the
// first free slot" is `size()`, and deleting erases the element, which closes the gap. References
// between records are slot indexes (a slider's support, the ends of springs, strings and rods, pulley
// routes) or names (measurements, variables, display entries); whoever erases fixes them up.
// `is_free_slot` tells a record that a reader or a dialog left free, as the format defines it.
//
// Display entries. Every object except the bodies has one `DisplayEntry`, found by the object's name
// (`find_display_entry`); bodies keep their own enable and visible flags.
//
// Lifecycle. `reset_experiment` makes the experiment a New command starts from; it carries over the
// `KeptSettings`, which survive a new experiment. The run snapshot (run_snapshot.h) and the editor's
// clipboard (object_clipboard.h) are values of their own, held by run control and the editor.

#include "common/script/program_table.h"
#include "common/script/variable_table.h"
#include "mechanics/model/aux_point.h"
#include "mechanics/model/body.h"
#include "mechanics/model/display_entry.h"
#include "mechanics/model/field_kinds.h"
#include "mechanics/model/force_breakdown.h"
#include "mechanics/model/function_graph.h"
#include "mechanics/model/measurement.h"
#include "mechanics/model/nail_pulley.h"
#include "mechanics/model/name_counters.h"
#include "mechanics/model/notes.h"
#include "mechanics/model/picture_bytes.h"
#include "mechanics/model/recording.h"
#include "mechanics/model/settings.h"

#include <vector>

namespace mechanics {

struct Experiment {
    Settings settings{};
    KeptSettings kept_settings{};
    RunClock clock{};

    std::vector<Body> bodies{};
    std::vector<AuxPoint> aux_points{};
    std::vector<Measurement> measurements{};
    std::vector<LineNote> line_notes{};
    std::vector<ParagraphNote> paragraph_notes{};
    std::vector<Nail> nails{};
    std::vector<Pulley> pulleys{};
    std::vector<FunctionGraph> function_graphs{};

    FieldTables fields{}; // the thirteen field kinds: charges, fields, springs, tracks, strings, rods

    std::vector<DisplayEntry> display_entries{}; // in order of creation, at most `display_entry_capacity`
    NameCounters name_counters{};

    script::VariableTable variables{};
    script::ProgramTable programs{}; // program 0 runs every frame, program i + 1 is line note i's

    PictureBytes background_picture{}; // JPEG file of the background, when `background_mode` is not 0
    RecordingState recording{};
    DataCurveSettings data_curve{};

    /// The measurements as the last refresh of the variables left them; the write-back compares
    /// against it. Never stored.
    std::vector<Measurement> measure_snapshot{};
    /// Forces of the last integration step, one per body slot, for the vectors and strobe stamps.
    std::vector<ForceBreakdown> force_breakdown = std::vector<ForceBreakdown>(body_capacity);
};

/// The empty experiment that New starts from and that every file is read into: every table empty,
/// `t` the only variable, program 0 empty, settings at their defaults. What `previous` held in its
/// `KeptSettings` and kernel switches 10 to 13 carries over; the dialogs' confirmed flags are cleared.
/// The caller also empties the editor's clipboard and clears its tool and selection.
Experiment reset_experiment(const Experiment& previous);

} // namespace mechanics
