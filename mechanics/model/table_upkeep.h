#pragma once
// Keeping the tables whole: closing the slot of a deleted object and moving every slot number that
// other records hold into the table, the string and rod lengths taken from the scene at Run, the
// return of the bodies to their initial state, and picking an arc track with the mouse.
//
// A deleting command marks the slot free (kind or used field 0, or an empty name for the field
// kinds) and then calls its table's compaction.

#include "mechanics/model/canvas_mapping.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kind_code.h"

namespace mechanics {

/// Bodies before the first free slot.
int bodies_in_use(const Experiment& experiment);

/// Closes the first free body slot. The body shown in the real-time data window follows its slot
/// (−1 when it was the one removed), and so do the supports of sliders.
void compact_moving_objects(Experiment& experiment);
void compact_aux_points(Experiment& experiment);
void compact_paragraph_notes(Experiment& experiment);
/// Closes the first free function graph; its sensor-curve page moves with it.
void compact_function_graphs(Experiment& experiment);
void compact_nails(Experiment& experiment);
/// Closes the first free pulley and takes it out of every connecting string's route.
void compact_pulleys(Experiment& experiment);
/// Closes every free line note. The programs of the notes are moved by the deleting command.
void compact_line_notes(Experiment& experiment);

/// Closes every row with an empty name in the field-kind table of `kind`. For springs, strings and
/// rods, every body slot at or above the first free body slot then moves down by one: called while a
/// deleted body's slot is still free, the links follow the bodies that move down into it. Does
/// nothing for a code that is no field kind.
void compact_field_kind(Experiment& experiment, KindCode kind);

/// The length of every string and rod from the initial positions of the bodies: strings
/// 0.99999999 of the distance (or of the path over their pulleys), rods the distance itself, so
/// that a run starts with every string just taut. Marks the rows in use.
void update_link_lengths(Experiment& experiment);

/// Every body back at its initial state with its rest mass and screen position, and the presence
/// switches of the force kinds set from the first row of each table.
void reset_objects_to_initial(Experiment& experiment);

/// Whether canvas point `p` lies on arc track `arc`: within 3 px of its circle and within its angles.
bool hit_arc_track(const ArcTrack& arc, const CanvasMapping& canvas, PixelPoint p);

} // namespace mechanics
