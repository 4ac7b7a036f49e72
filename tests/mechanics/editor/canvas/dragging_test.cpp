/*
 * Sends real mouse events to a canvas and checks how a drag changes the experiment's world
 * coordinates. Each test fills the experiment directly or through armed tools, then rebuilds the
 * scene where objects were added by hand, because grabbing works on what the last rebuild laid
 * out. Unless a test changes the scale, a pixel is 0.1 m and the origin sits at (200, 150), with
 * world y growing upwards. The expected values are therefore pixel distances times the scale.
 */
#include "editor_lab.h"
#include "mechanics/editor/canvas/dragging.h"
#include "mechanics/model/kinds.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

TEST(Dragging, AChargeEndsWhereTheGrabbedPointWasDropped) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", 1.234, 1.234);
    lab.host.rebuild_scene(-1);
    // Grabbing one pixel off the anchor tells apart a drag that keeps the grab offset from one
    // that jumps to the pointer.
    const QPoint from = lab.at(1.234, 1.234) + QPoint(1, 1);
    lab.drag(from, from + QPoint(30, -20));
    const PointCharge& q = lab.e().fields.point_charges[0];
    // The anchor is the charge's pixel (212, 137); the release minus the grab lands it 30 px right, 20 up.
    EXPECT_NEAR(q.x, 1.2 + 3.0, 1e-12);
    // Pixel row 137 - 20 = 117 gives (150 - 117) * 0.1 = 3.3 m.
    EXPECT_NEAR(q.y, 1.3 + 2.0, 1e-12);
    // The Lab constructor and the call above account for two rebuilds, so a third must come from
    // the drag.
    EXPECT_GT(lab.host.rebuilds, 2);
}

TEST(Dragging, TheOriginMovesWorldObjectsButNotNotes) {
    Lab lab;
    lab.e().line_notes.push_back(
        LineNote{.x = 120, .y = 80, .text_width = 40, .look = LineNoteLook::text, .text = "注"});
    add_charge(lab.e(), "点电荷1", 1, 1);
    lab.host.rebuild_scene(-1);
    // The press is one pixel off the origin, yet the origin ends at the release point itself,
    // (251, 179), and not at (250, 180): here the grab offset is not kept.
    lab.drag({201, 149}, {251, 179});
    EXPECT_EQ(lab.e().settings.canvas.origin_x, 251);
    EXPECT_EQ(lab.e().settings.canvas.origin_y, 179);
    // A note is placed in canvas pixels and stays put, while the charge keeps its world x of 1 and
    // so shifts on screen with the origin.
    EXPECT_EQ(lab.e().line_notes[0].x, 120);
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].x, 1);
}

TEST(Dragging, APlankCornerKeepsTheOppositeCornerAndARefusedStepChangesNothing) {
    Lab lab;
    lab.e().settings.canvas.metres_per_pixel = 0.01;
    const int plank = add_plank(lab.e(), "板", 0, 0, 2, 0.2); // 200 × 20 px
    lab.host.rebuild_scene(-1);
    const Body& b = lab.e().bodies[std::size_t(plank)];
    const QPoint corner(b.screen_x + b.picture_left, b.screen_y + b.picture_top);
    lab.press(corner);
    // The top-left corner moves out by 10 × 6 px, making the plank 210 × 26 px, or 2.1 × 0.26 m.
    // With the opposite corner fixed, the centre moves by half of that: 5 px left and 3 px up,
    // hence -0.05 and 0.03.
    lab.move(corner + QPoint(-10, -6), Qt::LeftButton);
    EXPECT_NEAR(b.length, 2.1, 1e-9);
    EXPECT_NEAR(b.height, 0.26, 1e-9);
    EXPECT_NEAR(b.x0, -0.05, 1e-9);
    EXPECT_NEAR(b.y0, 0.03, 1e-9);
    lab.move(corner + QPoint(-10, 20), Qt::LeftButton); // 0 px high: refused
    EXPECT_NEAR(b.height, 0.26, 1e-9);
    EXPECT_NEAR(b.y0, 0.03, 1e-9);
    QTest::qWait(1);
    EXPECT_EQ(lab.host.last_dragged_support, plank);
    lab.release(corner + QPoint(-10, 20));
}

TEST(Dragging, ASliderFollowsItsInclineWhenTheInclineIsMoved) {
    Lab lab;
    lab.arm(KindCode::body, 4);
    // The dialog's acceptance has to be arranged before the click, since the click opens the modal
    // dialog and does not return until it closes.
    accept_next();
    lab.click({300, 300});
    lab.arm(KindCode::body, 2);
    accept_next();
    {
        const Body& incline = lab.e().bodies[0]; // placing the slider may move the table
        lab.click({incline.screen_x + incline.picture_right - 5, incline.screen_y + incline.picture_bottom - 5});
    }
    ASSERT_EQ(lab.e().bodies.size(), 2u);
    const Body& incline = lab.e().bodies[0];
    const double x0 = incline.x0;
    const int slider_x = lab.e().bodies[1].screen_x;
    const int width = incline.picture_right - incline.picture_left;
    const QPoint inside(incline.screen_x + incline.picture_left + width * 6 / 10,
                        incline.screen_y + incline.picture_bottom - 6);
    lab.drag(inside, inside + QPoint(-100, 0));
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::body, 0}));
    // 100 px to the left at 0.1 m per pixel is 10 m.
    EXPECT_NEAR(lab.e().bodies[0].x0, x0 - 10, 1e-9);
    const Body& slider = lab.e().bodies[1];
    EXPECT_EQ(slider.support_slot, 0);
    EXPECT_NEAR(slider.screen_x, slider_x - 100, 1); // the rebuild put it back on its moved support
}

TEST(Dragging, AFieldCornerDraggedAcrossBecomesTheOtherCornerAndACircleStaysSquare) {
    Lab lab;
    lab.e().fields.b_fields.push_back(
        BField{.name = "磁场1", .left = 0, .bottom = 0, .right = 4, .top = 2, .region = 10});
    lab.e().display_entries.push_back(make_display_entry(KindCode::b_field, "磁场1"));
    lab.host.rebuild_scene(-1);
    // The corner (0, 2) stays fixed, so the drop makes the field 6 wide and 2 - (-4) = 6 high,
    // although it started as 4 by 2.
    lab.drag(lab.at(4, 0), lab.at(6, -4)); // bottom-right to (6, -4): the square of the smaller side
    const BField& b = lab.e().fields.b_fields[0];
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.top, 2);
    EXPECT_DOUBLE_EQ(b.right - b.left, b.top - b.bottom);
    EXPECT_DOUBLE_EQ(b.right, 6);
    // Assigning into the same element keeps the reference b valid for the checks below.
    lab.e().fields.b_fields[0] = BField{.name = "磁场1", .left = 0, .bottom = 0, .right = 4, .top = 2, .region = 1};
    lab.host.rebuild_scene(-1);
    lab.press(lab.at(4, 0));
    lab.move(lab.at(-2, 0), Qt::LeftButton); // across the left side
    // This second move shows that the corners changed roles: the side at 0 is now the fixed right
    // one, and left follows the pointer to -3.
    lab.move(lab.at(-3, 0), Qt::LeftButton); // now dragged as the bottom-left corner
    lab.release(lab.at(-3, 0));
    EXPECT_DOUBLE_EQ(b.left, -3);
    EXPECT_DOUBLE_EQ(b.right, 0);
}

TEST(Dragging, AGraphKeepsItsFixedCornerAndAUsableSize) {
    Lab lab;
    lab.e().function_graphs.push_back(FunctionGraph{.kind = 1, .centre_x = 400, .centre_y = 300});
    lab.host.rebuild_scene(-1);
    const FunctionGraph& g = lab.e().function_graphs[0];
    const GraphBox before = graph_box(g);
    lab.press({before.left, before.top});
    // The last step is 13 * 30 = 390 and 7 * 30 = 210 px from the start, the same point as the
    // release, so the release adds no movement of its own.
    for (int i = 1; i <= 30; ++i) lab.move({before.left + 13 * i, before.top + 7 * i}, Qt::LeftButton);
    lab.release({before.left + 390, before.top + 210});
    const GraphBox after = graph_box(g);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(after.right - after.left, smallest_graph_side);
    EXPECT_EQ(after.bottom - after.top, 30);
}

} // namespace
