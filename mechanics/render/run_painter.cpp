/*
 * Forwards a run's drawing to the scene renderer with a newly fetched view; strobe stamps skip
 * shown_, as they go to the still layer.
 */
#include "mechanics/render/run_painter.h"

namespace mechanics {

void RendererPainter::rebuild_still_scene(Experiment& experiment) {
    renderer_.rebuild_still_scene(experiment, view_());
    shown_();
}

void RendererPainter::stamp_strobe(Experiment& experiment, int slot) {
    renderer_.stamp_strobe(experiment, slot, view_());
}

void RendererPainter::draw_frame(Experiment& experiment) {
    renderer_.draw_frame(experiment, view_());
    shown_();
}

} // namespace mechanics
