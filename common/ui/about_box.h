#pragma once
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <string_view>

namespace paint {
class ArtworkCache;
}

namespace ui {

/// The captions of the two labs' about boxes, blanks included.
inline const QString kestrom_about_caption = QStringLiteral("关于Pellinor  V5.0  ");
inline const QString brenmoor_about_caption = QStringLiteral("关于Pellinor 电学  V5.0 ");

/// The labs' about box: their about picture under a caption ("关于Pellinor  V5.0  "). As the about
/// dialog it closes on a click on the picture or by its close box; as the start-up splash it has no
/// border, ignores clicks and keys, and closes itself after two seconds.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    enum class Mode { about, splash };
    static constexpr std::chrono::milliseconds splash_time{2000};

    AboutBox(const QString& caption, const QImage& picture, Mode mode, QWidget* parent = nullptr,
             std::chrono::milliseconds shown_for = splash_time);

    Mode mode() const { return mode_; }
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Mode mode_;
    QImage picture_;
    QTimer timer_;
};

/// The about picture: the artwork `name` ("kestrom/about", 480 × 360) at the screen's pixel ratio. A name
/// without artwork gives a plain picture with the program's name, so the box is never empty.
QImage about_picture(paint::ArtworkCache& artwork, std::string_view name, qreal pixel_ratio = 1.0);

} // namespace ui
