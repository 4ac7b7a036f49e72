#include "mechanics/editor/window/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace mechanics {

void fit_to_screen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    // The frame of a window manager (title bar, borders) needs room as well; before a dialog is first
    // shown it has none yet, and the frame of the window it belongs to is the best guess.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.isNull() && window.parentWidget() != nullptr) {
        const QWidget* owner = window.parentWidget()->window();
        frame = owner->frameGeometry().size() - owner->geometry().size();
    }
    const QSize room = available.size() - frame;
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room)); // never below the layout's minimum
    const QRect outer = window.frameGeometry();
    const int x =
        std::clamp(outer.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int y =
        std::clamp(outer.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y()) window.move(x, y);
}

DialogScreenFit::DialogScreenFit() { qApp->installEventFilter(this); }

DialogScreenFit::~DialogScreenFit() { qApp->removeEventFilter(this); }

bool DialogScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow()) fit_to_screen(*dialog);
    }
    return false;
}

} // namespace mechanics
