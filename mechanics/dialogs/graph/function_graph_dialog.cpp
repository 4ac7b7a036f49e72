/*
 * Describes the form that edits one function graph and paints its preview. Loading copies the
 * graph into a draft, edits and preview drags change that draft alone, and storing writes it back
 * after the checks have passed. `shown_graph` lays the draft over a copy of the graph for the
 * preview and for the store alike, so both use the same scales, origin and colours. Each scale has
 * two draft entries, the typed text and the last number read from it; the preview and the store
 * use the number.
 */
#include "mechanics/dialogs/graph/function_graph_dialog.h"

#include "common/paint/canvas.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/render/graph_panes.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace mechanics {

namespace {

// First item of each variable list, and the name stored for an axis without a variable.
constexpr const char* no_variable = "数值0";
/// The largest preview; a bigger pane is shown scaled down.
constexpr int preview_limit = 360;

// Draft keys count from 1: axis "x" of curve 0 gives "x1".
std::string curve_key(const char* axis, int curve) { return std::string(axis) + std::to_string(curve + 1); }

/// The graph as the draft shows it, for the preview.
FunctionGraph shown_graph(FunctionGraph graph, const ui::Draft& d) {
    // The graph comes by value, so what the draft doesn't replace here, such as the picture size
    // and curve names, passes through unchanged.
    graph.x_per_grid = number_of(d, "x_value");
    graph.y_per_grid = number_of(d, "y_value");
    graph.axis_origin_x = number_of(d, "origin_x");
    graph.axis_origin_y = number_of(d, "origin_y");
    graph.back_colour = d.colour("back");
    graph.axis_colour = d.colour("axis");
    return graph;
}

/// The live preview: drawn from the draft; a drag with any button moves the axis origin with it.
class OriginPreview : public QLabel {
public:
    OriginPreview(ui::FormEditor& editor, double scale, QWidget* parent)
        : QLabel(parent), editor_(editor), scale_(scale) {
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        dragging_ = true;
        last_ = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_) return;
        const QPoint now = event->position().toPoint();
        // Mouse pixels are preview pixels; the origin is kept in pixels of the full picture. At a
        // scale of 0.5 a move of 10 px shifts it by 20.
        const double dx = (now.x() - last_.x()) / scale_;
        const double dy = (now.y() - last_.y()) / scale_;
        // Each move adds only the step since the previous event, so the reference point must
        // advance with it.
        last_ = now;
        editor_.edit([dx, dy](ui::Draft& d) {
            // The origin counts upward from the bottom edge, the mouse downward.
            d.set_text("origin_x", exact_text(number_of(d, "origin_x") + dx));
            d.set_text("origin_y", exact_text(number_of(d, "origin_y") - dy));
            return ui::Verdict::pass();
        });
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    ui::FormEditor& editor_;
    double scale_;
    bool dragging_ = false;
    QPoint last_;
};

// Reads the typed text, not the last good number, so a field left unreadable stops the OK.
// Negative scales pass.
ui::Check scale_check(const char* key, const char* message) {
    return {key, {}, [key, message](ui::Draft& d) {
                const std::optional<double> scale = d.number(key);
                // A scale of 0 would divide every plotted value by nothing.
                if (!scale || *scale == 0) return ui::Verdict::refuse(message, ui::Presentation::plain);
                return ui::Verdict::pass();
            }};
}

} // namespace

// A canvas of at least 1 × 1 px is made even for a graph without a size.
QImage graph_frame_picture(const FunctionGraph& graph, int line_width) {
    paint::Canvas canvas(std::max(1, graph.picture_width), std::max(1, graph.picture_height));
    draw_graph_frame(canvas, graph, line_width);
    return canvas.image();
}

ui::FormDescription describe_function_graph(Experiment& e, int slot, ui::FormMode mode, const DialogServices& services,
                                            GraphFramePainter painter) {
    const auto index = static_cast<std::size_t>(slot);
    // Read only while the form is built. The callbacks look the graph up by index instead, so they
    // see its current state and hold no reference to the element.
    const FunctionGraph& graph = e.function_graphs.at(index);
    const int line_width = e.settings.line_width;
    // A 720 × 480 picture gives 360 / 720 = 0.5 and a preview of 360 × 240; a 200 × 100 one stays
    // as it is. The 1 in the maximum prevents a division by zero.
    const double scale =
        std::min(1.0, static_cast<double>(preview_limit) / std::max({graph.picture_width, graph.picture_height, 1}));
    const QSize preview_size(std::max(1, static_cast<int>(graph.picture_width * scale)),
                             std::max(1, static_cast<int>(graph.picture_height * scale)));

    ui::FormDescription form;
    form.caption = "函数对象设置";
    ui::Group& sides = form.add_page("");
    sides.across = true;
    ui::Group& left = sides.add_group("");
    ui::CustomRow preview;
    preview.create = [scale, preview_size](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
        auto* label = new OriginPreview(editor, scale, parent);
        label->setFixedSize(preview_size);
        return label;
    };
    preview.refresh = [&e, index, line_width, painter, preview_size](QWidget* widget, const ui::Draft& d) {
        // Painted at full size and then reduced, so grid and labels shrink together. The target is
        // multiplied by the device pixel ratio because scaling counts image pixels.
        const QImage picture = painter(shown_graph(e.function_graphs.at(index), d), line_width);
        static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(
            picture.scaled(preview_size * picture.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    };
    left.add_custom("preview", std::move(preview));
    // While a scale is typed the preview keeps the last one that reads as a number.
    left.add_number("x_scale", "横坐标比例：", "值/格").on_change([](ui::Draft& d) {
        if (const auto value = d.number("x_scale")) d.set_text("x_value", exact_text(*value));
        return ui::Verdict::pass();
    });
    left.add_number("y_scale", "纵坐标比例：", "值/格").on_change([](ui::Draft& d) {
        if (const auto value = d.number("y_scale")) d.set_text("y_value", exact_text(*value));
        return ui::Verdict::pass();
    });

    ui::Group& right = sides.add_group("");
    for (int c = 0; c < graph_curve_count; ++c) {
        ui::Group& curve = right.add_group("", true);
        curve.add_colour(curve_key("colour", c), "曲线" + std::to_string(c + 1) + "：");
        curve.add_combo(curve_key("x", c), "X:", {});
        curve.add_combo(curve_key("y", c), "Y:", {});
    }
    right.add_colour("back", "坐标底色：");
    right.add_colour("axis", "坐标轴颜色：");
    right.add_check("transparent", "坐标底色透明：").label_first();
    // The service is copied into the callback; without one the button does nothing.
    right.add_button("设置传感器曲线对象", [slot, edit = services.edit_sensor_curves](ui::FormEditor& editor) {
        if (edit) edit(editor.widget(), slot);
    });

    form.load = [&e, index] {
        const FunctionGraph& g = e.function_graphs.at(index);
        ui::Draft d;
        d.set_text("x_scale", real_text(g.x_per_grid));
        d.set_text("y_scale", real_text(g.y_per_grid));
        d.set_text("x_value", exact_text(g.x_per_grid));
        d.set_text("y_value", exact_text(g.y_per_grid));
        d.set_text("origin_x", exact_text(g.axis_origin_x));
        d.set_text("origin_y", exact_text(g.axis_origin_y));
        d.set_colour("back", g.back_colour);
        d.set_colour("axis", g.axis_colour);
        d.set_flag("transparent", g.back_transparent != 0);
        // With "数值0" at item 0, variable i stands at item i + 1, which is why the lookup below
        // adds 1.
        std::vector<std::string> choices{no_variable};
        for (const script::Variable& v : e.variables.records()) choices.push_back(v.name);
        for (int c = 0; c < graph_curve_count; ++c) {
            const auto n = static_cast<std::size_t>(c);
            d.set_colour(curve_key("colour", c), g.curve_colours[n]);
            for (const char* axis : {"x", "y"}) {
                const std::string& name = axis[0] == 'x' ? g.x_names[n] : g.y_names[n];
                d.set_choices(curve_key(axis, c), choices);
                d.set_index(curve_key(axis, c), e.variables.find_variable(name) + 1); // not found: "数值0"
            }
        }
        return d;
    };
    form.add_check(scale_check("x_scale", "横坐标的比例必须是个实数，请输入一个实数。"));
    form.add_check(scale_check("y_scale", "纵坐标的比例必须是个实数，请输入一个实数。"));
    form.store = [&e, index](const ui::Draft& d) {
        FunctionGraph& g = e.function_graphs.at(index);
        // The checks have passed, so the preview's scales are the typed ones.
        g = shown_graph(g, d);
        g.back_transparent = d.flag("transparent") ? 1 : 0;
        for (int c = 0; c < graph_curve_count; ++c) {
            const auto n = static_cast<std::size_t>(c);
            g.curve_colours[n] = d.colour(curve_key("colour", c));
            // Names come from the list held in the draft, so an index is matched to the list the
            // user chose from. Item 0 and an index outside the list give "数值0".
            const auto name_of = [&](const char* axis) {
                const std::string key = curve_key(axis, c);
                const int item = d.index(key);
                const std::vector<std::string>* items = d.choices(key);
                return items && item > 0 && static_cast<std::size_t>(item) < items->size()
                           ? (*items)[static_cast<std::size_t>(item)]
                           : std::string(no_variable);
            };
            g.x_names[n] = name_of("x");
            g.y_names[n] = name_of("y");
        }
    };
    // The slot is already occupied while a new graph is being set up, so a cancel must release it.
    if (mode == ui::FormMode::create) form.on_cancel = [&e, index] { e.function_graphs.at(index).kind = 0; };
    return form;
}

} // namespace mechanics
