#pragma once
#include "common/base/colour.h"

#include <QToolButton>

namespace ui {

/// A button that shows a colour as a filled box, as the labs' colour pickers do. Clicking it only
/// emits `clicked`; the owner asks for the new colour.
class ColourSwatch : public QToolButton {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    base::Colour colour() const { return colour_; }
    void set_colour(base::Colour colour);

    QSize sizeHint() const override { return {48, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    base::Colour colour_{};
};

} // namespace ui
