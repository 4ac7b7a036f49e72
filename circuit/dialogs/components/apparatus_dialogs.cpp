#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/number_fields.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace circuit {
namespace {

/// A track bar position from a stored value, truncated toward zero and kept within the bar.
int bar_position(double value, int maximum) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), 0.0, static_cast<double>(maximum)));
}

/// Two pictures side by side, each centred under its half, as the radio buttons above them stand.
QImage pair_picture(const QImage& left, const QImage& right) {
    const QSizeF a = left.deviceIndependentSize();
    const QSizeF b = right.deviceIndependentSize();
    const qreal ratio = left.devicePixelRatio();
    const QSize size(200, static_cast<int>(std::ceil(std::max(a.height(), b.height()))));
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QPointF(50 - a.width() / 2, 0), left);
    painter.drawImage(QPointF(150 - b.width() / 2, 0), right);
    return image;
}

ui::Check real_check(std::string field) {
    return number_check(
        std::move(field), [](double) { return true; }, "请输入一个实数。");
}

} // namespace

ui::FormDescription describe_coil_and_magnet(DialogServices& services, int slot) {
    ui::FormDescription form = plain_component_form(services, Kind::coil_and_magnet, {});
    form.picture = nullptr;
    ui::Group& page = basic(form);
    page.across = true;
    const QImage coils = pair_picture(dialog_picture(services, "coil_one"), dialog_picture(services, "coil_two"));
    const QImage magnets = pair_picture(dialog_picture(services, "magnet_one"), dialog_picture(services, "magnet_two"));

    ui::Group& coil = page.add_group("选择线圈");
    coil.add_radio("winding", {}, {"绕线方法一", "绕线方法二"}).side_by_side();
    coil.add_preview(coils.deviceIndependentSize().toSize(),
                     [coils](const ui::Draft&) -> const QImage& { return coils; });
    coil.add_number("resistance", "线圈电阻:", "欧姆");
    coil.add_slider("turns", "线圈匝数:", 0, 11, "少", "多");
    ui::Group& magnet = page.add_group("选择磁铁");
    magnet.add_radio("pole", {}, {"磁铁一", "磁铁二"}).side_by_side();
    magnet.add_preview(magnets.deviceIndependentSize().toSize(),
                       [magnets](const ui::Draft&) -> const QImage& { return magnets; });
    magnet.add_slider("strength", "磁性强弱:", 0, 11, "弱", "强");

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& apparatus = experiment.components[index];
        ui::Draft draft;
        set_number(draft, "resistance", apparatus.resistance);
        draft.set_index("winding", apparatus.turns() >= 0 ? 0 : 1);
        draft.set_index("turns", bar_position(std::abs(apparatus.turns()) - 1, 11));
        draft.set_index("pole", apparatus.magnet_strength() >= 0 ? 0 : 1);
        draft.set_index("strength", bar_position(std::abs(apparatus.magnet_strength()) - 1, 11));
        return draft;
    };
    form.add_check(number_check(
        "resistance", [](double) { return true; }, "请输入一个正实数。"));
    form.add_check(positive_check("resistance", "线圈的电阻必须是正实数。"));
    form.store = [&experiment, index](const ui::Draft& draft) {
        Component& apparatus = experiment.components[index];
        apparatus.resistance = checked_number(draft, "resistance");
        const double turns = draft.index("turns") + 1;
        const double strength = draft.index("strength") + 1;
        apparatus.turns() = draft.index("winding") == 0 ? turns : -turns;
        apparatus.magnet_strength() = draft.index("pole") == 0 ? strength : -strength;
    };
    return form;
}

ui::FormDescription describe_rod_on_rails(DialogServices& services, int slot) {
    ui::FormDescription form = plain_component_form(services, Kind::rod_on_rails, {});
    // The rails in their field, grey behind, with the rod standing across them.
    form.picture = [&services](const ui::Draft& draft) {
        const QImage field =
            dialog_picture(services, draft.index("direction") == 1 ? "field_out_of_page" : "field_into_page");
        const qreal ratio = field.devicePixelRatio();
        QImage image(QSize(269, 89) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(0xBF, 0xBF, 0xBF));
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), field);
        painter.drawImage(QPoint(130, 2), dialog_picture(services, "metal_rod"));
        return image;
    };
    ui::Group& page = basic(form);
    ui::Group& field = page.add_group("磁场设置");
    field.add_radio("direction", {}, {"垂直向内   x x x x", "垂直向外   ......."}).side_by_side();
    field.add_number("b", "磁感应强度:", "(特)");
    ui::Group& rod = page.add_group("金属杆设置");
    rod.add_number("length", "金属杆的长度:", "(米)");
    rod.add_number("speed", "金属杆的速度:", "(米/秒)");
    rod.add_number("resistance", "有效电阻:", "(欧姆)");
    rod.add_check("show_speed", "显示金属杆的速度");
    rod.add_check("show_force", "显示金属杆受到的安培力");

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& apparatus = experiment.components[index];
        ui::Draft draft;
        draft.set_index("direction", apparatus.flux_density() >= 0 ? 0 : 1);
        set_number(draft, "resistance", apparatus.resistance);
        set_number(draft, "b", std::abs(apparatus.flux_density()));
        set_number(draft, "speed", apparatus.rod_speed());
        set_number(draft, "length", apparatus.rod_length());
        const int show = apparatus.show_values;
        const bool known = show >= 0 && show <= 3;
        draft.set_flag("show_speed", known && (show & 1) != 0);
        draft.set_flag("show_force", known && (show & 2) != 0);
        return draft;
    };
    form.add_check(real_check("resistance"));
    form.add_check(positive_check("resistance", "有效电阻必须是大于零的实数。"));
    form.add_check(real_check("b"));
    form.add_check(positive_check("b", "磁感应强度必须是大于零的实数。"));
    form.add_check(real_check("speed"));
    form.add_check(real_check("length"));
    form.add_check(positive_check("length", "金属杆的长度必须是大于零的实数。"));
    form.store = [&experiment, index](const ui::Draft& draft) {
        Component& apparatus = experiment.components[index];
        apparatus.resistance = checked_number(draft, "resistance");
        const double b = std::abs(checked_number(draft, "b"));
        apparatus.flux_density() = draft.index("direction") == 0 ? b : -b;
        apparatus.rod_speed() = checked_number(draft, "speed");
        apparatus.rod_length() = checked_number(draft, "length");
        apparatus.show_values = (draft.flag("show_speed") ? 1 : 0) + (draft.flag("show_force") ? 2 : 0);
    };
    return form;
}

ui::FormDescription describe_generator(DialogServices& services, int slot) {
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const Kind kind = experiment.components[index].kind;
    ui::FormDescription form = plain_component_form(services, kind, {});
    form.picture = nullptr;
    // One mark of the angle bar is 10 degrees; a stored angle of whole marks reads back as itself.
    constexpr double step = 1.0 / 36 * 2 * std::numbers::pi;
    // The bars and the box work the machine while the dialog is open; a move survives Cancel.
    const auto live = [&experiment, index](auto write) {
        return [&experiment, index, write](ui::Draft& draft) {
            write(experiment.components[index], draft);
            return ui::Verdict::pass();
        };
    };
    ui::Group& page = basic(form);
    page.add_slider("field", "磁感应强度：", 0, 10, "小", "大").on_change(live([](Component& c, const ui::Draft& d) {
        c.field_strength() = d.index("field");
    }));
    const bool ac = kind == Kind::ac_generator;
    page.add_slider("rate", "线圈的转动速率：", 0, 21, ac ? "反" : "慢", ac ? "正" : "快")
        .on_change(live([](Component& c, const ui::Draft& d) { c.rotation_rate() = d.index("rate") - 11; }));
    page.add_slider("angle", "线圈角度：", 0, 36, "0。", "360。")
        .on_change(live([step](Component& c, const ui::Draft& d) { c.rotor_angle() = d.index("angle") * step; }));
    page.add_check("show", "显示电动势方向").on_change(live([](Component& c, const ui::Draft& d) {
        c.show_values = d.flag("show") ? 1 : 0;
    }));

    form.load = [&experiment, index] {
        const Component& generator = experiment.components[index];
        ui::Draft draft;
        draft.set_index("field", bar_position(generator.field_strength(), 10));
        draft.set_index("rate", bar_position(generator.rotation_rate() + 11, 21));
        draft.set_index("angle", bar_position(generator.rotor_angle() * 36 / (2 * std::numbers::pi) + 1e-9, 36));
        draft.set_flag("show", generator.show_values == 1);
        return draft;
    };
    form.store = [&experiment, index, step](const ui::Draft& draft) {
        Component& generator = experiment.components[index];
        generator.field_strength() = draft.index("field");
        generator.rotation_rate() = draft.index("rate") - 11;
        generator.rotor_angle() = draft.index("angle") * step;
        generator.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
