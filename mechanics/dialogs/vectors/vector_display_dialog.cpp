#include "mechanics/dialogs/vectors/vector_display_dialog.h"

#include "mechanics/dialogs/frame/form_parts.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <functional>

namespace mechanics {

namespace {

struct ForceRow {
    const char* key;
    const char* label;
    ForceColour colour;
};

constexpr std::array passive_forces{
    ForceRow{"spring", "弹簧弹力：", force_colour_spring}, ForceRow{"link", "绳子和刚杆的力：", force_colour_link},
    ForceRow{"support", "支持力：", force_colour_support}, ForceRow{"friction", "摩擦力：", force_colour_friction}};
constexpr std::array other_forces{
    ForceRow{"electric", "电场力：", force_colour_electric}, ForceRow{"lorentz", "洛仑兹力：", force_colour_lorentz},
    ForceRow{"gravity", "重力：", force_colour_gravity}, ForceRow{"applied", "人为外力：", force_colour_applied},
    ForceRow{"resultant", "合力：", force_colour_resultant}};

/// A vector's row: its symbol, a sample arrow, its scale and, for velocity and acceleration, its
/// colour, which `colour` stores into the experiment as soon as it is chosen.
void add_vector_row(ui::Group& page, base::Colour background, const char* title, const char* symbol,
                    const char* scale_key, const char* colour_key = nullptr,
                    std::function<void(base::Colour)> colour = {}) {
    ui::Group& row = page.add_group(title, true);
    row.add_note(symbol);
    const std::string key = colour_key ? colour_key : "";
    // A coloured vector on the lab's background, as it will be drawn; the force row's arrow, which
    // stands for every force, stays black on the dialog's own face.
    row.add_preview(QSize(48, 14), [key, background](const ui::Draft& d) {
        if (!key.empty()) return sample_arrow(d.colour(key), background, QSize(48, 14));
        const QColor face = QGuiApplication::palette().window().color();
        return sample_arrow(base::colours::black, base::Colour::from_rgb(face.red(), face.green(), face.blue()),
                            QSize(48, 14));
    });
    row.add_number(scale_key, "", "(值)");
    if (colour_key) {
        row.add_colour(colour_key, "").from_last_choice().on_change([key, colour](ui::Draft& d) {
            colour(d.colour(key));
            return ui::Verdict::pass();
        });
    }
}

/// The check of one scale: a number above 0, stored as soon as it passes.
ui::Check scale_check(Experiment& e, const char* key, double VectorDisplay::*scale) {
    return {key, {}, [&e, key, scale](ui::Draft& d) {
                const std::optional<double> value = d.number(key);
                if (!value) return ui::Verdict::refuse(d.text(key) + not_a_real);
                if (!(*value > 0)) return ui::Verdict::refuse("矢量的比例必须是大于零的实数。");
                e.kept_settings.vectors.*scale = *value;
                return ui::Verdict::pass();
            }};
}

} // namespace

ui::FormDescription describe_vector_display(Experiment& e) {
    ui::FormDescription form;
    form.caption = "矢量显示设置";
    // The scales on the left, the colours of the forces on the right.
    ui::Group& page = form.add_page("");
    page.across = true;
    ui::Group& scales = page.add_group("");
    // These two colours reach the experiment at once, even if the dialog is cancelled afterwards.
    add_vector_row(scales, e.settings.background_colour, "速度：", "v", "velocity_scale", "velocity_colour",
                   [&e](base::Colour c) { e.kept_settings.vectors.velocity_colour = c; });
    add_vector_row(scales, e.settings.background_colour, "加速度：", "a", "acceleration_scale", "acceleration_colour",
                   [&e](base::Colour c) { e.kept_settings.vectors.acceleration_colour = c; });
    add_vector_row(scales, e.settings.background_colour, "力：", "", "force_scale");
    ui::Group& forces = page.add_group("");
    ui::Group& passive = forces.add_group("被动力：");
    for (const ForceRow& row : passive_forces) passive.add_colour(row.key, row.label).from_last_choice();
    ui::Group& other = forces.add_group("其它力矢量：");
    for (const ForceRow& row : other_forces) other.add_colour(row.key, row.label).from_last_choice();

    form.load = [&e] {
        const VectorDisplay& v = e.kept_settings.vectors;
        ui::Draft draft;
        draft.set_text("velocity_scale", real_text(v.velocity_scale));
        draft.set_text("acceleration_scale", real_text(v.acceleration_scale));
        draft.set_text("force_scale", real_text(v.force_scale));
        draft.set_colour("velocity_colour", v.velocity_colour);
        draft.set_colour("acceleration_colour", v.acceleration_colour);
        for (const ForceRow& row : passive_forces) draft.set_colour(row.key, v.force_colours[row.colour]);
        for (const ForceRow& row : other_forces) draft.set_colour(row.key, v.force_colours[row.colour]);
        return draft;
    };
    form.add_check(scale_check(e, "velocity_scale", &VectorDisplay::velocity_scale));
    form.add_check(scale_check(e, "acceleration_scale", &VectorDisplay::acceleration_scale));
    form.add_check(scale_check(e, "force_scale", &VectorDisplay::force_scale));
    form.store = [&e](const ui::Draft& draft) {
        VectorDisplay& v = e.kept_settings.vectors;
        for (const ForceRow& row : passive_forces) v.force_colours[row.colour] = draft.colour(row.key);
        for (const ForceRow& row : other_forces) v.force_colours[row.colour] = draft.colour(row.key);
    };
    return form;
}

} // namespace mechanics
