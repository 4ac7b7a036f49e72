/*
 * Builds the flat icon buttons of the run controls, drawing their pictures from one artwork cache
 * that is created on first use and shared by all of them.
 */
#include "mechanics/sensors/windows/run_buttons.h"

#include "common/paint/artwork.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <string>

namespace mechanics::sensors {

namespace {

constexpr int picture_size = 24; // logical pixels, as the main toolbar's

paint::ArtworkCache& run_artwork() {
    static paint::ArtworkCache cache;
    return cache;
}

} // namespace

QToolButton* make_run_button(std::string_view picture, const QString& hint) {
    const std::string name = "mechanics-ui/" + std::string(picture);
    QIcon icon;
    // The icon carries a 24-pixel and a 48-pixel rendering, so Qt can pick a sharp one on both
    // normal and high-density screens.
    for (const double ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(run_artwork().image(name, QSizeF(picture_size, picture_size), ratio)));
    auto* button = new QToolButton;
    button->setIcon(icon);
    button->setIconSize(QSize(picture_size, picture_size));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setText(hint);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace mechanics::sensors
