#include "circuit/dialogs/curves/curve_dialog.h"

#include "circuit/render/curve_plots.h"

#include "common/base/number_text.h"
#include "common/ui/qt_conversions.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

namespace circuit {
namespace {

constexpr int curve_count = 5;
constexpr const char* ruler = "标尺";
constexpr const char* grid = "网格";

std::string key(const char* stem, int curve) { return stem + std::to_string(curve); }

std::string float_text(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float float_of(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The item of a variable list: "t（时间变量）".
std::vector<std::string> variable_items(const script::VariableTable& variables) {
    std::vector<std::string> items{std::string(no_variable)};
    for (const script::Variable& variable : variables.records())
        items.push_back(variable.name + "（" + variable.description + "）");
    return items;
}

/// The variable name an item or a typed text stands for: the text before its first "（".
std::string variable_name(const std::string& text) { return text.substr(0, text.find("（")); }

/// The number of the item the text is: 0 for "无变量", −1 for a typed text that is none of them.
int item_number(const std::vector<std::string>& items, const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// The widest axis an experiment file holds, in pixels.
constexpr int widest_axis = 1000;

std::optional<int> axis_width_of(const std::string& text) {
    const std::optional<int> width = base::parse_integer(text);
    if (!width || *width < 0 || *width > widest_axis) return std::nullopt;
    return width;
}

std::optional<double> scale_of(const std::string& text) { return base::parse_number(text); }

/// A value, or a text on its way to one: the start of a number ("", "-", ".", "1e-") that a
/// further digit makes a value. Only a text that is neither is turned back.
template <class Parse>
bool typed_or_begun(const std::string& text, Parse parse) {
    return parse(text) || parse(text + "0");
}

/// The scale and width edits keep their last value beside their text ("field#value"), which the
/// preview shows while a number is still being typed; a key that makes the text no number, and
/// no start of one, turns it back at once to that value, in the general form.
template <class Parse, class Format>
void keep_value(ui::Draft& draft, const std::string& field, Parse parse, Format format) {
    const std::string text = draft.text(field);
    if (const auto value = parse(text)) {
        draft.set_text(field + "#value", format(*value));
    } else if (!typed_or_begun(text, parse)) {
        draft.set_text(field, draft.text(field + "#value"));
    }
}

void keep_scale(ui::Draft& draft, const std::string& field) {
    keep_value(draft, field, scale_of, [](double v) { return base::format_number(v); });
}

/// The value a scale or width field shows in the preview: its text's, or while that is only the
/// start of a number, the value it held last.
template <class Parse>
auto shown_value(const ui::Draft& draft, const std::string& field, Parse parse) {
    const auto value = parse(draft.text(field));
    return value ? value : parse(draft.text(field + "#value"));
}

/// OK finds a number being typed that was never finished.
ui::Check finished_number(const std::string& field, bool (*finished)(const std::string&), std::string message) {
    return {field, {}, [field, finished, message](ui::Draft& draft) {
                return finished(draft.text(field)) ? ui::Verdict::pass()
                                                   : ui::Verdict::refuse(message, ui::Presentation::plain);
            }};
}

/// The X and Y lists are 180 pixels wide, so a picked "t（时间变量）" shows the name. Made last in
/// its column, this empty row widens the lists made before it there.
QWidget* widen_variable_lists(ui::FormEditor&, QWidget* column) {
    constexpr int variable_list_width = 180;
    for (QComboBox* list : column->findChildren<QComboBox*>())
        if (list->isEditable()) list->setMinimumWidth(variable_list_width);
    auto* nothing = new QWidget(column);
    nothing->setFixedSize(0, 0);
    return nothing;
}

/// The preview: the coordinate system of the settings as they stand; a press sets the point a drag
/// moves the origin from, and every move with the left button held moves it on.
class CurvePreview : public QLabel {
public:
    CurvePreview(ui::FormEditor& editor, QWidget* parent) : QLabel(parent), editor_(editor) {
        setFixedSize(240, 240);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        dragging_ = true;
        last_ = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
        const QPoint now = event->position().toPoint();
        const QPoint step = now - last_;
        last_ = now;
        editor_.edit([step](ui::Draft& draft) {
            draft.set_text("origin_dx", float_text(float_of(draft.text("origin_dx")) + static_cast<float>(step.x())));
            draft.set_text("origin_dy", float_text(float_of(draft.text("origin_dy")) + static_cast<float>(step.y())));
            return ui::Verdict::pass();
        });
    }

private:
    ui::FormEditor& editor_;
    bool dragging_ = false;
    QPoint last_;
};

} // namespace

CurveObject previewed_settings(const CurveObject& curve, const ui::Draft& draft) {
    CurveObject shown = curve;
    shown.origin_dx = float_of(draft.text("origin_dx"));
    shown.origin_dy = float_of(draft.text("origin_dy"));
    shown.draw_axes = draft.flag("draw_axes");
    shown.draw_major = draft.flag("draw_major");
    shown.draw_minor = draft.flag("draw_minor");
    shown.draw_labels = draft.flag("draw_labels");
    shown.x_scale = shown_value(draft, "x_scale", scale_of).value_or(curve.x_scale);
    shown.y_scale = shown_value(draft, "y_scale", scale_of).value_or(curve.y_scale);
    shown.back_colour = draft.colour("back_colour");
    shown.axis_colour = draft.colour("axis_colour");
    shown.label_colour = draft.colour("label_colour");
    shown.major_style = draft.index("major_style") == 0 ? ruler : grid;
    shown.minor_style = draft.index("minor_style") == 0 ? ruler : grid;
    shown.axis_width = shown_value(draft, "axis_width", axis_width_of).value_or(curve.axis_width);
    shown.transparent = draft.flag("transparent") ? 1 : 0;
    return shown;
}

QImage paint_curve_preview(const CurveObject& settings, double pixel_ratio) {
    paint::Canvas canvas(std::clamp(settings.bitmap_width, 1, 4096), std::clamp(settings.bitmap_height, 1, 4096),
                         pixel_ratio, paint::Rendering::exact, settings.back_colour);
    draw_coordinate_system(canvas, settings, false);
    return canvas.image();
}

ui::FormDescription describe_curve_object(DialogServices& services, int slot) {
    return describe_curve_object(services, slot, paint_curve_preview);
}

ui::FormDescription describe_curve_object(DialogServices& services, int slot, CurvePreviewPainter painter) {
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const std::vector<std::string> items = variable_items(experiment.variables);

    ui::FormDescription form;
    form.caption = "曲线对象属性";
    ui::Group& page = form.add_page({});
    page.across = true;
    page.add_custom(
        "preview",
        {[](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
             // The preview keeps to the top of its column, beside the curves.
             auto* column = new QWidget(parent);
             auto* layout = new QVBoxLayout(column);
             layout->setContentsMargins(0, 0, 0, 0);
             layout->addWidget(new CurvePreview(editor, column));
             layout->addStretch();
             return column;
         },
         [&experiment, index, painter, ratio = services.pixel_ratio](QWidget* widget, const ui::Draft& draft) {
             if (!painter) return;
             const QImage image = painter(previewed_settings(experiment.curves[index], draft), ratio);
             widget->findChild<CurvePreview*>()->setPixmap(QPixmap::fromImage(image));
         }});
    // Five curves in two columns: the colour of each and the variables along X and Y.
    for (const auto& [first, last] : {std::pair{1, 3}, std::pair{4, 5}}) {
        ui::Group& curves = page.add_group({});
        for (int n = first; n <= last; ++n) {
            curves.add_colour(key("c", n), "曲线" + std::to_string(n) + "：");
            curves.add_editable_combo(key("x", n), "X：", items);
            curves.add_editable_combo(key("y", n), "Y：", items);
        }
        curves.add_custom(key("widths", first), {widen_variable_lists, {}});
    }

    // "坐标设置" shows and hides the settings of the coordinate system, in three columns.
    form.below_pages.add_button("坐标设置", [](ui::FormEditor& editor) {
        editor.edit([](ui::Draft& draft) {
            draft.set_flag("settings", !draft.flag("settings"));
            return ui::Verdict::pass();
        });
    });
    ui::Group& coordinate = form.below_pages.add_group("坐标设置", true);
    form.below_pages.rows.back().show_when([](const ui::Draft& draft) { return draft.flag("settings"); });
    ui::Group& flags = coordinate.add_group({});
    flags.add_check("draw_axes", "绘制坐标轴").label_first();
    flags.add_check("draw_major", "绘制大坐标").label_first();
    flags.add_check("draw_minor", "绘制细坐标").label_first();
    flags.add_check("draw_labels", "绘制标尺文本").label_first();
    ui::Group& values = coordinate.add_group({});
    values.add_number("x_scale", "横坐标比例：").on_change([](ui::Draft& draft) {
        keep_scale(draft, "x_scale");
        return ui::Verdict::pass();
    });
    values.add_number("y_scale", "纵坐标比例：").on_change([](ui::Draft& draft) {
        keep_scale(draft, "y_scale");
        return ui::Verdict::pass();
    });
    values.add_colour("back_colour", "坐标背景色：");
    values.add_colour("axis_colour", "坐标轴颜色：");
    values.add_colour("label_colour", "标尺文本颜色：");
    ui::Group& styles = coordinate.add_group({});
    styles.add_combo("major_style", "大坐标绘制样式：", {ruler, grid});
    styles.add_combo("minor_style", "细坐标绘制样式：", {ruler, grid});
    styles.add_number("axis_width", "坐标宽度：").on_change([](ui::Draft& draft) {
        keep_value(draft, "axis_width", axis_width_of, [](int v) { return base::format_integer(v); });
        return ui::Verdict::pass();
    });
    styles.add_check("transparent", "坐标底色透明");

    form.load = [&experiment, index, items] {
        const CurveObject& curve = experiment.curves[index];
        ui::Draft draft;
        draft.set_flag("settings", true);
        draft.set_text("origin_dx", float_text(curve.origin_dx));
        draft.set_text("origin_dy", float_text(curve.origin_dy));
        draft.set_flag("draw_axes", curve.draw_axes);
        draft.set_flag("draw_major", curve.draw_major);
        draft.set_flag("draw_minor", curve.draw_minor);
        draft.set_flag("draw_labels", curve.draw_labels);
        draft.set_text("x_scale", base::format_number(curve.x_scale));
        draft.set_text("y_scale", base::format_number(curve.y_scale));
        draft.set_text("x_scale#value", draft.text("x_scale"));
        draft.set_text("y_scale#value", draft.text("y_scale"));
        draft.set_colour("back_colour", curve.back_colour);
        draft.set_colour("axis_colour", curve.axis_colour);
        draft.set_colour("label_colour", curve.label_colour);
        draft.set_index("major_style", curve.major_style == ruler ? 0 : 1);
        draft.set_index("minor_style", curve.minor_style == ruler ? 0 : 1);
        draft.set_text("axis_width", base::format_integer(curve.axis_width));
        draft.set_text("axis_width#value", draft.text("axis_width"));
        draft.set_flag("transparent", curve.transparent != 0);
        for (int n = 1; n <= curve_count; ++n) {
            const Curve& c = curve.curves.at(static_cast<std::size_t>(n - 1));
            const auto item = [&](const std::string& name) {
                const int number = experiment.variables.find_variable(name) + 1; // −1 gives "无变量"
                return items.at(static_cast<std::size_t>(number));
            };
            draft.set_text(key("x", n), item(c.x_var));
            draft.set_text(key("y", n), item(c.y_var));
            draft.set_colour(key("c", n), c.colour);
        }
        return draft;
    };

    // The settings come first, as OK writes them before the curves.
    form.add_check(finished_number(
        "x_scale", [](const std::string& text) { return scale_of(text).has_value(); }, "横坐标比例必须是实数。"));
    form.add_check(finished_number(
        "y_scale", [](const std::string& text) { return scale_of(text).has_value(); }, "纵坐标比例必须是实数。"));
    form.add_check(finished_number(
        "axis_width", [](const std::string& text) { return axis_width_of(text).has_value(); }, "坐标宽度必须是整数。"));
    for (int n = 1; n <= curve_count; ++n) {
        form.add_check({key("x", n), {}, [items, n](ui::Draft& draft) {
                            const int x = item_number(items, draft.text(key("x", n)));
                            const int y = item_number(items, draft.text(key("y", n)));
                            if ((x == 0 && y >= 1) || (y == 0 && x >= 1))
                                return ui::Verdict::refuse("曲线" + std::to_string(n) +
                                                               "的横坐标与纵坐标没有都关联变量！",
                                                           ui::Presentation::plain);
                            return ui::Verdict::pass();
                        }});
    }
    form.store = [&experiment, index](const ui::Draft& draft) {
        CurveObject& curve = experiment.curves[index];
        const CurveObject settings = previewed_settings(curve, draft);
        curve.origin_dx = settings.origin_dx;
        curve.origin_dy = settings.origin_dy;
        curve.draw_axes = settings.draw_axes;
        curve.draw_major = settings.draw_major;
        curve.draw_minor = settings.draw_minor;
        curve.draw_labels = settings.draw_labels;
        curve.x_scale = settings.x_scale;
        curve.y_scale = settings.y_scale;
        curve.back_colour = settings.back_colour;
        curve.axis_colour = settings.axis_colour;
        curve.label_colour = settings.label_colour;
        curve.major_style = settings.major_style;
        curve.minor_style = settings.minor_style;
        curve.axis_width = settings.axis_width;
        curve.transparent = settings.transparent;
        for (int n = 1; n <= curve_count; ++n) {
            Curve& c = curve.curves.at(static_cast<std::size_t>(n - 1));
            c.colour = draft.colour(key("c", n));
            c.x_var = variable_name(draft.text(key("x", n)));
            c.y_var = variable_name(draft.text(key("y", n)));
        }
    };
    return form;
}

} // namespace circuit
