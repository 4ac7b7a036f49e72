#include "circuit/render/circuit_renderer.h"

#include "circuit/render/apparatus_drawing.h"
#include "circuit/render/component_drawing.h"
#include "circuit/render/compound_drawing.h"
#include "circuit/render/meter_drawing.h"
#include "circuit/render/wire_drawing.h"

namespace circuit {
namespace {

void draw_black_boxes(paint::Canvas& canvas, const Experiment& experiment) {
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    for (const BlackBox& box : experiment.black_boxes) {
        canvas.set_brush({box.cover_colour, paint::BrushStyle::solid});
        canvas.rectangle(box.area.left, box.area.top, box.area.right, box.area.bottom);
    }
}

template <typename Draw>
void for_each_of_kind(DrawContext& context, Kind kind, Draw draw) {
    const auto& components = context.experiment.components;
    for (int slot = 0; slot < static_cast<int>(components.size()); ++slot)
        if (components[static_cast<std::size_t>(slot)].kind == kind)
            draw(components[static_cast<std::size_t>(slot)], slot);
}

} // namespace

std::string window_caption(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return "OrvankoPellinor 电学 " + std::string("2009.2    ") + std::string(name);
}

CircuitRenderer::CircuitRenderer(double pixel_ratio, paint::MissingArtwork missing)
    : sprites_(missing), plots_(pixel_ratio) {}

void CircuitRenderer::prepare_still_layer(const paint::Canvas& canvas, const Experiment& experiment) {
    const bool same_size = still_.width() == canvas.width() && still_.height() == canvas.height() &&
                           still_.pixel_ratio() == canvas.pixel_ratio();
    if (still_valid_ && same_size && !pictures_.changed(experiment.pictures)) return;
    if (same_size)
        still_.fill(base::colours::white);
    else
        still_ = paint::Canvas(canvas.width(), canvas.height(), canvas.pixel_ratio(), canvas.rendering());
    const DrawOptions nothing_selected;
    DrawContext context{still_, experiment, nothing_selected, sprites_};
    draw_picture_objects(context, pictures_);
    pictures_.remember(experiment.pictures);
    still_valid_ = true;
}

std::vector<NoteLayout> CircuitRenderer::draw(paint::Canvas& canvas, const Experiment& experiment,
                                              const DrawOptions& options) {
    prepare_still_layer(canvas, experiment);
    canvas.copy_from(still_);
    DrawContext context{canvas, experiment, options, sprites_};
    draw_picture_selection(context, pictures_);

    for_each_of_kind(context, Kind::rod_on_rails,
                     [&](const Component& rod, int slot) { draw_rod_on_rails(context, rod, slot); });
    for_each_of_kind(context, Kind::coil_and_magnet,
                     [&](const Component& coil, int slot) { draw_coil_and_magnet(context, coil, slot); });
    draw_two_terminal_components(context);
    draw_double_throw_switches(context);
    draw_relays(context);
    draw_rheostats(context);
    draw_pointer_meters(context, Kind::pointer_voltmeter);
    draw_pointer_meters(context, Kind::pointer_ammeter);
    for (const Component& component : experiment.components)
        if (component.kind == Kind::ac_generator || component.kind == Kind::dc_motor ||
            component.kind == Kind::dc_generator)
            draw_rotating_machine(context, component);
    draw_curve_objects(context, plots_);
    std::vector<NoteLayout> layouts = draw_notes(context);
    draw_wires(canvas, experiment, options, TerminalPositions(experiment, options.view));
    draw_black_boxes(canvas, experiment);
    canvas.set_pen_width(1);
    return layouts;
}

std::vector<NoteLayout> CircuitRenderer::draw_curves_and_notes(paint::Canvas& canvas, const Experiment& experiment,
                                                               const DrawOptions& options) {
    DrawContext context{canvas, experiment, options, sprites_};
    draw_curve_objects(context, plots_);
    return draw_notes(context);
}

} // namespace circuit
