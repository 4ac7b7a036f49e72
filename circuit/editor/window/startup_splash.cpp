#include "circuit/editor/window/startup_splash.h"

#include "common/ui/about_box.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace circuit {
namespace {

/// What a user does to a window; the lab beneath the splash takes none of it.
bool is_input(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

} // namespace

StartupSplash::StartupSplash(QWidget& lab, const QImage& picture) {
    splash_ = new ui::AboutBox(ui::brenmoor_about_caption, picture, ui::AboutBox::Mode::splash, &lab);
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->setWindowModality(Qt::NonModal);
    if (const QScreen* screen = lab.screen()) {
        QRect frame(QPoint(), splash_->size());
        frame.moveCenter(screen->availableGeometry().center());
        splash_->move(frame.topLeft());
    }
    qApp->installEventFilter(this);
    connect(splash_, &QDialog::finished, this, [this, &lab] {
        qApp->removeEventFilter(this);
        // The keyboard goes back to the lab, as it would from a modal splash.
        lab.activateWindow();
    });
    splash_->show();
}

StartupSplash::~StartupSplash() {
    qApp->removeEventFilter(this);
    if (!splash_) return;
    // Taken away with the lab, which is closing: nothing to give the keyboard back to.
    disconnect(splash_, nullptr, this, nullptr);
    splash_->done(QDialog::Accepted);
}

bool StartupSplash::in_splash(QObject* target) const {
    if (const auto* widget = qobject_cast<QWidget*>(target)) return widget->window() == splash_;
    if (const auto* window = qobject_cast<QWindow*>(target)) return window == splash_->windowHandle();
    return false;
}

bool StartupSplash::eventFilter(QObject* target, QEvent* event) {
    if (!splash_ || in_splash(target)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, so that no shortcut fires; the key press that follows is swallowed below.
        event->accept();
        return true;
    }
    return is_input(event->type());
}

} // namespace circuit
