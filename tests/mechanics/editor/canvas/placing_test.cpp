/*
 * Drives the canvas with simulated presses while a tool is armed and checks what ends up in the
 * experiment. A test arms a tool, queues an answer for the dialog that the finishing press opens,
 * clicks, and reads the new object back. The answer has to be queued before that click, because
 * the dialog opens inside it. The expected values rest on the lab's scale: the origin is at pixel
 * (200, 150), one unit is 10 px and y grows upwards, so a press at (210, 160) means (1, -1).
 */
#include "editor_lab.h"

#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

TEST(Placing, APointChargeTakesItsPressAsPositionAndItsDialogsVariables) {
    Lab lab;
    lab.arm(KindCode::point_charge);
    EXPECT_EQ(lab.host.prompt, QStringLiteral("用鼠标初略确定放置点电荷的位置."));
    accept_next([](QDialog* d) { retype(d, "strength", "2e-6"); });
    lab.click({210, 160});
    ASSERT_EQ(lab.e().fields.point_charges.size(), 1u);
    const PointCharge& q = lab.e().fields.point_charges[0];
    EXPECT_EQ(q.name, "点电荷1");
    EXPECT_DOUBLE_EQ(q.x, 1.0);
    EXPECT_DOUBLE_EQ(q.y, -1.0);
    EXPECT_DOUBLE_EQ(q.q, 2e-6);
    EXPECT_EQ(find_display_entry(lab.e().display_entries, "点电荷1"), 0);
    const int x = lab.e().variables.find_variable("点电荷1.x");
    ASSERT_GE(x, 0);
    EXPECT_EQ(lab.e().variables[x].description, "点电荷1 坐标x");
    EXPECT_EQ(lab.e().variables[x].object_kind, 2);
    EXPECT_EQ(lab.e().variables.count(), 6); // t and five
    // A finished placement disarms the tool and clears its prompt, so a further press would not
    // place a second charge.
    EXPECT_EQ(lab.view->armed_tool(), nullptr);
    EXPECT_TRUE(lab.host.prompt.isEmpty());
}

TEST(Placing, ACancelledCreationLeavesOnlyTheAdvancedCounter) {
    Lab lab;
    lab.arm(KindCode::gravity_centre);
    cancel_next();
    lab.click({210, 160});
    EXPECT_TRUE(lab.e().fields.gravity_centres.empty());
    EXPECT_TRUE(lab.e().display_entries.empty());
    EXPECT_EQ(lab.e().variables.count(), 1);
    // The counter has moved on although the dialog was cancelled, so the number is not given back.
    // The single variable left is t: no coordinates of the centre stay behind.
    EXPECT_EQ(lab.e().name_counters.gravity_centre, 1);
    EXPECT_EQ(lab.view->armed_tool(), nullptr);
}

TEST(Placing, NameTakenByAnotherKindIsSkippedAndAFullTableKeepsTheToolArmed) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", 5, 5);
    // One charge and eighteen more make 19, which fills the table. They sit at (5, 5), pixel (250,
    // 100), well away from the press at (300, 300).
    for (int i = 1; i < 19; ++i) add_charge(lab.e(), "q" + std::to_string(i), 5, 5);
    lab.arm(KindCode::point_charge);
    lab.click({300, 300});
    EXPECT_EQ(lab.host.test_prompts.messages, std::vector<QString>{QStringLiteral("实验室中的这种元件已经用完了。")});
    ASSERT_NE(lab.view->armed_tool(), nullptr);
    lab.e().fields.point_charges.pop_back();
    accept_next();
    // The tool is still armed from before, so one freed slot is enough for this press to succeed.
    // The first charge holds 点电荷1, so the new name moves on to 点电荷2.
    lab.click({300, 300});
    EXPECT_EQ(lab.e().fields.point_charges.back().name, "点电荷2");
}

TEST(Placing, TwoPressesGiveASortedRectangleAndTheBandIsOnlyAnOverlay) {
    Lab lab;
    lab.arm(KindCode::b_field);
    lab.click({300, 100});
    lab.move({250, 200});
    // The canvas is copied before the view is grabbed. The grab shows the band on top, and the
    // comparison below fails if the band was drawn into the canvas itself.
    const QImage before = lab.host.renderer().canvas().image();
    const QImage shown = lab.view->grab().toImage();
    EXPECT_EQ(shown.pixelColor(300, 150), QColor(180, 255, 160)); // the dotted band's right edge
    EXPECT_EQ(lab.host.renderer().canvas().image(), before);
    accept_next();
    // The second corner lies left of and below the first, (5, -5) after (10, 5). Stored in press
    // order, left would be 10 and right 5.
    lab.click({250, 200});
    ASSERT_EQ(lab.e().fields.b_fields.size(), 1u);
    const BField& b = lab.e().fields.b_fields[0];
    EXPECT_DOUBLE_EQ(b.left, 5.0);
    EXPECT_DOUBLE_EQ(b.right, 10.0);
    EXPECT_DOUBLE_EQ(b.bottom, -5.0);
    EXPECT_DOUBLE_EQ(b.top, 5.0);
}

TEST(Placing, ArmingAnotherToolForgetsThePendingCorner) {
    Lab lab;
    lab.arm(KindCode::e_field);
    lab.click({300, 100});
    lab.arm(KindCode::damping_medium);
    // Were the corner at (300, 100) kept, this press would complete a rectangle and open a dialog
    // for which no answer is queued.
    lab.click({250, 200}); // the first corner of the new tool, not the second of the old one
    EXPECT_TRUE(lab.e().fields.e_fields.empty());
    EXPECT_TRUE(lab.e().fields.damping_media.empty());
    accept_next();
    lab.click({260, 220});
    EXPECT_EQ(lab.e().fields.damping_media.size(), 1u);
}

TEST(Placing, ABallANailAndAStringHungRoundIt) {
    Lab lab;
    lab.arm(KindCode::body, 1);
    accept_next();
    lab.click({200, 250});
    ASSERT_EQ(lab.e().bodies.size(), 1u);
    EXPECT_EQ(lab.e().bodies[0].name, "运动对象1");
    EXPECT_DOUBLE_EQ(lab.e().bodies[0].radius, 1.0);
    EXPECT_GE(lab.e().variables.find_variable("运动对象1.vx"), 0);

    lab.arm(KindCode::nail);
    accept_next();
    lab.click({200, 150});
    ASSERT_EQ(lab.e().nails.size(), 1u);
    EXPECT_EQ(lab.e().nails[0].name, "钉子1");

    // A hanging string takes two presses, first the body and then the anchor. A press that finds
    // no body leaves the first stage and its prompt as they are.
    lab.arm(KindCode::hanging_string);
    lab.click({300, 300}); // nothing there: still waiting for the body
    EXPECT_EQ(lab.host.prompt, QStringLiteral("先用鼠标点中将被悬挂的运动对象."));
    // The ball's centre is at (200, 250), so this press is slightly off it. What is kept is the
    // body's slot, not the pressed point.
    lab.click({202, 251});
    EXPECT_EQ(lab.host.prompt, QStringLiteral("用鼠标初略确定绳子的悬挂点."));
    accept_next();
    lab.click({150, 100});
    ASSERT_EQ(lab.e().fields.hanging_strings.size(), 1u);
    const HangingString& s = lab.e().fields.hanging_strings[0];
    EXPECT_EQ(s.body_slot, 0);
    EXPECT_DOUBLE_EQ(s.anchor_x, -5.0);
    EXPECT_DOUBLE_EQ(s.anchor_y, 5.0);
    EXPECT_EQ(lab.e().fields.hanging_strings[0].name, "悬挂细绳1");
}

TEST(Placing, TwoBallsOverAPulley) {
    Lab lab;
    add_ball(lab.e(), "A", -5, 0);
    add_ball(lab.e(), "B", 5, 0);
    lab.e().pulleys.push_back(Pulley{1, 0, 5, 0, "滑轮1", ""});
    // The balls and the pulley were put straight into the experiment, so the scene is rebuilt
    // before presses are aimed at them.
    lab.host.rebuild_scene(-1);
    lab.arm(KindCode::connecting_string);
    lab.click(lab.at(-5, 0));
    lab.click(lab.at(0, 5) + QPoint(3, 3)); // the pulley, 4 px off its centre
    lab.click(lab.at(0, 5));                // the same pulley again is no pulley
    ASSERT_TRUE(lab.e().fields.connecting_strings.empty());
    accept_next();
    lab.click(lab.at(5, 0));
    ASSERT_EQ(lab.e().fields.connecting_strings.size(), 1u);
    const ConnectingString& s = lab.e().fields.connecting_strings[0];
    EXPECT_EQ(s.body_a, 0);
    EXPECT_EQ(s.body_b, 1);
    EXPECT_EQ(s.route.pulley_count, 1);
    EXPECT_EQ(s.route.pulleys[0], 0);
    // From (-5, 0) up to (0, 5) is sqrt(50), about 7.07, and down to (5, 0) the same again. The
    // press 3 px off the centre leaves no trace in the length.
    EXPECT_DOUBLE_EQ(s.length, 2 * std::sqrt(50.0)); // over the pulley's centre
}

TEST(Placing, ASliderGoesOnAnInclineOnlyOnce) {
    Lab lab;
    lab.arm(KindCode::body, 4);
    accept_next();
    lab.click({300, 300});
    ASSERT_EQ(lab.e().bodies.size(), 1u);
    ASSERT_EQ(lab.e().bodies[0].kind, BodyKind::incline);
    // This reference is used only until the slider is added. Growing the list of bodies may move
    // its elements, so the point on the slope is worked out and copied beforehand.
    const Body& incline = lab.e().bodies[0];
    // Inside the slope's triangle, near the upright side at the right.
    const QPoint on_slope(incline.screen_x + incline.picture_right - 5, incline.screen_y + incline.picture_bottom - 5);
    lab.arm(KindCode::body, 2);
    // The point is inside the picture's rectangle but not over the slope, so neither a body nor a
    // dialog comes of it. The tool stays armed for the next press.
    lab.click({incline.screen_x + incline.picture_left + 2, incline.screen_y + incline.picture_top + 2});
    EXPECT_EQ(lab.e().bodies.size(), 1u); // above the slope: no support there
    accept_next();
    lab.click(on_slope);
    ASSERT_EQ(lab.e().bodies.size(), 2u);
    EXPECT_EQ(lab.e().bodies[1].kind, BodyKind::slider);
    EXPECT_EQ(lab.e().bodies[1].support_slot, 0);
    EXPECT_EQ(lab.e().bodies[1].name, "滑块2");
    lab.arm(KindCode::body, 2);
    // An incline that already carries a slider refuses the press and disarms the tool, whereas the
    // full table of charges leaves it armed.
    lab.click(on_slope);
    EXPECT_EQ(lab.host.test_prompts.messages.back(), QStringLiteral("斜面上只能放一个滑块。"));
    EXPECT_EQ(lab.view->armed_tool(), nullptr);
}

TEST(Placing, AnArcTrackFromItsCentreAndAStraightOneFromRightToLeft) {
    Lab lab;
    lab.arm(KindCode::arc_track);
    lab.click({200, 150});
    // A radius of zero makes no arc and drops the centre too, so the third press at this place
    // sets a new centre.
    lab.click({200, 150}); // on the centre: nothing, the next press is a centre again
    EXPECT_TRUE(lab.e().fields.arc_tracks.empty());
    lab.click({200, 150});
    accept_next();
    // 30 px across and 40 px down from the centre make 50 px, a radius of 5.
    lab.click({230, 190});
    ASSERT_EQ(lab.e().fields.arc_tracks.size(), 1u);
    EXPECT_DOUBLE_EQ(lab.e().fields.arc_tracks[0].radius, 5.0);

    lab.arm(KindCode::straight_track);
    lab.click({300, 100});
    EXPECT_EQ(lab.host.prompt, QStringLiteral("再用鼠标确定它的另一个端点."));
    accept_next();
    // The second end, (5, 3), is left of the first, (10, 5). The ends are stored from left to
    // right, so x1 is 5.
    lab.click({250, 120});
    ASSERT_EQ(lab.e().fields.straight_tracks.size(), 1u);
    const StraightTrack& t = lab.e().fields.straight_tracks[0];
    EXPECT_DOUBLE_EQ(t.x1, 5.0);
    EXPECT_DOUBLE_EQ(t.x2, 10.0);
}

TEST(Placing, NotesAndGraphsLiveInPixelsAndTheirLimits) {
    Lab lab;
    lab.arm(KindCode::line_note);
    accept_next([](QDialog* d) { retype(d, "text", "v={t}"); });
    lab.click({120, 80});
    ASSERT_EQ(lab.e().line_notes.size(), 1u);
    // A note keeps the pressed pixel, 120 and 80, where a charge would have got -8 and 7.
    EXPECT_EQ(lab.e().line_notes[0].x, 120);
    EXPECT_EQ(lab.e().line_notes[0].y, 80);
    EXPECT_EQ(lab.e().line_notes[0].font.colour, base::colours::white);
    EXPECT_EQ(lab.e().programs.count(), 2); // program 0 and the note's
    for (int i = 0; i < 8; ++i) lab.e().function_graphs.push_back(FunctionGraph{.kind = 1});
    lab.arm(KindCode::function_graph);
    lab.click({400, 400});
    EXPECT_EQ(lab.host.test_prompts.messages.back(), QStringLiteral("您已经用完了实验室中的函数对象。"));
    EXPECT_EQ(lab.e().function_graphs.size(), 8u);
}

TEST(Placing, AMeasuredDistanceBetweenABodyAndAnAuxiliaryPoint) {
    Lab lab;
    add_ball(lab.e(), "A", 0, 0);
    lab.e().aux_points.push_back(AuxPoint{.kind = 1, .x = 10, .y = 0, .name = "P"});
    lab.host.rebuild_scene(-1);
    lab.view->arm(tools()[tools().size() - 2], ArmedFrom::menu); // 距离
    // The tool was taken by its place near the end of the list, and a tool appended there would
    // shift it, so its code is checked first.
    ASSERT_EQ(lab.view->armed_tool()->code, KindCode::distance_measure);
    lab.click(lab.at(0, 0) + QPoint(5, 5));
    EXPECT_EQ(lab.host.prompt, QStringLiteral("再用鼠标点击度量距离的另一个对象"));
    lab.move({300, 155});
    const QImage shown = lab.view->grab().toImage();
    int grey = 0;
    // The pick at (205, 155) and the pointer at (300, 155) share a row, so the line is level. Of
    // the ten pixels from 240 to 249 at least three must be grey, which leaves room for the gaps
    // between the dots.
    for (int x = 240; x < 250; ++x) grey += shown.pixelColor(x, 155) == QColor(180, 180, 180);
    EXPECT_GE(grey, 3);    // a dotted line from the pick to the pointer
    lab.click({500, 500}); // nothing there: the first pick stays
    accept_next();
    lab.click(lab.at(10, 0));
    ASSERT_EQ(lab.e().measurements.size(), 1u);
    const Measurement& d = lab.e().measurements[0];
    EXPECT_EQ(d.kind, MeasurementKind::distance);
    EXPECT_EQ(d.objects[0], (MeasuredObject{MeasuredType::body, "A"}));
    EXPECT_EQ(d.objects[1], (MeasuredObject{MeasuredType::aux_point, "P"}));
    EXPECT_EQ(lab.view->armed_tool(), nullptr);
}

} // namespace
