#pragma once
// Keeps the lab's dialogs on the screen: a dialog that would reach past the screen's free area (an old
// classroom screen of 768 px, a taskbar) is made as small as its layout allows and moved inside it.

#include <QObject>

class QWidget;

namespace mechanics {

/// Shrinks `window` towards its layout's minimum until it fits the available geometry of its screen,
/// then moves it inside; a window that fits already is left where it is.
void fit_to_screen(QWidget& window);

/// Applies `fit_to_screen` to every dialog of the application as it is shown, while it lives.
class DialogScreenFit final : public QObject {
public:
    DialogScreenFit();
    ~DialogScreenFit() override;
    DialogScreenFit(const DialogScreenFit&) = delete;
    DialogScreenFit& operator=(const DialogScreenFit&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mechanics
