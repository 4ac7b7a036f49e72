#pragma once
// The start-up splash over the lab. It stands two seconds whatever is clicked, and the lab takes no
// input beneath it; yet it is not modal, since the system drops the close box of every window a
// modal one blocks, and a pupil who closes the lab at once must see it close.
#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {
class AboutBox;
}

namespace circuit {

class StartupSplash : public QObject {
public:
    /// Shows the splash `picture` over `lab`, centred on its screen.
    StartupSplash(QWidget& lab, const QImage& picture);
    /// Takes the splash away if it still stands.
    ~StartupSplash() override;

    /// The splash, while it stands.
    ui::AboutBox* splash() const { return splash_; }
    bool standing() const { return !splash_.isNull(); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    /// Whether `target` belongs to the splash itself.
    bool in_splash(QObject* target) const;

    QPointer<ui::AboutBox> splash_;
};

} // namespace circuit
