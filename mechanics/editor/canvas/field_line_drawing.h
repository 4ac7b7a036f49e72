#pragma once
// Drawing the field lines of the point charges from the menu or after a charge was moved: a drawing
// that lets the screen show each charge's lines and can be stopped with Esc.

#include "mechanics/model/experiment.h"

#include <QObject>

namespace mechanics {

class CanvasView;
class SceneRenderer;

/// While it lives, the application takes only Esc: other keys, the mouse, closing a window and timers
/// wait, so no command, run frame or close can reach the experiment halfway through a drawing.
/// Timers are not lost: a held timer fires again once the watch is gone.
class EscapeWatch final : public QObject {
public:
    EscapeWatch();
    ~EscapeWatch() override;
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

    bool pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed_ = false;
};

/// Seeds the field lines of `experiment` around each charge, showing `view` after each charge's lines
/// and letting pending events run; Esc stops the drawing after the current charge.
void draw_field_lines_until_escape(SceneRenderer& renderer, Experiment& experiment, CanvasView& view);

} // namespace mechanics
