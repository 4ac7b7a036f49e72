// The hanging spring, from a fixed point to a body, and the connecting spring between two bodies.

#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/frame/field_form.h"
#include "mechanics/dialogs/frame/form_parts.h"

namespace mechanics {

namespace {

const std::vector<std::string> help_lines_common{"   遵循胡克定律：  "};
constexpr const char* negative_length = "弹簧的原长不能小于零。";
constexpr const char* stiffness_question = "您确定这个弹簧的倔强系数小于或等于 0 吗?";

/// The coil density and thickness sliders, shared by both springs.
void add_coil_sliders(ui::Group& look) {
    // The coil density uses the key "style3", which in other forms belongs to a combo, so here
    // that entry holds a slider position from 0 to 20.
    look.add_slider("style3", "弹簧密度：", 0, 20, "疏", "密");
    look.add_slider("size", "弹簧粗细：", 0, 20, "细", "粗");
}

/// "倔强系数:" "K:" and "弹簧原长:" "L:", each a label of its own over the field's label.
void add_spring_numbers(ui::Group& physical, const char* stiffness_unit) {
    // The keys "k" and "l" are shared by both springs, which lets the checks below serve either
    // form.
    physical.add_note("倔强系数:");
    physical.add_number("k", "K:", stiffness_unit);
    physical.add_note("弹簧原长:");
    physical.add_number("l", "L:", "(米)");
}

// Turns the stored action into a radio index. 0, 1 and 2 stay as they are; anything else, such as
// 3 or -1, becomes 0, the action in both directions, and OK then stores that 0.
int action_index(double stored) {
    const int action = slot_of(stored);
    return action >= 0 && action <= 2 ? action : 0;
}

ui::Check length_not_negative() {
    return {"l", physical_page, [](ui::Draft& d) {
                // Zero is allowed, so a spring may have no natural length; -0.1 is refused. Reads
                // the text as a number, so it must follow the real-number check of "l".
                return number_of(d, "l") < 0 ? ui::Verdict::refuse(negative_length) : ui::Verdict::pass();
            }};
}

ui::Check stiffness_question_while(ui::FormMode mode) {
    return {"k", physical_page, [mode](ui::Draft& d) {
                // The mode is tested inside the check, so an edit passes without a question. On
                // creation 0 and -2 ask for confirmation and 50 passes.
                return mode == ui::FormMode::create && !(number_of(d, "k") > 0)
                           ? ui::Verdict::confirm(stiffness_question)
                           : ui::Verdict::pass();
            }};
}

} // namespace

// The body is chosen in a list here, unlike the hanging string and rod, where it is just shown. OK
// stores the choice but does not move the body, so the spring may start stretched or compressed.
ui::FormDescription describe_hanging_spring(Experiment& e, int slot, ui::FormMode mode) {
    std::vector<std::string> help{"   一端固定，另一端", "连接运动对象或滑块。"};
    help.insert(help.end(), help_lines_common.begin(), help_lines_common.end());
    ui::FormDescription form = field_kind_form(e, KindCode::hanging_spring, slot, mode,
                                               {.caption = "悬挂型弹簧设置", .help_lines = help, .formula = "F=kx"});
    ui::Group& physical = page(form, physical_page);
    // The list is empty when the form is built; load fills it from the bodies present at that
    // time.
    physical.add_combo("body", "悬挂的质点名称:", {});
    ui::Group& anchor = physical.add_group("固定端坐标:");
    anchor.add_number("x", "X:", "(米)");
    anchor.add_number("y", "Y:", "(米)");
    add_spring_numbers(physical, "(牛/米)");
    physical.add_radio("action", "作用类型:", {"双方向作用", "拉伸时作用", "压缩时作用"});

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour1", "固定端颜色：");
    look.add_combo("style1", "固定端样式：", {"无", "点", "圆", "矩形", "交叉线"});
    look.add_colour("colour2", "弹簧颜色：");
    look.add_combo("style2", "弹簧样式：", {"无", "细线", "粗线", "虚线"});
    add_coil_sliders(look);

    extend_load(form, [&e, slot](ui::Draft& draft) {
        const HangingSpring& spring = e.fields.hanging_springs.at(static_cast<std::size_t>(slot));
        const std::vector<std::string> bodies = listed_bodies(e);
        const int body = slot_of(spring.body_slot);
        // The choices are set before the index, since the index refers to a place in that list.
        draft.set_choices("body", bodies);
        // With three bodies a stored slot of 5 becomes -1, which means no choice, and OK would
        // then store -1. A negative slot passes through unchanged.
        draft.set_index("body", body < static_cast<int>(bodies.size()) ? body : -1);
        draft.set_text("x", real_text(spring.anchor_x));
        draft.set_text("y", real_text(spring.anchor_y));
        draft.set_text("k", real_text(spring.stiffness));
        draft.set_text("l", real_text(spring.natural_length));
        draft.set_index("action", action_index(spring.action));
    });

    // All four texts are checked as numbers before the two checks that judge their values.
    for (const char* key : {"x", "y", "k", "l"}) form.add_check(real_field(key));
    form.add_check(length_not_negative());
    form.add_check(stiffness_question_while(mode));
    add_name_checks(form, e, KindCode::hanging_spring, slot, mode);

    extend_store(form, [&e, slot](const ui::Draft& draft) {
        HangingSpring& spring = e.fields.hanging_springs.at(static_cast<std::size_t>(slot));
        spring.anchor_x = number_or_shown(draft, "x", spring.anchor_x);
        spring.anchor_y = number_or_shown(draft, "y", spring.anchor_y);
        spring.stiffness = number_or_shown(draft, "k", spring.stiffness);
        spring.natural_length = number_or_shown(draft, "l", spring.natural_length);
        spring.action = draft.index("action");
        // The place in the list is stored directly as the body's slot, and load uses the slot as a
        // place in the list. This holds only while `listed_bodies` gives the bodies in slot order
        // without leaving one out; a filtered or sorted list would tie the spring to the wrong
        // body.
        spring.body_slot = draft.index("body");
    });
    return form;
}

// Has two body lists in place of one body and a fixed end, so there is no "colour1" or "style1"
// row. The action index and its meaning are the same as for the hanging spring, though the first
// label is worded differently.
ui::FormDescription describe_connecting_spring(Experiment& e, int slot, ui::FormMode mode) {
    std::vector<std::string> help{"   用于连接两个运动", "对象或滑块的弹簧。"};
    help.insert(help.end(), help_lines_common.begin(), help_lines_common.end());
    ui::FormDescription form = field_kind_form(e, KindCode::connecting_spring, slot, mode,
                                               {.caption = "连接型弹簧设置", .help_lines = help, .formula = "F=kx"});
    ui::Group& physical = page(form, physical_page);
    physical.add_note("连接的质点名称:");
    physical.add_combo("body_a", "质点1:", {});
    physical.add_combo("body_b", "质点2:", {});
    add_spring_numbers(physical, "(牛/米）");
    physical.add_radio("action", "作用条件:", {"无条件作用", "拉伸时作用", "压缩时作用"});

    ui::Group& look = page(form, appearance_page);
    look.add_colour("colour2", "弹簧颜色：");
    look.add_combo("style2", "弹簧样式：", {"无", "实线", "粗实线", "虚线"});
    add_coil_sliders(look);

    extend_load(form, [&e, slot](ui::Draft& draft) {
        const ConnectingSpring& spring = e.fields.connecting_springs.at(static_cast<std::size_t>(slot));
        const std::vector<std::string> bodies = listed_bodies(e);
        // Both ends get the same full list, so the user can pick one body twice; the check on
        // "body_a" catches that.
        draft.set_choices("body_a", bodies);
        draft.set_choices("body_b", bodies);
        // An end whose slot is not listed is kept as it is until the user chooses another.
        draft.set_index("body_a", slot_of(spring.body_a));
        draft.set_index("body_b", slot_of(spring.body_b));
        draft.set_text("k", real_text(spring.stiffness));
        draft.set_text("l", real_text(spring.natural_length));
        draft.set_index("action", action_index(spring.action));
    });

    // This form passes its own ending for the message about an invalid number; the hanging spring
    // uses the default.
    constexpr const char* not_a_real_stop = "  不是一个有效的实数.";
    form.add_check(real_field("k", not_a_real_stop));
    form.add_check(real_field("l", not_a_real_stop));
    form.add_check(
        "body_a",
        [](ui::Draft& d) {
            // Compares places in the list, not names, so two bodies with the same name still count
            // as different. Two ends that are both without a choice, -1 and -1, are equal too and
            // are refused with the same message.
            return d.index("body_a") == d.index("body_b") ? ui::Verdict::refuse("弹簧的两端不能连在同一个质点上。")
                                                          : ui::Verdict::pass();
        },
        physical_page);
    form.add_check(length_not_negative());
    form.add_check(stiffness_question_while(mode));
    add_name_checks(form, e, KindCode::connecting_spring, slot, mode);

    extend_store(form, [&e, slot](const ui::Draft& draft) {
        ConnectingSpring& spring = e.fields.connecting_springs.at(static_cast<std::size_t>(slot));
        // As with the hanging spring, the place in the list is stored as the slot.
        spring.body_a = draft.index("body_a");
        spring.body_b = draft.index("body_b");
        spring.stiffness = number_or_shown(draft, "k", spring.stiffness);
        spring.natural_length = number_or_shown(draft, "l", spring.natural_length);
        spring.action = draft.index("action");
    });
    return form;
}

} // namespace mechanics
