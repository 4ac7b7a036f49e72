#include "common/ui/splash.h"

#include "common/ui/about_box.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

AboutBox* show_splash(const QString& caption, const QImage& picture, QWidget* parent) {
    auto* splash = new AboutBox(caption, picture, AboutBox::Mode::splash, parent);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setWindowModality(Qt::ApplicationModal);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), splash->size());
        frame.moveCenter(screen->availableGeometry().center());
        splash->move(frame.topLeft());
    }
    splash->show();
    return splash;
}

} // namespace ui
