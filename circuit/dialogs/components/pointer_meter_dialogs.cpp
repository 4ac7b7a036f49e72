#include "circuit/dialogs/components/component_dialogs.h"
#include "circuit/dialogs/frame/component_form.h"
#include "circuit/dialogs/frame/component_names.h"
#include "circuit/dialogs/frame/number_fields.h"

#include "common/base/number_text.h"

#include <array>
#include <cmath>

namespace circuit {
namespace {

/// The galvanometer's sensitivity factors, as its list offers them.
constexpr std::array<double, 6> sensitivities{0.01, 0.1, 1, 10, 100, 1000};

int sensitivity_item(double factor) {
    for (std::size_t i = 0; i < sensitivities.size(); ++i)
        if (std::abs(factor - sensitivities.at(i)) < 1e-6) return static_cast<int>(i);
    return -1;
}

/// What differs between the 0-3-15 V voltmeter and the 0-0.6-3 A ammeter.
struct TwoRangeMeter {
    Kind kind;
    const char* low_caption;  // range 3
    const char* high_caption; // range 4
    double low_default;
    double high_default;
    double limit;
    const char* limit_message;
    QPoint needle_end;
    /// True when range 3 (the first radio button) uses section 0 alone.
    bool low_uses_first_section;
};

constexpr TwoRangeMeter voltmeter{Kind::pointer_voltmeter,
                                  "使用 0-3  伏特档",
                                  "使用 0-15 伏特档",
                                  990,
                                  4990,
                                  1e12,
                                  "内阻的阻值必须大于零且小于1e12欧姆.",
                                  {100, 38},
                                  true};
constexpr TwoRangeMeter ammeter{Kind::pointer_ammeter,
                                "使用 0-0.6安培档",
                                "使用 0-3  安培档",
                                0.125,
                                0.025,
                                100,
                                "内阻的阻值必须大于零且小于100欧姆.",
                                {100, 40},
                                false};

/// The meter's resistance on the range of radio button `item` (0 for range 3, else range 4).
double range_resistance(const TwoRangeMeter& meter, const PointerMeter& record, int item) {
    const bool first_alone = (item == 0) == meter.low_uses_first_section;
    const auto& sections = record.section_resistance;
    return first_alone ? sections[0] : sections[0] + sections[1];
}

/// The check of the shown resistance row `item`; the other row passes.
ui::Check range_check(const TwoRangeMeter& meter, int item) {
    const std::string key = item == 0 ? "r1" : "r2";
    return {key, basic_page, [&meter, key, item](ui::Draft& draft) {
                if ((draft.index("range") == 0) != (item == 0)) return ui::Verdict::pass();
                const std::optional<double> r = number_value(draft, key);
                if (!r) return ui::Verdict::refuse("内阻的阻值必须是一个实数.", ui::Presentation::plain);
                if (!(*r > 0 && *r < meter.limit))
                    return ui::Verdict::refuse(meter.limit_message, ui::Presentation::plain);
                return ui::Verdict::pass();
            }};
}

} // namespace

ui::FormDescription describe_galvanometer(DialogServices& services, int slot) {
    ui::FormDescription form = component_form(services, Kind::galvanometer, {40, 4});
    form.picture = [&services](const ui::Draft&) {
        return with_needle(kind_picture(services, Kind::galvanometer), {40, 4}, {99, 24}, {99, 72});
    };
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    page.add_number("resistance", "内部电阻：", "欧姆");
    page.add_combo("sensitivity", "灵敏度：", {"×0.01", "×0.1", "×1", "×10", "×100", "×1000"});
    add_variables_page(form, Kind::galvanometer, 64, 94);

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    form.load = [&experiment, index] {
        const Component& meter = experiment.components[index];
        ui::Draft draft;
        draft.set_text("name", meter.name);
        set_number(draft, "resistance", meter.resistance);
        draft.set_index("sensitivity", sensitivity_item(meter.range_factor()));
        return draft;
    };
    form.add_check(number_check(
        "resistance", [](double) { return true; }, "内部电阻的阻值必须是一个实数。"));
    form.add_check(positive_check("resistance", "内部电阻的阻值必须大于0。"));
    form.add_check(name_check(experiment, Table::components, slot));
    form.store = [&services, index](const ui::Draft& draft) {
        Component& meter = services.experiment.components[index];
        store_name(services, meter.name, draft);
        meter.resistance = checked_number(draft, "resistance");
        // A factor the list does not offer (read from a file) leaves nothing selected; OK then
        // stores 0.001, one step below the list.
        const int item = draft.index("sensitivity");
        meter.range_factor() = item >= 0 ? sensitivities.at(static_cast<std::size_t>(item)) : 0.001;
    };
    return form;
}

ui::FormDescription describe_pointer_meter(DialogServices& services, Kind kind, int slot) {
    const TwoRangeMeter& meter = kind == Kind::pointer_ammeter ? ammeter : voltmeter;
    const Table table = kind == Kind::pointer_ammeter ? Table::ammeters : Table::voltmeters;
    auto& records = kind == Kind::pointer_ammeter ? services.experiment.ammeters : services.experiment.voltmeters;
    const auto index = static_cast<std::size_t>(slot);

    ui::FormDescription form = component_form(services, kind, {90, 5});
    form.picture = [&services, &meter](const ui::Draft&) {
        return with_needle(kind_picture(services, meter.kind), {90, 5}, {148, 75}, meter.needle_end);
    };
    ui::Group& page = basic(form);
    page.add_text("name", "名称：");
    // Only the row of the chosen range shows its resistance; choosing a range shows the record's
    // resistance on it afresh.
    page.add_radio("range", {}, {meter.low_caption, meter.high_caption})
        .on_change([&meter, &records, index](ui::Draft& draft) {
            const int item = draft.index("range");
            set_number(draft, item == 0 ? "r1" : "r2", range_resistance(meter, records[index], item));
            return ui::Verdict::pass();
        });
    page.add_number("r1", "内阻:", "（欧姆）").show_when([](const ui::Draft& d) { return d.index("range") == 0; });
    page.add_number("r2", "内阻:", "（欧姆）").show_when([](const ui::Draft& d) { return d.index("range") != 0; });
    page.add_button("使用默认值", [&meter](ui::FormEditor& editor) {
        editor.edit([&meter](ui::Draft& draft) {
            draft.set_text("r1", base::format_number(meter.low_default));
            draft.set_text("r2", base::format_number(meter.high_default));
            return ui::Verdict::pass();
        });
    });
    add_variables_page(form, kind, 64, 94);

    form.load = [&meter, &records, index] {
        const PointerMeter& record = records[index];
        ui::Draft draft;
        draft.set_text("name", record.name);
        // A range that is neither 3 nor 4 checks no button on the voltmeter and the 0-3 A one on
        // the ammeter, as the buttons come; either way the second row shows.
        const int item = record.range == PointerMeter::low     ? 0
                         : record.range == PointerMeter::high  ? 1
                         : meter.kind == Kind::pointer_ammeter ? 1
                                                               : -1;
        draft.set_index("range", item);
        draft.set_text("r1", {});
        draft.set_text("r2", {});
        set_number(draft, item == 0 ? "r1" : "r2", range_resistance(meter, record, item));
        return draft;
    };
    form.add_check(range_check(meter, 0));
    form.add_check(range_check(meter, 1));
    form.add_check(name_check(services.experiment, table, slot));
    form.store = [&services, &meter, &records, index](const ui::Draft& draft) {
        PointerMeter& record = records[index];
        const bool low = draft.index("range") == 0;
        const double r = checked_number(draft, low ? "r1" : "r2");
        // The two sections always stand 1 : 4, the range that uses both having five times the
        // resistance of the range that uses the first alone.
        const bool first_alone = low == meter.low_uses_first_section;
        const double first = first_alone ? r : 0.2 * r;
        record.section_resistance = {first, first * 4};
        record.range = low ? PointerMeter::low : PointerMeter::high;
        store_name(services, record.name, draft);
    };
    return form;
}

} // namespace circuit
