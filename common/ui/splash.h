#pragma once
// The two-second splash at start-up. It stands two seconds whatever is clicked and the lab takes no
// input beneath it; yet it is not modal, since the system drops the close box of every window a modal
// one blocks, and a user who closes the lab at once must see it close.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

class AboutBox;

class Splash final : public QObject {
public:
    /// Shows the about box `caption` with `picture` over `lab`, centred on its screen.
    Splash(QWidget& lab, const QString& caption, const QImage& picture);
    /// Takes the splash away if it still stands: the lab is closing.
    ~Splash() override;
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    /// The splash, while it stands.
    AboutBox* box() const { return box_; }
    bool standing() const { return !box_.isNull(); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    /// Whether input to `target` goes through: the splash's own, and a modal message of the start-up
    /// itself (a file that would not open), which takes its answer at once.
    bool lets_through(QObject* target) const;

    QPointer<AboutBox> box_;
};

} // namespace ui
