// The checks of the moving-object dialog's OK, in their order. Sizes are bounded in pixels of the
// current scale, so the same numbers may pass at one scale and not at another.

#include "common/base/number_text.h"
#include "mechanics/dialogs/body/body_parts.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/dialogs/frame/polar_entry.h"
#include "mechanics/model/body_deletion.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

ui::Verdict tip(std::string message) { return ui::Verdict::refuse(std::move(message)); }
ui::Verdict plain(std::string message) { return ui::Verdict::refuse(std::move(message), ui::Presentation::plain); }

/// A number that must lie in (0, limit px]: the message names the limit in metres.
void add_size(ui::FormDescription& form, const std::string& key, double pixels, double metres_per_pixel,
              std::string message) {
    const double bound = pixels * metres_per_pixel;
    form.add_check(real_field(key));
    form.add_check(
        key,
        [key, bound, message = std::move(message)](ui::Draft& d) {
            const double value = number_of(d, key);
            return value > 0 && value <= bound ? ui::Verdict::pass()
                                               : plain(message + base::format_number(bound) + ".");
        },
        physical_page);
}

/// A number that must not be negative.
void add_not_negative(ui::FormDescription& form, const std::string& key, std::string message) {
    form.add_check(real_field(key));
    form.add_check(
        key,
        [key, message = std::move(message)](ui::Draft& d) {
            return number_of(d, key) < 0 ? plain(message) : ui::Verdict::pass();
        },
        physical_page);
}

} // namespace

ui::Verdict check_radius(ui::Draft& d, double metres_per_pixel) {
    const std::string& text = d.text("radius");
    const std::optional<double> radius = text.empty() ? std::optional<double>(0) : d.number("radius");
    if (!radius) return tip("这是一个无效的数据! 运动对象的半径不能小于零!");
    if (*radius / metres_per_pixel > 100) {
        d.set_text("radius", "0");
        d.set_text("radius_shown", "0");
        return tip("在当前坐标设置中,运动对象的半径必需小于" + base::format_number(100 * metres_per_pixel) + "米");
    }
    if (*radius < 0) return tip("运动对象的半径不能小于零!");
    d.set_text("radius_shown", real_text(*radius));
    return ui::Verdict::pass();
}

void add_body_checks(ui::FormDescription& form, Experiment& e, int slot, BodyLayout layout) {
    const double m = e.settings.canvas.metres_per_pixel;
    const double step = e.settings.time_step;

    // A polar entry is turned into components first; one that does not read stops OK.
    for (const PolarEntry& entry : {velocity_entry(), force_entry()})
        for (ui::Check& check : polar_entry_checks(entry, physical_page)) form.add_check(std::move(check));

    form.add_check(
        "name",
        [](ui::Draft& d) { return d.text("name").empty() ? plain("请输入运动对象的名称。") : ui::Verdict::pass(); },
        physical_page);
    // Only bodies are compared: a body may be named like a spring or a charge.
    form.add_check(
        "name",
        [&e, slot](ui::Draft& d) {
            const int found = find_object_index(e, MeasuredType::body, d.text("name"));
            return found >= 0 && found != slot ? plain("已经有同名的运动对象，请输入其它的名称。")
                                               : ui::Verdict::pass();
        },
        physical_page);

    // The radius, also when hidden.
    form.add_check(
        "radius", [m](ui::Draft& d) { return check_radius(d, m); }, physical_page);

    form.add_check(real_field("mass"));
    form.add_check(real_field("charge"));
    form.add_check(
        "elasticity",
        [](ui::Draft& d) {
            const std::optional<double> e = d.number("elasticity");
            return e && *e >= 0 && *e <= 1 ? ui::Verdict::pass() : tip("弹性系数的范围是[0,1]");
        },
        physical_page);
    for (const char* key : {"x0", "y0", "vx", "vy", "fx", "fy"}) form.add_check(real_field(key));
    form.add_check("strobe_interval", [](ui::Draft& d) {
        return d.number("strobe_interval") ? ui::Verdict::pass()
                                           : ui::Verdict::refuse(enter_a_real_message, ui::Presentation::notice);
    });
    form.add_check(
        "mass",
        [](ui::Draft& d) { return number_of(d, "mass") > 0 ? ui::Verdict::pass() : tip("运动对象的质量必须大于零！"); },
        physical_page);
    // A period equal to the time step passes; with strobe photographs off any period does.
    form.add_check("strobe_interval", [step](ui::Draft& d) {
        return d.flag("strobe") && number_of(d, "strobe_interval") < step ? tip("闪照周期必须大于最小扫描时间。")
                                                                          : ui::Verdict::pass();
    });

    switch (layout.kind) {
    case BodyKind::slider:
        add_size(form, "block_length", 400, m, "在当前的比例下,木块的长度必须大于0且小于");
        add_size(form, "block_height", 300, m, "在当前的比例下,木块的高度必须大于0且小于");
        add_not_negative(form, "block_resistance", "运动对象在其中受到的阻力不能是负数。");
        break;
    case BodyKind::plank:
        add_size(form, "plank_length", 800, m, "在当前的比例下,平板的长度必须大于0且小于");
        add_size(form, "plank_height", 600, m, "在当前的比例下,平板的高度必须大于0且小于");
        add_not_negative(form, "plank_ground", "平板与地面间的摩擦力不能是负数。");
        add_not_negative(form, "plank_slider", "平板与木块间的摩擦系数不能是负数。");
        break;
    case BodyKind::incline:
        add_size(form, "incline_height", 600, m, "在当前的比例下,斜面的高度必须大于0且小于");
        form.add_check(real_field("incline_angle"));
        form.add_check(
            "incline_angle",
            [](ui::Draft& d) {
                const double angle = number_of(d, "incline_angle");
                return angle > 0 && angle < 90 ? ui::Verdict::pass() : plain("斜面的倾斜角度必须大于0且小于90度。");
            },
            physical_page);
        form.add_check(
            "incline_height",
            [m](ui::Draft& d) {
                const double length =
                    number_of(d, "incline_height") / std::tan(number_of(d, "incline_angle") * std::numbers::pi / 180);
                return length > 800 * m ? plain("这个斜面太大了。") : ui::Verdict::pass();
            },
            physical_page);
        add_not_negative(form, "incline_ground", "斜面与地面间的摩擦力不能是负数。");
        add_not_negative(form, "incline_slider", "斜面与木块间的摩擦系数不能是负数。");
        break;
    default: break;
    }

    // The sixteen measurement variables. Each is stored as soon as it passes, and stays stored when a
    // later one is refused; the records carry the name the body had before this OK.
    for (int i = 0; i < 16; ++i) {
        form.add_check(quantity_key(i), [&e, slot, i](ui::Draft& d) {
            const Body& b = e.bodies.at(static_cast<std::size_t>(slot));
            QuantityVariable q{MeasuredType::body, static_cast<Quantity>(100 + i),
                               body_quantities[static_cast<std::size_t>(i)].description};
            switch (i) {
            case 0: q.value = real_text(b.x); break;
            case 1: q.value = real_text(b.y); break;
            case 4: q.value = real_text(b.vx); break;
            case 5: q.value = real_text(b.vy); break;
            case 8: q.value = real_text(b.ax); break;
            case 9: q.value = real_text(b.ay); break;
            case 12: q.value = real_text(b.applied_fx); break; // the stored force, not the one typed
            case 13: q.value = real_text(b.applied_fy); break;
            default: break;
            }
            return apply_quantity_variable(e, b.name, q, d.text(quantity_key(i)));
        });
    }
}

} // namespace mechanics
