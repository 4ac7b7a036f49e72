/*
 * Draws field lines while holding back the rest of the application's input. EscapeWatch filters
 * application events from its construction to its destruction, so the drawing function keeps one
 * on its stack for the whole drawing. The renderer's callback repaints the view, lets events run
 * and reports whether to go on.
 */
#include "mechanics/editor/canvas/field_line_drawing.h"

#include "mechanics/editor/canvas/canvas_view.h"
#include "mechanics/render/scene_renderer.h"

#include <QApplication>
#include <QKeyEvent>

namespace mechanics {

EscapeWatch::EscapeWatch() { qApp->installEventFilter(this); }

EscapeWatch::~EscapeWatch() { qApp->removeEventFilter(this); }

bool EscapeWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) pressed_ = true;
        // Returning true keeps the event from its receiver, so Esc does nothing here but set the
        // flag.
        return true;
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Timer: return true;
    case QEvent::Close:
        // A close event arrives accepted: only an ignored one keeps the window open.
        event->ignore();
        return true;
    default: return false;
    }
}

void draw_field_lines_until_escape(SceneRenderer& renderer, Experiment& experiment, CanvasView& view) {
    const EscapeWatch escape;
    renderer.draw_field_lines(experiment, [&view, &escape] {
        view.picture_changed();
        view.repaint();
        // Lets a waiting Esc reach the filter, so pressed() has to be read after this call.
        QApplication::processEvents();
        return !escape.pressed();
    });
    view.picture_changed();
}

} // namespace mechanics
