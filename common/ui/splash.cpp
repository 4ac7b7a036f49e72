#include "common/ui/splash.h"

#include "common/ui/about_box.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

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
    case QEvent::ShortcutOverride:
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

Splash::Splash(QWidget& lab, const QString& caption, const QImage& picture)
    : box_(new AboutBox(caption, picture, AboutBox::Mode::splash, &lab)) {
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    if (const QScreen* screen = lab.screen()) {
        QRect frame(QPoint(), box_->size());
        frame.moveCenter(screen->availableGeometry().center());
        box_->move(frame.topLeft());
    }
    qApp->installEventFilter(this);
    connect(box_, &QDialog::finished, this, [this, &lab] {
        qApp->removeEventFilter(this);
        // The keyboard goes back to the lab, as it would from a modal splash.
        lab.activateWindow();
    });
    box_->show();
}

Splash::~Splash() {
    qApp->removeEventFilter(this);
    if (box_.isNull()) return;
    disconnect(box_, nullptr, this, nullptr);
    // The splash refuses to be closed before its time; it goes with the lab.
    box_->hide();
    box_->deleteLater();
}

bool Splash::lets_through(QObject* target) const {
    if (const auto* widget = qobject_cast<QWidget*>(target)) {
        const QWidget* window = widget->window();
        return window == box_ || window->isModal();
    }
    if (const auto* window = qobject_cast<QWindow*>(target))
        return window == box_->windowHandle() || window->modality() != Qt::NonModal;
    return true;
}

bool Splash::eventFilter(QObject* target, QEvent* event) {
    if (box_.isNull() || !is_input(event->type()) || lets_through(target)) return false;
    // Taken here, so that no shortcut fires; the key press that follows is swallowed too.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

} // namespace ui
