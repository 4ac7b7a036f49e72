// Every page of every dialog, looked at on a 1366 × 768 screen.

#include "lab.h"
#include "mechanics/dialogs/aux_point/aux_point_dialog.h"
#include "mechanics/dialogs/body/body_dialog.h"
#include "mechanics/dialogs/fields/field_dialogs.h"
#include "mechanics/dialogs/graph/function_graph_dialog.h"
#include "mechanics/dialogs/measurements/measurement_dialogs.h"
#include "mechanics/dialogs/nail_pulley/nail_pulley_dialogs.h"
#include "mechanics/dialogs/notes/note_dialogs.h"
#include "mechanics/dialogs/picker/parameter_picker.h"
#include "mechanics/dialogs/vectors/vector_display_dialog.h"
#include "page_look.h"

#include "common/ui/application.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using ui::FormMode;

// One dialog to look at. The name labels failures and picture files; the function builds the form
// from an experiment that the caller owns and has to keep alive for as long as the dialog.
struct Sample {
    const char* name;
    std::function<ui::FormDescription(mechanics::Experiment&)> describe;
};

// Builds an experiment that has a record for each form in the samples table. That table addresses
// records by fixed slot, so new rows belong after the existing ones of their kind; one put in
// front would make a sample open a different object.
mechanics::Experiment sample_lab() {
    mechanics::Experiment e = empty_lab();
    add_ball(e, "运动对象1", 0, 0);
    add_ball(e, "运动对象2", 3, -4);
    add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"点电荷1", 1, 2, 1e-6});
    add_row(e, e.fields.gravity_centres, KindCode::gravity_centre, mechanics::GravityCentre{"引力质心1", 1, 2, 5e10});
    add_row(e, e.fields.e_fields, KindCode::e_field, mechanics::EField{"电场1", 0, 0, 2, 1, 0, 100});
    add_row(e, e.fields.b_fields, KindCode::b_field, mechanics::BField{"磁场1", 0, 0, 2, 1, 10, 0.5});
    // The two magnetic fields differ, apart from their names, in the sixth value, 10 against 1.
    // Slot 0 serves the sample b_field and slot 1 serves b_field_rectangle.
    add_row(e, e.fields.b_fields, KindCode::b_field, mechanics::BField{"磁场2", 0, 0, 2, 1, 1, 0.5});
    add_row(e, e.fields.damping_media, KindCode::damping_medium,
            mechanics::DampingMedium{"阻尼介质1", 0, 0, 2, 1, 1, 1, 0});
    add_row(e, e.fields.hanging_springs, KindCode::hanging_spring,
            mechanics::HangingSpring{"悬挂弹簧1", 0, 5, 1, 10, 0, 1});
    add_row(e, e.fields.connecting_springs, KindCode::connecting_spring,
            mechanics::ConnectingSpring{"连接弹簧1", 0, 1, 1, 10, 0});
    add_row(e, e.fields.straight_tracks, KindCode::straight_track,
            mechanics::StraightTrack{.name = "直线轨道1", .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 1});
    add_row(e, e.fields.arc_tracks, KindCode::arc_track, mechanics::ArcTrack{"圆弧轨道1", 1, 2, 0, 3, 3, 0, 0});
    // Body slot 1 is the second ball; the connecting strings and rods below join slots 0 and 1.
    // Both balls must therefore be added first.
    add_row(e, e.fields.hanging_strings, KindCode::hanging_string,
            mechanics::HangingString{.name = "悬挂细绳1", .length = 5, .in_use = 1, .body_slot = 1});
    add_row(e, e.fields.connecting_strings, KindCode::connecting_string,
            mechanics::ConnectingString{.name = "连接细绳1", .body_a = 0, .body_b = 1, .length = 5, .in_use = 1});
    add_row(e, e.fields.hanging_rods, KindCode::hanging_rod,
            mechanics::HangingRod{.name = "悬挂刚杆1", .length = 5, .in_use = 1, .body_slot = 1});
    add_row(e, e.fields.connecting_rods, KindCode::connecting_rod,
            mechanics::ConnectingRod{.name = "连接刚杆1", .body_a = 0, .body_b = 1, .length = 5, .in_use = 1});
    e.line_notes.push_back({.look = mechanics::LineNoteLook::text, .text = "注释 {t}", .name = "注释1"});
    e.paragraph_notes.push_back({.kind = 1, .lines = {"第一行", "第二行"}, .name = "多行注释1"});
    e.aux_points.push_back({.kind = 1, .x = 1, .y = 2, .vector_shown = 1, .name = "辅助点1"});
    e.nails.push_back({.used = 1, .x = 1, .y = 2, .name = "钉子1"});
    e.display_entries.push_back(mechanics::make_display_entry(KindCode::nail, "钉子1"));
    e.pulleys.push_back({.used = 1, .x = 3, .y = 4, .name = "滑轮1"});
    e.display_entries.push_back(mechanics::make_display_entry(KindCode::pulley, "滑轮1"));
    e.function_graphs.push_back({.kind = 1});
    // Appends a body of the given kind. The support is an index into the bodies, not a number
    // taken from a name.
    const auto wood = [&e](mechanics::BodyKind kind, const char* name, int support) {
        mechanics::Body b;
        b.kind = kind;
        b.name = name;
        b.mass = 1;
        // The plank is ten times as long as the other bodies, 40 against 4, which leaves room for
        // the slider placed on it.
        b.length = kind == mechanics::BodyKind::plank ? 40 : 4;
        b.height = 2;
        b.left_angle = 30;
        b.support_slot = support;
        e.bodies.push_back(b);
    };
    // The two balls hold slots 0 and 1, so these four become slots 2 to 5, one less than the
    // number in each name. The first slider names slot 2, the plank, and the second names slot 4,
    // the incline; each support is added before the body that rests on it.
    wood(mechanics::BodyKind::plank, "平板3", 0);
    wood(mechanics::BodyKind::slider, "滑块4", 2);
    wood(mechanics::BodyKind::incline, "斜面5", 0);
    wood(mechanics::BodyKind::slider, "滑块6", 4);
    return e;
}

// Each entry builds its form when called, from the experiment handed to it. The slots and object
// names written here have to agree with sample_lab: body slot 3, for example, is the slider on the
// plank, and slot 5 the one on the incline.
const Sample samples[] = {
    {"point_charge", [](auto& e) { return mechanics::describe_point_charge(e, 0, FormMode::edit); }},
    {"gravity_centre", [](auto& e) { return mechanics::describe_gravity_centre(e, 0, FormMode::edit); }},
    {"e_field", [](auto& e) { return mechanics::describe_e_field(e, 0, FormMode::edit); }},
    {"b_field", [](auto& e) { return mechanics::describe_b_field(e, 0, FormMode::edit); }},
    {"b_field_rectangle", [](auto& e) { return mechanics::describe_b_field(e, 1, FormMode::edit); }},
    {"damping_medium", [](auto& e) { return mechanics::describe_damping_medium(e, 0, FormMode::edit); }},
    {"hanging_spring", [](auto& e) { return mechanics::describe_hanging_spring(e, 0, FormMode::edit); }},
    {"connecting_spring", [](auto& e) { return mechanics::describe_connecting_spring(e, 0, FormMode::edit); }},
    {"straight_track", [](auto& e) { return mechanics::describe_straight_track(e, 0, FormMode::edit); }},
    {"arc_track", [](auto& e) { return mechanics::describe_arc_track(e, 0, FormMode::edit); }},
    {"hanging_string", [](auto& e) { return mechanics::describe_hanging_string(e, 0, FormMode::edit); }},
    {"connecting_string", [](auto& e) { return mechanics::describe_connecting_string(e, 0, FormMode::edit); }},
    {"hanging_rod", [](auto& e) { return mechanics::describe_hanging_rod(e, 0, FormMode::edit); }},
    {"connecting_rod", [](auto& e) { return mechanics::describe_connecting_rod(e, 0, FormMode::edit); }},
    {"line_note", [](auto& e) { return mechanics::describe_line_note(e, 0, FormMode::edit, {}); }},
    {"paragraph_note", [](auto& e) { return mechanics::describe_paragraph_note(e, 0); }},
    {"aux_point", [](auto& e) { return mechanics::describe_aux_point(e, 0); }},
    {"nail", [](auto& e) { return mechanics::describe_nail(e, 0, FormMode::edit); }},
    {"pulley", [](auto& e) { return mechanics::describe_pulley(e, 0, FormMode::edit); }},
    {"vector_display", [](auto& e) { return mechanics::describe_vector_display(e); }},
    {"object_measure",
     [](auto& e) { return mechanics::describe_measurement(e, {.tool = KindCode::object_measure, .slot = 0}); }},
    {"aux_point_measure",
     [](auto& e) { return mechanics::describe_measurement(e, {.tool = KindCode::aux_point_measure, .slot = 0}); }},
    {"distance_measure",
     [](auto& e) {
         // A distance needs two objects, so the third place stays empty. The objects are given by
         // type and name, and the names have to match bodies in the sample experiment.
         return mechanics::describe_measurement(e, {.tool = KindCode::distance_measure,
                                                    .objects = {{{mechanics::MeasuredType::body, "运动对象1"},
                                                                 {mechanics::MeasuredType::body, "运动对象2"},
                                                                 {}}}});
     }},
    {"angle_measure",
     [](auto& e) {
         // An angle takes all three places; the last one is an auxiliary point, so the form is
         // also seen with mixed types.
         return mechanics::describe_measurement(e, {.tool = KindCode::angle_measure,
                                                    .objects = {{{mechanics::MeasuredType::body, "运动对象1"},
                                                                 {mechanics::MeasuredType::body, "运动对象2"},
                                                                 {mechanics::MeasuredType::aux_point, "辅助点1"}}}});
     }},
    {"function_graph", [](auto& e) { return mechanics::describe_function_graph(e, 0, FormMode::edit, {}); }},
    {"ball", [](auto& e) { return mechanics::describe_body(e, 0, FormMode::edit, {}); }},
    {"plank", [](auto& e) { return mechanics::describe_body(e, 2, FormMode::edit, {}); }},
    {"block_on_plank", [](auto& e) { return mechanics::describe_body(e, 3, FormMode::edit, {}); }},
    {"incline", [](auto& e) { return mechanics::describe_body(e, 4, FormMode::edit, {}); }},
    {"block_on_incline", [](auto& e) { return mechanics::describe_body(e, 5, FormMode::edit, {}); }},
    {"parameter_picker", [](auto& e) { return mechanics::describe_parameter_picker(e, {}); }},
};

/// The dialogs measured in the font the lab itself sets, which is larger than the platform's.
class DialogPages : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Saved before the lab's fonts go in, because installing them changes the font of the
        // whole application.
        saved_font_ = QApplication::font();
        ui::install_fonts(*qApp);
    }
    // Runs once after the last test of the suite and puts the earlier font back, so that other
    // suites in the same process are not measured with the lab's font.
    static void TearDownTestSuite() { QApplication::setFont(saved_font_); }

    /// Builds the dialog of every sample, each on a fresh lab, and hands it to `look`.
    static void for_every_dialog(const std::function<void(const Sample&, ui::FormDialog&)>& look) {
        for (const Sample& sample : samples) {
            // Adds the sample's name to any failure raised inside the callback, which would
            // otherwise not tell which dialog it was about.
            SCOPED_TRACE(sample.name);
            // The experiment and the prompts are declared before the dialog and so are destroyed
            // after it, which keeps them alive for as long as the dialog can use them. A fresh
            // experiment for each sample also stops one form from affecting the next.
            mechanics::Experiment e = sample_lab();
            ui::testing::ScriptedPrompts prompts;
            ui::FormDialog dialog(sample.describe(e), prompts);
            look(sample, dialog);
        }
    }

private:
    // Held as a static member because the suite's set-up and tear-down functions are static and
    // have no fixture object to share.
    static inline QFont saved_font_;
};

TEST_F(DialogPages, EveryPageFitsTheScreenAndShowsItsTextsWhole) {
    for_every_dialog([](const Sample& sample, ui::FormDialog& dialog) {
        // The name goes into each reported line and into the picture file names, so it has to
        // differ between samples; otherwise a later dialog would overwrite the pictures of an
        // earlier one.
        const QStringList faults = look_at_pages(dialog, QString::fromUtf8(sample.name));
        // All findings of a dialog are joined into one failure, so a single run lists every
        // problem and still goes on to the next sample.
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    });
}

// A window as large as its size hint, with a title bar above and a task bar below, fits a
// 1366 × 768 screen: its OK and Cancel can always be reached.
TEST_F(DialogPages, EveryDialogAsksForNoMoreThanASmallScreenHolds) {
    for_every_dialog([](const Sample&, ui::FormDialog& dialog) {
        // Takes the larger value in each direction: a hint of 600 × 500 with a minimum of 640 ×
        // 480 gives 640 × 500. This test shows no window and works from the layout's wishes alone.
        const QSize wanted = dialog.sizeHint().expandedTo(dialog.minimumSizeHint());
        // A height of 700 leaves 68 of the 768 pixels for the title bar and the task bar; the
        // width limit of 1300 leaves 66 of 1366 for the window's borders.
        EXPECT_LE(wanted.height(), 700);
        EXPECT_LE(wanted.width(), 1300);
    });
}

} // namespace
