#pragma once
// The programs of clickable line notes: program i + 1 belongs to line note i, so the program table
// follows the line-note table. A program that leaves the table is gone, and one that comes into
// use starts empty, so a new note never inherits a deleted note's program.
#include "mechanics/model/experiment.h"

namespace mechanics {

/// After a line note was created: one program for each line note in use, plus program 0.
void line_note_created(Experiment& experiment);
/// After a line note was pasted: one program more.
void line_note_pasted(Experiment& experiment);
/// Before line note `note` is removed from its table: its program goes, later ones move down.
void line_note_deleted(Experiment& experiment, int note);

} // namespace mechanics
