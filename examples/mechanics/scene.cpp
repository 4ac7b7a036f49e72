/*
 * Assembles one experiment, held in e_. Each body, note or graph is appended to its table first
 * and then put through its own dialog by submit, which throws if the form is refused. Names are
 * numbered from counters in the experiment, so the order of calls decides the names that programs
 * and readouts must use. finish comes last: it resets the objects, runs the program pass once and
 * returns a copy. The free functions at the end only fill in Body values, which join the
 * experiment through Scene::body.
 */
#include "examples/mechanics/scene.h"

#include "examples/builder/unseen_prompts.h"
#include "mechanics/dialogs/object_dialogs.h"
#include "mechanics/model/table_upkeep.h"
#include "mechanics/physics/run_control.h"
#include "mechanics/script/experiment_script.h"
#include "mechanics/script/line_note_programs.h"
#include "mechanics/script/run_variable_pass.h"
#include "mechanics/sensors/logic/data_sources.h"
#include "mechanics/sensors/logic/recording.h"

#include <stdexcept>

namespace examples {

using namespace mechanics;

namespace {

constexpr int variable_room = 9998; // the editor adds no object variables past this count

} // namespace

Scene::Scene(View view) : e_(reset_experiment(Experiment{})) {
    e_.settings.canvas = {view.origin_x, view.origin_y, view.metres_per_pixel};
}

void Scene::set_pace(double time_step, int steps) {
    e_.settings.time_step = time_step;
    e_.settings.steps_per_frame = steps;
}

// The object must already stand in its table at `slot`, because the form is described from e_. The
// accepted rows go back to the caller; body turns them into variables when it creates an object,
// and the other callers here ignore them.
std::vector<ui::VariableRow> Scene::submit(KindCode kind, int slot, ui::FormMode mode) {
    UnseenPrompts prompts;
    const DialogServices services;
    std::optional<ui::FormDescription> form = describe_object_dialog(e_, kind, slot, mode, services);
    if (!form) throw std::logic_error("no dialog for this kind");
    std::optional<std::vector<ui::VariableRow>> rows = submit_unseen(*form, prompts);
    if (!rows) throw std::runtime_error("a dialog refused the example");
    return std::move(*rows);
}

void Scene::add_variables(KindCode kind, const std::string& object_name, const std::vector<ui::VariableRow>& rows) {
    for (const ui::VariableRow& row : rows) {
        // Tested before each append: with 9998 variables present one more still goes in, and with
        // 9999 this throws. Rows appended before the throw stay in e_.
        if (e_.variables.count() > variable_room || e_.variables.full())
            throw std::runtime_error("the example has more variables than the lab holds");
        script::Variable variable;
        variable.type = 3; // an object's property
        variable.object_kind = code_value(kind);
        variable.object_name = object_name;
        variable.name = row.name;
        variable.description = object_name + " " + row.description;
        e_.variables.append(std::move(variable));
    }
}

int Scene::body(Body body, const Look& look) {
    const int slot = static_cast<int>(e_.bodies.size());
    // One counter numbers bodies of every kind, so a plank added first and a block added second
    // are 平板1 and 滑块2, not 滑块1.
    body.name = std::string(body_word(body.kind)) + std::to_string(++e_.name_counters.body);
    body.enable = 1;
    body.visible = 1;
    // Copied now because the push_back below moves the body, and its name with it.
    const std::string name = body.name;
    e_.bodies.push_back(std::move(body));
    add_variables(KindCode::body, name, submit(KindCode::body, slot, ui::FormMode::create));
    update_link_lengths(e_);

    // Then its look, as a teacher sets it in the properties of the new object.
    Body& made = e_.bodies.at(static_cast<std::size_t>(slot));
    made.colour_r = look.colour.r;
    made.colour_g = look.colour.g;
    made.colour_b = look.colour.b;
    made.trail_on = look.trail ? 1 : 0;
    // An interval of zero or less leaves the strobe off and the body's own interval untouched.
    made.strobe.on = look.strobe_interval > 0 ? 1 : 0;
    if (look.strobe_interval > 0) made.strobe.interval = look.strobe_interval;
    for (int vector : look.vectors) made.vector_flags.at(static_cast<std::size_t>(vector)) = 1;
    // The edit form checks the finished look. Its rows are dropped, since the object's variables
    // were already added on creation.
    submit(KindCode::body, slot, ui::FormMode::edit);
    return slot;
}

int Scene::nail(double x, double y) { return field(e_.nails, KindCode::nail, Nail{.x = x, .y = y}); }

int Scene::pulley(double x, double y) { return field(e_.pulleys, KindCode::pulley, Pulley{.x = x, .y = y}); }

// Only an exactly white background gives black notes; any other colour, however light, gives
// white.
base::Colour note_colour(const Experiment& e) {
    return e.settings.background_colour == base::colours::white ? base::colours::black : base::colours::white;
}

namespace {

/// What line and paragraph notes share as the editor places them: position, the label font in the
/// canvas's note colour, and the next default name.
template <class Note>
Note placed_note(const Experiment& e, int x, int y, std::string name) {
    Note note;
    note.x = x;
    note.y = y;
    note.font = default_label_font();
    note.font.colour = note_colour(e);
    note.name = std::move(name);
    return note;
}

} // namespace

// A note with a program becomes a button, and one without is plain text.
int Scene::line_note(int x, int y, std::string text, std::vector<std::string> program) {
    LineNote note = placed_note<LineNote>(e_, x, y, "注释" + std::to_string(++e_.name_counters.line_note));
    note.text = std::move(text);
    note.look = program.empty() ? LineNoteLook::text : LineNoteLook::button;
    const int slot = static_cast<int>(e_.line_notes.size());
    e_.line_notes.push_back(std::move(note));
    submit(KindCode::line_note, slot, ui::FormMode::create);
    line_note_created(e_);
    // Entry 0 is the frame program, so the note in slot 0 owns entry 1, slot 1 owns entry 2, and
    // so on.
    e_.programs[slot + 1].lines = std::move(program);
    return slot;
}

// Each line becomes a line note of its own, using up a name number and a slot. Four lines from y =
// 200 stand at 200, 224, 248 and 272, so a readout below them needs a larger y.
void Scene::note_column(int x, int y, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        line_note(x, y, line);
        y += 24;
    }
}

int Scene::paragraph_note(int x, int y, std::vector<std::string> lines) {
    ParagraphNote note =
        placed_note<ParagraphNote>(e_, x, y, "多行注释" + std::to_string(++e_.name_counters.paragraph_note));
    note.lines = std::move(lines);
    const int slot = static_cast<int>(e_.paragraph_notes.size());
    e_.paragraph_notes.push_back(std::move(note));
    submit(KindCode::paragraph_note, slot, ui::FormMode::create);
    return slot;
}

// `x` and `y` become the graph's centre. Only the first curve gets names and a colour; the other
// entries keep their defaults.
int Scene::function_graph(int x, int y, std::string x_name, std::string y_name, double x_per_grid, double y_per_grid,
                          Vec2 origin, int width) {
    FunctionGraph graph;
    graph.picture_width = width;
    graph.kind = 1;
    graph.centre_x = x;
    graph.centre_y = y;
    graph.x_per_grid = x_per_grid;
    graph.y_per_grid = y_per_grid;
    graph.axis_origin_x = origin.x;
    graph.axis_origin_y = origin.y;
    graph.x_names[0] = std::move(x_name);
    graph.y_names[0] = std::move(y_name);
    graph.curve_colours[0] = base::Colour::from_rgb(200, 0, 0);
    const int slot = static_cast<int>(e_.function_graphs.size());
    e_.function_graphs.push_back(std::move(graph));
    submit(KindCode::function_graph, slot, ui::FormMode::create);
    return slot;
}

// Replaces the whole frame program. pause_once_when writes through here too, so whichever of the
// two is called later wins.
void Scene::set_frame_program(std::vector<std::string> lines) { e_.programs[0].lines = std::move(lines); }

void Scene::user_variable(std::string name, std::string value, std::string description) {
    script::Variable variable;
    variable.name = std::move(name);
    variable.description = std::move(description);
    // Copied here and moved on the next line; the other way round, the current value would be
    // taken from a moved-from string.
    variable.value = value;
    variable.initial_value = std::move(value);
    e_.variables.append(std::move(variable));
}

// The program sets the flag 已暂停 to 1 before it pauses, so after resuming, a condition that still
// holds does not pause the run again. With 平板1.x>3.6 the test reads 如果(平板1.x>3.6和已暂停=0).
void Scene::pause_once_when(const std::string& condition, std::string description) {
    user_variable("已暂停", "0", std::move(description));
    set_frame_program({"判断1:如果(" + condition + "和已暂停=0)则执行", "已暂停=1", "暂停", "结束判断1"});
}

// Each pair is the column's name, then the variable it records. A true result from add_data_source
// counts as a refusal and ends the build.
void Scene::record_variables(const std::vector<std::pair<std::string, std::string>>& columns, double period) {
    for (const auto& [name, variable] : columns) {
        const DataSource source{.kind = std::string(sensors::variable_source), .name = name, .association = variable};
        if (sensors::add_data_source(e_.recording.data_sources, source))
            throw std::runtime_error("the data-source dialog refused the example's column " + name);
    }
    e_.recording.acquisition_mode = 0;
    e_.recording.acquisition_time_base = static_cast<int>(sensors::TimeBase::simulated);
    e_.recording.acquisition_period = period;
}

Experiment Scene::finish() {
    // As the editor leaves the scene after every edit: each body at its initial state.
    update_link_lengths(e_);
    // Done before the program pass, so that the programs see the initial state.
    reset_objects_to_initial(e_);
    ScriptHooks hooks;
    ExperimentScript script(hooks);
    RunControl control;
    RunVariablePass pass(script, control);
    control.set_hooks({.variables = &pass});
    const ProgramRun opened = script.variable_pass(e_, false, script::RunTrigger::automatic);
    // A failing program stops the build here with an exception.
    if (opened.failed()) throw std::runtime_error("the example's program fails");
    control.rebuild_scene(e_);
    return e_;
}

namespace {

/// A body of `kind` and `mass` kg that starts at rest at (`x`, `y`).
Body at_rest(BodyKind kind, double x, double y, double mass) {
    Body b;
    b.kind = kind;
    b.mass = mass;
    // Sets the initial and the current position together, so the two agree from the start.
    b.x0 = b.x = x;
    b.y0 = b.y = y;
    return b;
}

} // namespace

Body ball(double x, double y, double mass, double radius) {
    Body b = at_rest(BodyKind::ball, x, y, mass);
    b.radius = radius;
    return b;
}

// `x` and `y` are the centre: a plank 0.1 m high with y = 0.05 has its underside at 0 and its top
// at 0.1.
Body plank(double x, double y, double mass, double length, double height) {
    Body b = at_rest(BodyKind::plank, x, y, mass);
    b.length = length;
    b.height = height;
    return b;
}

// `x` and `y` are the triangle's centroid and `angle` is in degrees. For 30° and a height of 1.5 m
// the base is 2.60 m, so (1.73, 0.5) puts the foot at the origin.
Body incline(double x, double y, double mass, double angle, double height) {
    Body b = at_rest(BodyKind::incline, x, y, mass);
    b.left_angle = angle;
    b.height = height;
    return b;
}

// `support` is the slot Scene::body returned, so the supporting body has to be added first. `y` is
// the block's centre: a 0.2 m high block on a plank whose top is at 0.1 takes y = 0.2.
Body block_on(int support, double x, double y, double mass, double length, double height) {
    Body b = at_rest(BodyKind::slider, x, y, mass);
    b.support_slot = support;
    b.length = length;
    b.height = height;
    return b;
}

} // namespace examples
