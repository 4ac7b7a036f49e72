// A teacher's journeys through the real main window: every object placed with the palette or a menu
// and the mouse on the canvas, set up in its dialog, run on the lab's ticker and checked against the
// physics, then saved and found again in a fresh window.
#include "mechanics/physics/scene_preparation.h"

#include "common/ui/form_frame/form_dialog.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/origin_and_scale.h"
#include "mechanics/model/tools.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/data_source_dialog.h"
#include "mechanics/sensors/windows/raw_data_page.h"
#include "mechanics/sensors/windows/sensor_windows.h"
#include "tests/mechanics/editor/gestures.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

using editor_testing::accept_next;
using editor_testing::retype;

/// The real window of a fresh lab: an empty experiment, 0.1 m per pixel, gravity on.
class Journey : public ::testing::Test {
protected:
    // A fatal failure in here, inside the dialog's lambda too, makes gtest skip the test body. The
    // tests can therefore rely on gravity being on. Changing the setting also leaves the
    // experiment with unsaved changes.
    void SetUp() override {
        lab.start();
        // "实验设置": gravity on, as a teacher sets it for a lesson on falling.
        accept_next([](QDialog* d) {
            auto* gravity = qobject_cast<QAbstractButton*>(qobject_cast<ui::FormDialog*>(d)->field("gravity"));
            ASSERT_NE(gravity, nullptr);
            gravity->setChecked(true);
        });
        Lab::trigger(window().actions().tool_settings);
        ASSERT_EQ(e().settings.kernel_switches[switch_gravity], 1);
    }

    MainWindow& window() { return *lab.window; }
    Experiment& e() { return lab.experiment(); }
    QWidget* canvas() { return window().canvas(); }

    /// Presses the palette button of a tool, as a teacher does.
    void arm(KindCode code, int body_kind = 0) {
        // All bodies share one code, so body_kind tells a ball from a block or an incline. For
        // other codes it is ignored and the first entry with that code is pressed. A tool without
        // an entry fails the test instead of leaving the next click without a tool.
        for (const ToolEntry& entry : tools()) {
            if (entry.code != code || (code == KindCode::body && entry.body_kind != body_kind)) continue;
            QToolButton* button = window().palette()->button_of(entry);
            ASSERT_NE(button, nullptr) << code_value(code);
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        ADD_FAILURE() << "no palette button for " << code_value(code);
    }
    /// The canvas pixel of a world point.
    QPoint at(double x, double y) {
        const CanvasMapping& m = e().settings.canvas;
        // The fraction of a pixel is dropped: at 0.1 m per pixel, 0.25 m is 2.5 pixels from the
        // origin and lands on a whole one. An object placed by a click may therefore stand up to a
        // pixel from the point asked for, unless that point falls on a pixel.
        return {static_cast<int>(std::trunc(m.canvas_x(x))), static_cast<int>(std::trunc(m.canvas_y(y)))};
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { editor_testing::click(canvas(), p, button); }

    /// A ball placed with the palette at world (x, y), its dialog filled with `fields`.
    void place_ball(double x, double y, std::vector<std::pair<const char*, QString>> fields = {}) {
        arm(KindCode::body, 1);
        // Set up before the click that opens the dialog. An empty `fields` accepts the dialog with
        // what it already shows.
        accept_next([fields](QDialog* d) {
            for (const auto& [key, text] : fields) retype(d, key, text);
        });
        click(at(x, y));
    }
    void run() { Lab::trigger(window().actions().tool_run); }
    void stop() { Lab::trigger(window().actions().tool_stop); }
    /// The body of slot `slot`, where it stands now.
    const Body& body(int slot) { return e().bodies.at(static_cast<std::size_t>(slot)); }
    double sim_time() { return e().clock.sim_time; }

    Lab lab;
};

TEST_F(Journey, AThrownBallFollowsTheParabola) {
    ASSERT_DOUBLE_EQ(e().settings.canvas.metres_per_pixel, 0.1);
    // Thrown level from the origin, so the expected path is simply x = 5t and y = -gt²/2.
    place_ball(0, 0, {{"vx", "5"}, {"vy", "0"}, {"radius", "0.2"}});
    ASSERT_EQ(e().bodies.size(), 1u);
    EXPECT_DOUBLE_EQ(body(0).vx0, 5.0);
    run();
    lab.tick(32);
    stop();
    lab.tick(0);
    // Stop puts the ball back; the run's last frame is gone with it, so run once more and read mid-run.
    run();
    lab.tick(32);
    // The time is taken from the simulation's clock and not worked out from the number of frames,
    // so the formulas hold for whatever time has really passed.
    const double t = sim_time();
    // Near t = 0 the expected values would be within the tolerances of a ball that never moved, so
    // enough time must have passed.
    ASSERT_GT(t, 0.2);
    const double g = e().settings.constants.g;
    // No force acts sideways, so x has to be almost exact. The fall is integrated step by step and
    // gets a wider margin.
    EXPECT_NEAR(body(0).x, 5 * t, 1e-6);
    EXPECT_NEAR(body(0).y, -g * t * t / 2, 1e-3);
    stop();
    EXPECT_DOUBLE_EQ(body(0).x, 0);
    EXPECT_DOUBLE_EQ(body(0).y, 0);
}

TEST_F(Journey, APendulumCaughtByANailRisesBackToItsHeight) {
    // Galileo's interrupted pendulum: whatever the nail does to the string, the ball swings up to the
    // height it started from.
    place_ball(-4, -3, {{"radius", "0.2"}});
    arm(KindCode::nail);
    accept_next();
    // The nail sits straight below the suspension point, half the string's length down, so it
    // catches the string as the ball passes the lowest part of its swing.
    click(at(0, -2.5));
    ASSERT_EQ(e().nails.size(), 1u);
    arm(KindCode::hanging_string);
    // The first click picks the ball, and the prompt then asks for the suspension point. Only the
    // second click opens the dialog, so its answer is set up between the two.
    click(at(-4, -3));
    EXPECT_EQ(window().prompt_text(), QStringLiteral("用鼠标初略确定绳子的悬挂点."));
    accept_next();
    click(at(0, 0));
    ASSERT_EQ(e().fields.hanging_strings.size(), 1u);
    const double length = e().fields.hanging_strings[0].length;
    EXPECT_NEAR(length, 5.0, 1e-6);
    run();
    // Starts below any height the ball can reach, so a ball that never gets to the right side
    // fails the final check.
    double highest_right = -100;
    for (int frame = 0; frame < 200; ++frame) {
        lab.tick();
        const Body& b = body(0);
        // A string may go slack or bend round the nail, which brings the ball nearer to the
        // suspension point, but it must not stretch. Only the upper bound is checked, with 1 cm
        // for the integration.
        EXPECT_LE(std::hypot(b.x, b.y), length + 0.01) << frame;
        // Only the right side counts: on the left the ball starts at -3, and that alone would
        // satisfy the check.
        if (b.x > 0) highest_right = std::max(highest_right, b.y);
    }
    stop();
    EXPECT_NEAR(highest_right, -3.0, 0.05);
}

TEST_F(Journey, TwoBallsOverTwoPulleysAccelerateAsAtwoodSays) {
    place_ball(-3, -3, {{"mass", "1"}, {"radius", "0.2"}});
    place_ball(3, -3, {{"mass", "3"}, {"radius", "0.2"}});
    // Each pulley hangs straight above its ball, so both ends of the string are vertical and the
    // balls move only up and down.
    for (double x : {-3.0, 3.0}) {
        arm(KindCode::pulley);
        accept_next();
        click(at(x, 3));
    }
    ASSERT_EQ(e().pulleys.size(), 2u);
    arm(KindCode::connecting_string);
    // The string is drawn in the order it runs: ball, pulley, pulley, ball. The last click
    // completes it and opens the dialog, so the answer is set up just before that.
    click(at(-3, -3));
    click(at(-3, 3));
    click(at(3, 3));
    accept_next();
    click(at(3, -3));
    ASSERT_EQ(e().fields.connecting_strings.size(), 1u);
    EXPECT_EQ(e().fields.connecting_strings[0].route.pulley_count, 2);
    run();
    // A short run keeps the balls clear of the pulleys. Ten frames of 1/64 s are about 0.16 s.
    lab.tick(10);
    const double t = sim_time();
    // Atwood's formula for 1 kg and 3 kg: g × 2 / 4 = g / 2. As the string keeps its length, the
    // heavy ball sinks by as much as the light one rises.
    const double a = e().settings.constants.g * (3 - 1) / (3 + 1);
    EXPECT_NEAR(body(1).y, -3 - a * t * t / 2, 0.02);
    EXPECT_NEAR(body(0).y, -3 + a * t * t / 2, 0.02);
    stop();
}

TEST_F(Journey, ABlockOnAnInclineGoesWithItWhenDraggedAndSlidesDownIt) {
    arm(KindCode::body, 4);
    // Heavy enough not to recoil from the block.
    accept_next([](QDialog* d) {
        // The slope has no friction for the block, so the slide further down can be compared with
        // plain g sin(angle).
        retype(d, "incline_slider", "0");
        retype(d, "mass", "1e6");
    });
    click(at(0, -5));
    ASSERT_EQ(e().bodies.size(), 1u);
    // A copy and not a reference: the drag changes body(0), and the position from before it is
    // needed for comparison.
    const Body incline = body(0);
    // The point lies near the lower right corner of the incline's picture, 5 pixels in from both
    // edges, where the slope comes down to the base.
    const QPoint on_slope(incline.screen_x + incline.picture_right - 5, incline.screen_y + incline.picture_bottom - 5);
    arm(KindCode::body, 2);
    accept_next();
    click(on_slope);
    ASSERT_EQ(e().bodies.size(), 2u);
    ASSERT_EQ(body(1).kind, BodyKind::slider);
    // Read after the placing, because the block's own position is the one that has to shift, not
    // the pixel that was clicked.
    const double block_x = body(1).x0;
    const double block_y = body(1).y0;
    // The incline's inside, away from the block and the corner handles.
    const QPoint inside(incline.screen_x + incline.picture_right - 12, incline.screen_y + incline.picture_bottom - 3);
    // Forty pixels to the left at 0.1 m per pixel are 4 m. Only the incline is dragged, so the
    // block's equal shift shows that it is carried along at an unchanged height.
    editor_testing::drag(canvas(), inside, inside + QPoint(-40, 0));
    EXPECT_NEAR(body(0).x0, incline.x0 - 4, 1e-9);
    EXPECT_NEAR(body(1).x0, block_x - 4, 1e-9);
    EXPECT_NEAR(body(1).y0, block_y, 1e-9);
    EXPECT_EQ(window().canvas()->selection().kind, KindCode::body);

    run();
    lab.tick(20);
    const double t = sim_time();
    // The incline has two sides, each with its own angle in degrees. The block records which one
    // it rests on, and the sine needs radians.
    const double angle = (body(1).incline_side == 0 ? body(1).left_angle : body(1).right_angle) * M_PI / 180;
    // Measured from where the drag left the block, hence the 4 m taken off its first x.
    const double along = std::hypot(body(1).x - (block_x - 4), body(1).y - block_y);
    EXPECT_NEAR(along, e().settings.constants.g * std::sin(angle) * t * t / 2, 0.01);
    // The distance above has no sign, so this tells sliding down from sliding up.
    EXPECT_LT(body(1).y, block_y);
    stop();
}

TEST_F(Journey, AChargeInARoundMagneticFieldCirclesWithTheCyclotronRadius) {
    arm(KindCode::b_field);
    // A field is drawn by two opposite corners. The dialog opens at the second, and the values
    // typed there replace the drawn shape by a circle of radius 8 round the origin, wide enough to
    // hold the whole path.
    click(at(-8, 8));
    accept_next([](QDialog* d) {
        auto* form = qobject_cast<ui::FormDialog*>(d);
        auto* shapes = qobject_cast<QTabWidget*>(form->field("shape"));
        ASSERT_NE(shapes, nullptr);
        shapes->setCurrentIndex(1); // "圆形"
        retype(d, "cx", "0");
        retype(d, "cy", "0");
        retype(d, "r", "8");
        retype(d, "b", "1");
    });
    click(at(8, -8));
    ASSERT_EQ(e().fields.b_fields.size(), 1u);
    // Only the size of the region code is compared, since its sign does not matter for the shape.
    EXPECT_DOUBLE_EQ(std::abs(e().fields.b_fields[0].region), 10); // a circle
    // Gravity would pull the path out of its circle. It is switched off before the run, directly
    // in the settings.
    e().settings.kernel_switches[switch_gravity] = 0;
    // m v / (q B) = 1 × 2 / (1 × 1) = 2 m.
    place_ball(0, 0, {{"mass", "1"}, {"charge", "1"}, {"vx", "2"}, {"vy", "0"}, {"radius", "0.1"}});
    run();
    // Both extremes are followed because the direction of the field decides whether the ball turns
    // up or down. It starts at y = 0, so both begin there.
    double lowest = 0;
    double highest = 0;
    // A full turn takes 2πm / (qB) = 6.28 s. Two hundred frames of 1/64 s are 3.125 s, just about
    // half a turn, which brings the ball to the far side. Fewer frames would stop short of the
    // full diameter of 4 m.
    for (int frame = 0; frame < 200; ++frame) {
        lab.tick();
        lowest = std::min(lowest, body(0).y);
        highest = std::max(highest, body(0).y);
        // A magnetic force acts across the motion and does no work, so the speed has to stay at 2
        // throughout.
        EXPECT_NEAR(std::hypot(body(0).vx, body(0).vy), 2.0, 0.01) << frame;
    }
    stop();
    // The circle touches the start and reaches one diameter away, above or below it.
    EXPECT_NEAR(std::max(highest, -lowest), 4.0, 0.05);
}

TEST_F(Journey, ADistanceMeasurementReadsTheGapBetweenTwoBalls) {
    place_ball(-3, 0, {{"radius", "0.3"}});
    place_ball(1, 3, {{"radius", "0.3"}});
    QMenu* measure = window().actions().measure_menu;
    QAction* distance = nullptr;
    for (QAction* action : measure->actions())
        if (action->text() == QStringLiteral("距离")) distance = action;
    ASSERT_NE(distance, nullptr);
    // The measurement is picked from the menu and not from the palette. The first ball clicked is
    // only remembered, and the second opens the dialog.
    Lab::trigger(distance);
    EXPECT_EQ(window().prompt_text(), QStringLiteral("请用鼠标点取需要度量距离的一个对象。"));
    click(at(-3, 0));
    accept_next();
    click(at(1, 3));
    ASSERT_EQ(e().measurements.size(), 1u);
    // Measured from centre to centre: 4 m across and 3 m up give 5 m, and the radii of 0.3 are not
    // taken off.
    EXPECT_NEAR(e().measurements[0].value, 5.0, 1e-9);
}

TEST_F(Journey, ANoteButtonRunsItsProgramWhenClickedInARun) {
    place_ball(0, 0, {{"radius", "0.2"}});
    arm(KindCode::line_note);
    accept_next([](QDialog* d) {
        retype(d, "text", "加速");
        auto* form = qobject_cast<ui::FormDialog*>(d);
        // The frame turns a plain note into a button that can be clicked during a run.
        auto* framed = qobject_cast<QAbstractButton*>(form->field("framed"));
        ASSERT_NE(framed, nullptr);
        framed->setChecked(true);
    });
    click({60, 40});
    ASSERT_EQ(e().line_notes.size(), 1u);
    ASSERT_GE(e().programs.count(), 2);
    // The second program belongs to the button. Its text is written straight into the model, with
    // the ball's default name in it.
    e().programs[1].lines = {"运动对象1.vx=7"};
    run();
    lab.tick(2);
    // A little right of and below the point where the note was placed, so inside its frame. The
    // frame after the click gives the program time to act on the ball.
    click({65, 48});
    lab.tick(1);
    EXPECT_NEAR(body(0).vx, 7.0, 1e-9);
    stop();
}

TEST_F(Journey, AGraphPlotsTheFallWhileTheExperimentRuns) {
    place_ball(0, 0, {{"radius", "0.2"}});
    arm(KindCode::function_graph);
    accept_next([](QDialog* d) {
        auto* form = qobject_cast<ui::FormDialog*>(d);
        auto* x = qobject_cast<QComboBox*>(form->field("x1"));
        auto* y = qobject_cast<QComboBox*>(form->field("y1"));
        ASSERT_TRUE(x && y);
        x->setCurrentIndex(x->findText(QStringLiteral("t")));
        // findText gives -1 for a name that is not in the list. The check below catches a missing
        // variable here instead of letting the graph plot nothing.
        y->setCurrentIndex(y->findText(QStringLiteral("运动对象1.y")));
        ASSERT_GE(y->currentIndex(), 0);
    });
    click({700, 150});
    ASSERT_EQ(e().function_graphs.size(), 1u);
    EXPECT_EQ(e().function_graphs[0].y_names[0], "运动对象1.y");
    // A deep copy, so the picture from before the run stays as it was while the renderer goes on
    // painting.
    const QImage before = window().renderer().canvas().image().copy();
    run();
    lab.tick(30);
    // The graph has to hold the value of the current frame, not one from a frame earlier.
    EXPECT_NEAR(e().function_graphs[0].current_y[0], body(0).y, 1e-9);
    EXPECT_NE(window().renderer().canvas().image(), before);
    stop();
}

TEST_F(Journey, CopyPasteRenameAndDeleteABall) {
    place_ball(-2, 0, {{"radius", "0.5"}});
    // Key shortcuts work only in an active window, and the window system activates it in its own
    // time, hence the wait.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    click(at(-2, 0));
    ASSERT_EQ(window().canvas()->selection().kind, KindCode::body);
    QTest::keyClick(canvas(), Qt::Key_C, Qt::ControlModifier);
    // A click on an empty place marks where the paste goes. Without it the copy would not be
    // expected at (3, 2).
    click(at(3, 2));
    QTest::keyClick(canvas(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(e().bodies.size(), 2u);
    // One pixel is 0.1 m here, which is how far a clicked point can be from the one asked for.
    EXPECT_NEAR(body(1).x0, 3, 0.1);
    EXPECT_NEAR(body(1).y0, 2, 0.1);
    // Rename the copy from its context menu.
    click(at(3, 2) + QPoint(1, 1), Qt::RightButton);
    accept_next([](QDialog* d) { retype(d, "name", "甲"); });
    // The context menu has its own event loop, so it is closed first and its command is then
    // triggered directly. The rename dialog is answered by the lambda set up above.
    window().actions().popup->close();
    Lab::trigger(window().actions().popup_properties);
    EXPECT_EQ(body(1).name, "甲");
    // A negative index means that there is no such variable. Renaming the body has to rename its
    // variables with it, as formulas refer to them by name.
    EXPECT_GE(e().variables.find_variable("甲.vx"), 0);
    EXPECT_LT(e().variables.find_variable(body(0).name + "x"), 0);
    // Delete asks before it removes, so the answer is queued ahead of the key press.
    lab.prompts.answer_question(true);
    EXPECT_EQ(window().canvas()->selection().slot, 1);
    EXPECT_TRUE(window().actions().remove->isEnabled());
    window().activateWindow(); // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(canvas(), Qt::Key_Delete);
    ASSERT_EQ(e().bodies.size(), 1u);
    // The variables of a deleted body go with it.
    EXPECT_LT(e().variables.find_variable("甲.vx"), 0);
}

TEST_F(Journey, WhatIsSavedIsFoundAgainInAFreshWindow) {
    place_ball(-2, 1, {{"vx", "3"}, {"radius", "0.4"}});
    arm(KindCode::point_charge);
    accept_next([](QDialog* d) { retype(d, "strength", "2e-6"); });
    click(at(4, -2));
    arm(KindCode::line_note);
    accept_next([](QDialog* d) { retype(d, "text", "t={t}"); });
    click({50, 50});
    const QString file = lab.path(QStringLiteral("lesson.exp"));
    lab.prompts.answer_save_file(ui::FileChoice{file, 0});
    Lab::trigger(window().actions().save);
    ASSERT_TRUE(QFileInfo::exists(file));
    // A copy of the scene as it was saved, for comparison with what the second window reads.
    const Experiment saved = e();

    // A second lab shares nothing with the first but the file. The first is a member of the
    // fixture and outlives it, so the file's folder is still there.
    Lab again;
    MainWindow& reopened = again.start(file);
    ASSERT_EQ(reopened.document().path, file.toStdString());
    const Experiment& found = again.experiment();
    ASSERT_EQ(found.bodies.size(), 1u);
    EXPECT_EQ(found.bodies[0].name, saved.bodies[0].name);
    EXPECT_DOUBLE_EQ(found.bodies[0].vx0, 3);
    // Compared with the saved value and not with -2, because the ball was placed by a click on a
    // pixel. The speed was typed in, so it can be compared with 3 itself.
    EXPECT_DOUBLE_EQ(found.bodies[0].x0, saved.bodies[0].x0);
    ASSERT_EQ(found.fields.point_charges.size(), 1u);
    EXPECT_DOUBLE_EQ(found.fields.point_charges[0].q, 2e-6);
    ASSERT_EQ(found.line_notes.size(), 1u);
    EXPECT_EQ(found.line_notes[0].text, "t={t}");
    EXPECT_EQ(found.variables.count(), saved.variables.count());
    EXPECT_TRUE(reopened.actions().run->isEnabled());
}

TEST_F(Journey, TheStatusBarGivesTheWorldCoordinatesUnderThePointer) {
    const CanvasMapping& m = e().settings.canvas;
    // Fifteen pixels right at 0.1 m each give 1.5. Pixel rows count downwards while world y points
    // up, so ten pixels less give +1.0.
    editor_testing::move(canvas(), QPoint(m.origin_x + 15, m.origin_y - 10));
    EXPECT_EQ(window().coordinates_text(), QStringLiteral("坐标:(1.500,1.000)"));
}

TEST_F(Journey, NewFixesTheOriginWhereTheCanvasIsClicked) {
    lab.prompts.answer_with_cancel(ui::Answer::no); // "您是否保存当前的实验？": gravity was switched on
    Lab::trigger(window().actions().new_experiment);
    EXPECT_FALSE(window().experiment_open());
    editor_testing::move(canvas(), QPoint(300, 200));
    // Set up before the click that leads to the scale dialog. The 20 m are the length of 100
    // pixels, which gives 0.2 m per pixel.
    when_modal<ScaleDialog>([](ScaleDialog& dialog) {
        dialog.distance_edit()->setText(QStringLiteral("20"));
        dialog.ok_button()->click();
    });
    click({300, 200});
    // The dialog may still be open when the click returns, so the test waits until the experiment
    // really exists.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().experiment_open(); }));
    EXPECT_EQ(e().settings.canvas.origin_x, 300);
    EXPECT_EQ(e().settings.canvas.origin_y, 200);
    EXPECT_DOUBLE_EQ(e().settings.canvas.metres_per_pixel, 0.2);
    // The click that fixed the origin placed nothing, and the canvas takes the next one.
    place_ball(2, 2, {{"radius", "0.4"}});
    ASSERT_EQ(e().bodies.size(), 1u);
    // A pixel is now 0.2 m, so the tolerance is twice that of the tests at the default scale.
    EXPECT_NEAR(body(0).x0, 2, 0.2);
}

TEST_F(Journey, TheDataObjectToolChoosesTheBodyOfTheRealTimeWindow) {
    place_ball(1, 1, {{"radius", "0.4"}});
    Lab::trigger(window().actions().tool_real_time);
    EXPECT_EQ(window().prompt_text(), QStringLiteral("请用鼠标点取即时数据输出的对象。"));
    when_modal<QDialog>([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        ASSERT_NE(list, nullptr);
        // The list has one entry ahead of the bodies, so the body in slot 0 stands at index 1,
        // while the setting stored below is the slot itself.
        EXPECT_EQ(list->currentIndex(), 1); // the body picked
        dialog.accept();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) button->click();
    });
    click(at(1, 1));
    EXPECT_EQ(e().settings.data_output_object, 0);
    // The tool serves for one pick. If it stayed armed, the next click would choose an object
    // again.
    EXPECT_EQ(window().canvas()->armed_tool(), nullptr);
}

TEST_F(Journey, ARunRecordsIntoTheAnalysisWindowOpenedFromTheToolbar) {
    place_ball(0, 0, {{"radius", "0.2"}});
    Lab::trigger(window().actions().tool_analysis);
    sensors::AnalysisWindow* analysis = window().sensor_windows().analysis_window();
    ASSERT_NE(analysis, nullptr);
    sensors::RawDataPage& raw = analysis->raw_page();
    when_modal<sensors::DataSourceDialog>([](sensors::DataSourceDialog& dialog) {
        dialog.name_edit(0).setText(QStringLiteral("t"));
        dialog.variable_grid().selectRow(0);
        EXPECT_TRUE(dialog.add_source());
        dialog.name_edit(0).setText(QStringLiteral("y"));
        // An exact match, because a partial one could also find other names that contain this
        // text.
        const auto found = dialog.variable_grid().findItems(QStringLiteral("运动对象1.y"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.variable_grid().selectRow(found.front()->row());
        EXPECT_TRUE(dialog.add_source());
        dialog.ok_button().click();
    });
    raw.sources_button().click();
    ASSERT_EQ(e().recording.data_sources.size(), 2u);
    // Mode, clock and period are set before the start, so the whole run is recorded on simulated
    // time, one row each 0.1 s.
    raw.automatic_button().click();
    raw.simulated_time_button().click();
    raw.period_edit().setText(QStringLiteral("0.1"));
    raw.start_button().click();
    // The page's own start button also sets the experiment running, with no separate Run needed.
    ASSERT_TRUE(window().run_driver().advancing());
    lab.tick(70); // just over a second at 64 frames a second of 1/64 s each
    raw.stop_button().click();
    // Seventy frames of 1/64 s are 1.09 s, room for about ten rows at 0.1 s. Nine leaves a margin
    // for the first or last one.
    EXPECT_GE(analysis->raw_table().data_row_count(), 9);
    EXPECT_FALSE(window().run_driver().advancing());
}

} // namespace
} // namespace mechanics::window_test
