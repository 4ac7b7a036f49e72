/*
 * Builds the experiments for render tests, above all one crowded scene with fields, bodies, links,
 * tracks, measurements, notes and a graph. Objects are laid out by canvas pixel and turned into
 * world metres by at(), which needs the canvas mapping to be set first. Links and supports refer
 * to bodies and nails by their place in the lists, so the order of adding is part of the data,
 * while display entries and measured objects go by name. Start heights that depend on another body
 * are corrected before place_bodies closes the scene.
 */
#include "scene_fixture.h"

#include "mechanics/render/body_pictures.h"

#include <numbers>

namespace render_test {

namespace {

constexpr double pi = std::numbers::pi;

/// World metres of canvas pixel (x, y) under the fixture's mapping.
Vec2 at(const Experiment& e, int x, int y) { return e.settings.canvas.to_world({x, y}); }

// Sets the start and the current position alike, with a picture box around the centre. The
// returned reference is to the copy stored in e.bodies; callers finish with it before the next
// body is added, because growth may move the elements.
Body& add_wood(Experiment& e, BodyKind kind, std::string name, Vec2 centre, double length, double height) {
    Body body;
    body.kind = kind;
    body.name = std::move(name);
    body.enable = body.visible = 1;
    body.mass = body.working_mass = 2;
    body.x0 = body.x = centre.x;
    body.y0 = body.y = centre.y;
    body.length = length;
    body.height = height;
    body.picture_mode = 1;
    const double mpp = e.settings.canvas.metres_per_pixel;
    // Size in whole canvas pixels: 0.5 m at 0.01 m per pixel gives 50. The right and bottom sides
    // take what the halving leaves over, so an odd width of 15 runs from −7 to 8 and loses
    // nothing.
    const int w = static_cast<int>(length / mpp), h = static_cast<int>(height / mpp);
    body.picture_left = -(w / 2);
    body.picture_top = -(h / 2);
    body.picture_right = w - w / 2;
    body.picture_bottom = h - h / 2;
    e.bodies.push_back(body);
    return e.bodies.back();
}

// The measured objects stay unset, and a distance or an angle gets them from the caller. The value
// is taken as given, not worked out from them.
Measurement measurement(MeasurementKind kind, int x, int y, base::Colour colour, double value, std::string caption) {
    Measurement m;
    m.kind = kind;
    m.label_x = x;
    m.label_y = y;
    m.colour = colour;
    m.value = value;
    m.caption = std::move(caption);
    return m;
}

LineNote line_note(LineNoteLook look, int x, int y, const base::FontRecord& font, std::string text) {
    LineNote note;
    note.look = look;
    note.x = x;
    note.y = y;
    note.font = font;
    note.text = std::move(text);
    return note;
}

} // namespace

FunctionGraph function_graph(PixelPoint centre, int width, int height, base::Colour back, base::Colour axis) {
    FunctionGraph graph;
    graph.kind = 1;
    graph.centre_x = centre.x;
    graph.centre_y = centre.y;
    graph.picture_width = width;
    graph.picture_height = height;
    graph.axis_origin_x = 20;
    graph.axis_origin_y = 20;
    graph.back_colour = back;
    graph.axis_colour = axis;
    return graph;
}

Experiment every_kind() {
    Experiment e = empty_experiment();
    // Comes first because at() reads it: with the origin at pixel (80, 520), pixel (120, 90)
    // becomes (0.40, 4.30) m.
    e.settings.canvas = {80, 520, 0.01};
    e.settings.show_axes = 1;
    e.kept_settings.show_grid = 1;
    e.settings.kernel_switches[switch_gravity] = 1;
    e.settings.background_colour = base::Colour::from_rgb(12, 18, 40);
    e.kept_settings.vectors.velocity_scale = 1;
    e.kept_settings.vectors.acceleration_scale = 5;
    e.kept_settings.vectors.force_scale = 5;
    e.kept_settings.vectors.velocity_colour = base::Colour::from_rgb(120, 255, 120);
    e.kept_settings.vectors.acceleration_colour = base::Colour::from_rgb(255, 110, 110);
    const double mpp = 0.01;

    // Field kinds.
    e.fields.point_charges.push_back({"正电荷", at(e, 120, 90).x, at(e, 120, 90).y, 2e-6});
    add_entry(e, KindCode::point_charge, "正电荷").size = 14;
    e.fields.point_charges.push_back({"负电荷", at(e, 240, 90).x, at(e, 240, 90).y, -2e-6});
    add_entry(e, KindCode::point_charge, "负电荷").size = 14;
    {
        // The corners are picked as left top and right bottom, but a field takes its lower y first
        // and world y rises upwards, hence rb.y before lt.y. This box becomes 2.2 to 3.9 m across
        // and 3.7 to 4.9 m up.
        const Vec2 lt = at(e, 300, 30), rb = at(e, 470, 150);
        e.fields.e_fields.push_back({"电场", lt.x, rb.y, rb.x, lt.y, pi / 6, 100});
        DisplayEntry& entry = add_entry(e, KindCode::e_field, "电场");
        entry.colours = {base::Colour::from_rgb(120, 140, 250), base::Colour::from_rgb(140, 160, 255),
                         base::Colour::from_rgb(255, 220, 120)};
        entry.styles = {1, 1, 1};
        entry.size = 4;
    }
    {
        const Vec2 lt = at(e, 500, 30), rb = at(e, 660, 150);
        e.fields.b_fields.push_back({"磁场", lt.x, rb.y, rb.x, lt.y, 1, -0.5});
        DisplayEntry& entry = add_entry(e, KindCode::b_field, "磁场");
        entry.colours[1] = base::Colour::from_rgb(250, 180, 90);
        entry.styles = {1, 1, 0};
        entry.size = 7;
    }
    {
        const Vec2 lt = at(e, 690, 20), rb = at(e, 830, 160);
        e.fields.b_fields.push_back({"圆形磁场", lt.x, rb.y, rb.x, lt.y, 10, 0.5});
        DisplayEntry& entry = add_entry(e, KindCode::b_field, "圆形磁场");
        entry.colours[1] = base::Colour::from_rgb(120, 230, 255);
        entry.styles = {1, 2, 0};
        entry.size = 6;
    }
    e.fields.gravity_centres.push_back({"中心天体", at(e, 900, 90).x, at(e, 900, 90).y, 1e20});
    add_entry(e, KindCode::gravity_centre, "中心天体").size = 22;
    {
        const Vec2 lt = at(e, 40, 400), rb = at(e, 250, 500);
        e.fields.damping_media.push_back({"阻尼介质", lt.x, rb.y, rb.x, lt.y, 0.5, 1, 0});
        DisplayEntry& entry = add_entry(e, KindCode::damping_medium, "阻尼介质");
        entry.styles = {1, 1, 1};
        // At 0.0001 particles per square pixel and unit of size, 210 × 100 px at 40 gives 84
        // particles.
        entry.size = 40;
        entry.colours = {base::Colour::from_rgb(90, 140, 200), base::Colour::from_rgb(24, 46, 80),
                         base::Colour::from_rgb(150, 200, 255)};
    }

    // Bodies.
    add_ball(e, "小球", at(e, 140, 450), 0.14, 230, 60, 50);          // 0: in the medium
    add_ball(e, "弹簧球", at(e, 120, 320), 0.12, 70, 170, 240);       // 1: on the hanging spring
    add_ball(e, "绳球", at(e, 300, 330), 0.12, 240, 200, 60);         // 2: on the hanging string
    add_ball(e, "杆球", at(e, 420, 320), 0.12, 120, 220, 120);        // 3: on the hanging rod
    add_wood(e, BodyKind::plank, "平板", at(e, 600, 340), 2.2, 0.14); // 4
    {
        Body& slider = add_wood(e, BodyKind::slider, "滑块", at(e, 560, 321), 0.5, 0.24); // 5
        slider.support_slot = 4;
    }
    add_ball(e, "吊球", at(e, 760, 300), 0.12, 230, 120, 230); // 6: over the pulley
    {
        Body& incline = add_wood(e, BodyKind::incline, "斜面", at(e, 820, 490), 2.1, 1.1); // 7
        // Kept in degrees, about 27.65 here; the contact computation further down turns it back
        // into radians.
        incline.left_angle = std::atan(1.1 / 2.1) * 180 / pi;
        const double w = 210, h = 110;
        // Replaces the centred box from add_wood. An incline's position is its centroid, two
        // thirds of the length from the toe at the left and a third of the height above the base.
        // The box therefore runs from −140 to 70 across and, with fractions cut towards zero, from
        // −73 to 36 down.
        incline.picture_left = -static_cast<int>(2 * w / 3);
        incline.picture_top = -static_cast<int>(2 * h / 3);
        incline.picture_right = static_cast<int>(w - 2 * w / 3);
        incline.picture_bottom = static_cast<int>(h - 2 * h / 3);
    }
    {
        Body& block = add_wood(e, BodyKind::slider, "斜面滑块", at(e, 800, 470), 0.4, 0.22); // 8
        block.support_slot = 7;
    }
    add_ball(e, "弹簧球甲", at(e, 310, 400), 0.1, 250, 150, 60); // 9
    add_ball(e, "弹簧球乙", at(e, 440, 400), 0.1, 250, 150, 60); // 10
    add_ball(e, "杆球甲", at(e, 480, 560), 0.09, 200, 200, 210); // 11
    add_ball(e, "杆球乙", at(e, 560, 560), 0.09, 200, 200, 210); // 12
    add_ball(e, "抛体", at(e, 330, 470), 0.1, 255, 255, 255);    // 13: vectors
    {
        Body& thrown = e.bodies.back();
        // Start and current velocity agree. Their speed, √(3² + 2²) ≈ 3.6056, is the figure that
        // the variable 速度 and the quantity measurement carry further down.
        thrown.vx0 = thrown.vx = 3;
        thrown.vy0 = thrown.vy = 2;
        thrown.ax = 0;
        thrown.ay = -9.8;
        thrown.vector_flags[vector_v] = thrown.vector_flags[vector_vx] = thrown.vector_flags[vector_vy] = 1;
        thrown.vector_flags[vector_a] = thrown.vector_flags[vector_gravity] = 1;
        thrown.trail_on = 1;
    }
    make_incline_block_bitmap(e);
    // The block rests on the slope; the scene preparation would have put it there.
    {
        Body& block = e.bodies[8];
        const Body& incline = e.bodies[7];
        const double a = incline.left_angle * pi / 180;
        // Goes from the centroid back to the foot of the slope: 0.30 − 1.1/3 ≈ −0.067 m for the
        // base and 7.4 − 1.4 = 6.0 m for the toe.
        const double base_y = incline.y0 - incline.height / 3, toe = incline.x0 - 2 * incline.length / 3;
        // Height of the slope under the block's centre plus the upright gap between the two. Half
        // the block's height counts at right angles to the slope, so it is divided by cos a:
        // −0.067 + 0.629 + 0.124 ≈ 0.686 m.
        block.y0 = base_y + std::tan(a) * (block.x0 - toe) + block.height / 2 / std::cos(a);
        Body& on_plank = e.bodies[5];
        // Puts the slider on top of the plank: 1.80 + 0.07 + 0.12 = 1.99 m, which is pixel row
        // 321.
        on_plank.y0 = e.bodies[4].y0 + e.bodies[4].height / 2 + on_plank.height / 2;
    }

    // Nails, pulleys and the links.
    e.nails.push_back({1, at(e, 260, 250).x, at(e, 260, 250).y, "钉子"});
    add_entry(e, KindCode::nail, "钉子").size = 8;
    e.pulleys.push_back({1, at(e, 760, 220).x, at(e, 760, 220).y, 0, "滑轮", {}});
    add_entry(e, KindCode::pulley, "滑轮").size = 12;
    {
        const Vec2 a = at(e, 120, 190);
        // The last number is the slot of the body hanging on it, here 1, as 2 and 3 are for the
        // string and the rod below.
        e.fields.hanging_springs.push_back({"悬挂弹簧", a.x, a.y, 1, 20, 0, 1});
        DisplayEntry& entry = add_entry(e, KindCode::hanging_spring, "悬挂弹簧");
        entry.styles = {3, 1, 10};
        entry.size = 6;
    }
    {
        const Vec2 a = at(e, 220, 190);
        HangingString string{"细绳", a.x, a.y, 1.5, 1, 1, 2, {}};
        string.wraps.wrap_count = 1;
        // An index into e.nails, so it means the first nail added. The string runs from (220, 190)
        // by the nail at (260, 250) to the ball at (300, 330).
        string.wraps.wrap_nails[0] = 0;
        e.fields.hanging_strings.push_back(string);
        add_entry(e, KindCode::hanging_string, "细绳");
    }
    {
        const Vec2 a = at(e, 400, 190);
        e.fields.hanging_rods.push_back({"刚杆", a.x, a.y, 1.3, 1, 1, 3});
        add_entry(e, KindCode::hanging_rod, "刚杆");
    }
    {
        ConnectingString string{"连接绳", 5, 6, 2, 1, 1, {}};
        string.route.pulley_count = 1;
        e.fields.connecting_strings.push_back(string);
        add_entry(e, KindCode::connecting_string, "连接绳");
    }
    e.fields.connecting_springs.push_back({"连接弹簧", 9, 10, 1.2, 20, 0});
    {
        DisplayEntry& entry = add_entry(e, KindCode::connecting_spring, "连接弹簧");
        entry.styles[2] = 8;
        entry.size = 5;
    }
    e.fields.connecting_rods.push_back({"连接杆", 11, 12, 0.8, 1, 1});
    add_entry(e, KindCode::connecting_rod, "连接杆");

    // Tracks.
    {
        StraightTrack track;
        track.name = "直轨道";
        const Vec2 p1 = at(e, 280, 590), p2 = at(e, 450, 500);
        track.x1 = p1.x;
        track.y1 = p1.y;
        track.x2 = p2.x;
        track.y2 = p2.y;
        e.fields.straight_tracks.push_back(track);
        add_entry(e, KindCode::straight_track, "直轨道").colours[0] = base::Colour::from_rgb(230, 230, 230);
        ArcTrack arc;
        arc.name = "圆弧轨道";
        const Vec2 c = at(e, 640, 470);
        arc.centre_x = c.x;
        arc.centre_y = c.y;
        arc.radius = 0.7;
        arc.start_angle = pi;
        arc.end_angle = 2 * pi;
        e.fields.arc_tracks.push_back(arc);
        add_entry(e, KindCode::arc_track, "圆弧轨道").colours[0] = base::Colour::from_rgb(230, 230, 230);
    }

    // Variables, measurements, notes, an auxiliary point and a function graph.
    script::Variable speed;
    // The point's label, the text note and the graph refer to this variable by its exact name, so
    // a new name has to be carried into all of them.
    speed.name = "速度";
    speed.value = speed.initial_value = "3.6055512754639";
    e.variables.append(speed);
    script::Variable vx;
    vx.name = "矢量x";
    vx.value = vx.initial_value = "1.5";
    e.variables.append(vx);
    script::Variable vy;
    vy.name = "矢量y";
    vy.value = vy.initial_value = "1";
    e.variables.append(vy);
    {
        AuxPoint point;
        point.kind = 1;
        point.name = "辅助点";
        const Vec2 p = at(e, 880, 230);
        point.x = p.x;
        point.y = p.y;
        point.vector_shown = 1;
        point.vector_scale = 1;
        point.vector_x_variable = "矢量x";
        point.vector_y_variable = "矢量y";
        point.label = "P 速度={速度}";
        point.label_font = paint::pixel_font("宋体", 14, 0, base::Colour::from_rgb(255, 255, 0));
        // The same pixel that p comes from, so the two have to be moved together.
        point.last_px = 880;
        point.last_py = 230;
        e.aux_points.push_back(point);
    }
    {
        e.measurements.push_back(measurement(MeasurementKind::quantity, 620, 180, base::Colour::from_rgb(120, 255, 160),
                                             3.6055512754639, "抛体速度 = "));
        Measurement& d = e.measurements.emplace_back(
            measurement(MeasurementKind::distance, 330, 372, base::Colour::from_rgb(255, 200, 120), 1.3, "距离 = "));
        // Objects are given by type and name, not by slot. The value 1.3 passed above is the 130
        // px between these two balls in metres.
        d.objects[0] = {MeasuredType::body, "弹簧球甲"};
        d.objects[1] = {MeasuredType::body, "弹簧球乙"};
        // emplace_back may move the list's elements, so d must not be used from here on.
        Measurement& a = e.measurements.emplace_back(
            measurement(MeasurementKind::angle, 880, 300, base::Colour::from_rgb(200, 200, 255), 27.6, "角度 = "));
        a.objects[0] = {MeasuredType::aux_point, "辅助点"};
        a.objects[1] = {MeasuredType::body, "斜面滑块"};
        a.objects[2] = {MeasuredType::body, "吊球"};
    }
    {
        e.line_notes.push_back(
            line_note(LineNoteLook::text, 640, 568,
                      paint::pixel_font("黑体", 18, base::font_bold, base::Colour::from_rgb(255, 255, 255)),
                      "平抛运动  v = {速度} m/s"));
        e.line_notes.push_back(line_note(LineNoteLook::button, 20, 520,
                                         paint::pixel_font("宋体", 16, 0, base::Colour::from_rgb(255, 240, 160)),
                                         "重新开始"));
        ParagraphNote paragraph;
        paragraph.kind = 1;
        paragraph.x = 520;
        paragraph.y = 390;
        paragraph.width = 110;
        paragraph.height = 50;
        paragraph.font = paint::pixel_font("楷体", 15, 0, base::Colour::from_rgb(200, 220, 255));
        paragraph.lines = {"注意：", "斜面光滑，", "滑块从静止滑下。"};
        e.paragraph_notes.push_back(paragraph);
    }
    {
        FunctionGraph graph = function_graph({615, 250}, 130, 90, base::Colour::from_rgb(250, 250, 240),
                                             base::Colour::from_rgb(40, 40, 40));
        graph.y_per_grid = 2;
        graph.x_names[0] = "t";
        graph.y_names[0] = "速度";
        graph.curve_colours[0] = base::Colour::from_rgb(200, 30, 30);
        e.function_graphs.push_back(graph);
    }
    (void)mpp;
    // Stands after the height corrections for slots 5 and 8, which changed y0 but not y.
    place_bodies(e);
    return e;
}

} // namespace render_test
