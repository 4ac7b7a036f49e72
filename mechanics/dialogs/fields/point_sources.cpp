// The point charge and the gravitation centre: a position and one strength.

#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"

namespace mechanics {

namespace {

const std::vector<std::string> border_styles{"无", "实线", "粗实线", "虚线"};

// Holds all that sets the two kinds apart, so that one template can build both forms. The two
// flags at the end are given by position, so their order here matters to both initialisers below.
struct PointSource {
    KindCode kind;
    FieldFormText text;
    const char* strength_label;
    const char* strength_unit;
    const char* zero_question;
    bool question_when_not_positive; // a mass of 0 or less is asked about; only a charge of exactly 0
    bool mark_style;
};

// `strength` is a pointer to member that picks which number of the row the "strength" field edits,
// the charge or the mass. The closures hold the table by reference and look the row up by slot on
// each run, so the experiment must outlive the form and the slot must exist, otherwise `at`
// throws.
template <class Row>
ui::FormDescription describe(Experiment& e, std::vector<Row>& rows, int slot, ui::FormMode mode,
                             const PointSource& source, double Row::*strength) {
    ui::FormDescription form = field_kind_form(e, source.kind, slot, mode, source.text);
    ui::Group& physical = page(form, physical_page);
    physical.add_number("x", "X:", "(米)");
    physical.add_number("y", "Y:", "(米)");
    physical.add_number("strength", source.strength_label, source.strength_unit);

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "边缘颜色：");
    look.add_colour("colour2", "填充颜色：");
    look.add_colour("colour3", "标记颜色：");
    look.add_combo("style1", "边框样式：", border_styles);
    look.add_combo("style2", "填充样式：", {"不填充", "填充"});
    // Without this combo the form has no "style3" row; the point charge is built that way.
    if (source.mark_style) look.add_combo("style3", "标记样式：", {"无", "M", "m"});
    look.add_slider("size", "绘制大小：", 0, 20, "小", "大");

    extend_load(form, [&rows, slot, strength](ui::Draft& draft) {
        const Row& row = rows.at(static_cast<std::size_t>(slot));
        draft.set_text("x", real_text(row.x));
        draft.set_text("y", real_text(row.y));
        draft.set_text("strength", real_text(row.*strength));
    });

    // The strength has to be known as a real number before the question below reads it.
    form.add_check(real_field("x"));
    form.add_check(real_field("y"));
    form.add_check(real_field("strength"));
    // Asked while creating; an edit to 0 is stored without a question.
    if (mode == ui::FormMode::create) {
        form.add_check(
            "strength",
            [source](ui::Draft& draft) {
                // `source` is captured by value, because the caller's copy is a local that ends
                // before the dialog runs.
                const double value = number_of(draft, "strength");
                // For -5 the charge passes and the mass is asked about; for 0 both are asked
                // about. The answer is a confirmation and not a refusal, so the user can still
                // keep the value.
                const bool doubtful = source.question_when_not_positive ? !(value > 0) : value == 0;
                return doubtful ? ui::Verdict::confirm(source.zero_question) : ui::Verdict::pass();
            },
            physical_page);
    }
    // The name comes last, so a wrong number is reported before a wrong name.
    add_name_checks(form, e, source.kind, slot, mode);

    extend_store(form, [&rows, slot, strength](const ui::Draft& draft) {
        Row& row = rows.at(static_cast<std::size_t>(slot));
        row.x = number_or_shown(draft, "x", row.x);
        row.y = number_or_shown(draft, "y", row.y);
        // Writes through the same pointer to member that load reads, so the field goes back where
        // it came from.
        row.*strength = number_or_shown(draft, "strength", row.*strength);
    });
    return form;
}

} // namespace

ui::FormDescription describe_point_charge(Experiment& e, int slot, ui::FormMode mode) {
    const PointSource source{KindCode::point_charge,
                             {.caption = "点电荷设置",
                              .name_label = "名称：",
                              .variables_page = "参数列表",
                              .help_lines = {"   遵循库仑定律，对带", "电的运动对象有吸引或排", "斥的作用。"},
                              .formula = "F = k·Q1·Q2 / r²"},
                             "电量 Q:",
                             "(库仑)",
                             "您确定这个点电荷电量为 0 吗?",
                             false,
                             false};
    // The table and the member pointer must belong to the same row type; the template does not
    // compile otherwise.
    return describe(e, e.fields.point_charges, slot, mode, source, &PointCharge::q);
}

// The first flag is true here, so a negative mass is questioned as well, and the second adds the
// mark style row.
ui::FormDescription describe_gravity_centre(Experiment& e, int slot, ui::FormMode mode) {
    const PointSource source{
        KindCode::gravity_centre,
        {.caption = "万有引力质心设置",
         .name_label = "名称：",
         .variables_page = "参数列表",
         .help_lines = {"   遵循万有引力定律，", "对运动对象有引力作用。", "可以模拟地球、太阳等。"},
         .formula = "F = G·M·m / r²"},
        "质量 M:",
        "(千克）",
        "您确定这个万有引力质心的质量为 0 吗?",
        true,
        true};
    return describe(e, e.fields.gravity_centres, slot, mode, source, &GravityCentre::mass);
}

} // namespace mechanics
