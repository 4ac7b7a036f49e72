#pragma once
// A mechanics example is built as the editor builds one: each object takes the next slot of its
// table with its default name (and a display entry, for the kinds drawn through one), its property
// dialog's OK runs unseen on the values given here, and the dialog's variable rows become the
// object's script variables. So names, bitmaps, screen positions and variables are the lab's own.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace examples {

/// Where the world sits on the canvas, as the New command sets it: the origin's pixel and the scale.
struct View {
    int origin_x = 200;
    int origin_y = 150;
    double metres_per_pixel = 0.1;
};

/// A colour of a body, 0..255 a channel.
struct Rgb {
    int r = 100, g = 255, b = 100;
};

/// How a body looks and what it leaves behind.
struct Look {
    Rgb colour{};
    bool trail = true;
    double strobe_interval = 0; // s; 0 takes no strobe photographs
    std::vector<int> vectors{}; // BodyVector indexes drawn every frame
};

class Scene {
public:
    explicit Scene(View view);

    mechanics::Experiment& experiment() { return e_; }

    /// Gravity, mutual gravitation, mutual Coulomb force, relativity or collisions.
    void set_switch(mechanics::KernelSwitch which, bool on) {
        e_.settings.kernel_switches.at(static_cast<std::size_t>(which)) = on ? 1 : 0;
    }

    /// The run's pace: `steps` sub-steps of `time_step` seconds a frame.
    void set_pace(double time_step, int steps);

    /// A body of `body.kind` with the fields set in `body`; returns its slot.
    int body(mechanics::Body body, const Look& look = {});

    /// Field kinds, springs, tracks, strings and rods: a row with the fields set; returns its slot.
    template <class Row>
    int field(std::vector<Row>& table, mechanics::KindCode code, Row row);

    int nail(double x, double y);
    int pulley(double x, double y);
    /// A line note at canvas pixel (x, y); a button runs `program` when clicked during a run.
    int line_note(int x, int y, std::string text, std::vector<std::string> program = {});
    /// Plain line notes one under another from canvas pixel (x, y), 24 px apart.
    void note_column(int x, int y, const std::vector<std::string>& lines);
    int paragraph_note(int x, int y, std::vector<std::string> lines);
    /// A graph pane `width` px wide and 240 px high centred at canvas pixel (x, y), plotting `y_name`
    /// against `x_name`; a grid step of 30 px is worth `x_per_grid` and `y_per_grid`, the axes cross
    /// `origin` px from the left and bottom edges.
    int function_graph(int x, int y, std::string x_name, std::string y_name, double x_per_grid, double y_per_grid,
                       mechanics::Vec2 origin = {30, 120}, int width = 240);

    /// Program 0, run every frame.
    void set_frame_program(std::vector<std::string> lines);
    /// A variable of the user's own.
    void user_variable(std::string name, std::string value, std::string description = {});
    /// Program 0 pauses the run the first time `condition` holds (a user variable "已暂停" remembers
    /// it), so that pressing Pause again lets the run go on; Stop starts the count afresh.
    void pause_once_when(const std::string& condition, std::string description);
    /// Data sources of the recording table, one column per (name, variable) pair, as the data-source
    /// dialog adds them; rows are taken automatically every `period` seconds of simulated time.
    void record_variables(const std::vector<std::pair<std::string, std::string>>& columns, double period);

    /// The experiment as the lab holds it after opening: every variable refreshed and the still
    /// scene rebuilt.
    mechanics::Experiment finish();

private:
    /// The OK of the object's dialog, run unseen; its variable rows.
    std::vector<ui::VariableRow> submit(mechanics::KindCode kind, int slot, ui::FormMode mode);
    void add_variables(mechanics::KindCode kind, const std::string& object_name,
                       const std::vector<ui::VariableRow>& rows);

    mechanics::Experiment e_;
};

template <class Row>
int Scene::field(std::vector<Row>& table, mechanics::KindCode code, Row row) {
    const mechanics::KindInfo& kind = mechanics::kind_info(code);
    row.name = std::string(kind.word) + std::to_string(++(e_.name_counters.*kind.name_counter));
    const std::string name = row.name;
    const int slot = static_cast<int>(table.size());
    table.push_back(std::move(row));
    e_.display_entries.push_back(mechanics::make_display_entry(code, name));
    add_variables(code, name, submit(code, slot, ui::FormMode::create));
    return slot;
}

mechanics::Body ball(double x, double y, double mass, double radius);
mechanics::Body plank(double x, double y, double mass, double length, double height);
/// An incline whose steep side is at the right: `angle` degrees, `height` m, its point the centroid.
mechanics::Body incline(double x, double y, double mass, double angle, double height);
mechanics::Body block_on(int support, double x, double y, double mass, double length, double height);

/// The notes' text colour on the lab's canvas of colour `background`.
base::Colour note_colour(const mechanics::Experiment& e);

} // namespace examples
