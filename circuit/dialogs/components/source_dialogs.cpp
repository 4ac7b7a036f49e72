/*
 * Builds the forms for the voltage sources: the power supply, the single cells and the packs. Each
 * form is assembled in order: source_form makes the frame with the name, the caller adds its own
 * rows, and finish_source_form closes with the show box and the variables page. In the same way
 * load_frame and store_frame carry the name and the show flag, leaving each caller its own values.
 * Only the power supply takes a typed voltage; a pack's is worked out from its cell count.
 */
#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

namespace circuit {
namespace {

constexpr const char* not_negative_message = "请输入一个大于或等于零的实数!";

// Zero passes, which allows a source without internal resistance. A NaN compares false and is
// refused.
bool not_negative(double value) { return value >= 0; }

/// Where each source's picture stands on its dialog.
QPoint picture_position(Kind kind) {
    switch (kind) {
    case Kind::power_supply: return {56, 8};
    case Kind::dry_cell: return {45, 12};
    case Kind::accumulator: return {45, 10};
    case Kind::battery_9v: return {72, 4};
    case Kind::dry_cell_pack: return {54, 10};
    // Kinds without a case of their own, the accumulator pack among them, stand here.
    default: return {60, 6};
    }
}

ui::FormDescription source_form(DialogServices& services, Kind kind) {
    ui::FormDescription form = component_form(services, kind, picture_position(kind));
    basic(form).add_text("name", "名称：");
    return form;
}

void finish_source_form(ui::FormDescription& form, Kind kind, std::string check_text) {
    basic(form).add_check("show", std::move(check_text)).label_first();
    add_variables_page(form, kind, 64, 94);
}

ui::Draft load_frame(const Component& source) {
    ui::Draft draft;
    draft.set_text("name", source.name);
    draft.set_flag("show", source.show_values == 1);
    return draft;
}

void store_frame(DialogServices& services, Component& source, const ui::Draft& draft) {
    store_name(services, source.name, draft);
    source.show_values = draft.flag("show") ? 1 : 0;
}

} // namespace

ui::FormDescription describe_power_supply(DialogServices& services, int slot) {
    ui::FormDescription form = source_form(services, Kind::power_supply);
    ui::Group& page = basic(form);
    page.add_number("emf", "电压值：", "(伏特)");
    page.add_number("resistance", "内阻：", "(欧姆)");
    finish_source_form(form, Kind::power_supply, "显示参数");

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& source = experiment.components[index];
        ui::Draft draft = load_frame(source);
        set_number(draft, "emf", source.emf);
        set_number(draft, "resistance", source.resistance);
        return draft;
    };
    // A voltage that is no number reads 0 afterwards, so a second OK takes 0 V.
    form.add_check({{}, basic_page, [](ui::Draft& draft) {
                        // Any number passes, zero and negative ones included, unlike the internal
                        // resistance, which may not fall below zero.
                        if (number_value(draft, "emf")) return ui::Verdict::pass();
                        draft.set_text("emf", "0");
                        return ui::Verdict::refuse("请输入一个实数!", ui::Presentation::plain);
                    }});
    form.add_check(number_check("resistance", not_negative, not_negative_message));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& source = services.experiment.components[index];
        source.emf = checked_number(draft, "emf");
        source.resistance = checked_number(draft, "resistance");
        store_frame(services, source, draft);
    };
    return form;
}

// Serves several kinds of cell, so the kind is read from the record before the form is made: it
// selects the picture's position, the voltage note and the wording of the show box. The slot must
// therefore already hold its component when the form is described, not just when it is loaded.
ui::FormDescription describe_single_cell(DialogServices& services, int slot) {
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const Kind kind = experiment.components[index].kind;
    ui::FormDescription form = source_form(services, kind);
    ui::Group& page = basic(form);
    page.add_number("resistance", "内阻：", "（欧姆）");
    // The voltage is a note and not a field, and store leaves the record's emf alone. Any kind
    // other than the dry cell and the accumulator is shown with 9 volts.
    page.add_note(kind == Kind::dry_cell      ? "电压值：1.5 伏特"
                  : kind == Kind::accumulator ? "电压值：2.0 伏特"
                                              : "电压值：9 伏特");
    finish_source_form(form, kind, kind == Kind::dry_cell ? "显示名称与参数" : "显示参数");

    form.load = [&experiment, index] {
        const Component& source = experiment.components[index];
        ui::Draft draft = load_frame(source);
        set_number(draft, "resistance", source.resistance);
        return draft;
    };
    form.add_check(number_check("resistance", not_negative, not_negative_message));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& source = services.experiment.components[index];
        source.resistance = checked_number(draft, "resistance");
        store_frame(services, source, draft);
    };
    return form;
}

ui::FormDescription describe_cell_pack(DialogServices& services, int slot) {
    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const Kind kind = experiment.components[index].kind;
    const bool accumulators = kind == Kind::accumulator_pack;
    // Any kind but the accumulator pack counts as dry cells of 1.5 volts. The note further down
    // repeats the figure as text, so the two must change together.
    const double cell_emf = accumulators ? 2.0 : 1.5;

    ui::FormDescription form = source_form(services, kind);
    ui::Group& page = basic(form);
    page.add_number("cell_resistance", "单节内阻：", "（欧姆）");
    page.add_number("cells", accumulators ? "蓄电池节数：" : "电池节数：", "（节）");
    page.add_note(accumulators ? "单节电压值：2.0 伏特" : "单节电压值：1.5 伏特");
    finish_source_form(form, kind, "显示参数");

    form.load = [&experiment, index] {
        const Component& pack = experiment.components[index];
        ui::Draft draft = load_frame(pack);
        set_number(draft, "cell_resistance", pack.cell_resistance());
        set_number(draft, "cells", pack.cell_count());
        return draft;
    };
    form.add_check(number_check("cell_resistance", not_negative, not_negative_message));
    form.add_check({"cells", basic_page, [](ui::Draft& draft) {
                        // Text that gives no whole number comes back empty and is refused with the
                        // same message as zero or a negative count.
                        const std::optional<long long> cells = whole_number(draft.text("cells"));
                        if (cells && *cells > 0) return ui::Verdict::pass();
                        return ui::Verdict::refuse("请输入一个大于零的整数!", ui::Presentation::plain);
                    }});
    form.add_check(name_check(experiment, Table::components, slot));
    // The cell voltage is captured by value, because the local variable is gone by the time store
    // runs.
    form.store = [&services, index, cell_emf](const ui::Draft& draft) {
        Component& pack = services.experiment.components[index];
        // Dereferenced without a test, relying on the check of the same key. The conversion to
        // double lets the count enter the products below.
        const auto cells = static_cast<double>(*whole_number(draft.text("cells")));
        const double per_cell = checked_number(draft, "cell_resistance");
        pack.cell_count() = cells;
        pack.cell_resistance() = per_cell;
        // The cells are in series, so resistance and voltage both grow with their number: four dry
        // cells of 0.5 ohm each give 2 ohms and 6 volts. These totals are derived from the count
        // and the value per cell, so all four are written together.
        pack.resistance = cells * per_cell;
        pack.emf = cells * cell_emf;
        store_frame(services, pack, draft);
    };
    return form;
}

} // namespace circuit
