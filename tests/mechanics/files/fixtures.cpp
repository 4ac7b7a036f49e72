/*
 * Builds one densely filled experiment by hand, compares two experiments part by part, and reads
 * numbers out of stored bytes. Small helpers make the repeated parts, and full_experiment joins
 * them into tables whose rows refer to each other by index or by name. Those links are plain
 * numbers and strings, so reordering a table or renaming an object here means changing its users
 * as well. Other tests rely on single values too, such as the number of bodies.
 */
#include "fixtures.h"

#include "mechanics/model/kinds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace mechanics::testing {

namespace {

// Makes repeatable bytes that start with the given magic and go on with a pattern, not a picture
// that could be decoded. size must be at least the length of magic, or the copy runs past the
// buffer.
PictureBytes picture(std::string_view magic, int size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // The cast keeps the low eight bits: index 36 gives 255 and index 37 gives 262, stored as 6.
    // The pattern repeats only after 256 bytes, so in pictures as short as these a shifted or
    // missing byte shows.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::memcpy(bytes.data(), magic.data(), magic.size());
    return PictureBytes(std::move(bytes));
}

// Neighbouring numbers mostly differ, so two fields swapped in storing or reading make the bodies
// unequal. The current, initial and step positions, for example, have x at 1.25, 1 and 1.2.
Body ball() {
    Body b;
    b.kind = BodyKind::ball;
    b.reserved_double_1 = 0.25;
    b.block_resistance = 1.5;
    b.support_state = SupportState::off;
    b.reserved_int_1 = 7;
    b.reserved_int_2 = -7;
    b.animation_mode = AnimationMode::always;
    b.enable = 1;
    b.visible = 1;
    b.inelasticity = 0.2;
    b.animation_speed = 12;
    b.reserved_double_2 = -0.5;
    b.x = 1.25, b.y = -2.5, b.vx = 3, b.vy = -4, b.ax = 0.5, b.ay = -9.8;
    b.total_fx = 0.1, b.total_fy = -0.2, b.working_mass = 2.5, b.charge = 1e-6;
    b.x0 = 1, b.y0 = -2, b.vx0 = 3.5, b.vy0 = 4.5, b.mass = 2.5, b.applied_fx = 0.75, b.applied_fy = -0.75;
    b.radius = 0.3;
    b.step_x = 1.2, b.step_y = -2.4, b.step_vx = 3.1, b.step_vy = -4.1, b.step_ax = 0.4, b.step_ay = -9.7;
    b.in_data_curve = 1;
    b.screen_x = 212, b.screen_y = 175, b.screen_radius = 3;
    b.colour = base::Colour{0x123456};
    // These parts do not match the colour above, so a reader that worked out one from the other
    // would fail the comparison.
    b.colour_r = 200, b.colour_g = 100, b.colour_b = 50;
    b.trail_on = 1;
    b.reserved_int_3 = 99;
    b.picture_mode = 1;
    b.picture_left = -10, b.picture_top = -11, b.picture_right = 12, b.picture_bottom = 13;
    b.transparent_colour = base::Colour{0xFFFFFF};
    b.transparent = 1;
    b.strobe.on = 1;
    b.strobe.interval = 0.05;
    b.strobe.next_time = 0.1;
    b.strobe.texts[strobe_x] = 1;
    b.strobe.vectors[vector_gravity] = 1;
    b.vector_flags[vector_v] = 1;
    b.vector_flags[vector_link] = 1;
    b.name = "小球";
    b.picture_file = "pictures\\Bird.GIF";
    b.display_bitmap = picture("BM", 70);
    // The animation goes with the GIF name above; a body with such a name alone is stored with an
    // empty picture, as the incline in full_experiment is.
    b.animation = picture("GIF89a", 90);
    return b;
}

// The bodies made here share all their numbers. Kind and name tell them apart until
// full_experiment changes single fields by slot.
Body block(BodyKind kind, std::string name) {
    Body b;
    b.kind = kind;
    b.length = 2, b.height = 0.5, b.ground_friction = 0.1, b.slider_friction = 0.2;
    b.left_angle = 30, b.right_angle = 60;
    b.incline_side = 1;
    b.enable = 1;
    b.visible = 1;
    b.mass = 4;
    b.picture_mode = 1;
    b.name = std::move(name);
    b.display_bitmap = picture("BM", 40);
    return b;
}

base::FontRecord font(std::string name) {
    return {134, base::Colour{0x00FF00}, -14, 2, 10, base::font_bold, std::move(name)};
}

// Adds a row and its display entry together, so the two lists stay in step. Row is deduced from
// the table alone, which lets callers pass a plain braced list for the row.
template <class Row>
void add(std::vector<Row>& table, Row row, Experiment& e, KindCode code) {
    // The entry is made first because it needs row.name, which can no longer be relied on once the
    // row has been moved into the table.
    e.display_entries.push_back(make_display_entry(code, row.name));
    table.push_back(std::move(row));
}

} // namespace

// Each call builds the same values afresh, so a test can change one copy and compare it with
// another.
Experiment full_experiment() {
    Experiment e;
    Settings& s = e.settings;
    s.canvas = {320, 240, 0.02};
    s.time_step = 0.001;
    s.steps_per_frame = 20;
    s.pause_time = 2.5;
    s.output_precision = -4;
    s.constants = {9.81, 6.67e-11, 8.99e9, 2.99e8};
    s.show_axes = 0;
    s.axes_colour = base::Colour{0x808080};
    s.line_width = 2;
    s.background_colour = base::Colour{0x202020};
    s.background_mode = 2;
    s.data_output_object = 0;
    s.kernel_switches[switch_gravity] = 1;
    s.kernel_switches[switch_collisions] = 1;
    s.kernel_switches[switch_relativity] = 1;
    // The two grid flags get opposite values, so swapping them shows.
    e.kept_settings.show_grid = 0;
    e.kept_settings.show_fine_grid = 1;
    e.kept_settings.vectors.velocity_scale = 4;
    e.kept_settings.vectors.acceleration_scale = 5;
    e.kept_settings.vectors.force_scale = 6;
    e.kept_settings.vectors.force_colours[force_colour_friction] = base::Colour{0x0000FF};

    // The order fixes the slots used further down: ball 0, plank 1, slider 2, incline 3.
    e.bodies = {ball(), block(BodyKind::plank, "平板1"), block(BodyKind::slider, "滑块1"),
                block(BodyKind::incline, "斜面1")};
    // Slot 1 is the plank, so the slider rests on it; putting a body in front of the plank would
    // break this link.
    e.bodies[2].support_slot = 1;
    e.bodies[2].support_state = SupportState::held;
    e.bodies[2].fixed_on_support = 1;
    e.bodies[2].offset_x_on_support = 0.5;
    e.bodies[2].offset_y_on_support = 0.25;
    e.bodies[3].picture_file = "斜面.gif"; // a GIF name without an animation: stored as an empty picture
    e.name_counters.body = 4;

    AuxPoint point;
    point.kind = 1;
    point.x = 0.5, point.y = 1.5, point.last_px = 5, point.last_py = 6, point.vector_scale = 2;
    point.colour = base::Colour{0x00FFFF};
    point.vector_mode = VectorMode::polar;
    point.vector_shown = 1, point.trail_shown = 1, point.label_width = 40;
    point.label_font = font("楷体");
    point.reserved_flag_1 = 1, point.reserved_flag_2 = 2;
    point.name = "辅助点1";
    // The ball is referred to by its name here, in the label, in the measurement and in the graph,
    // so renaming it means changing all of them.
    point.vector_x_variable = "小球.vx";
    point.vector_y_variable = "小球.vy";
    point.label = "P{小球.x}";
    e.aux_points.push_back(point);
    e.name_counters.aux_point = 1;

    Measurement distance;
    distance.kind = MeasurementKind::distance;
    distance.guide_lines_shown = 0;
    distance.label_x = 30, distance.label_y = 40, distance.label_width = 50, distance.label_height = 16;
    distance.colour = base::Colour{0xFF00FF};
    distance.value = 1.75;
    // The distance uses two of the three places, and the last stays a default object that must
    // also survive storing.
    distance.objects = {MeasuredObject{MeasuredType::body, "小球"}, MeasuredObject{MeasuredType::aux_point, "辅助点1"},
                        MeasuredObject{}};
    distance.quantity = Quantity::x;
    distance.reserved_word_2 = 3, distance.reserved_word_3 = 4;
    distance.variable_name = "d";
    distance.caption = "距离=";
    distance.value_text = "1.75";
    e.measurements.push_back(distance);

    LineNote note;
    note.x = 10, note.y = 20, note.text_width = 88, note.reserved_word = 5;
    note.font = font("黑体");
    note.look = LineNoteLook::button;
    note.text = "开始{t}";
    e.line_notes.push_back(note);
    e.name_counters.line_note = 1;

    ParagraphNote box;
    box.kind = 1;
    box.x = 100, box.y = 120, box.width = 200, box.height = 60;
    box.font = font("宋体");
    // The empty line sits between two filled ones, so a reader that drops empty lines or stops at
    // one gives a different list.
    box.lines = {"第一行", "", "第三行 {t}"};
    e.paragraph_notes.push_back(box);
    e.name_counters.paragraph_note = 1;

    e.nails.push_back({1, 0.5, 2.5, "钉子1"});
    e.pulleys.push_back({1, -1.5, 3.5, 7, "滑轮1", "备注"});
    e.pulleys.push_back({1, 1.5, 3.5, 0, "滑轮2", ""});
    e.name_counters.nail = 1;
    e.name_counters.pulley = 2;
    // These tables are filled without add, so their display entries are made by hand.
    e.display_entries.push_back(make_display_entry(KindCode::nail, "钉子1"));
    e.display_entries.push_back(make_display_entry(KindCode::pulley, "滑轮1"));

    FunctionGraph graph;
    graph.kind = 1;
    graph.centre_x = 400, graph.centre_y = 300, graph.reserved_word = 9;
    graph.x_per_grid = 0.5, graph.y_per_grid = 2;
    graph.axis_origin_x = 30, graph.axis_origin_y = 40;
    graph.back_transparent = 1;
    graph.curve_colours[1] = base::Colour{0x0000FF};
    graph.reserved_x_words = {1, 2, 3, 4, 5};
    // In the four arrays of previous and current values the whole part tells the array and the
    // fraction the curve: 2.3 is previous_y of the third curve. A shifted or swapped row can thus
    // be recognised from its values.
    graph.previous_x = {0.1, 0.2, 0.3, 0.4, 0.5};
    graph.current_x = {1.1, 1.2, 1.3, 1.4, 1.5};
    graph.reserved_y_words = {6, 7, 8, 9, 10};
    graph.previous_y = {2.1, 2.2, 2.3, 2.4, 2.5};
    graph.current_y = {3.1, 3.2, 3.3, 3.4, 3.5};
    // Only the first curve has real variables, the ball's y against t; the other four places are
    // filled with the same constant text.
    graph.x_names = {"t", "数值0", "数值0", "数值0", "数值0"};
    graph.y_names = {"小球.y", "数值0", "数值0", "数值0", "数值0"};
    graph.picture_width = 300;
    graph.picture_height = 180;
    e.function_graphs.push_back(graph);

    FieldTables& f = e.fields;
    add(f.damping_media, {"阻尼介质1", -1, -2, 1, 2, 0.5, 1, 2}, e, KindCode::damping_medium);
    add(f.gravity_centres, {"引力质心1", 3, 4, 5e10}, e, KindCode::gravity_centre);
    add(f.point_charges, {"点电荷1", 1, 1, 1e-6}, e, KindCode::point_charge);
    add(f.point_charges, {"点电荷2", -1, 1, -2e-6}, e, KindCode::point_charge);
    add(f.e_fields, {"电场1", -3, -3, 3, 3, 0.7853981633974483, 100}, e, KindCode::e_field);
    add(f.b_fields, {"磁场1", -2, -2, 2, 2, -10, 0.5}, e, KindCode::b_field);
    add(f.hanging_springs, {"悬挂弹簧1", 0, 5, 1, 50, 1, 0}, e, KindCode::hanging_spring);
    add(f.connecting_springs, {"连接弹簧1", 0, 2, 1.5, 20, 0}, e, KindCode::connecting_spring);
    // 1e70 is beyond the range of a 32-bit float, so this row survives only if its numbers are
    // kept as doubles.
    add(f.straight_tracks, {"直线轨道1", 1, -1e70, 1e70, 1, -1.5707963267948966, -5, 0, 5, 0, 0.1, 0.2}, e,
        KindCode::straight_track);
    add(f.arc_tracks, {"圆弧轨道1", 0, 0, -3.14, 0, 4, 0.05, 0.06}, e, KindCode::arc_track);
    HangingString hanging{"悬挂细绳1", 0, 6, 2, 1, 1, 0, {}};
    // Index 0 is the nail added above, and wrap_count has to agree with the number of places
    // filled in wrap_nails.
    hanging.wraps.wrap_nails[0] = 0;
    hanging.wraps.wrap_count = 1;
    hanging.wraps.reserved = 17;
    hanging.wraps.body_angle = 4.5;
    hanging.wraps.nail_angles[0] = 1.25;
    // This place lies far beyond the single wrap in use, so the arrays must be stored at full
    // length and not cut at wrap_count.
    hanging.wraps.nail_angle_diffs[19] = -0.5;
    hanging.wraps.prev_body_angle = 3.5;
    hanging.wraps.prev_nail_angles[3] = 0.125;
    hanging.wraps.prev_nail_angle_diffs[4] = 0.0625;
    hanging.wraps.wrap_diffs[0] = -0.01;
    add(f.hanging_strings, hanging, e, KindCode::hanging_string);
    ConnectingString connecting{"连接细绳1", 0, 2, 3, 1, 1, {}};
    // The route names pulley 1 before pulley 0, so a reader that sorted the indexes or numbered
    // them anew would be noticed. Both pulleys must exist in the table above.
    connecting.route.pulleys[0] = 1;
    connecting.route.pulleys[1] = 0;
    connecting.route.pulley_count = 2;
    connecting.route.reserved[8] = 21;
    add(f.connecting_strings, connecting, e, KindCode::connecting_string);
    add(f.hanging_rods, {"悬挂刚杆1", 1, 6, 2, 1, 1, 0}, e, KindCode::hanging_rod);
    add(f.connecting_rods, {"连接刚杆1", 0, 3, 2.5, 1, 1}, e, KindCode::connecting_rod);
    e.name_counters.damping_medium = 1;
    // Counters may run ahead of the tables: there are two point charges but the counter is 5, so
    // it cannot be rebuilt by counting rows.
    e.name_counters.point_charge = 5;
    e.name_counters.straight_track = 3;
    e.name_counters.connecting_rod = 1;

    // This reference is taken after the last add, because a further entry could move the list's
    // storage and leave it dangling.
    DisplayEntry& shown = e.display_entries.front();
    shown.enable = 0;
    shown.parameters = {1, 2, 3, 4, 0, 0x3FF00000, 5, 6, 7, 8, 9, 10, 11, 12};
    shown.lines = {"行一", "行二"};
    shown.texts = {"甲", "", "丙"};
    shown.label_font = font("仿宋");

    script::Variable user;
    user.name = "速度";
    user.description = "自定义的速度";
    user.initial_value = "2.5";
    user.value = "2.5";
    e.variables.append(user);
    // This variable is tied to the first point charge by name, and its value text agrees with the
    // 1 given as that charge's x.
    script::Variable bound;
    bound.type = 3;
    bound.object_kind = 2;
    bound.reserved = {1, 2, 3, 4, 5};
    bound.object_name = "点电荷1";
    bound.reserved_text1 = "r1";
    bound.reserved_text2 = "r2";
    bound.name = "点电荷1.x";
    bound.description = "点电荷1 坐标x";
    bound.initial_value = "1";
    bound.value = "1";
    e.variables.append(bound);
    // The resize comes first because the programs are then filled by index. A line note's program
    // sits one place after the note's own index, so one note needs two programs.
    e.programs.resize(2);
    e.programs[0].lines = {"判断1:如果(t>1)则执行", "  速度=速度+1", "结束判断1"};
    e.programs[1].lines = {"暂停"}; // the click program of line note 0
    e.programs[1].reserved_b = 8;

    e.data_curve = {"未命名曲线", 1, 9, 2, 0.5, 2, 3, -1, 4};
    e.background_picture = picture("\xFF\xD8\xFF", 120);

    RecordingState& r = e.recording;
    r.data_sources = {{"变量", "时间", "t", ""}, {"传感器", "力", "通道2", "力"}, {"表达式", "二倍", "时间*2", ""}};
    r.acquisition_mode = 1;
    r.acquisition_time_base = 1;
    r.acquisition_period = 0.1;
    r.graph_sample_period = 0.01;
    // A page and a curve other than the first are used, so mixing up or losing either index moves
    // the record and shows.
    r.sensor_pages[2].curves[5] = {base::Colour{0x00FF00}, "时钟", "通道3", "(空)", "温度", "连线", "", ""};
    return e;
}

// Uses EXPECT throughout, so one run reports every part that differs. Tables are compared whole,
// but kept_settings and recording only by the members named here; a stored member added to either
// needs its own line, or its loss goes unseen.
void expect_same_stored_content(const Experiment& a, const Experiment& b) {
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_EQ(a.kept_settings.vectors, b.kept_settings.vectors);
    EXPECT_EQ(a.kept_settings.show_grid, b.kept_settings.show_grid);
    EXPECT_EQ(a.kept_settings.show_fine_grid, b.kept_settings.show_fine_grid);
    EXPECT_EQ(a.bodies, b.bodies);
    EXPECT_EQ(a.aux_points, b.aux_points);
    EXPECT_EQ(a.measurements, b.measurements);
    EXPECT_EQ(a.line_notes, b.line_notes);
    EXPECT_EQ(a.paragraph_notes, b.paragraph_notes);
    EXPECT_EQ(a.nails, b.nails);
    EXPECT_EQ(a.pulleys, b.pulleys);
    EXPECT_EQ(a.function_graphs, b.function_graphs);
    EXPECT_EQ(a.fields, b.fields);
    EXPECT_EQ(a.display_entries, b.display_entries);
    EXPECT_EQ(a.name_counters, b.name_counters);
    EXPECT_EQ(a.variables.records(), b.variables.records());
    EXPECT_EQ(a.programs.programs(), b.programs.programs());
    EXPECT_EQ(a.background_picture, b.background_picture);
    EXPECT_EQ(a.data_curve, b.data_curve);
    EXPECT_EQ(a.recording.data_sources, b.recording.data_sources);
    EXPECT_EQ(a.recording.sensor_pages, b.recording.sensor_pages);
    EXPECT_EQ(a.recording.acquisition_mode, b.recording.acquisition_mode);
    EXPECT_EQ(a.recording.acquisition_time_base, b.recording.acquisition_time_base);
    EXPECT_EQ(a.recording.acquisition_period, b.recording.acquisition_period);
    EXPECT_EQ(a.recording.graph_sample_period, b.recording.graph_sample_period);
}

// Reads four bytes from offset, lowest first; at() throws if they run past the end. The sum is
// built unsigned and converted last, so four bytes of FF give -1.
std::int32_t i32_at(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Starts from the highest byte: 02 01 00 00 goes through 0, 0 and 1 to 1 * 256 + 2 = 258. The
    // cast to an unsigned byte is needed because a signed char of FF would widen to all ones and
    // overwrite the bytes already gathered.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    return static_cast<std::int32_t>(value);
}

double f64_at(std::string_view bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    // Keeps the bits and changes only the type. Six zero bytes followed by F0 3F build
    // 0x3FF0000000000000, which is 1.0 as a double; an ordinary conversion would give that huge
    // integer's value instead.
    return std::bit_cast<double>(value);
}

} // namespace mechanics::testing
