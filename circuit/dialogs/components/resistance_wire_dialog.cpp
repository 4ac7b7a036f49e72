/*
 * Builds the form for a resistance wire, whose resistance follows from resistivity, length and
 * cross-section. The three numbers live in the draft, and wire_resistance is the one place that
 * turns them into a resistance, for load, the compute button and store alike. The button changes
 * just the result on display, while the record is written in store. One table gives the button and
 * the OK checks the same keys, messages and order.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/base/number_text.h"

#include <QFont>
#include <QPainter>

namespace circuit {
namespace {

/// The three values of a wire in the order they are checked, with their messages.
struct WireValue {
    // Serves both as the field's name on the form and as its key in the draft, so it has to match
    // the add_number calls.
    const char* key;
    const char* message;
};
// The order decides which message appears when several values are wrong: a bad resistivity is
// reported before a bad length.
constexpr WireValue wire_values[] = {{"rho", "电阻率必须是一个正实数"},
                                     {"length", "电阻丝的长度必须是一个正实数"},
                                     {"section", "电阻丝的截面积必须是一个正实数"}};

// Gives nothing unless all three are numbers above zero, so the division never meets a section of
// zero. A resistivity of 0.5, a length of 4 and a section of 2 give 0.5 * 4 / 2 = 1. The test
// negates "all are positive" instead of asking for "one is zero or less", so a NaN, which compares
// false, is turned down too.
std::optional<double> wire_resistance(const ui::Draft& draft) {
    const std::optional<double> rho = number_value(draft, "rho");
    const std::optional<double> length = number_value(draft, "length");
    const std::optional<double> section = number_value(draft, "section");
    if (!rho || !length || !section || !(*rho > 0 && *length > 0 && *section > 0)) return std::nullopt;
    return *rho * *length / *section;
}

std::string result_text(double resistance) { return base::format_number(resistance) + "欧姆"; }

/// R = ρ·l over s, as the page writes it beside the result.
QImage formula_picture() {
    QImage image(86, 40, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds uninitialised pixels, so it is cleared before anything is
    // painted on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(15);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    // Three columns share the 86 pixels: 26 for "R=", 40 for the fraction and 20 for the closing
    // "=". The numerator takes rows 1 to 18 and the denominator rows 21 to 38, with the bar
    // between them at 20.5.
    painter.drawText(QRect(0, 0, 26, 40), Qt::AlignCenter, QStringLiteral("R="));
    painter.drawText(QRect(26, 1, 40, 18), Qt::AlignCenter, QStringLiteral("ρ * l"));
    painter.drawLine(QPointF(28, 20.5), QPointF(64, 20.5));
    painter.drawText(QRect(26, 21, 40, 18), Qt::AlignCenter, QStringLiteral("s"));
    painter.drawText(QRect(66, 0, 20, 40), Qt::AlignCenter, QStringLiteral("="));
    return image;
}

/// "计算阻值": the three checks with their messages, then the result; writes nothing.
void compute(ui::FormEditor& editor) {
    // Stops at the first value that is refused, so one message is raised per press and the earlier
    // result stays as it was.
    for (const WireValue& value : wire_values) {
        const bool passed = editor.edit(
            [&value](ui::Draft& draft) {
                const std::optional<double> number = number_value(draft, value.key);
                return number && *number > 0 ? ui::Verdict::pass()
                                             : ui::Verdict::refuse(value.message, ui::Presentation::plain);
            },
            value.key);
        if (!passed) return;
    }
    editor.edit([](ui::Draft& draft) {
        // The result is dereferenced untested because the loop above has already asked for what
        // wire_resistance asks for: three numbers, each above zero.
        draft.set_text("result", result_text(*wire_resistance(draft)));
        return ui::Verdict::pass();
    });
}

} // namespace

ui::FormDescription describe_resistance_wire(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::resistance_wire, {80, 10});
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("rho", "电阻率:");
    page.add_number("length", "电阻丝长度:", "(米)");
    page.add_number("section", "电阻丝截面积:", "(米²)");
    ui::Group& result = page.add_group({}, true);
    result.add_button("计算阻值", compute);
    // The formula is painted once, when the form is described, and the capture hands out that same
    // picture for every draft. Copies of a QImage share their pixels, so this costs little.
    result.add_preview(QSize(90, 42), [formula = formula_picture()](const ui::Draft&) { return formula; });
    result.add_display("result", {});
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::resistance_wire, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& wire = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", wire.name);
        set_number(draft, "rho", wire.resistivity());
        set_number(draft, "length", wire.wire_length());
        set_number(draft, "section", wire.cross_section());
        draft.set_flag("show", wire.show_values == 1);
        // A record whose three values are not all positive still opens, with a placeholder word in
        // place of the result.
        const std::optional<double> resistance = wire_resistance(draft);
        draft.set_text("result", resistance ? result_text(*resistance) : "值");
        return draft;
    };
    for (const WireValue& value : wire_values) form.add_check(positive_check(value.key, value.message));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& wire = services.experiment.components[index];
        wire.resistivity() = checked_number(draft, "rho");
        wire.wire_length() = checked_number(draft, "length");
        wire.cross_section() = checked_number(draft, "section");
        // Relies on the three positive checks having passed, as the optional is not tested. The
        // resistance is stored along with the values it comes from, so the record stays
        // consistent.
        wire.resistance = *wire_resistance(draft);
        store_name(services, wire.name, draft);
        wire.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
