#pragma once
// The two-second splash at start-up. A modal window would make the system drop the lab's close box
// while it stands; this one is not modal, and holds back the lab's own input instead, so that the
// close box still ends the lab.

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {
class AboutBox;
}

namespace mechanics {

class StartSplash final : public QObject {
public:
    /// Shows the about picture centred on `lab`'s screen, over it, for two seconds.
    StartSplash(QWidget& lab, const QImage& picture);
    /// Closes the splash if it still stands.
    ~StartSplash() override;
    StartSplash(const StartSplash&) = delete;
    StartSplash& operator=(const StartSplash&) = delete;

    bool standing() const { return box_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<ui::AboutBox> box_;
};

} // namespace mechanics
