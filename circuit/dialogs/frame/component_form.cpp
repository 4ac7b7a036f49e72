/*
 * Builds the shared frame of the component dialogs as a `ui::FormDescription`. A caller starts
 * from one of the two form builders, fills the group that `basic` returns and may attach one list
 * of variables. The picture and the variable rows are callbacks that take the draft, so they are
 * worked out when the form asks for them, not when it is built. On the way back, the checks read
 * numbers through `number_value`, and `store_name` carries the name into the variables and the
 * record.
 */
#include "circuit/dialogs/frame/component_form.h"

#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/paint/artwork.h"

#include <QPainter>
#include <algorithm>

namespace circuit {

ui::FormDescription component_form(DialogServices& services, Kind kind, QPoint picture_position,
                                   std::string picture_variant) {
    ui::FormDescription form;
    form.caption = std::string(kind_info(kind).dialog_caption);
    // Holds `services` by reference, so the services must outlive the form; the variant is moved
    // in because the parameter ends with this call.
    form.picture = [&services, kind, variant = std::move(picture_variant)](const ui::Draft&) {
        return kind_picture(services, kind, variant);
    };
    form.picture_position = picture_position;
    form.add_page(basic_page);
    return form;
}

ui::FormDescription plain_component_form(DialogServices& services, Kind kind, QPoint picture_position) {
    ui::FormDescription form = component_form(services, kind, picture_position);
    form.pages.front().title.clear();
    return form;
}

// Needs a form that already has a page, as both builders above leave it.
ui::Group& basic(ui::FormDescription& form) { return form.pages.front(); }

std::vector<ui::VariableRow> variable_rows_of(Kind kind, std::string_view name) {
    std::vector<ui::VariableRow> rows;
    for (const BoundVariable& variable : kind_info(kind).variables)
        rows.push_back({std::string(variable.word), std::string(name) + std::string(variable.suffix)});
    return rows;
}

void add_variables_page(ui::FormDescription& form, Kind kind, int description_width, int name_width) {
    form.add_variable_page(variables_page, description_width, name_width);
    // The name comes from the draft at each call, so the rows can show a new name before
    // `store_name` has renamed anything.
    form.variable_rows = [kind](const ui::Draft& draft) { return variable_rows_of(kind, draft.text("name")); };
}

void add_variables_list(ui::FormDescription& form, ui::Group& group, Kind kind, int description_width, int name_width) {
    ui::Row& row = group.rows.emplace_back();
    row.kind = ui::RowKind::variables;
    // The size carries the two column widths here, not a width and a height.
    row.size = QSize(description_width, name_width);
    // Sets the same callback as `add_variables_page`, so with two calls on one form the later kind
    // wins.
    form.variable_rows = [kind](const ui::Draft& draft) { return variable_rows_of(kind, draft.text("name")); };
}

QImage kind_picture(DialogServices& services, Kind kind, std::string_view variant) {
    return services.artwork.image("circuit/" + std::string(kind_info(kind).artwork), services.pixel_ratio, variant);
}

QImage dialog_picture(DialogServices& services, std::string_view name, std::string_view variant) {
    return services.artwork.image("circuit-dialogs/" + std::string(name), services.pixel_ratio, variant);
}

QImage with_needle(const QImage& picture, QPoint picture_position, QPoint from, QPoint to) {
    // From dialog to picture coordinates: with the picture at (20, 10), the point (50, 40) becomes
    // (30, 30).
    const QPoint a = from - picture_position;
    const QPoint b = to - picture_position;
    const QSize size = picture.deviceIndependentSize().toSize();
    // Grows the canvas to the right and downwards until it covers both ends: a 100 wide picture
    // with an end at x = 120 needs 121 columns. The origin stays the picture's, so the result fits
    // at the same `picture_position`.
    const int width = std::max({size.width(), a.x() + 1, b.x() + 1});
    const int height = std::max({size.height(), a.y() + 1, b.y() + 1});
    const qreal ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    // The image is allocated in device pixels, 242 for a width of 121 at ratio 2. Setting the
    // ratio before the painter opens lets the drawing below use logical coordinates.
    QImage image(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, which would show wherever the picture does not
    // cover the canvas.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), picture);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.drawLine(a, b);
    return image;
}

ui::Check number_check(std::string field, std::function<bool(double)> accept, std::string message) {
    // Copied before `field` is moved into the check, because the lambda needs the key as well.
    const std::string key = field;
    return {std::move(field), basic_page,
            [key, accept = std::move(accept), message = std::move(message)](ui::Draft& draft) {
                const std::optional<double> value = number_value(draft, key);
                if (value && accept(*value)) return ui::Verdict::pass();
                return ui::Verdict::refuse(message, ui::Presentation::plain);
            }};
}

ui::Check positive_check(std::string field, std::string message) {
    return number_check(std::move(field), positive, std::move(message));
}

void store_name(DialogServices& services, std::string& record_name, const ui::Draft& draft) {
    const std::string& name = draft.text("name");
    // Must run before the assignment below: `record_name` still holds the old name, and once both
    // were equal the rename would return without changing a variable.
    rename_object_variables(services.experiment.variables, record_name, name);
    record_name = name;
}

} // namespace circuit
