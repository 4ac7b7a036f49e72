/*
 * Shows one fixed picture as a dialog in two modes that differ in how they end. The about mode
 * closes through accept() on a click or through reject(); the splash mode blocks both and ends
 * only when its single-shot timer, started by the first show event, calls done().
 */
#include "common/ui/about_box.h"

#include "common/paint/artwork.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

constexpr QSize about_size{480, 360};

// The gradient fill covers every pixel, which matters because a new QImage starts uninitialised.
// The letters scale with the height: 360 / 7 gives 51 pixels.
QImage plain_picture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 52, 110));
    sky.setColorAt(1, QColor(8, 20, 48));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 7);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Pellinor"));
    return image;
}

} // namespace

AboutBox::AboutBox(const QString& caption, const QImage& picture, Mode mode, QWidget* parent,
                   std::chrono::milliseconds shown_for)
    : QDialog(parent), mode_(mode), picture_(picture.isNull() ? plain_picture(about_size) : picture) {
    setWindowTitle(caption);
    // Logical size, not pixels: a 960 × 720 picture with ratio 2 gives a 480 × 360 window, which
    // paintEvent then fills without scaling.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    if (mode_ == Mode::splash) {
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        setModal(true);
        timer_.setSingleShot(true);
        timer_.setInterval(shown_for);
        connect(&timer_, &QTimer::timeout, this, [this] { done(QDialog::Accepted); });
    } else {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setCursor(Qt::PointingHandCursor);
    }
}

// QDialog routes the Escape key here, so doing nothing keeps the splash up; its timer calls done()
// directly and is not held back.
void AboutBox::reject() {
    if (mode_ == Mode::about) QDialog::reject();
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The time runs from showing rather than construction, and another show event while the timer
    // runs does not restart it.
    if (mode_ == Mode::splash && !timer_.isActive()) timer_.start();
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing the button outside the picture cancels the click.
    if (mode_ == Mode::about && rect().contains(event->position().toPoint())) accept();
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

QImage about_picture(paint::ArtworkCache& artwork, std::string_view name, qreal pixel_ratio) {
    if (!artwork.has(name)) return plain_picture(about_size);
    return artwork.image(name, QSizeF(about_size), pixel_ratio);
}

} // namespace ui
