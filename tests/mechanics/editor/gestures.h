#pragma once
// Mouse gestures on a canvas widget and answers to the modal dialogs they open, for the canvas tests
// and the window's journeys alike.

#include <QPoint>
#include <functional>

class QDialog;
class QWidget;

namespace editor_testing {

void press(QWidget* canvas, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* canvas, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* canvas, QPoint p, Qt::MouseButton button = Qt::LeftButton);
/// A move with `buttons` held, as the mouse sends it.
void move(QWidget* canvas, QPoint p, Qt::MouseButtons buttons = Qt::NoButton);
/// Qt's order: press, release, the double-click in place of the second press, release.
void double_click(QWidget* canvas, QPoint p);
/// Press at `from`, moves in steps to `to` with the button held, release there.
void drag(QWidget* canvas, QPoint from, QPoint to);

/// Runs `act` on the next modal window once it is up; fails the test (and closes it) when it stays open.
void when_modal(std::function<void(QDialog*)> act);
/// OK on a property dialog, accept on any other.
void accept(QDialog* dialog);
/// The next property dialog: `edit` on it (may be empty), then OK.
void accept_next(std::function<void(QDialog*)> edit = {});
void cancel_next();
/// Retypes the text field `key` of a property dialog.
void retype(QDialog* dialog, const char* key, const QString& text);

} // namespace editor_testing
