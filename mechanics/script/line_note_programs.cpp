/*
 * Keeps the program table in step with the line notes by resizing it or dropping the one entry
 * that belonged to a note.
 */
#include "mechanics/script/line_note_programs.h"

#include "mechanics/script/scene_access.h"

#include <algorithm>

namespace mechanics {

namespace {

// Program 0 survives even a count of 0, and capacity caps the rest.
void resize_programs(Experiment& e, int count) {
    e.programs.resize(std::clamp(count, 1, script::ProgramTable::capacity));
}

} // namespace

void line_note_created(Experiment& e) { resize_programs(e, 1 + scene::in_use(e.line_notes)); }

void line_note_pasted(Experiment& e) { resize_programs(e, e.programs.count() + 1); }

void line_note_deleted(Experiment& e, int note) {
    const int program = note + 1;
    if (note >= 0 && program < e.programs.count()) e.programs.delete_program(program);
}

} // namespace mechanics
