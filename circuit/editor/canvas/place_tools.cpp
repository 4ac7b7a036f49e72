/*
 * Turns an armed tool code into the object that handles the canvas presses, and creates the new
 * record when the press, or for a black box the release, arrives. make_place_tool picks the class;
 * the editor then calls its press, move and release. A tool checks the table's capacity first,
 * adds the record itself or through a dialog, has the editor select or register it, and disarms
 * last. Disarming destroys the tool, so no member may be touched after it.
 */
#include "circuit/editor/canvas/place_tools.h"

#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "circuit/dialogs/components/lamp_pickers.h"
#include "circuit/dialogs/components/polarity_picker.h"
#include "circuit/editor/canvas/circuit_editor.h"
#include "circuit/editor/canvas/placing.h"
#include "circuit/files/record_checks.h"
#include "circuit/script/curves/curve_recording.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace circuit {
namespace {

// Serves every kind that has no tool class of its own. The record is built by place_component;
// this class supplies the dialogs and reports the result to the editor.
class PlaceComponentTool final : public Tool {
public:
    explicit PlaceComponentTool(Kind kind) : kind_(kind) {}
    std::int32_t code() const override { return circuit::code(kind_); }

    void press(CircuitEditor& editor, Point point) override {
        DialogServices services = editor.services();
        PlacingPickers pickers;
        // Both pickers refer to locals of this press. They may be used only until it returns,
        // which holds because place_component calls them directly and does not keep them.
        pickers.polarity = [&](Kind meter) {
            editor.note_modal();
            return pick_polarity(services, meter, editor.dialog_parent());
        };
        pickers.bulb_presets = [&](int slot) {
            editor.note_modal();
            BulbPresetPicker picker(services, slot, editor.dialog_parent());
            picker.exec();
        };
        const Placement placement = place_component(editor.experiment(), kind_, point, pickers);
        // The message comes before the test of `placed` because it can accompany either result:
        // the reason for a refusal, or a warning about a component that was placed. A refusal then
        // returns without disarming.
        if (!placement.message.empty()) editor.show_message(placement.message);
        if (!placement.placed) return;
        editor.select_placed(kind_, placement.slot);
        editor.disarm(); // this tool is gone from here on
    }

private:
    Kind kind_;
};

// The note is added by the dialog, not by this class, which learns the outcome from the size of
// the table.
class NoteTool final : public Tool {
public:
    std::int32_t code() const override { return circuit::code(Kind::note); }

    void press(CircuitEditor& editor, Point point) override {
        Experiment& e = editor.experiment();
        if (!can_place(e, Kind::note)) {
            editor.show_message(kind_info(Kind::note).full_message);
            return;
        }
        // With 3 notes before, a confirmed dialog leaves 4 and slot 3 is selected; a cancelled one
        // leaves 3 and nothing is selected. The tool is disarmed in both cases.
        const std::size_t before = e.notes.size();
        DialogServices services = editor.services();
        editor.note_modal();
        ui::FormDialog dialog(describe_note(services, ui::FormMode::create, static_cast<int>(before), point),
                              services.prompts, editor.dialog_parent());
        dialog.exec();
        if (e.notes.size() > before) {
            editor.select_placed(Kind::note, static_cast<int>(e.notes.size()) - 1);
        }
        editor.disarm();
    }
};

// The press fixes one corner, moves carry the opposite one, and the release opens the settings for
// the rectangle between them. `drawing_` is true only between press and release, and the other
// handlers do nothing without it.
class BlackBoxTool final : public Tool {
public:
    std::int32_t code() const override { return circuit::code(Kind::black_box); }

    void press(CircuitEditor& editor, Point point) override {
        // Capacity is tested at the press, so a full table refuses before a rectangle is begun.
        // `drawing_` stays false and the coming release is ignored.
        if (static_cast<int>(editor.experiment().black_boxes.size()) >= table_capacity(Table::black_boxes)) {
            editor.show_message(kind_info(Kind::black_box).full_message);
            return;
        }
        start_ = point;
        current_ = point;
        drawing_ = true;
    }
    bool move(CircuitEditor& editor, Point point, bool) override {
        if (!drawing_ || !editor.mouse_pressed()) return false;
        current_ = point;
        editor.redraw();
        return true;
    }
    void release(CircuitEditor& editor, Point point, bool) override {
        if (!drawing_) return;
        // Cleared before the dialog runs its own event loop, so that a repaint or move arriving
        // meanwhile no longer finds a rectangle in progress.
        drawing_ = false;
        // A release on the press's own row or column makes no box, and the tool stays armed.
        if (point.x == start_.x || point.y == start_.y) {
            editor.redraw();
            return;
        }
        // The drag may run in any direction. From (120, 80) to (40, 200) the area becomes 40, 80,
        // 120, 200.
        const Rect area{std::min(start_.x, point.x), std::min(start_.y, point.y), std::max(start_.x, point.x),
                        std::max(start_.y, point.y)};
        DialogServices services = editor.services();
        const std::size_t before = editor.experiment().black_boxes.size();
        ui::FormDialog dialog(describe_black_box_settings(services, area), services.prompts, editor.dialog_parent());
        dialog.exec();
        // The dialog adds the box; an unchanged count means it was cancelled, and the experiment
        // is not marked modified.
        if (editor.experiment().black_boxes.size() > before) editor.modified();
        editor.disarm();
    }
    // Abandons the rectangle without a box: a release that still follows finds nothing to finish.
    void end_press() override { drawing_ = false; }
    void paint_overlay(QPainter& painter, Point) const override {
        if (!drawing_) return;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // Normalized because the pointer may be above or to the left of the starting corner.
        painter.drawRect(QRect(QPoint(start_.x, start_.y), QPoint(current_.x, current_.y)).normalized());
    }

private:
    bool drawing_ = false;
    Point start_;
    Point current_;
};

// Needs no dialog: the press adds the curve object and its plot at once.
class CurveTool final : public Tool {
public:
    std::int32_t code() const override { return circuit::code(Kind::curve_object); }

    void press(CircuitEditor& editor, Point point) override {
        Experiment& e = editor.experiment();
        if (!can_place(e, Kind::curve_object)) {
            editor.show_message(kind_info(Kind::curve_object).full_message);
            return;
        }
        e.curves.push_back(new_curve_object(point));
        const int slot = static_cast<int>(e.curves.size()) - 1;
        // The plot is created under the same slot number as the record, so the record must be in
        // the table first. Later repaints name the plot by that slot.
        editor.host().renderer().curve_plots().create(slot, e.curves.back());
        editor.select_placed(Kind::curve_object, slot);
        editor.disarm();
    }
};

/// The picture's format by the extension of its file name, in any case: "bmp" or "jpg".
std::optional<PictureObject::Format> picture_format(const QString& path) {
    // Only the part after the last dot counts: "a.b.JPG" gives "jpg". A name ending in "jpeg" is
    // not accepted.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("bmp")) return PictureObject::Format::bitmap;
    if (extension == QLatin1String("jpg")) return PictureObject::Format::jpeg;
    return std::nullopt;
}

inline constexpr std::string_view picture_unreadable = "图片文件无法读取。";

// The picture is assembled in a local record and enters the table only after its file has passed
// the checks, so a failure leaves the experiment unchanged.
class PictureTool final : public Tool {
public:
    std::int32_t code() const override { return circuit::code(Kind::picture_object); }

    void press(CircuitEditor& editor, Point point) override {
        Experiment& e = editor.experiment();
        if (!can_place(e, Kind::picture_object)) {
            editor.show_message(kind_info(Kind::picture_object).full_message);
            return;
        }
        ui::FileRequest request;
        request.filters = ui::FileFilter::list_from(
            QStringLiteral("All (*.bmp;*.jpg;)|*.bmp;*.jpg;|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp"));
        editor.note_modal();
        const std::optional<ui::FileChoice> choice = editor.host().prompts().open_file(editor.dialog_parent(), request);
        // A cancelled file dialog and an unsupported extension both end up without a format, and
        // both disarm the tool with no message.
        const std::optional<PictureObject::Format> format = choice ? picture_format(choice->path) : std::nullopt;
        if (!format) {
            editor.disarm();
            return;
        }
        PictureObject picture;
        picture.format = *format;
        picture.position = point;
        // Unlike a cancelled choice, an unreadable file keeps the tool armed, so the next press
        // can choose another.
        if (!read_picture(choice->path, picture)) {
            editor.show_message(picture_unreadable);
            return;
        }
        e.pictures.push_back(std::move(picture));
        editor.select_placed(Kind::picture_object, static_cast<int>(e.pictures.size()) - 1);
        editor.disarm();
    }

private:
    /// The file's bytes, when they are a picture of the format its name says that Qt can show.
    static bool read_picture(const QString& path, PictureObject& picture) {
        QFile file(path);
        // The size is tested before reading, so an oversized file is never loaded into memory.
        if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(file_io::max_picture_bytes))
            return false;
        const QByteArray bytes = file.readAll();
        // The bytes are stored before the remaining checks. After a false result the record may
        // already be filled, and the caller must drop it.
        picture.bytes.assign(bytes.begin(), bytes.end());
        if (!file_io::picture_bytes_match(static_cast<std::int32_t>(picture.format), picture.bytes)) return false;
        return !QImage::fromData(bytes).isNull();
    }
};

/// A magnifying glass, drawn for the zoom tool: lens at the top left, where the hot spot is.
QCursor zoom_cursor() {
    QPixmap glass(32, 32);
    glass.fill(Qt::transparent);
    QPainter painter(&glass);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The wide white strokes go down first and leave a light rim around the black ones, which
    // keeps the glass visible on dark ground.
    painter.setPen(QPen(Qt::white, 5));
    painter.drawEllipse(QRectF(2.5, 2.5, 17, 17));
    painter.drawLine(QPointF(17, 17), QPointF(28, 28));
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(QColor(200, 230, 255, 110));
    painter.drawEllipse(QRectF(2.5, 2.5, 17, 17));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.5, 17.5), QPointF(27, 27));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(7, 11), QPointF(15, 11));
    painter.drawLine(QPointF(11, 7), QPointF(11, 15));
    // The painter has to finish with the pixmap before the cursor is made from it.
    painter.end();
    // The hot spot is the lens's centre: 2.5 + 17 / 2 = 11 in both directions.
    return QCursor(glass, 11, 11);
}

class ZoomTool final : public Tool {
public:
    std::int32_t code() const override { return zoom_tool_code; }

    void press(CircuitEditor& editor, Point point) override {
        editor.magnify(point);
        editor.disarm();
        editor.set_cursor(Qt::PointingHandCursor);
    }
    std::optional<QCursor> cursor() const override { return cursor_; }

private:
    QCursor cursor_ = zoom_cursor();
};

} // namespace

std::unique_ptr<Tool> make_place_tool(std::int32_t code) {
    // The zoom code is tested first because it stands for no object kind and needs no entry in the
    // kind table.
    if (code == zoom_tool_code) return std::make_unique<ZoomTool>();
    const KindInfo* info = find_kind(code);
    if (info == nullptr) return nullptr;
    switch (info->kind) {
    case Kind::note: return std::make_unique<NoteTool>();
    case Kind::black_box: return std::make_unique<BlackBoxTool>();
    case Kind::curve_object: return std::make_unique<CurveTool>();
    case Kind::picture_object: return std::make_unique<PictureTool>();
    // Any remaining kind gets the general tool. For one outside the six component tables,
    // place_component places nothing and gives no message.
    default: return std::make_unique<PlaceComponentTool>(info->kind);
    }
}

} // namespace circuit
