/*
 * Describes the experiment settings form: its rows, its checks and the two functions that move
 * values between the experiment and a draft. Load writes the settings into the draft as texts,
 * flags and indices, and remembers the texts of the constants and times. The checks then work on
 * the draft, and store parses it back without testing again, so it depends on their having passed.
 * Row keys link all these steps and must agree between them. The experiment is captured by
 * reference and must outlive the form.
 */
#include "mechanics/editor/window/settings_dialog.h"

#include "common/base/number_text.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/files/file_checks.h"

#include <cmath>

namespace mechanics {

namespace {

constexpr const char* not_a_real = "  不是一个有效的实数!";
constexpr const char* precision_message = "请输入一个小于10的正整数。";

struct SwitchRow {
    const char* key;
    const char* label;
    KernelSwitch index;
};

// The check boxes, load and store all loop over this table, so a switch added here appears in all
// three.
constexpr SwitchRow force_switches[] = {
    {"gravity", "考虑重力作用", switch_gravity},
    {"coulomb", "考虑运动对象间电荷吸引", switch_mutual_coulomb},
    {"gravitation", "考虑运动对象间万有引力", switch_mutual_gravitation},
    {"collisions", "考虑运动对象间的碰撞", switch_collisions},
    {"relativity", "考虑相对论", switch_relativity},
};

// `member` is a pointer to a field of `PhysicalConstants`, which lets one loop read or write every
// constant in the table.
struct ConstantRow {
    const char* key;
    const char* label;
    const char* unit;
    double PhysicalConstants::*member;
};

constexpr ConstantRow constant_rows[] = {
    {"g", "重力加速度：", "米/秒²", &PhysicalConstants::g},
    {"G", "万有引力恒量：", "牛*米²/千克²", &PhysicalConstants::G},
    {"k", "静电力恒量：", "牛*米²/库仑²", &PhysicalConstants::k},
    {"c", "真空光速：", "米/秒", &PhysicalConstants::c},
};

// `choice` is the index of the precision radio this field belongs to. While the other radio is
// chosen the check passes without looking at the text, so a leftover entry in the disabled field
// cannot block OK.
ui::Check precision_check(const char* key, int choice) {
    return {key, {}, [key, choice](ui::Draft& d) {
                if (d.index("precision_kind") != choice) return ui::Verdict::pass();
                const std::optional<int> n = base::parse_integer(d.text(key));
                if (n && *n >= 1 && *n <= 10) return ui::Verdict::pass();
                return ui::Verdict::refuse(precision_message, ui::Presentation::plain);
            }};
}

// The number is dereferenced without a test, so a `number_field` check for the same key has to
// come earlier in the form and refuse text that is not a number.
ui::Check positive_check(const char* key, std::function<bool(double)> accept, const char* message) {
    return {key, {}, [key, accept = std::move(accept), message](ui::Draft& d) {
                return accept(*d.number(key)) ? ui::Verdict::pass() : ui::Verdict::refuse(message);
            }};
}

void show_help(ui::FormEditor& editor, const char* text) {
    editor.prompts().message(editor.widget(), QString::fromUtf8(text));
}

} // namespace

std::string constant_text(double value) {
    char buffer[48];
    // "%.4g" rounds to four significant digits and drops trailing zeros: 299792458 becomes
    // "2.998e+08", and 9.80 becomes "9.8".
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

ui::FormDescription describe_experiment_settings(Experiment& experiment,
                                                 std::function<void(ui::FormEditor&)> open_vectors) {
    ui::FormDescription form;
    form.caption = "实验设置";
    ui::Group& page = form.add_page({});
    page.across = true;

    ui::Group& functions = page.add_group("功能设置:");
    for (const SwitchRow& row : force_switches) functions.add_check(row.key, row.label);
    ui::Group& axes = functions.add_group({}, true);
    axes.add_check("show_axes", "显示坐标系");
    axes.add_colour("axes_colour", {});
    functions.add_check("show_grid", "显示坐标格");
    functions.add_check("show_fine_grid", "显示细网格");
    functions.add_check("thick", "加粗线条");

    ui::Group& constants = page.add_group("物理常量设置:");
    for (const ConstantRow& row : constant_rows) constants.add_number(row.key, row.label, row.unit);
    // The defaults go into the draft as texts, not into the experiment, so they are still subject
    // to the checks and to OK.
    constants.add_button("还原为默认值", [](ui::FormEditor& editor) {
        editor.edit([](ui::Draft& d) {
            d.set_text("g", base::format_number(9.8));
            d.set_text("G", constant_text(6.672e-11));
            d.set_text("k", constant_text(9e9));
            d.set_text("c", constant_text(3e8));
            return ui::Verdict::pass();
        });
    });
    constants.add_radio("precision_kind", {}, {"数据输出有效位数：", "数据保留小数位数：："});
    // Just one of the two digit fields is enabled at a time, by the radio index: 0 for significant
    // digits, 1 for decimal places.
    constants.add_number("significant", "有效位数：").enable_when([](const ui::Draft& d) {
        return d.index("precision_kind") == 0;
    });
    constants.add_number("decimals", "小数位数：").enable_when([](const ui::Draft& d) {
        return d.index("precision_kind") == 1;
    });
    constants.add_button("矢量显示设置", std::move(open_vectors));

    ui::Group& run = page.add_group("实验最小扫描时间 ");
    run.add_number("time_step", "T:", "(秒)");
    run.add_button("如何设置", [](ui::FormEditor& editor) { show_help(editor, time_step_help); });
    run.add_number("steps", "每脉扫描次数:", "(次)");
    run.add_button("如何设置", [](ui::FormEditor& editor) { show_help(editor, substeps_help); });
    run.add_number("pause", "暂停时刻：", "(秒)");
    run.add_button("如何设置", [](ui::FormEditor& editor) { show_help(editor, pause_help); });

    // The texts the numbers were shown with: an untouched one keeps its exact value, which its
    // fifteen digits need not give back.
    struct ShownTexts {
        std::array<std::string, std::size(constant_rows)> constants{};
        std::string time_step{};
        std::string pause{};
    };
    // Load and store run after this function has returned, so they share the texts through a
    // shared pointer. Load has to run first, since store compares against what it recorded.
    auto shown = std::make_shared<ShownTexts>();
    form.load = [&experiment, shown] {
        Settings& s = experiment.settings;
        // The sign of `output_precision` selects the kind of precision, and 0 has none; it is
        // replaced by 3, meaning three significant digits.
        if (s.output_precision == 0) s.output_precision = 3;
        ui::Draft d;
        for (const SwitchRow& row : force_switches) d.set_flag(row.key, s.kernel_switches[row.index] != 0);
        d.set_flag("show_axes", s.show_axes != 0);
        d.set_colour("axes_colour", s.axes_colour);
        d.set_flag("show_grid", experiment.kept_settings.show_grid != 0);
        d.set_flag("show_fine_grid", experiment.kept_settings.show_fine_grid != 0);
        // Every width above 1 shows as thick; store writes 2 for a checked box and 1 for an empty
        // one.
        d.set_flag("thick", s.line_width > 1);
        for (std::size_t i = 0; i < std::size(constant_rows); ++i) {
            shown->constants[i] = constant_text(s.constants.*constant_rows[i].member);
            d.set_text(constant_rows[i].key, shown->constants[i]);
        }
        // Both fields receive the same digits, so switching the radio starts from the current
        // count. A precision of -4 shows "4" twice and selects the decimal places.
        const std::string digits = base::format_integer(std::abs(s.output_precision));
        d.set_text("significant", digits);
        d.set_text("decimals", digits);
        d.set_index("precision_kind", s.output_precision > 0 ? 0 : 1);
        shown->time_step = base::format_number(s.time_step);
        shown->pause = base::format_number(s.pause_time);
        d.set_text("time_step", shown->time_step);
        d.set_text("steps", base::format_integer(s.steps_per_frame));
        d.set_text("pause", shown->pause);
        return d;
    };

    // The order of the checks matters: those that a text is a number or an integer come before the
    // range checks on the same key, which dereference the parsed value.
    for (const ConstantRow& row : constant_rows) form.add_check(ui::number_field(row.key, not_a_real));
    form.add_check(precision_check("significant", 0));
    form.add_check(precision_check("decimals", 1));
    form.add_check(ui::number_field("time_step", not_a_real));
    form.add_check("steps", [](ui::Draft& d) {
        if (base::parse_integer(d.text("steps"))) return ui::Verdict::pass();
        return ui::Verdict::refuse(d.text("steps") + "  不是一个有效的整数!");
    });
    form.add_check(ui::number_field("pause", not_a_real));
    form.add_check(positive_check(
        "time_step", [](double v) { return v > 0; }, "实验最小扫描时间必须大于零。"));
    form.add_check("steps", [](ui::Draft& d) {
        // Relies on the earlier "steps" check to have refused a text that does not parse; an empty
        // optional must not be dereferenced here.
        const int steps = *base::parse_integer(d.text("steps"));
        if (steps < 1) return ui::Verdict::refuse("每脉扫描次数必须大于1。");
        // The bound an opened file is checked against, so that a saved experiment opens again.
        if (steps > file_io::max_steps_per_frame)
            return ui::Verdict::refuse("每脉扫描次数必须在1到" + base::format_integer(file_io::max_steps_per_frame) +
                                       "之间。");
        return ui::Verdict::pass();
    });
    form.add_check(positive_check(
        "pause", [](double v) { return v >= 0; }, "暂停时刻必须大于或等于零，等于零时不考虑暂停。"));

    form.store = [&experiment, shown](const ui::Draft& d) {
        Settings& s = experiment.settings;
        for (std::size_t i = 0; i < std::size(constant_rows); ++i) {
            const std::string& text = d.text(constant_rows[i].key);
            // Comparing texts rather than values protects digits that the display rounds away. A
            // constant of 6.67259e-11 is shown as "6.673e-11"; if that text is unchanged the
            // member is not written and keeps 6.67259e-11.
            if (text != shown->constants[i]) s.constants.*constant_rows[i].member = *d.number(constant_rows[i].key);
        }
        // Only the field of the chosen kind is parsed, because the other one was not checked and
        // may hold anything. Three decimal places are stored as -3, three significant digits as 3,
        // which load tells apart by the sign.
        s.output_precision = d.index("precision_kind") == 0 ? *base::parse_integer(d.text("significant"))
                                                            : -*base::parse_integer(d.text("decimals"));
        for (const SwitchRow& row : force_switches) s.kernel_switches[row.index] = d.flag(row.key) ? 1 : 0;
        s.show_axes = d.flag("show_axes") ? 1 : 0;
        s.axes_colour = d.colour("axes_colour");
        experiment.kept_settings.show_grid = d.flag("show_grid") ? 1 : 0;
        experiment.kept_settings.show_fine_grid = d.flag("show_fine_grid") ? 1 : 0;
        s.line_width = d.flag("thick") ? 2 : 1;
        // The time step and the pause follow the same rule as the constants, while the step count
        // is an integer that its text gives back exactly and is simply parsed again.
        if (d.text("time_step") != shown->time_step) s.time_step = *d.number("time_step");
        s.steps_per_frame = *base::parse_integer(d.text("steps"));
        if (d.text("pause") != shown->pause) s.pause_time = *d.number("pause");
    };
    return form;
}

} // namespace mechanics
