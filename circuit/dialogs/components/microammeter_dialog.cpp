/*
 * Builds the form of a micro-ammeter that can be fitted with one of three dials. The draft holds
 * two related indexes: "choice" is the radio button, 0 to 2, while "dial" is 0 to 3 and decides
 * the picture and the visible resistance rows. Load sets both from the record, a change of button
 * brings "dial" back in step, and store works from "choice" alone.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/ui/qt_conversions.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace circuit {
namespace {

constexpr QPoint picture_position{83, 5};

/// One of the micro-ammeter's three dials: the scale it writes over the picture, its unit, where
/// its needle rests, and the word of the name it proposes.
struct Dial {
    std::array<const char*, 4> scale;
    std::array<QPoint, 4> scale_at; // top-left corners, dialog coordinates
    const char* unit;
    QPoint unit_at;
    QPoint needle_rest;
    const char* word;
};

// Entry i belongs to dial i + 1. The ohm scale falls from 500 on the left to 0 on the right, so
// its needle rests on the right, at x = 189 instead of 94.
constexpr std::array<Dial, 3> dials{{
    {{"0", "100", "200", "300"}, {{{91, 33}, {119, 12}, {156, 12}, {187, 33}}}, "μA", {131, 43}, {94, 40}, "微安表"},
    {{"0", "10", "20", "30"}, {{{91, 33}, {120, 12}, {157, 12}, {188, 33}}}, "mV", {130, 43}, {94, 40}, "毫伏表"},
    {{"500", "40", "10", "0"}, {{{88, 33}, {120, 12}, {158, 12}, {187, 33}}}, "Ω", {134, 43}, {189, 41}, "欧姆表"},
}};

// Store writes these two values for the ohm dial, which has no resistance row for the user to
// fill.
constexpr double ohm_dial_resistance = 22.523; // ohm
constexpr double ohm_dial_emf = 1.0;           // volt

/// The micro-ammeter's picture with the scale, unit and resting needle of dial 1 .. 3; dial 0
/// draws the bare picture.
QImage dial_picture(DialogServices& services, int dial) {
    const QImage meter = kind_picture(services, Kind::microammeter);
    // The canvas is at least 130 by 80 logical pixels, so that a smaller picture does not cut off
    // the scale or needle.
    const QSize size = meter.deviceIndependentSize().toSize().expandedTo(QSize(130, 80));
    const qreal ratio = meter.devicePixelRatio();
    // The buffer is sized in device pixels and then given the picture's ratio, so the painter
    // works in logical coordinates and the text stays sharp on dense screens.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), meter);
    if (dial < 1 || dial > 3) return image;
    const Dial& shown = dials.at(static_cast<std::size_t>(dial - 1));
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The table and the needle's pivot use dialog coordinates. This shift maps them onto the
    // image, the pivot (142, 75) landing at (59, 70); it must follow the drawing of the picture,
    // which already uses image coordinates.
    painter.translate(-picture_position);
    QFont font(QStringLiteral("Arial"), 6, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < shown.scale.size(); ++i)
        painter.drawText(QRect(shown.scale_at.at(i), QSize(40, 20)), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf8(shown.scale.at(i)));
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(QRect(shown.unit_at, QSize(60, 30)), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(shown.unit));
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(QPoint(142, 75), shown.needle_rest);
    return image;
}

/// The dial's word with the smallest number from 1 that no other component bears.
std::string proposed_name(const Experiment& experiment, int dial, int slot) {
    const std::string word = dials.at(static_cast<std::size_t>(dial - 1)).word;
    for (int n = 1;; ++n) {
        std::string name = word + std::to_string(n);
        // The meter's own slot does not count as taken: a meter already called 微安表1 is offered
        // that name again, while 1 and 2 borne by others give 微安表3.
        if (!name_used_by_other(experiment, name, Table::components, slot)) return name;
    }
}

/// The resistance check of the row of dial 1 or 2, while that dial is chosen.
ui::Check resistance_check(int dial) {
    const std::string key = dial == 1 ? "r1" : "r2";
    return {key, basic_page, [key, dial](ui::Draft& draft) {
                // Both checks are always on the form, so each passes unless its own dial is
                // chosen. With the ohm dial both pass, and text left in a hidden row cannot block
                // OK.
                if (draft.index("choice") != dial - 1) return ui::Verdict::pass();
                const std::optional<double> r = number_value(draft, key);
                if (!r) return ui::Verdict::refuse("内阻的阻值必须是一个实数.", ui::Presentation::plain);
                // Written as a negated comparison so that NaN is refused too.
                if (!(*r > 0)) return ui::Verdict::refuse("内阻的阻值必须大于零.", ui::Presentation::plain);
                return ui::Verdict::pass();
            }};
}

} // namespace

ui::FormDescription describe_microammeter(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::microammeter, picture_position);
    form.picture = [&services](const ui::Draft& draft) { return dial_picture(services, draft.index("dial")); };
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);

    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    // Choosing a dial shows its resistance row filled from the record and proposes a name for it.
    page.add_radio("choice", {}, {"使用 微安表盘", "使用 伏特表盘", "使用 欧姆表盘"})
        .on_change([&experiment, index, slot](ui::Draft& draft) {
            const int dial = draft.index("choice") + 1;
            // The record has one resistance for all dials, so either row is filled from the same
            // stored figure, replacing what was typed there. The ohm dial fills neither.
            if (dial < 3) set_number(draft, dial == 1 ? "r1" : "r2", experiment.components[index].resistance);
            draft.set_text("name", proposed_name(experiment, dial, slot));
            draft.set_index("dial", dial);
            return ui::Verdict::pass();
        });
    // Dial 0 shows both rows, 1 only this one, 2 only the next, and 3 none.
    page.add_number("r1", "内阻:", "（欧姆）").show_when([](const ui::Draft& d) { return d.index("dial") <= 1; });
    page.add_number("r2", "内阻:", "（欧姆）").show_when([](const ui::Draft& d) {
        return d.index("dial") == 0 || d.index("dial") == 2;
    });
    page.add_button("使用默认值", [](ui::FormEditor& editor) {
        editor.edit([](ui::Draft& draft) {
            // Both rows are filled whichever dial is chosen; store later reads only the chosen
            // one.
            draft.set_text("r1", "100");
            draft.set_text("r2", "1000000000000");
            return ui::Verdict::pass();
        });
    });
    add_variables_page(form, Kind::microammeter, 64, 133);

    form.load = [&experiment, index] {
        const Component& meter = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", meter.name);
        draft.set_text("r1", {});
        draft.set_text("r2", {});
        // A stored dial that is none of the three opens on the first button with both rows empty.
        const double rounded = std::trunc(meter.dial() + 0.5);
        // The range is tested before the cast, since converting a huge double to int is undefined.
        // A stored 1.6 becomes 2, while 3.5 becomes 4 and so counts as 0, as does NaN.
        const int dial = rounded >= 1 && rounded <= 3 ? static_cast<int>(rounded) : 0;
        draft.set_index("dial", dial);
        // Dials 0 and 1 both select button 0, so a record opened with dial 0 is stored as dial 1
        // unless another button is chosen.
        draft.set_index("choice", std::max(dial, 1) - 1);
        if (dial == 1 || dial == 2) set_number(draft, dial == 1 ? "r1" : "r2", meter.resistance);
        return draft;
    };
    form.add_check(resistance_check(1));
    form.add_check(resistance_check(2));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& meter = services.experiment.components[index];
        const int dial = draft.index("choice") + 1;
        if (dial == 3) {
            meter.resistance = ohm_dial_resistance;
            meter.emf = ohm_dial_emf;
        } else {
            meter.resistance = checked_number(draft, dial == 1 ? "r1" : "r2");
            // Clearing the voltage matters when a meter leaves the ohm dial, whose 1 V would
            // otherwise stay in the record.
            meter.emf = 0;
        }
        meter.dial() = dial;
        store_name(services, meter.name, draft);
    };
    return form;
}

} // namespace circuit
