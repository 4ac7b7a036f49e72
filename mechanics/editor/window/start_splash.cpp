#include "mechanics/editor/window/start_splash.h"

#include "common/ui/about_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace mechanics {

namespace {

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

StartSplash::StartSplash(QWidget& lab, const QImage& picture)
    : box_(new ui::AboutBox(ui::kestrom_about_caption, picture, ui::AboutBox::Mode::splash, &lab)) {
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    if (const QScreen* screen = lab.screen()) {
        QRect frame(QPoint(), box_->size());
        frame.moveCenter(screen->availableGeometry().center());
        box_->move(frame.topLeft());
    }
    qApp->installEventFilter(this);
    connect(box_, &QObject::destroyed, this, [this] { qApp->removeEventFilter(this); });
    box_->show();
}

StartSplash::~StartSplash() {
    qApp->removeEventFilter(this);
    // The splash refuses to be closed before its time; it is taken down with the lab.
    if (box_ != nullptr) {
        box_->hide();
        box_->deleteLater();
    }
}

bool StartSplash::eventFilter(QObject* watched, QEvent* event) {
    if (box_ == nullptr || !watched->isWidgetType() || !is_input(event->type())) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // A message of the start-up itself (a file that would not open) answers at once.
    if (widget->window() == box_ || widget->window()->isModal()) return false;
    // An accepted override keeps a key from reaching the lab's shortcuts as well.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

} // namespace mechanics
