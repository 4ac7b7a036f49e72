/*
 * Checks how a ball placed near a plank, an incline or a track is moved into contact with it.
 * settle_ball works on a plain experiment and asks a callback how to place the ball at a track,
 * while a plank is settled without a question. The last test goes through the canvas, where a drop
 * opens the position dialog that supplies the answer.
 */
#include "editor_lab.h"
#include "mechanics/editor/canvas/ball_settling.h"
#include "mechanics/model/geometry.h"

#include <QDialog>
#include <QRadioButton>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace editor_lab;
using namespace mechanics;

constexpr double pi = std::numbers::pi;

/// Answers every question with `how` and counts them.
struct Answers {
    TrackPlacement how = TrackPlacement::against;
    int asked = 0;
    AskTrackPlacement ask() {
        // The callable points back to this object, so the Answers must outlive it. `how` is read
        // when the question is asked, not when the callable is made.
        return [this] {
            ++asked;
            return how;
        };
    }
};

Experiment lab_with_ball(double x, double y, double r = 0.5) {
    Experiment e = reset_experiment(Experiment{});
    // The ball is the first body, which is why the tests settle slot 0 and add supports after it.
    add_ball(e, "球", x, y, r);
    return e;
}

TEST(Settling, ABallCloseAboveOrBelowAPlankRestsAgainstItsTop) {
    // The side of the centre decides. From 0.9, above the top at 0.5, the ball goes one radius
    // over it to 1.0; from 0.3 it goes one radius under it to 0.0.
    for (const auto& [y, expected] : {std::pair{0.9, 1.0}, std::pair{0.3, 0.0}}) {
        Experiment e = lab_with_ball(0, y);
        add_plank(e, "板", 0, 0, 4, 1); // top at 0.5
        Answers answers;
        settle_ball(e, 0, answers.ask());
        EXPECT_DOUBLE_EQ(e.bodies[0].y0, expected) << y;
        EXPECT_EQ(answers.asked, 0);
    }
    // The plank ends at x = 2. The centre at 2.2 is past it, although the ball's edge at 1.7 still
    // reaches over the plank.
    Experiment beyond = lab_with_ball(2.2, 0.9); // past the plank's end
    add_plank(beyond, "板", 0, 0, 4, 1);
    Answers answers;
    settle_ball(beyond, 0, answers.ask());
    EXPECT_DOUBLE_EQ(beyond.bodies[0].y0, 0.9);
}

TEST(Settling, SupportsBeyondTheTwentiethSlotCountAndTwoSupportsLeaveTheBallTangent) {
    Experiment e = lab_with_ball(0, 0.9);
    // The fillers take slots 1 to 20, far from the ball, and so put the plank in slot 21.
    for (int i = 0; i < 20; ++i) add_ball(e, "b" + std::to_string(i), 50 + i, 50);
    add_plank(e, "板", 0, 0, 4, 1);
    Answers answers;
    settle_ball(e, 0, answers.ask());
    EXPECT_DOUBLE_EQ(e.bodies[0].y0, 1.0);

    // A plank puts the ball on its top; an incline in reach then places it again from there, so
    // that it ends touching the slope, one radius from it.
    Experiment two = lab_with_ball(0, 0.2);
    add_plank(two, "板", 0, -0.5, 4, 1); // top at y = 0
    Body incline;
    incline.kind = BodyKind::incline;
    incline.name = "斜面";
    incline.length = 4;
    incline.height = 4;
    // The position is the triangle's centroid: with corners at (-2, -2.3), (2, -2.3) and (2, 1.7)
    // it is (2/3, -2/3 - 0.3).
    incline.x0 = 2.0 / 3;
    incline.y0 = -2.0 / 3 - 0.3; // slope on the line y = x − 0.3 (side 0)
    two.bodies.push_back(incline);
    settle_ball(two, 0, answers.ask());
    const Body& ball = two.bodies[0];
    // The plank lifts the ball to y = 0.5, which is 0.8 / sqrt(2) = 0.566 from the slope, and the
    // incline then draws it in. The tolerance is finer than the extra 5e-8, so exactly one radius
    // would not pass.
    EXPECT_NEAR(std::fabs(ball.x0 - ball.y0 - 0.3) / std::sqrt(2.0), 0.5 * 1.0000001, 1e-9);
    EXPECT_GT(ball.y0, ball.x0 - 0.3);
}

TEST(Settling, AStraightTrackIsOfferedOnceAndWinsOverArcs) {
    Experiment e = lab_with_ball(1, 0.6);
    StraightTrack t{.name = "直线轨道1", .x1 = -3, .y1 = 0, .x2 = 3, .y2 = 0};
    update_track_line(t);
    e.fields.straight_tracks.push_back(t);
    e.fields.arc_tracks.push_back(ArcTrack{.name = "圆弧轨道1", .end_angle = 2 * pi, .radius = 1.1});
    Answers answers{TrackPlacement::threaded};
    settle_ball(e, 0, answers.ask());
    // The ball is 1.166 from the origin and so close to the arc of radius 1.1 too. A single
    // question means that the arc was passed over.
    EXPECT_EQ(answers.asked, 1);
    EXPECT_NEAR(e.bodies[0].y0, 0, 1e-9);
    answers.how = TrackPlacement::custom;
    e.bodies[0].y0 = 0.6;
    settle_ball(e, 0, answers.ask());
    EXPECT_DOUBLE_EQ(e.bodies[0].y0, 0.6);
}

TEST(Settling, AnArcFromMinusNinetyToNinetyCatchesABallOnItsLowerHalf) {
    Experiment e = lab_with_ball(2 * std::cos(-pi / 4), 2.3 * std::sin(-pi / 4));
    e.fields.arc_tracks.push_back(
        ArcTrack{.name = "圆弧轨道1", .start_angle = -pi / 2, .end_angle = pi / 2, .radius = 2});
    e.fields.arc_tracks.push_back(
        ArcTrack{.name = "圆弧轨道2", .start_angle = -pi / 2, .end_angle = pi / 2, .radius = 2.1});
    Answers answers{TrackPlacement::threaded};
    settle_ball(e, 0, answers.ask());
    EXPECT_EQ(answers.asked, 2); // every arc in reach is asked about
    // The ball starts 2.155 from the centre, is threaded on the arc of radius 2 and then on that
    // of 2.1, so the last answer stands.
    EXPECT_NEAR(std::hypot(e.bodies[0].x0, e.bodies[0].y0), 2.1, 1e-9);
    EXPECT_LT(e.bodies[0].y0, 0);
}

TEST(Settling, DroppingABallNearATrackAsksInThePositionDialog) {
    Lab lab;
    add_ball(lab.e(), "球", 0, 3, 0.5);
    StraightTrack t{.name = "直线轨道1", .x1 = -10, .y1 = 0, .x2 = 10, .y2 = 0};
    update_track_line(t);
    lab.e().fields.straight_tracks.push_back(t);
    lab.host.rebuild_scene(-1);
    const QPoint from = lab.at(0, 3) + QPoint(4, 0);
    const QPoint to = lab.at(0, 0.6) + QPoint(4, 0);
    lab.press(from);
    lab.move(to, Qt::LeftButton);
    // Queued before the release, which opens the dialog and waits for it. The ball is dropped at
    // 0.6, so ending at 0.5 shows that the chosen button took effect.
    when_modal([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("位置设定"));
        const auto radios = dialog->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 3);
        EXPECT_TRUE(radios[0]->isChecked()); // "自定义位置" every time
        radios[1]->setChecked(true);         // "紧贴在轨道上"
        dialog->accept();
    });
    lab.release(to);
    EXPECT_DOUBLE_EQ(lab.e().bodies[0].y0, 0.5); // on a level track one radius above it
    EXPECT_DOUBLE_EQ(lab.e().bodies[0].x0, 0);
}

} // namespace
