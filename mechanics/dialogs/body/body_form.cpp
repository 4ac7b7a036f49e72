// The pages of the moving-object dialog and the dialog itself.

#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/dialogs/body/body_dialog.h"
#include "mechanics/dialogs/body/body_parts.h"
#include "mechanics/dialogs/body/body_preview_rows.h"
#include "mechanics/dialogs/frame/form_parts.h"
#include "mechanics/dialogs/frame/polar_entry.h"
#include "mechanics/model/body_deletion.h"
#include "mechanics/model/table_upkeep.h"

#include <cmath>
#include <numbers>

namespace mechanics {

// Builds the form description of the moving-object dialog: pages of rows named by string keys,
// with closures that run later on a ui::Draft. describe_body reads the body's kind and support
// into a BodyLayout, creates one shared BodyPicture, has add_body_pages lay out the rows, and
// attaches load, checks, store and, for a creation, the cancel action. The row keys tie the parts
// together: load_body fills the same keys that the rows, conditions and change handlers here use.
// The picture itself travels beside the draft, through the shared pointer that the previews, the
// load button, load and store hold.
const std::array<FlagBox, 3> velocity_vectors_boxes{
    {{0, "显示速度矢量"}, {1, "显示速度 Vx 分矢量"}, {2, "显示速度 Vy 分矢量"}}};
const std::array<FlagBox, 3> acceleration_vectors_boxes{
    {{3, "显示加速度矢量"}, {4, "显示加速度 ax 分矢量"}, {5, "显示加速度 ay 分矢量"}}};
// Each number is the index load_body reads in the body's vector_flags and also makes the row key,
// so 13 gives "vector13". Changing a number rebinds the box to another stored flag; the order
// within a table only sets the order on the page.
const std::array<FlagBox, 4> passive_force_vectors_boxes{
    {{13, "显示弹簧的弹力"}, {14, "显示支持力"}, {15, "显示摩擦力"}, {16, "显示绳子和刚杆的力"}}};
const std::array<FlagBox, 5> other_force_vectors_boxes{
    {{6, "显示人为外力矢量"}, {7, "显示合力的矢量"}, {8, "显示重力矢量"}, {9, "显示电场力"}, {11, "显示洛仑兹力"}}};

// The strobe tables use one numbering over two stored arrays: load_body takes numbers below
// strobe_text_count from strobe.texts and the others from strobe.vectors.
const std::array<FlagBox, 3> strobe_position_boxes{{{0, "闪照点显示时间"}, {1, "X 分量值"}, {2, "Y 分量值"}}};
const std::array<FlagBox, 7> strobe_velocity_boxes{{{3, "速度绝对值"},
                                                    {4, "Vx 分量值"},
                                                    {5, "Vy 分量值"},
                                                    {6, "速度角(°)"},
                                                    {11, "速度矢量"},
                                                    {12, "速度 Vx 分矢量"},
                                                    {13, "速度 Vy 分矢量"}}};
const std::array<FlagBox, 7> strobe_acceleration_boxes{{{7, "加速度绝对值"},
                                                        {8, "ax 分量值"},
                                                        {9, "ay 分量值"},
                                                        {10, "加速度角(°)"},
                                                        {14, "加速度矢量"},
                                                        {15, "加速度 ax 分矢量"},
                                                        {16, "加速度 ay 分矢量"}}};
const std::array<FlagBox, 4> strobe_passive_forces_boxes{
    {{24, "显示弹簧的弹力"}, {25, "显示支持力"}, {26, "显示摩擦力"}, {27, "显示绳子和刚杆的力"}}};
const std::array<FlagBox, 5> strobe_other_forces_boxes{
    {{17, "显示人为外力矢量"}, {18, "显示合力的矢量"}, {19, "显示重力矢量"}, {20, "显示电场力"}, {22, "显示洛仑兹力"}}};

// The position in this table carries the meaning: entry i has the key quantity_key(i), and
// load_body fills it from Quantity 100 + i. Entry 4, "Vx:", is therefore quantity 104. Moving an
// entry would put its label on another quantity, and perhaps under another group title, since the
// page cuts the table into fours.
const std::array<QuantityBox, 16> body_quantities{{{"x:", " 坐标 x "},
                                                   {"y:", " 坐标 y "},
                                                   {"合位移:", " 合位移 "},
                                                   {"位移角:", " 位移角"},
                                                   {"Vx:", " 速度Vx分量"},
                                                   {"Vy:", " 速度Vy分量"},
                                                   {"|V|:", " 速度绝对值"},
                                                   {"速度角:", " 速度角"},
                                                   {"ax:", " 加速度 ax 分量"},
                                                   {"ay:", " 加速度 ay 分量"},
                                                   {"|a|:", " 加速度绝对值"},
                                                   {"加速度角:", " 加速度角"},
                                                   {"Fx:", " 外力 Fx"},
                                                   {"Fy:", " 外力 Fy"},
                                                   {"|F|:", " 外力绝对值"},
                                                   {"外力角:", " 外力角"}}};

// load_body calls these same functions, which is how a stored flag finds its box. The prefixes
// keep equal numbers apart: flag 3 is "vector3" and strobe option 3 is "strobe3".
std::string vector_key(int flag) { return "vector" + std::to_string(flag); }
std::string strobe_key(int option) { return "strobe" + std::to_string(option); }
std::string quantity_key(int index) { return "quantity" + std::to_string(index); }

namespace {

constexpr const char* picture_filter =
    "图片|*.bmp;*.jpg;*.gif|图片bmp (*.bmp)|*.bmp|图片jpg(*.jpg)|*.jpg|动画图片Gif(*.gif)|*.gif";
constexpr const char* unreadable_picture = "无法读取这个图片文件，贴图没有改变。";

// Gives a condition already settled by the layout the form of a test on the draft. Callers capture
// the value, so the answer stays the same whatever is typed.
bool constant(bool value, const ui::Draft&) { return value; }

// Every kind gets the same rows here; those that do not apply are hidden, not left out. The scale
// is copied into the radius check, which therefore works with the metres per pixel of the moment
// the form was described.
ui::Group& basic_group(ui::Group& column, BodyLayout layout, double metres_per_pixel) {
    const bool ball = layout.kind == BodyKind::ball;
    const bool block = layout.kind == BodyKind::slider;
    ui::Group& basic = column.add_group("基本属性");
    basic.add_text("name", "名称:");
    basic.add_number("mass", "质量 M:", "(千克)");
    // This row has to stay the last one added before rows.back() is used below, or the check would
    // land on another row.
    basic.add_number("radius", "半径 R:", "(米)").show_when([ball](const ui::Draft& d) { return constant(ball, d); });
    // A ball's radius is checked as it is typed; the preview keeps the last that passed.
    basic.rows.back().refusing_as_typed().on_change(
        [metres_per_pixel](ui::Draft& d) { return check_radius(d, metres_per_pixel); });
    basic.add_number("charge", "电量 Q:", "(库仑)").show_when([ball, block](const ui::Draft& d) {
        return constant(ball || block, d);
    });
    basic.add_number("elasticity", "弹性系数:").show_when([ball, block](const ui::Draft& d) {
        return constant(ball || block, d);
    });
    return basic;
}

// Makes the two-way conversion for any four row keys, so velocity and force share one calculation.
// In both closures v follows the matching source list: x then y, or size then angle. The keys are
// captured as std::string, so the closures own them.
PolarEntry motion_entry(const char* form_key, const char* x, const char* y, const char* size, const char* angle) {
    PolarEntry entry;
    entry.form_key = form_key;
    entry.cartesian_sources = {x, y};
    entry.polar_sources = {size, angle};
    entry.message = "您输入的不是数字。";
    entry.to_polar = [x = std::string(x), y = std::string(y), size = std::string(size),
                      angle = std::string(angle)](ui::Draft& d, const std::vector<double>& v) {
        // Components 3 and 4 give the size sqrt(9 + 16) = 5.
        d.set_text(size, real_text(std::sqrt(v[0] * v[0] + v[1] * v[1])));
        d.set_text(angle, real_text(direction_degrees(v[0], v[1])));
        // The form being left is blanked after the conversion, so only the pair in use holds
        // numbers. load_body opens the dialog in the same state, with the polar pair empty.
        d.set_text(x, "");
        d.set_text(y, "");
    };
    entry.to_cartesian = [x = std::string(x), y = std::string(y), size = std::string(size),
                          angle = std::string(angle)](ui::Draft& d, const std::vector<double>& v) {
        // The angle is typed in degrees, while cos and sin take radians. A size of 10 at 30
        // degrees gives cx of about 8.66 and cy of about 5.
        const double a = v[1];
        double cx = v[0] * std::cos(a * std::numbers::pi / 180);
        double cy = v[0] * std::sin(a * std::numbers::pi / 180);
        // Along an axis the other component is exactly 0, not a rounding remainder.
        if (a == 0 || a == 180 || a == 360 || a == -180) cy = 0;
        // In doubles the cosine of 90 degrees comes out near 6e-17, so a size of 10 would give an
        // x of about 6e-16 instead of 0.
        if (a == 90 || a == 270 || a == -90 || a == -270) cx = 0;
        d.set_text(x, real_text(cx));
        d.set_text(y, real_text(cy));
        d.set_text(size, "");
        d.set_text(angle, "");
    };
    return entry;
}

// Adds the rows of both forms at once and lets the index under the form key choose the visible
// pair: 0 for components, 1 for size and angle. only_along_x hides the y row and is passed on,
// negated, to add_polar_switch.
void add_motion_group(ui::Group& column, const char* title, const PolarEntry& entry, const char* x_label,
                      const char* y_label, const char* size_label, const char* angle_label, const char* unit,
                      bool only_along_x) {
    ui::Group& group = column.add_group(title);
    // Copied because the predicates below outlive this call, while entry is a temporary of the
    // caller.
    const std::string form = entry.form_key;
    const auto cartesian = [form](const ui::Draft& d) { return d.index(form) == 0; };
    const auto polar = [form](const ui::Draft& d) { return d.index(form) == 1; };
    add_polar_switch(group, entry, !only_along_x);
    group.add_number(entry.cartesian_sources[0], x_label, unit).show_when(cartesian);
    group.add_number(entry.cartesian_sources[1], y_label, unit)
        .show_when([cartesian, only_along_x](const ui::Draft& d) { return cartesian(d) && !only_along_x; });
    group.add_number(entry.polar_sources[0], size_label, unit).show_when(polar);
    group.add_number(entry.polar_sources[1], angle_label, "(度 Deg)").show_when(polar);
}

// Only the rows of the body's own kind are created, although load_body puts the keys of all kinds
// into the draft. A kind not named in a case gets the incline rows.
void add_kind_group(ui::Group& column, const Experiment& e, BodyLayout layout, const PictureState& picture) {
    switch (layout.kind) {
    case BodyKind::ball: {
        ui::Group& preview = column.add_group("预览");
        // The row receives the shared pointer, not a copy of the picture, so a picture loaded
        // later is within its reach.
        preview.add_custom("copy", copy_preview_row(e, picture, layout.stored_ball));
        break;
    }
    case BodyKind::slider: {
        ui::Group& block = column.add_group("滑块属性");
        block.add_number("block_length", "长度:", "(米)");
        block.add_number("block_height", "高度:", "(米)");
        // This condition is false for every draft, so the row exists under its key but is not
        // offered for typing.
        block.add_number("block_resistance", "运动对象在其中受到的阻力:").show_when([](const ui::Draft&) {
            return false;
        });
        // The choice appears only for a block that does not lie on an incline.
        block.add_check("fixed", "固定在对象上").show_when([layout](const ui::Draft& d) {
            return constant(!layout.on_incline, d);
        });
        break;
    }
    case BodyKind::plank: {
        ui::Group& plank = column.add_group("平板属性");
        plank.add_number("plank_length", "长度:", "(米)");
        plank.add_number("plank_height", "厚度:", "(米)");
        plank.add_number("plank_ground", "与地面的摩擦系数:");
        plank.add_number("plank_slider", "与滑块的摩擦系数:");
        break;
    }
    default: {
        ui::Group& incline = column.add_group("斜面属性");
        incline.add_number("incline_height", "高度:", "(米)");
        incline.add_number("incline_angle", "倾角:", "(度)");
        // The order of the captions is the stored code: 0 is left and 1 is right, as load_body
        // sets it from incline_side.
        incline.add_radio("incline_side", "倾斜方向:", {"左边", "右边"}).side_by_side();
        incline.add_number("incline_ground", "与地面的摩擦系数:");
        incline.add_number("incline_slider", "与滑块的摩擦系数:");
        break;
    }
    }
}

// The groups with an empty title serve as columns, set side by side by page.across: basic values
// and start position, then motion, then the rows of the kind.
void add_physical_page(ui::FormDescription& form, const Experiment& e, BodyLayout layout, const PictureState& picture) {
    ui::Group& page = form.add_page(physical_page);
    page.across = true;
    ui::Group& left = page.add_group("");
    basic_group(left, layout, e.settings.canvas.metres_per_pixel);
    ui::Group& start = left.add_group("初位移");
    start.add_number("x0", "X:", "(米)");
    start.add_number("y0", "Y:", "(米)");
    ui::Group& motion = page.add_group("");
    // A block on an incline has its initial velocity limited to the x row; the applied force below
    // passes false and keeps both components for every layout.
    add_motion_group(motion, "初速度", velocity_entry(), "Vx:", "Vy:", "|V|:", "V_deg:", "(米/秒)", layout.on_incline);
    add_motion_group(motion, "其它外力作用", force_entry(), "Fx:", "Fy:", "|F|:", "F_deg:", "(牛顿)", false);
    add_kind_group(page.add_group(""), e, layout, picture);
}

/// The three colour bars follow the swatch, and the swatch the bars.
void add_colour_rows(ui::Group& group) {
    // Each bar rebuilds the whole colour from all three indices, so moving any one of them is
    // enough. The colour row of the appearance page does the reverse.
    const auto from_bars = [](ui::Draft& d) {
        d.set_colour("colour", base::Colour::from_rgb(d.index("colour_r"), d.index("colour_g"), d.index("colour_b")));
        return ui::Verdict::pass();
    };
    group.add_slider("colour_r", "红", 0, 255, "", "").on_change(from_bars);
    group.add_slider("colour_g", "绿", 0, 255, "", "").on_change(from_bars);
    group.add_slider("colour_b", "蓝", 0, 255, "", "").on_change(from_bars);
}

// Puts the chosen file into the shared picture and then brings the draft's rows into line with it.
// Both early returns come before either step, so a cancelled choice or an unreadable file leaves
// the earlier picture and its rows as they were. The new picture is assigned through the pointer;
// pointing it at a new object instead would leave the previews, load and store holding the old
// one.
void load_picture(ui::FormEditor& editor, const PictureState& picture, const DialogServices& services) {
    ui::FileRequest request;
    request.filters = ui::FileFilter::list_from(QString::fromUtf8(picture_filter));
    request.folder = services.picture_folder;
    const std::optional<ui::FileChoice> choice = editor.prompts().open_file(editor.widget(), request);
    if (!choice) return;
    std::optional<BodyPicture> read = read_picture(choice->path);
    if (!read) {
        // An unreadable picture would leave the body invisible: nothing changes.
        editor.prompts().message(editor.widget(), QString::fromUtf8(unreadable_picture));
        return;
    }
    *picture = std::move(*read);
    // The key must be taken after the assignment above, since it comes from the new picture. The
    // edit below captures these locals by reference, so it may run only while this function is
    // still active.
    const PictureKey key = own_key(*picture);
    const std::string path = ui::to_utf8(choice->path);
    const bool animated = picture->animated();
    editor.edit([&](ui::Draft& d) {
        const int w = picture->width();
        const int h = picture->height();
        d.set_text("picture_file", path);
        d.set_flag("transparent", key.transparent);
        d.set_colour("transparent_colour", key.colour);
        d.set_index("pic_w", w);
        d.set_index("pic_h", h);
        // The edges are centred on 0, and the integer division drops the remainder: widths of 100
        // and 101 both give -50 to 50.
        d.set_index("pic_left", -(w / 2));
        d.set_index("pic_right", w / 2);
        d.set_index("pic_top", -(h / 2));
        d.set_index("pic_bottom", h / 2);
        // A still picture leaves the chosen animation mode untouched, but the next line hides the
        // speed bar for it.
        if (animated) d.set_index("animation", 2); // "始终动画"
        d.set_flag("speed_shown", animated);
        return ui::Verdict::pass();
    });
}

// All kinds get the colour and the trail; the tabs for ball and picture are added for a ball
// alone.
void add_appearance_page(ui::FormDescription& form, const Experiment& e, BodyLayout layout, const PictureState& picture,
                         const DialogServices& services) {
    ui::Group& page = form.add_page(appearance_page);
    // Splits a picked colour into the three bar indices. The bars themselves exist only on the
    // ball tab, so for other kinds this just keeps the draft's values in step.
    page.add_colour("colour", "颜色:").on_change([](ui::Draft& d) {
        const base::Colour c = d.colour("colour");
        d.set_index("colour_r", c.red());
        d.set_index("colour_g", c.green());
        d.set_index("colour_b", c.blue());
        return ui::Verdict::pass();
    });
    page.add_check("trail", "显示运动轨迹");
    if (layout.kind != BodyKind::ball) return; // blocks, planks and inclines are wood
    // The order of the tabs is the value stored under "look": load_body selects 0 for the ball and
    // 1 for the picture, so the ball tab has to be added first.
    ui::Row& looks = page.add_tabs("look");
    // Each preview with its settings beside it.
    ui::Group& ball = looks.add_tab("使用小球");
    ball.across = true;
    ball.add_custom("ball_preview", ball_preview_row(e, layout.stored_ball));
    add_colour_rows(ball.add_group(""));

    ui::Group& picture_tab = looks.add_tab("使用贴图");
    picture_tab.across = true;
    picture_tab.add_custom("picture_preview", picture_preview_row(e, picture));
    ui::Group& shown = picture_tab.add_group("");
    ui::Group& buttons = shown.add_group("", true);
    // The lambda copies the picture pointer and the services, because the button is pressed long
    // after this function has returned.
    buttons.add_button("加载贴图",
                       [picture, services](ui::FormEditor& editor) { load_picture(editor, picture, services); });
    buttons.add_button("清除贴图", [](ui::FormEditor& editor) {
        editor.edit([](ui::Draft& d) {
            // Clearing empties the file name and leaves the shared picture's pixels in place. The
            // empty name is what marks the absence of a picture, as it does in load_body.
            d.set_text("picture_file", "");
            d.set_flag("speed_shown", false); // the animation buttons stay as they are
            return ui::Verdict::pass();
        });
    });
    ui::Group& key = shown.add_group("", true);
    key.add_check("transparent", "背景透明");
    key.add_colour("transparent_colour", "背景色：");
    // The animation buttons show only for a body opened with an animated picture; the speed also
    // comes with a loaded one and goes when the picture is cleared.
    shown.add_radio("animation", "", {"始终静止", "运行时动画", "始终动画"})
        .side_by_side()
        .show_when([](const ui::Draft& d) { return d.flag("animation_shown"); });
    const auto speed_shown = [](const ui::Draft& d) { return d.flag("speed_shown"); };
    shown.add_slider("speed", "动画速度：", 0, 20, "慢", "快").show_when(speed_shown).on_change([](ui::Draft& d) {
        if (d.index("speed") == 0) d.set_index("speed", 1); // the speed runs from 1 to 20
        return ui::Verdict::pass();
    });
}

// Takes a pointer and a count, so that one function serves tables of every size; add_flags derives
// both from the array.
void add_flag_group(ui::Group& page, const char* title, const FlagBox* boxes, std::size_t count,
                    std::string (*key)(int), std::function<bool(const ui::Draft&)> enabled) {
    ui::Group& group = page.add_group(title);
    for (std::size_t i = 0; i < count; ++i) {
        ui::Row& row = group.add_check(key(boxes[i].flag), boxes[i].caption);
        // Without a condition the row keeps its default state. Installing an empty std::function
        // instead would throw std::bad_function_call once it was called.
        if (enabled) row.enable_when(enabled);
    }
}

template <std::size_t N>
void add_flags(ui::Group& page, const char* title, const std::array<FlagBox, N>& boxes, std::string (*key)(int),
               std::function<bool(const ui::Draft&)> enabled = {}) {
    add_flag_group(page, title, boxes.data(), N, key, std::move(enabled));
}

// For planks and inclines the force boxes stay visible but disabled, unlike the rows of the
// physical page, which are hidden where they do not apply.
void add_vector_page(ui::FormDescription& form, BodyLayout layout) {
    ui::Group& page = form.add_page("动态显示");
    page.across = true;
    // left is still filled after right has been added, so this relies on add_group keeping
    // references to earlier groups valid.
    ui::Group& left = page.add_group("");
    ui::Group& right = page.add_group("");
    // Planks and inclines carry no force vectors.
    const bool forces = layout.kind == BodyKind::ball || layout.kind == BodyKind::slider;
    const auto with_forces = [forces](const ui::Draft& d) { return constant(forces, d); };
    add_flags(left, "速度显示", velocity_vectors_boxes, vector_key);
    add_flags(left, "加速度显示", acceleration_vectors_boxes, vector_key);
    add_flags(right, "被动力矢量", passive_force_vectors_boxes, vector_key, with_forces);
    add_flags(right, "其它力矢量", other_force_vectors_boxes, vector_key, with_forces);
}

/// Four columns, one a quantity, so that the 28 options fit a small screen.
void add_strobe_page(ui::FormDescription& form, BodyLayout layout) {
    ui::Group& page = form.add_page("闪照设置");
    page.across = true;
    // Read from the draft each time, so ticking or clearing the strobe box switches the dependent
    // rows while the dialog is open.
    const auto on = [](const ui::Draft& d) { return d.flag("strobe"); };
    const bool forces = layout.kind == BodyKind::ball || layout.kind == BodyKind::slider;
    // Joins a condition fixed by the kind with the live one: on a plank the force options stay
    // disabled even with the strobe ticked.
    const auto forces_on = [forces](const ui::Draft& d) { return forces && d.flag("strobe"); };
    ui::Group& position = page.add_group("");
    // The switch itself carries no condition; tied to its own flag it could not be ticked once it
    // was off.
    position.add_check("strobe", "进行闪照处理");
    position.add_number("strobe_interval", "闪照周期：", "(秒)").enable_when(on);
    add_flags(position, "位移显示", strobe_position_boxes, strobe_key, on);
    add_flags(page.add_group(""), "速度显示", strobe_velocity_boxes, strobe_key, on);
    add_flags(page.add_group(""), "加速度显示", strobe_acceleration_boxes, strobe_key, on);
    ui::Group& force = page.add_group("");
    add_flags(force, "被动力矢量", strobe_passive_forces_boxes, strobe_key, forces_on);
    add_flags(force, "其它力矢量", strobe_other_forces_boxes, strobe_key, forces_on);
}

void add_quantity_page(ui::FormDescription& form) {
    ui::Group& page = form.add_page("自定义变量");
    page.across = true;
    const char* titles[] = {"位移变量", "速度变量", "加速度变量 (只读)", "外力变量"};
    ui::Group* column = nullptr;
    // Group g shows entries 4g to 4g + 3, two groups to a column. For g = 2 that is 8 to 11, from
    // ax to the acceleration angle, in the second column.
    for (int g = 0; g < 4; ++g) {
        // Runs at g = 0, so column is set before its first use.
        if (g % 2 == 0) column = &page.add_group("");
        ui::Group& group = column->add_group(titles[g]);
        for (int i = 4 * g; i < 4 * g + 4; ++i)
            group.add_text(quantity_key(i), body_quantities[static_cast<std::size_t>(i)].label);
    }
}

} // namespace

// The two entries differ only in their keys, so switching the form of the velocity leaves the
// force alone. The names must match those load_body sets.
PolarEntry velocity_entry() { return motion_entry("v_form", "vx", "vy", "v_size", "v_angle"); }
PolarEntry force_entry() { return motion_entry("f_form", "fx", "fy", "f_size", "f_angle"); }

// The picture pointer comes by value and is copied again into the rows' closures, so the picture
// lives as long as any of them does. The order of the calls is the order in which the pages are
// added.
void add_body_pages(ui::FormDescription& form, const Experiment& e, BodyLayout layout, PictureState picture,
                    const DialogServices& services) {
    add_physical_page(form, e, layout, picture);
    add_appearance_page(form, e, layout, picture, services);
    add_vector_page(form, layout);
    add_strobe_page(form, layout);
    form.add_variable_page("变量列表");
    add_quantity_page(form);
    add_help_page(form,
                  {"   运动对象在各种力的作用下运动，遵循牛顿运动定律。",
                   "   半径、质量、电量和弹性系数决定它怎样受力和碰撞；", "初位移和初速度是运行开始时的状态。",
                   "   可以为它加载贴图(bmp、jpg、gif动画)，显示速度、", "加速度和各种力的矢量，进行闪照处理，并把它的",
                   "位移、速度、加速度和外力定义成变量。"},
                  "F = m·a");
    form.below_pages.across = true;
    form.below_pages.add_check("enable", "有效(enable)");
    form.below_pages.add_check("visible", "可见(visible)");
}

// slot must be the index of an existing body: at() throws std::out_of_range otherwise, also for a
// negative slot, which the cast turns into a huge index. The closures keep a reference to the
// experiment and the slot number and look the body up again when they run, so the experiment must
// outlive the form.
ui::FormDescription describe_body(Experiment& e, int slot, ui::FormMode mode, const DialogServices& services) {
    const Body& body = e.bodies.at(static_cast<std::size_t>(slot));
    BodyLayout layout{body.kind, false};
    // The range tests come before the lookup below because a block may have no valid support slot.
    // A block lying on a plank leaves on_incline false.
    if (body.kind == BodyKind::slider && body.support_slot >= 0 &&
        static_cast<std::size_t>(body.support_slot) < e.bodies.size())
        layout.on_incline = e.bodies[static_cast<std::size_t>(body.support_slot)].kind == BodyKind::incline;
    if (mode == ui::FormMode::edit && body.kind == BodyKind::ball) layout.stored_ball = stored_ball_preview(e, slot);

    ui::FormDescription form;
    switch (body.kind) {
    case BodyKind::slider: form.caption = "木块对象设置"; break;
    case BodyKind::plank: form.caption = "平板对象设置"; break;
    case BodyKind::incline: form.caption = "斜面对象设置"; break;
    default: form.caption = "运动对象设置"; break;
    }
    // Created before the pages because their closures copy this pointer. It starts as an empty
    // picture, which load_body may fill through the reference that form.load passes.
    auto picture = std::make_shared<BodyPicture>();
    add_body_pages(form, e, layout, picture, services);
    form.load = [&e, slot, mode, picture] { return load_body(e, slot, mode, *picture); };
    add_body_checks(form, e, slot, layout);
    form.store = [&e, slot, picture](const ui::Draft& d) { store_body(e, slot, d, *picture); };
    // The name is taken from the draft, so the variable rows follow the name as typed, not the one
    // stored in the body.
    form.variable_rows = [](const ui::Draft& d) { return kind_variable_rows(KindCode::body, d.text("name")); };
    if (body.kind == BodyKind::incline && body.incline_side != 0 && body.incline_side != 1)
        form.opening_message = [](const ui::Draft&) { return std::string("error"); };
    if (mode == ui::FormMode::create) {
        // A body placed a moment ago goes again, with what was measured of it, and gives its number back.
        form.on_cancel = [&e, slot] {
            Body& cancelled = e.bodies.at(static_cast<std::size_t>(slot));
            cancelled.kind = BodyKind::free;
            cancelled.mass = 0;
            // The body is marked free before this call, and the reference to it must not be used
            // afterwards, since compaction can put another body in its place.
            compact_moving_objects(e);
            purge_measures(e);
            // The test keeps the counter from going below 0: 5 becomes 4, while 0 stays 0.
            if (e.name_counters.body > 0) --e.name_counters.body;
        };
    }
    return form;
}

} // namespace mechanics
