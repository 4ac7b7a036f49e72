#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/components/lamp_pickers.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/base/number_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <cmath>

namespace circuit {
namespace {

/// The bulb's values in the order they are converted, then tested, with their messages.
struct BulbValue {
    const char* key;
    const char* message;
};
constexpr BulbValue bulb_values[] = {
    {"voltage", "额定电压必须是正实数."}, {"power", "额定功率必须是正实数."}, {"max_current", "最大限流必须是正实数."}};

/// "视觉亮度:" and the button that shows the chosen brightness and opens the picker.
ui::CustomRow brightness_button(DialogServices& services) {
    return {[&services](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
                auto* box = new QWidget(parent);
                auto* line = new QHBoxLayout(box);
                line->setContentsMargins(0, 0, 0, 0);
                auto* label = new QLabel(QStringLiteral("视觉亮度:"), box);
                auto* button = new QToolButton(box);
                button->setObjectName(QStringLiteral("brightness"));
                button->setAutoRaise(true);
                button->setFixedSize(42, 45);
                button->setIconSize(QSize(40, 42));
                label->setBuddy(button);
                line->addWidget(label);
                line->addWidget(button);
                line->addStretch();
                QObject::connect(button, &QToolButton::clicked, button, [&services, &editor] {
                    BrightnessPicker picker(services, editor.widget());
                    picker.exec();
                    if (const std::optional<int> level = picker.chosen()) {
                        editor.edit([level](ui::Draft& draft) {
                            draft.set_index("brightness", *level);
                            return ui::Verdict::pass();
                        });
                    }
                });
                box->setFocusProxy(button);
                return box;
            },
            [&services](QWidget* widget, const ui::Draft& draft) {
                auto* button = widget->findChild<QToolButton*>();
                const QImage picture = bulb_level_picture(services, draft.index("brightness"));
                button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
            }};
}

/// The brightness class as the button shows it: the picture of its whole part, none past 10.
int shown_brightness(double brightness_class) {
    if (!(brightness_class >= 0)) return -1;
    return brightness_class >= 11 ? 11 : static_cast<int>(brightness_class);
}

} // namespace

ui::FormDescription describe_bulb(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::bulb, {74, 8}, "level1");
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("voltage", "额定电压:", "伏特");
    page.add_number("power", "额定功率:", "瓦特");
    page.add_custom("brightness", brightness_button(services));
    page.add_number("max_current", "最大电流:", "安培");
    page.add_check("show", "显示名称与参数").label_first();
    add_variables_page(form, Kind::bulb, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& bulb = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", bulb.name);
        // The rated voltage is not stored: it follows from the rated power and resistance, and is
        // shown with two significant digits.
        const double voltage = std::sqrt(bulb.rated_power() * bulb.rated_resistance());
        set_number_shown_as(draft, "voltage", voltage, base::format_g(voltage, 2));
        set_number(draft, "power", bulb.rated_power());
        set_number(draft, "max_current", bulb.max_current());
        draft.set_index("brightness", shown_brightness(bulb.brightness_class()));
        draft.set_flag("show", bulb.show_values == 1);
        return draft;
    };
    for (const BulbValue& value : bulb_values)
        form.add_check(number_check(
            value.key, [](double) { return true; }, value.message));
    for (const BulbValue& value : bulb_values) form.add_check(positive_check(value.key, value.message));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& bulb = services.experiment.components[index];
        const double voltage = checked_number(draft, "voltage");
        const double power = checked_number(draft, "power");
        // Shown rounded, an untouched voltage would turn 127 V into 130 V: unedited values stay.
        if (!unedited(draft, "voltage") || !unedited(draft, "power"))
            bulb.rated_resistance() = voltage * voltage / power;
        bulb.rated_power() = power;
        bulb.max_current() = checked_number(draft, "max_current");
        bulb.resistance = bulb.rated_resistance();
        const int brightness = draft.index("brightness");
        if (brightness >= 0 && brightness <= 10)
            bulb.brightness_class() = brightness;
        else
            bulb.brightness_class() = std::trunc(bulb.brightness_class());
        store_name(services, bulb.name, draft);
        bulb.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
