#pragma once
// A bare canvas over a small stand-in for the main window, driven with real mouse and key events.

#include "common/ui/prompts.h"
#include "mechanics/editor/canvas/canvas_view.h"
#include "mechanics/script/variable_binding.h"
#include "tests/mechanics/editor/gestures.h"

#include <QMenu>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace mechanics {
class Integrator;
}

namespace editor_lab {

/// Messages are recorded; questions are answered from a queue, Yes when it is empty.
class TestPrompts final : public ui::Prompts {
public:
    std::vector<QString> messages;
    std::vector<QString> questions;
    std::deque<bool> answers;

    void show_message(QWidget*, const ui::Message& message) override { messages.push_back(message.text); }
    bool ask(QWidget*, const ui::Question& question) override;
    std::optional<ui::FileChoice> open_file(QWidget*, const ui::FileRequest&) override { return std::nullopt; }
    std::optional<ui::FileChoice> save_file(QWidget*, const ui::FileRequest&) override { return std::nullopt; }
    std::optional<base::Colour> choose_colour(QWidget*, base::Colour) override { return std::nullopt; }
    std::optional<base::FontRecord> choose_font(QWidget*, const base::FontRecord&) override { return std::nullopt; }
};

class FakeHost final : public mechanics::EditorHost {
public:
    FakeHost();
    ~FakeHost() override;

    bool experiment_open() const override { return open; }
    mechanics::Experiment& experiment() override { return lab; }
    bool run_advancing() const override { return advancing; }
    bool run_holds_snapshot() const override { return snapshot; }
    mechanics::SceneRenderer& renderer() override { return scene; }
    void rebuild_scene(int dragged_support) override;
    void repaint_annotations() override { ++annotation_repaints; }
    ui::Prompts& prompts() override { return test_prompts; }
    const mechanics::DialogServices& dialog_services() override { return services; }
    QWidget* dialog_parent() override { return view; }
    void show_prompt(const QString& text) override { prompt = text; }
    void show_coordinates(const QString& text) override { coordinates = text; }
    void tool_changed() override { ++tool_changes; }
    void selection_changed() override { ++selection_changes; }
    QMenu* context_menu() override { return &menu; }
    void choose_real_time_body(int body) override { real_time_bodies.push_back(body); }
    void run_program(int number) override { programs_run.push_back(number); }

    mechanics::Experiment lab;
    bool open = true;
    bool advancing = false;
    bool snapshot = false;
    mechanics::SceneRenderer scene{800, 600};
    TestPrompts test_prompts;
    mechanics::DialogServices services;
    mechanics::CanvasView* view = nullptr;
    QMenu menu;
    QString prompt;
    QString coordinates;
    int tool_changes = 0;
    int selection_changes = 0;
    int rebuilds = 0;
    int last_dragged_support = -1;
    int annotation_repaints = 0;
    std::vector<int> real_time_bodies;
    std::vector<int> programs_run;

private:
    std::unique_ptr<mechanics::Integrator> integrator_;
    mechanics::VariableBinding binding_;
};

/// The canvas of an empty experiment, origin at (200, 150) px, 0.1 m per px, shown 800 × 600.
class Lab {
public:
    Lab();
    ~Lab();

    FakeHost host;
    std::unique_ptr<mechanics::CanvasView> view;

    mechanics::Experiment& e() { return host.lab; }
    /// Arms the palette (or menu) tool of `code`, for bodies the one of `body_kind`.
    void arm(mechanics::KindCode code, int body_kind = 0, mechanics::ArmedFrom from = mechanics::ArmedFrom::palette);
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton);
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void double_click(QPoint p);
    /// Press at `from`, moves in steps to `to` with the button held, release there.
    void drag(QPoint from, QPoint to);
    /// The canvas point of a world point.
    QPoint at(double x, double y) const;
};

using editor_testing::accept_next;
using editor_testing::cancel_next;
using editor_testing::retype;
using editor_testing::when_modal;

/// A ball of radius `radius` m at world (x, y), as its dialog would make it.
int add_ball(mechanics::Experiment& e, const std::string& name, double x, double y, double radius = 1.0);
/// A plank of `length` × `height` m centred at (x, y).
int add_plank(mechanics::Experiment& e, const std::string& name, double x, double y, double length, double height);
/// A point charge with its display entry, and its five variables as its dialog names them.
int add_charge(mechanics::Experiment& e, const std::string& name, double x, double y, double q = 1e-6);

} // namespace editor_lab
