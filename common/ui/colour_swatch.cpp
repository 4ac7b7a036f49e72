/*
 * Draws a tool button whose face is the current colour: the style paints an empty button, then the
 * colour box goes on top. Setting an equal colour causes no repaint.
 */
#include "common/ui/colour_swatch.h"

#include "common/ui/qt_conversions.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace ui {

ColourSwatch::ColourSwatch(QWidget* parent) : QToolButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::set_colour(base::Colour colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // Five pixels on each side leave the button's frame visible: 48 × 22 gives a 38 × 12 box.
    const QRect box = rect().adjusted(5, 5, -5, -5);
    painter.fillRect(box, to_qcolor(colour_));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

} // namespace ui
