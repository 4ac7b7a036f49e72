// The physics headers name a member `slots`, which Qt's keyword would take: they come first.
#include "mechanics/physics/scene_preparation.h"

#include "editor_lab.h"

#include "mechanics/dialogs/body/body_bitmaps.h"
#include "mechanics/model/kinds.h"
#include "mechanics/render/body_pictures.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace editor_lab {

using namespace mechanics;

// Records the question before looking for an answer, so declined questions are listed too. Answers
// are used up in order; with {false} queued, the first question gets No and later ones Yes.
bool TestPrompts::ask(QWidget*, const ui::Question& question) {
    questions.push_back(question.text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {

/// The variable pass of a rebuild without programs.
class BindingPass final : public VariablePass {
public:
    // Keeps only a reference, so the binding must outlive the pass. The host owns the binding and
    // reuses it for each rebuild, while the pass lives for a single one.
    explicit BindingPass(VariableBinding& binding) : binding_(binding) {}
    void refresh_variables(Experiment& e) override { binding_.refresh_variables(e); }
    ProgramOutcome run_program(Experiment&, int) override { return {}; }
    void write_back_variables(Experiment& e) override { binding_.write_back_variables(e, false); }

private:
    VariableBinding& binding_;
};

} // namespace

FakeHost::FakeHost() : lab(reset_experiment(Experiment{})), integrator_(std::make_unique<Integrator>()) {}

// Defined here because the header only forward-declares Integrator, and destroying the unique_ptr
// needs the complete type.
FakeHost::~FakeHost() = default;

// Prepares the experiment first and draws it second, so the picture shows the prepared state.
// Without a view, a default view state is used. The counter and the slot number are kept for the
// tests to read.
void FakeHost::rebuild_scene(int dragged_support) {
    ++rebuilds;
    last_dragged_support = dragged_support;
    BindingPass pass(binding_);
    prepare_scene(lab, *integrator_, {false, dragged_support, &pass});
    scene.rebuild_still_scene(lab, view != nullptr ? view->view_state() : ViewState{});
}

Lab::Lab() {
    view = std::make_unique<CanvasView>(host);
    // Set before the first rebuild, which takes the view state from this pointer.
    host.view = view.get();
    view->resize(800, 600);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    host.rebuild_scene(-1);
}

// Members are destroyed in reverse order, the view before the host, so the host's plain pointer is
// cleared first to keep it from dangling.
Lab::~Lab() { host.view = nullptr; }

// Arms the first tool that matches. The body kind is compared for bodies alone and ignored for
// other codes. If nothing matches, the test is marked as failed but continues with no new tool
// armed.
void Lab::arm(KindCode code, int body_kind, ArmedFrom from) {
    for (const ToolEntry& entry : tools()) {
        if (entry.code == code && (code != KindCode::body || entry.body_kind == body_kind)) {
            view->arm(entry, from);
            return;
        }
    }
    ADD_FAILURE() << "no tool " << code_value(code);
}

void Lab::click(QPoint p, Qt::MouseButton button) { editor_testing::click(view.get(), p, button); }
void Lab::press(QPoint p, Qt::MouseButton button) { editor_testing::press(view.get(), p, button); }
void Lab::move(QPoint p, Qt::MouseButtons buttons) { editor_testing::move(view.get(), p, buttons); }
void Lab::release(QPoint p, Qt::MouseButton button) { editor_testing::release(view.get(), p, button); }
void Lab::double_click(QPoint p) { editor_testing::double_click(view.get(), p); }
void Lab::drag(QPoint from, QPoint to) { editor_testing::drag(view.get(), from, to); }

// Truncates to whole pixels instead of rounding: world (1.234, 1.234) maps to (212.34, 137.66) and
// gives (212, 137).
QPoint Lab::at(double x, double y) const {
    const CanvasMapping& m = host.lab.settings.canvas;
    return {base::truncate_to_pixel(m.canvas_x(x)), base::truncate_to_pixel(m.canvas_y(y))};
}

// Appends the ball and returns its slot. It adds no variables or display entry, and the scene must
// be rebuilt before the ball can be clicked. The picture box uses the current scale, so set
// metres_per_pixel beforehand.
int add_ball(Experiment& e, const std::string& name, double x, double y, double radius) {
    Body b;
    b.kind = BodyKind::ball;
    b.name = name;
    b.mass = 1;
    b.radius = radius;
    b.x0 = b.x = x;
    b.y0 = b.y = y;
    b.enable = b.visible = 1;
    const int half = ball_half_size(radius, e.settings.canvas.metres_per_pixel);
    b.picture_left = b.picture_top = -half;
    b.picture_right = b.picture_bottom = half;
    // A 1 m ball at 0.1 m per pixel gets a radius of 10 px; very small balls are held at 3 px.
    b.screen_radius = std::max(3, base::round_to_pixel(radius / e.settings.canvas.metres_per_pixel));
    e.bodies.push_back(b);
    return static_cast<int>(e.bodies.size()) - 1;
}

int add_plank(Experiment& e, const std::string& name, double x, double y, double length, double height) {
    Body b;
    b.kind = BodyKind::plank;
    b.name = name;
    b.mass = 1;
    b.length = length;
    b.height = height;
    b.x0 = b.x = x;
    b.y0 = b.y = y;
    b.enable = b.visible = 1;
    // The bitmap is made for the current scale, so a changed metres_per_pixel has to be set before
    // the plank is added.
    give_bitmap(b, wood_box(length, height, e.settings.canvas.metres_per_pixel, false));
    b.picture_mode = 1;
    e.bodies.push_back(b);
    return static_cast<int>(e.bodies.size()) - 1;
}

int add_charge(Experiment& e, const std::string& name, double x, double y, double q) {
    e.fields.point_charges.push_back(PointCharge{name, x, y, q});
    e.display_entries.push_back(make_display_entry(KindCode::point_charge, name));
    // One variable for each property that the kind table lists, named like "点电荷1.x". The rename
    // and delete tests depend on this name, the object kind and the description.
    for (const BoundProperty& p : kind_info(KindCode::point_charge).properties) {
        script::Variable v;
        v.type = 3;
        v.object_kind = code_value(KindCode::point_charge);
        v.object_name = name;
        v.name = name + "." + std::string(p.suffix);
        v.description = name + " " + std::string(p.description);
        e.variables.append(v);
    }
    return static_cast<int>(e.fields.point_charges.size()) - 1;
}

} // namespace editor_lab
