/*
 * Builds the forms for the fuse, the bell, the signal lamp and the relay. They share one shape:
 * load copies a record into a draft, checks ask for positive numbers, and store copies the draft
 * back. The bell and the lamp start their drafts with load_named, while the fuse and the relay
 * have no name field and so no name check. Only the lamp's form sets a picture that follows the
 * draft, by way of the "preview" text that the colour buttons change.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/ui/qt_conversions.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <array>

namespace circuit {
namespace {

/// The signal lamp's colours 1 to 7, with the variant of the lamp's picture that shows each lit.
struct LampColour {
    const char* caption;
    // Travels through the draft's "preview" text to kind_picture, which is asked for the lamp's
    // picture by this word.
    const char* variant;
};
// Colour n stands at position n - 1, so colour 4 is the green at index 3. The record keeps the
// number, so reordering the entries would recolour stored lamps. The lamp's load also has the
// upper limit written out and must follow if the count changes.
constexpr std::array<LampColour, 7> lamp_colours{{{"红色", "red"},
                                                  {"橙色", "orange"},
                                                  {"黄色", "yellow"},
                                                  {"绿色", "green"},
                                                  {"青色", "cyan"},
                                                  {"蓝色", "blue"},
                                                  {"紫色", "purple"}}};

/// "发光颜色": seven radio buttons, three to a row. A change shows the lamp lit in its colour.
ui::CustomRow colour_buttons() {
    // The first callback builds the buttons and carries a choice into the draft; the second goes
    // the other way and checks the button that the draft names.
    return {[](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
                auto* group = new QGroupBox(QStringLiteral("发光颜色"), parent);
                auto* grid = new QGridLayout(group);
                // A QButtonGroup is no widget and draws nothing. As a child of the box it is
                // deleted with it, and the refresh callback can find it there.
                auto* buttons = new QButtonGroup(group);
                for (int i = 0; i < static_cast<int>(lamp_colours.size()); ++i) {
                    auto* button =
                        new QRadioButton(ui::to_qstring(lamp_colours.at(static_cast<std::size_t>(i)).caption), group);
                    // Ids start at 1, so a button's id is the colour number itself and needs no
                    // conversion on its way to the draft.
                    buttons->addButton(button, i + 1);
                    // The quotient is the row and the remainder the column: the sixth button, i =
                    // 5, lands in row 1, column 2.
                    grid->addWidget(button, i / 3, i % 3);
                }
                // With the box as context object, Qt drops the connection when the box is
                // destroyed. The editor is held by reference and has to live at least as long as
                // the buttons.
                QObject::connect(buttons, &QButtonGroup::idToggled, group, [&editor](int colour, bool on) {
                    // The signal comes for the button going off as well as for the one coming on,
                    // and only the second counts. The comparison stops an echo: when the refresh
                    // checks the button for the colour already in the draft, no further edit
                    // follows. It also keeps the opening of a red lamp from replacing the preview
                    // text that load has set.
                    if (!on || editor.draft().index("colour") == colour) return;
                    editor.edit([colour](ui::Draft& draft) {
                        draft.set_index("colour", colour);
                        // The colour is a button id, 1 to 7, so colour - 1 stays inside the table.
                        draft.set_text("preview", lamp_colours.at(static_cast<std::size_t>(colour - 1)).variant);
                        return ui::Verdict::pass();
                    });
                });
                return group;
            },
            [](QWidget* widget, const ui::Draft& draft) {
                const auto* buttons = widget->findChild<QButtonGroup*>();
                // A number that belongs to no button gives a null pointer, and the buttons are
                // then left as they are.
                if (QAbstractButton* button = buttons->button(draft.index("colour"))) button->setChecked(true);
            }};
}

// Fills in what the bell and the lamp have in common. The keys must match the fields of both
// forms, or a field would open without its stored value. For the bell, the current is the one at
// which it starts to ring, for the lamp the one at which it lights.
ui::Draft load_named(const Component& component) {
    ui::Draft draft;
    draft.set_text("name", component.name);
    set_number(draft, "resistance", component.resistance);
    set_number(draft, "current", component.switch_on_current());
    draft.set_flag("show", component.show_values == 1);
    return draft;
}

} // namespace

ui::FormDescription describe_fuse(DialogServices& services, int slot) {
    ui::FormDescription form = plain_component_form(services, Kind::fuse, {64, 14});
    ui::Group& page = basic(form);
    page.add_number("max_current", "最大电流：", "（安培）");
    page.add_check("show", "显示参数").label_first();

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& fuse = experiment.components[index];
        ui::Draft draft;
        set_number(draft, "max_current", fuse.max_current());
        // Only a stored 1 opens ticked. Any other number opens unticked, and OK then writes it
        // back as 0 unless the box is ticked.
        draft.set_flag("show", fuse.show_values == 1);
        return draft;
    };
    form.add_check(positive_check("max_current", "保险丝的最大电流必须是正实数。"));
    // With no name to store, the experiment alone is enough here; the forms with a name capture
    // the services, which store_name asks for.
    form.store = [&experiment, index](const ui::Draft& draft) {
        Component& fuse = experiment.components[index];
        fuse.max_current() = checked_number(draft, "max_current");
        fuse.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

ui::FormDescription describe_bell(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::bell, {60, 6});
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("resistance", "电铃电阻：", "（欧姆）");
    page.add_number("current", "起震电流：", "（安培）");
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::bell, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] { return load_named(experiment.components[index]); };
    form.add_check(positive_check("resistance", "电铃的电阻必须是正实数。"));
    form.add_check(positive_check("current", "电铃的起震电流必须是正实数。"));
    form.add_check(name_check(experiment, Table::components, slot));
    // The component is looked up by index at the moment of storing, so the callback holds no
    // reference to a single record.
    form.store = [&services, index](const ui::Draft& draft) {
        Component& bell = services.experiment.components[index];
        bell.resistance = checked_number(draft, "resistance");
        bell.switch_on_current() = checked_number(draft, "current");
        store_name(services, bell.name, draft);
        bell.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

ui::FormDescription describe_signal_lamp(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::signal_lamp, {75, 3});
    // The picture is chosen from the draft and not from the record, so a new colour shows before
    // OK. The services are captured by reference and must outlive the form.
    form.picture = [&services](const ui::Draft& draft) {
        return kind_picture(services, Kind::signal_lamp, draft.text("preview"));
    };
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("resistance", "电阻值：", "(欧姆)");
    page.add_number("current", "起亮电流：", "(安培)");
    page.add_custom("colour", colour_buttons());
    page.add_check("show", "显示参数").label_first();
    add_variables_page(form, Kind::signal_lamp, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& lamp = experiment.components[index];
        ui::Draft draft = load_named(lamp);
        // A colour outside 1 .. 7 leaves red checked, as the buttons come; red itself opens on
        // the plain picture until another colour has been chosen.
        const double colour = lamp.lamp_colour();
        // The colour is read as a double, so the range is tested before the cast: 7.9 is below 8
        // and becomes 7, while 0, 8 and NaN all give 1. Testing first also matters because casting
        // a double that does not fit an int is undefined.
        const int checked = colour >= 1 && colour < 8 ? static_cast<int>(colour) : 1;
        draft.set_index("colour", checked);
        draft.set_text("preview", checked == 1 ? "" : lamp_colours.at(static_cast<std::size_t>(checked - 1)).variant);
        return draft;
    };
    form.add_check(positive_check("resistance", "信号灯的电阻必须是正实数。"));
    form.add_check(positive_check("current", "信号灯的起亮电流必须是正实数。"));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& lamp = services.experiment.components[index];
        lamp.resistance = checked_number(draft, "resistance");
        lamp.switch_on_current() = checked_number(draft, "current");
        store_name(services, lamp.name, draft);
        // The draft's colour comes from load or from a button and is thus 1 to 7. A record that
        // held 0 or 9 is therefore changed to 1 by OK, even when no button was touched.
        lamp.lamp_colour() = draft.index("colour");
        lamp.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

// The slot counts in the experiment's relays here, not in its components. A relay has a record
// type with fields of its own, so load_named, which takes a Component, cannot fill this draft.
ui::FormDescription describe_relay(DialogServices& services, int slot) {
    ui::FormDescription form = plain_component_form(services, Kind::relay, {60, 16});
    ui::Group& page = basic(form);
    page.add_number("resistance", "线圈电阻：", "（欧姆）");
    page.add_number("current", "吸合电流：", "（安培）");
    page.add_check("show", "显示参数").label_first();

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Relay& relay = experiment.relays[index];
        ui::Draft draft;
        set_number(draft, "resistance", relay.coil_resistance);
        set_number(draft, "current", relay.pull_in_current);
        draft.set_flag("show", relay.show_values == 1);
        return draft;
    };
    form.add_check(positive_check("resistance", "电磁线圈的电阻必须是正实数。"));
    form.add_check(positive_check("current", "吸合电流必须是正实数。"));
    form.store = [&experiment, index](const ui::Draft& draft) {
        Relay& relay = experiment.relays[index];
        // Both keys read here have a positive check above. A further number field would need its
        // own check before being read this way.
        relay.coil_resistance = checked_number(draft, "resistance");
        relay.pull_in_current = checked_number(draft, "current");
        relay.show_values = draft.flag("show") ? 1 : 0;
    };
    return form;
}

} // namespace circuit
