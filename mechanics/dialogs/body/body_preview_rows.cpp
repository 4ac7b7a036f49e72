/*
 * Builds form rows whose widgets redraw a preview from the current draft. A row's refresh hands
 * the draft to show_draft, which keeps a copy, starts or stops the animation timer and paints;
 * timer ticks later repaint from that kept copy. Input travels the other way: a double-click on
 * the picture edits the draft through the form editor, and a click on the copy switches the
 * dialog's page. The panels refer to the experiment without owning it, so it has to outlive them.
 */
#include "mechanics/dialogs/body/body_preview_rows.h"

#include "common/ui/form_frame/form_dialog.h"
#include "mechanics/dialogs/body/body_previews.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/render/body_sprites.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <optional>
#include <string>

namespace mechanics {

namespace {

enum class Shown { ball, picture, copy };

// Index 1 is the picture look; with any other index the copy panel shows the ball.
bool showing_picture(const ui::Draft& d) { return d.index("look") == 1; }

/// The picture panel as the draft and the picture give it, at animation frame `frame`.
QImage picture_panel(const ui::Draft& d, const BodyPicture& picture, double metres_per_pixel, base::Colour background,
                     int frame) {
    // Without a file name the image stays null, and draw_picture_preview then shows the background
    // alone, even if a picture is still loaded.
    QImage shown;
    if (!d.text("picture_file").empty())
        shown = picture.shown_frame(frame, d.colour("transparent_colour"), d.flag("transparent"));
    const PictureBox box{d.index("pic_w"), d.index("pic_h"), d.index("pic_left"), d.index("pic_top")};
    return draw_picture_preview(shown, box, shown_radius(d), metres_per_pixel, background);
}

QImage ball_panel(const ui::Draft& d, double metres_per_pixel, base::Colour background) {
    return draw_ball(shown_radius(d), metres_per_pixel, d.index("colour_r"), d.index("colour_g"), d.index("colour_b"),
                     background);
}

/// One preview panel. Panels that show the picture animate a GIF while they are in sight.
class PreviewPanel : public QLabel {
public:
    // The editor and the experiment are held by reference and must live longer than the panel.
    PreviewPanel(ui::FormEditor& editor, const Experiment& e, PictureState picture, Shown shown, QImage stored,
                 QWidget* parent)
        : QLabel(parent), editor_(editor), experiment_(e), picture_(std::move(picture)), shown_(shown),
          stored_(std::move(stored)) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QSize image = shown == Shown::ball      ? ball_preview_size
                            : shown == Shown::picture ? picture_preview_size
                                                      : copy_preview_size;
        // The frame's width is added on both sides, so the area inside it is exactly the size of
        // the preview image.
        setFixedSize(image + QSize(2 * frameWidth(), 2 * frameWidth()));
        if (shown_ != Shown::ball) {
            // The timer is a member and a child at once. Members are destroyed before the QObject
            // base, and the timer then leaves the child list, so it is not deleted twice.
            timer_.setParent(this);
            QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        }
        // Without tracking, move events come only while a button is held, and mouse_ would not
        // follow the pointer up to a double-click.
        if (shown_ == Shown::picture) setMouseTracking(true);
        if (shown_ == Shown::copy) setCursor(Qt::PointingHandCursor);
    }

    void show_draft(const ui::Draft& d) {
        // Taken from the first draft only; paint compares later drafts with it to decide whether
        // the stored ball still holds.
        if (!opened_) opened_ = ball_look(d);
        draft_ = d;
        if (shown_ != Shown::ball && picture_->animated() && d.index("animation") != 0) {
            const int interval = picture_->interval_ms(d.index("speed"));
            // A running timer with the right interval is left alone. Restarting it on every
            // refresh would begin the wait anew, and a quick series of edits would hold the
            // animation still.
            if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
        } else {
            timer_.stop();
            frame_ = 0; // "始终静止" shows the first frame
        }
        paint();
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // Taken relative to the area inside the frame, so the point is in pixels of the preview
        // image.
        mouse_ = event->position().toPoint() - contentsRect().topLeft();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (shown_ != Shown::picture) return;
        const QPoint at = mouse_;
        editor_.edit([at](ui::Draft& d) {
            const int w = d.index("pic_w");
            const int h = d.index("pic_h");
            // The inverse of how draw_picture_preview finds the circle's centre, with the same
            // truncated halves, so the circle lands on the pointer. With a click at x = 100 and
            // pic_w = 50, left is 144 - 100 - 25 = 19 and right is 69; drawing gives 144 - 25 - 19
            // = 100 again.
            const int left = picture_preview_size.width() / 2 - at.x() - w / 2;
            const int top = picture_preview_size.height() / 2 - at.y() - h / 2;
            d.set_index("pic_left", left);
            d.set_index("pic_right", w + left);
            d.set_index("pic_top", top);
            d.set_index("pic_bottom", h + top);
            return ui::Verdict::pass();
        });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (shown_ != Shown::copy || event->button() != Qt::LeftButton) return;
        // The cast gives null when the editor's widget is not a FormDialog, and the click then
        // does nothing.
        auto* dialog = dynamic_cast<ui::FormDialog*>(editor_.widget());
        if (QTabWidget* pages = dialog ? dialog->page_control() : nullptr) {
            for (int i = 0; i < pages->count(); ++i)
                if (pages->tabText(i) == QString::fromUtf8(appearance_page)) pages->setCurrentIndex(i);
        }
    }

private:
    void tick() {
        // While the panel is hidden the timer runs on but the frame stays, so a GIF resumes where
        // it was left.
        if (!draft_ || !isVisible()) return;
        ++frame_;
        paint();
    }
    void paint() {
        if (!draft_) return;
        const ui::Draft& d = *draft_;
        const double m = experiment_.settings.canvas.metres_per_pixel;
        const base::Colour background = experiment_.settings.background_colour;
        // The stored bitmap stands for the ball until what it is drawn from changes.
        const bool stored = !stored_.isNull() && opened_ == ball_look(d);
        const auto ball = [&] { return stored ? stored_ : ball_panel(d, m, background); };
        QImage image;
        if (shown_ == Shown::ball) {
            image = ball();
        } else if (shown_ == Shown::picture) {
            image = picture_panel(d, *picture_, m, background, frame_);
        } else {
            // The copy is cut from the full-size panel, so it shows the same frame, circle or
            // shading at the same scale.
            image = centre_copy(showing_picture(d) ? picture_panel(d, *picture_, m, background, frame_) : ball());
        }
        setPixmap(QPixmap::fromImage(image));
    }

    /// What the ball is drawn from: its colour and shown radius.
    static std::array<std::string, 4> ball_look(const ui::Draft& d) {
        return {std::to_string(d.index("colour_r")), std::to_string(d.index("colour_g")),
                std::to_string(d.index("colour_b")), d.text("radius_shown")};
    }

    ui::FormEditor& editor_;
    const Experiment& experiment_;
    PictureState picture_;
    Shown shown_;
    QImage stored_;
    std::optional<std::array<std::string, 4>> opened_;
    // Empty until the first refresh; tick and paint do nothing before then.
    std::optional<ui::Draft> draft_;
    QTimer timer_;
    // Grows without wrapping here, since shown_frame takes it modulo the frame count.
    int frame_ = 0;
    QPoint mouse_;
};

ui::CustomRow panel_row(const Experiment& e, PictureState picture, Shown shown, QImage stored = {}) {
    ui::CustomRow row;
    // The experiment is captured by reference, the rest by value, so the row may outlive this call
    // but not the experiment.
    row.create = [&e, picture, shown, stored](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
        return new PreviewPanel(editor, e, picture, shown, stored, parent);
    };
    // The static cast holds because this row's create makes nothing but a PreviewPanel.
    row.refresh = [](QWidget* widget, const ui::Draft& d) { static_cast<PreviewPanel*>(widget)->show_draft(d); };
    return row;
}

} // namespace

double shown_radius(const ui::Draft& d) { return number_of(d, "radius_shown"); }

ui::CustomRow ball_preview_row(const Experiment& e, QImage stored) {
    // A ball panel never reads its picture, so an empty one is passed in its place.
    return panel_row(e, std::make_shared<BodyPicture>(), Shown::ball, std::move(stored));
}
ui::CustomRow picture_preview_row(const Experiment& e, PictureState picture) {
    return panel_row(e, std::move(picture), Shown::picture);
}
ui::CustomRow copy_preview_row(const Experiment& e, PictureState picture, QImage stored) {
    return panel_row(e, std::move(picture), Shown::copy, std::move(stored));
}

QImage stored_ball_preview(const Experiment& e, int slot) {
    // A negative slot becomes a huge index here, so at() throws for it as it does for one past the
    // end.
    const Body& body = e.bodies.at(static_cast<std::size_t>(slot));
    BodySprites sprites;
    const QImage& bitmap = sprites.sprite(body, nullptr, slot, e.settings.canvas.metres_per_pixel, 1.0);
    const base::Colour background = e.settings.background_colour;
    QImage image(ball_preview_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(background.red(), background.green(), background.blue()));
    if (!bitmap.isNull()) {
        QPainter painter(&image);
        // Each half is truncated separately: a bitmap 43 px wide starts at 144 - 21 = 123.
        painter.drawImage(QPoint(image.width() / 2 - bitmap.width() / 2, image.height() / 2 - bitmap.height() / 2),
                          bitmap);
    }
    return image;
}

} // namespace mechanics
