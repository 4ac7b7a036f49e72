/*
 * Runs the canvas's copy, cut, paste, rename and delete commands on a selected object and checks
 * everything that has to change with it: the object lists, display entries, script variables and
 * programs. A click selects the object and the command then acts on that selection, so most steps
 * assert the selection first. Questions and messages land in the host's test prompts, where their
 * text or absence is checked. The last test calls the variable helpers directly, without a canvas.
 */
#include "editor_lab.h"
#include "mechanics/editor/canvas/object_variables.h"
#include "mechanics/model/kinds.h"

#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

// Returns the names in list order with duplicates kept, so that std::count can prove a name occurs
// exactly once or not at all, which a lookup returning one index cannot.
std::vector<std::string> variable_names(const Experiment& e) {
    std::vector<std::string> names;
    for (const auto& v : e.variables.records()) names.push_back(v.name);
    return names;
}

// Appends a variable marked as a body's (object_kind 1) whatever its name suggests. The
// description takes the part before the first dot, so "点电荷2.x" gives "点电荷2 位移x"; a name without a
// dot is used whole.
void add_body_variable(Experiment& e, const std::string& name) {
    script::Variable v;
    v.type = 3;
    v.object_kind = 1;
    v.name = name;
    v.description = name.substr(0, name.find('.')) + " 位移x";
    e.variables.append(v);
}

TEST(EditCommands, CopyPasteRenameDelete) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", 1, 1);
    // add_charge does not advance the name counter, so it is set by hand to match the one existing
    // charge; the paste then takes number 2.
    lab.e().name_counters.point_charge = 1;
    lab.host.rebuild_scene(-1);
    lab.click(lab.at(1, 1));
    ASSERT_TRUE(lab.view->can_copy());
    EXPECT_FALSE(lab.view->can_paste());
    lab.view->copy();
    EXPECT_TRUE(lab.view->can_paste());

    // At 0.1 m per pixel this point is ((300 - 200) * 0.1, (150 - 250) * 0.1) = (10, -10), the
    // position expected of the pasted charge.
    lab.click({300, 250}, Qt::RightButton); // the menu's point is where Paste puts it
    lab.host.menu.close();
    lab.view->paste();
    ASSERT_EQ(lab.e().fields.point_charges.size(), 2u);
    const PointCharge& pasted = lab.e().fields.point_charges[1];
    EXPECT_EQ(pasted.name, "点电荷2");
    EXPECT_DOUBLE_EQ(pasted.x, 10);
    EXPECT_DOUBLE_EQ(pasted.y, -10);
    EXPECT_DOUBLE_EQ(pasted.q, 1e-6);
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::point_charge, 1}));
    const int y = lab.e().variables.find_variable("点电荷2.y");
    ASSERT_GE(y, 0);
    EXPECT_EQ(lab.e().variables[y].description, "点电荷2 坐标y");
    EXPECT_GE(find_display_entry(lab.e().display_entries, "点电荷2"), 0);

    add_body_variable(lab.e(), "点电荷2.x"); // a body that the user named like the pasted charge
    // Queued before edit_properties, whose modal dialog blocks until it is accepted. It edits the
    // pasted charge because pasting left that one selected.
    accept_next([](QDialog* d) { retype(d, "name", "Q"); });
    lab.view->edit_properties();
    EXPECT_EQ(lab.e().fields.point_charges[1].name, "Q");
    const script::Variable& charge_x = lab.e().variables[lab.e().variables.find_variable("Q.x")];
    EXPECT_EQ(charge_x.object_kind, 2);
    EXPECT_EQ(charge_x.description, "Q 坐标x");
    // The body's variable has the same name as the charge's old one and differs only in its kind,
    // so it must survive the rename under its own name.
    const int body_x = lab.e().variables.find_variable("点电荷2.x");
    ASSERT_GE(body_x, 0);
    EXPECT_EQ(lab.e().variables[body_x].object_kind, 1);

    // Only one answer is queued: the first deletion is declined, and the second finds the queue
    // empty, which counts as Yes.
    lab.host.test_prompts.answers = {false};
    lab.view->delete_selected();
    EXPECT_EQ(lab.host.test_prompts.questions.back(), QStringLiteral("确定删除选定的点电荷？"));
    EXPECT_EQ(lab.e().fields.point_charges.size(), 2u); // cancelled
    lab.view->delete_selected();
    ASSERT_EQ(lab.e().fields.point_charges.size(), 1u);
    EXPECT_EQ(find_display_entry(lab.e().display_entries, "Q"), -1);
    EXPECT_EQ(lab.view->selection().kind, KindCode::none);
    const auto left = variable_names(lab.e());
    EXPECT_EQ(std::count(left.begin(), left.end(), "Q.x"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "点电荷2.x"), 1); // the body keeps its own
    EXPECT_EQ(std::count(left.begin(), left.end(), "点电荷1.x"), 1);
}

TEST(EditCommands, CutTakesOnlyWhatPasteCanMakeAgain) {
    Lab lab;
    add_ball(lab.e(), "A", 0, 0);
    lab.e().fields.hanging_springs.push_back(HangingSpring{.name = "悬挂弹簧1", .anchor_x = 0, .anchor_y = 5});
    lab.e().display_entries.push_back(make_display_entry(KindCode::hanging_spring, "悬挂弹簧1"));
    lab.host.rebuild_scene(-1);
    lab.click(lab.at(0, 5));
    ASSERT_EQ(lab.view->selection().kind, KindCode::hanging_spring);
    EXPECT_FALSE(lab.view->can_cut());
    EXPECT_FALSE(lab.view->can_copy());
    EXPECT_TRUE(lab.view->can_delete());
    // Called in spite of can_cut being false: the command itself has to leave the spring and the
    // clipboard alone.
    lab.view->cut();
    EXPECT_EQ(lab.e().fields.hanging_springs.size(), 1u);
    EXPECT_FALSE(lab.view->can_paste());

    lab.e().aux_points.push_back(AuxPoint{.kind = 1, .x = 8, .y = 8, .name = "辅助点2"});
    lab.host.rebuild_scene(-1);
    lab.click(lab.at(8, 8));
    ASSERT_EQ(lab.view->selection().kind, KindCode::aux_point);
    lab.view->cut(); // no question
    EXPECT_TRUE(lab.e().aux_points.empty());
    EXPECT_TRUE(lab.host.test_prompts.questions.empty());
    lab.e().aux_points.push_back(AuxPoint{.kind = 1, .x = 8, .y = 8, .name = "辅助点1"});
    // Pasting twice shows that the clipboard keeps its content after a paste and that each copy
    // gets a free name of its own.
    lab.view->paste();
    lab.view->paste();
    ASSERT_EQ(lab.e().aux_points.size(), 3u);
    EXPECT_EQ(lab.e().aux_points[1].name, "辅助点2"); // 辅助点1 is taken
    EXPECT_EQ(lab.e().aux_points[2].name, "辅助点3");
}

TEST(EditCommands, APastedSliderNeedsItsSupportAndABodyDeletionIsRefusedWhileLinked) {
    Lab lab;
    add_plank(lab.e(), "板", 0, -5, 20, 1);
    lab.host.rebuild_scene(-1);
    lab.arm(KindCode::body, 2);
    accept_next();
    // The plank's top edge is at y = -4.5, pixel row 150 + 45 = 195, so this click lands 2 px
    // inside the plank and gives the slider its support.
    lab.click({200, 197});
    ASSERT_EQ(lab.e().bodies.size(), 2u);
    lab.host.rebuild_scene(-1);
    const Body& slider = lab.e().bodies[1];
    lab.click({slider.screen_x, slider.screen_y});
    ASSERT_EQ(lab.view->selection(), (Selection{KindCode::body, 1}));
    lab.view->copy();
    lab.view->paste(); // a plank carries any number of sliders
    EXPECT_EQ(lab.e().bodies.size(), 3u);
    lab.e().bodies.erase(lab.e().bodies.begin()); // the plank is gone: slot 0 is a slider now
    // The copied slider still refers to slot 0, which no longer holds a plank or an incline. The
    // paste is refused with a message and the count stays at 2.
    lab.view->paste();
    EXPECT_EQ(lab.e().bodies.size(), 2u);
    EXPECT_EQ(lab.host.test_prompts.messages.back(), QStringLiteral("滑块只能放在平板或斜面上。"));

    Lab other;
    add_ball(other.e(), "A", 0, 0);
    add_ball(other.e(), "B", 5, 0);
    other.e().fields.connecting_springs.push_back(ConnectingSpring{.name = "连接弹簧1", .body_a = 0, .body_b = 1});
    other.host.rebuild_scene(-1);
    // This is 8 px right of A's centre and 6 px above it, which is 10 px away and just on the rim
    // of a 1 m ball. It picks the ball and keeps clear of the spring, which runs along row 150.
    other.click({208, 144});
    other.view->delete_selected();
    EXPECT_EQ(other.e().bodies.size(), 2u);
    EXPECT_EQ(other.host.test_prompts.messages.back(),
              QStringLiteral("您必须先删除与此运动对象相连的弹簧，绳子和连杆。"));
}

TEST(EditCommands, DeletingALineNoteTakesItsProgramAndLaterOnesMoveDown) {
    Lab lab;
    for (int i = 0; i < 3; ++i)
        lab.e().line_notes.push_back(LineNote{.x = 100,
                                              .y = 50 + 40 * i,
                                              .text_width = 50,
                                              .look = LineNoteLook::text,
                                              .text = "注" + std::to_string(i)});
    lab.e().programs.resize(4);
    // The program of note i is number i + 1, and slot 0 belongs to no note. Deleting note 0
    // removes program 1, and "p2" moves down from slot 2 to slot 1.
    for (int i = 1; i < 4; ++i) lab.e().programs[i].lines = {"p" + std::to_string(i)};
    lab.host.rebuild_scene(-1);
    lab.click({105, 55});
    ASSERT_EQ(lab.view->selection(), (Selection{KindCode::line_note, 0}));
    lab.view->delete_selected(); // no question
    ASSERT_EQ(lab.e().line_notes.size(), 2u);
    EXPECT_EQ(lab.e().line_notes[0].text, "注1");
    EXPECT_EQ(lab.e().programs.count(), 3);
    EXPECT_EQ(lab.e().programs[1].lines, std::vector<std::string>{"p2"});
    EXPECT_TRUE(lab.host.test_prompts.questions.empty());
}

TEST(ObjectVariables, RenameAndDeleteMatchTheNameBeforeTheFirstDotAndTheKind) {
    Experiment e = reset_experiment(Experiment{});
    add_charge(e, "点电荷1", 0, 0);
    add_charge(e, "点电荷10", 0, 0);
    script::Variable user;
    user.name = "点电荷1";
    e.variables.append(user);
    script::Variable nested;
    // Only the part before the first dot is compared, so this becomes "Q.b.c". The plain "点电荷1"
    // has no dot and is left alone, as is "点电荷10.x", whose first part merely begins the same way.
    nested.name = "点电荷1.b.c";
    e.variables.append(nested);
    rename_object_variables(e, "点电荷1", "Q", KindCode::point_charge);
    EXPECT_GE(e.variables.find_variable("Q.x"), 0);
    EXPECT_EQ(e.variables[e.variables.find_variable("Q.x")].description, "Q 坐标x");
    EXPECT_GE(e.variables.find_variable("Q.b.c"), 0);
    EXPECT_GE(e.variables.find_variable("点电荷10.x"), 0);
    EXPECT_GE(e.variables.find_variable("点电荷1"), 0);
    delete_object_variables(e, "Q", KindCode::point_charge);
    EXPECT_EQ(e.variables.find_variable("Q.q"), -1);
    EXPECT_EQ(e.variables.find_variable("Q.b.c"), -1);
    EXPECT_GE(e.variables.find_variable("点电荷10.q"), 0);
    // The experiment's own variable t still holds the first slot after the deletions.
    EXPECT_EQ(e.variables[0].name, "t");
}

} // namespace
