/*
 * Checks how the canvas answers the mouse: hovering, selecting, the right button, presses during a
 * run and double-clicks. Tests fill the experiment directly, send mouse events through the lab and
 * read back the selection, the cursor or the list of programs run; two ask hit_for_press itself. A
 * double-click brings a second press and another release, and several tests check that these
 * neither finish a two-press tool nor press a button note twice. The host imitates a run with two
 * flags: snapshot says that a run exists, advancing that it is moving.
 */
#include "editor_lab.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/model/kinds.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

TEST(Pointer, CoordinatesFifteenRightAndTenAboveTheOrigin) {
    Lab lab;
    lab.move({215, 140});
    EXPECT_EQ(lab.host.coordinates, QStringLiteral("坐标:(1.500,1.000)"));
    lab.host.snapshot = true; // a run holds its snapshot: no read-out
    lab.move({300, 300});
    EXPECT_EQ(lab.host.coordinates, QStringLiteral("坐标:(1.500,1.000)"));
}

TEST(Pointer, HandOverWhatAPressWouldPickAndHoverRebuildsNothing) {
    Lab lab;
    lab.e().pulleys.push_back(Pulley{1, 10, 0, 0, "滑轮1", ""}); // at (300, 150)
    lab.e().nails.push_back(Nail{1, -10, 0, "钉子1"});           // at (100, 150)
    lab.host.rebuild_scene(-1);
    // The count is taken after the setup's own rebuild, so the comparison below sees just what
    // hovering causes.
    const int rebuilds = lab.host.rebuilds;
    const struct {
        QPoint p;
        bool hand;
    } cases[] = {{{305, 150}, true}, {{307, 150}, false}, {{103, 150}, true}, {{105, 150}, false}};
    // The pulley answers 5 px from its centre but not at 7, the nail at 3 px but not at 5. The
    // pairs bracket the reach of a press.
    for (const auto& c : cases) {
        lab.move(c.p);
        EXPECT_EQ(lab.view->cursor().shape() == Qt::PointingHandCursor, c.hand) << c.p.x();
    }
    EXPECT_EQ(lab.host.rebuilds, rebuilds);
    lab.arm(KindCode::point_charge);
    lab.move({305, 150});
    EXPECT_EQ(lab.view->cursor().shape(), Qt::BitmapCursor); // an armed tool shows the lab's cross
}

TEST(Selecting, TheHitOrderPrefersSmallThingsAndHandles) {
    Lab lab;
    Experiment& e = lab.e();
    const int plank = add_plank(e, "板", 0, 0, 20, 2); // 200 × 20 px round (200, 150)
    const int ball = add_ball(e, "球", 0, 1.0);        // round (200, 140)
    add_charge(e, "点电荷1", 5, 0);
    e.fields.e_fields.push_back(EField{.name = "电场1", .left = 2, .bottom = -3, .right = 8, .top = 3});
    e.display_entries.push_back(make_display_entry(KindCode::e_field, "电场1"));
    lab.host.rebuild_scene(-1);
    // The objects overlap. In pixels the plank covers x 100 to 300 and y 140 to 160, the field x
    // 220 to 280 and y 120 to 180, so (251, 152) lies in both as well as on the charge, and the
    // charge must win. Handle 0 means that the press took the object itself and not one of its
    // corners.
    const struct {
        QPoint p;
        Selection selected;
        int handle;
    } cases[] = {
        {{205, 135}, {KindCode::body, ball}, 0},      // a ball on a plank: the ball
        {{101, 141}, {KindCode::body, plank}, 1},     // the plank's top-left handle
        {{150, 152}, {KindCode::body, plank}, 0},     // the plank's inside
        {{251, 152}, {KindCode::point_charge, 0}, 0}, // a charge inside a field
        {{281, 179}, {KindCode::e_field, 0}, 4},      // the field's bottom-right corner
        {{270, 170}, {KindCode::e_field, 0}, 0},      // inside the field
        {{202, 153}, {KindCode::origin_cross, 0}, 0}, // the origin before the plank that covers it
        {{600, 500}, {}, 0},                          // nothing
    };
    for (const auto& c : cases) {
        const auto hit = hit_for_press(e, {c.p.x(), c.p.y()});
        // Over empty canvas there is no hit to read, so a default Selection takes its place and
        // the last case compares like the others.
        EXPECT_EQ(hit ? hit->selection : Selection{}, c.selected) << c.p.x() << "," << c.p.y();
        if (hit) {
            EXPECT_EQ(hit->handle, c.handle) << c.p.x() << "," << c.p.y();
        }
    }
}

TEST(Selecting, BodiesFlungFarOffTheCanvasAreNeverHit) {
    // At ten pixels to the unit 1e308 exceeds the largest double, and the screen position ends at
    // INT_MAX or INT_MIN. A distance computed in int from there would overflow, as 200 - INT_MIN
    // does, and could come out small enough to look like a hit.
    for (const double x : {1e308, -1e308}) {
        Lab lab;
        Experiment& e = lab.e();
        const int ball = add_ball(e, "球", x, 0);
        lab.host.rebuild_scene(-1);
        ASSERT_EQ(e.bodies[static_cast<std::size_t>(ball)].screen_x, x > 0 ? INT_MAX : INT_MIN);
        // The presses fall on the origin, the left edge and a column far to the right. Something
        // else may be hit there, such as the origin cross; what is ruled out is the flung ball.
        for (const QPoint p : {QPoint(200, 150), QPoint(0, 150), QPoint(1365, 150)}) {
            const auto hit = hit_for_press(e, {p.x(), p.y()});
            EXPECT_FALSE(hit && hit->selection == (Selection{KindCode::body, ball})) << x << " " << p.x();
        }
        lab.drag({200, 150}, {260, 150}); // a drag of the origin beside it keeps the body where it is
    }
}

TEST(Selecting, APressSelectsAndAClickWithoutAMoveLeavesTypedPositionsAlone) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", 1.234, 1.234);
    lab.host.rebuild_scene(-1);
    const QPoint charge = lab.at(1.234, 1.234);
    // 1.234 units are 12.34 px, which no whole pixel stands for. Writing the pressed pixel back
    // would turn the coordinate into 1.2, so a press without a move must not store a position.
    lab.click(charge);
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::point_charge, 0}));
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].x, 1.234);
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].y, 1.234);
    lab.click({202, 151}); // the origin cross, pressed 2 px off
    EXPECT_EQ(lab.view->selection().kind, KindCode::origin_cross);
    // A press taken for a drag would have carried the origin to (202, 151).
    EXPECT_EQ(lab.e().settings.canvas.origin_x, 200);
    EXPECT_EQ(lab.e().settings.canvas.origin_y, 150);
}

TEST(Selecting, TheRightButtonDisarmsSelectsAndOpensTheMenu) {
    Lab lab;
    add_ball(lab.e(), "A", 0, 0);
    lab.host.rebuild_scene(-1);
    lab.arm(KindCode::hanging_spring);
    lab.click({202, 151}); // the first pick
    QAction* item = lab.host.menu.addAction(QStringLiteral("删除 "));
    // The right press drops the armed tool together with its pending pick and then selects what
    // lies under it. The ball sits on the origin, and the ball is what the press takes.
    lab.click({203, 152}, Qt::RightButton);
    EXPECT_EQ(lab.view->armed_tool(), nullptr);
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::body, 0}));
    EXPECT_TRUE(lab.host.prompt.isEmpty());
    EXPECT_TRUE(lab.host.menu.isVisible());
    lab.host.menu.close();
    (void)item;
    lab.click({203, 152}); // a left press now selects: the pending pick went with the tool
    EXPECT_TRUE(lab.e().fields.hanging_springs.empty());
}

TEST(Selecting, DuringARunOnlyLineNotesAnswerTheMouse) {
    Lab lab;
    // Both notes cover the same place, so the program run below tells which slot wins. The width
    // is set by hand and no rebuild measures the text here, so the press at x = 130 falls well
    // inside the 60 px.
    lab.e().line_notes.push_back(
        LineNote{.x = 100, .y = 100, .text_width = 60, .look = LineNoteLook::button, .text = "开始"});
    lab.e().line_notes.push_back(
        LineNote{.x = 100, .y = 100, .text_width = 60, .look = LineNoteLook::text, .text = "下面"});
    lab.host.snapshot = true;
    lab.host.advancing = true;
    lab.click({100, 105}); // on the left edge: nothing
    lab.click({130, 105}, Qt::RightButton);
    EXPECT_EQ(lab.host.programs_run, std::vector<int>{1}); // the lower slot, whatever the button
    EXPECT_EQ(lab.view->selection().kind, KindCode::none);
    lab.move({130, 105});
    EXPECT_EQ(lab.view->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Selecting, ADoubleClickOnAButtonNoteAtTimeZeroPressesItOnce) {
    Lab lab;
    lab.e().line_notes.push_back(
        LineNote{.x = 100, .y = 100, .text_width = 60, .look = LineNoteLook::button, .text = "按钮"});
    lab.double_click({110, 105}); // the first click's redraw measured the text: 按钮 is about 24 px wide
    // The note in slot 0 reports program 1. A second entry would mean that the second press of the
    // double-click had run it again.
    EXPECT_EQ(lab.host.programs_run, std::vector<int>{1});
    // The release after the double-click is swallowed, and the next click is not.
    add_ball(lab.e(), "A", 0, 0);
    lab.host.rebuild_scene(-1);
    lab.click({208, 144});
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::body, 0}));
}

/// Accepts every modal dialog that comes up while it lives, and counts them.
class DialogCatcher {
public:
    // A modal dialog's event loop keeps timers going, so the dialog is accepted while the click
    // that opened it is still waiting. The lambda uses this object, and its connection ends with
    // the timer, a member, so it cannot outlive the catcher.
    DialogCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++caught;
                editor_testing::accept(dialog);
            }
        });
        timer_.start();
    }
    int caught = 0;

private:
    QTimer timer_;
};

TEST(Selecting, TheSecondPressOfADoubleClickAndItsReleaseDoNothingMore) {
    // With each of these tools a second press at the same place could pass for the second pick.
    // The text names the useless object that would result and is printed when a check fails.
    const struct {
        KindCode tool;
        const char* what;
    } cases[] = {
        {KindCode::e_field, "a field of no size"},
        {KindCode::distance_measure, "the distance of a ball to itself"},
        {KindCode::hanging_spring, "a spring hung from its own body"},
        {KindCode::straight_track, "a track that drops its first end"},
    };
    for (const auto& c : cases) {
        Lab lab;
        Experiment& e = lab.e();
        add_ball(e, "A", 0, 0);
        e.aux_points.push_back(AuxPoint{.kind = 1, .x = 10, .y = -1, .name = "P"}); // at (300, 160)
        lab.host.rebuild_scene(-1);
        lab.arm(c.tool, 0, ArmedFrom::menu);
        // Started before the double-click, so that a dialog opened by mistake is accepted and
        // counted instead of blocking the test.
        DialogCatcher catcher;
        lab.double_click({202, 152});
        lab.move({260, 200}, Qt::LeftButton); // before the release: drags nothing
        EXPECT_EQ(catcher.caught, 0) << c.what;
        // The four tools write to four different lists. Their sum lets one check serve every case,
        // and it also notices an object of the wrong kind.
        const auto made = [&e] {
            return e.fields.e_fields.size() + e.measurements.size() + e.fields.hanging_springs.size() +
                   e.fields.straight_tracks.size();
        };
        EXPECT_EQ(made(), 0u) << c.what;
        // The first pick waits for its second one, as after a single click.
        lab.click({300, 160});
        // The click on P at (300, 160) completes what the first press began, for example the
        // distance from A to P, with one dialog and one new object.
        EXPECT_EQ(catcher.caught, 1) << c.what;
        EXPECT_EQ(made(), 1u) << c.what;
    }
}

TEST(Selecting, DuringARunADoubleClickOnAButtonNotePressesItOnce) {
    Lab lab;
    lab.e().line_notes.push_back(
        LineNote{.x = 100, .y = 100, .text_width = 60, .look = LineNoteLook::button, .text = "向右推"});
    lab.host.snapshot = true;
    lab.host.advancing = true;
    lab.double_click({110, 105});
    EXPECT_EQ(lab.host.programs_run, std::vector<int>{1});
    lab.host.advancing = false; // paused: the same
    lab.double_click({110, 105});
    // Two entries and not three or four: the second double-click counts once as well, and nothing
    // left from the first one blocks it.
    EXPECT_EQ(lab.host.programs_run, (std::vector<int>{1, 1}));
}

TEST(Selecting, AQuickSecondClickElsewhereIsNotEaten) {
    Lab lab;
    lab.arm(KindCode::e_field);
    lab.click({300, 100});
    accept_next();
    // The second corner arrives as a double-click event 10 px away on both axes. Ignoring
    // double-clicks wherever they fall would lose this field of 1 by 1 units.
    QTest::mouseDClick(lab.view.get(), Qt::LeftButton, {}, QPoint(310, 110));
    EXPECT_EQ(lab.e().fields.e_fields.size(), 1u);
}

TEST(Selecting, ADialogOpenedInAPressLeavesNoDragBehind) {
    Lab lab;
    lab.arm(KindCode::point_charge);
    accept_next([](QDialog* d) { retype(d, "strength", "1"); });
    lab.press({250, 150}); // the dialog took the release
    // The view has seen a press without a release. If it still took the button for a drag, this
    // move would carry the new charge from (5, 0) to (10, -5).
    lab.move({300, 200}, Qt::LeftButton);
    ASSERT_EQ(lab.e().fields.point_charges.size(), 1u);
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].x, 5.0);
    EXPECT_DOUBLE_EQ(lab.e().fields.point_charges[0].y, 0.0);
    // The unfinished press must not swallow the next click either.
    lab.click({251, 151});
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::point_charge, 0}));
}

} // namespace
