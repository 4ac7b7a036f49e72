/*
 * Builds one experiment, e_, which the methods below read or change in place. Parts go in first
 * and yield slots; the end lookups turn a slot into a Terminal, whose id a wire joins and whose
 * position sets its bends. A refused placement, wire, note or variable throws, as does a failing
 * program. Finish comes last, since it returns a copy that later changes to the board do not
 * reach.
 */
#include "examples/circuit/board.h"

#include "circuit/dialogs/annotations/annotation_dialogs.h"
#include "circuit/editor/canvas/placing.h"
#include "circuit/model/run/run_loop.h"
#include "circuit/render/note_text.h"
#include "circuit/script/circuit_script.h"
#include "circuit/script/curves/curve_recording.h"
#include "common/paint/artwork.h"
#include "examples/builder/unseen_prompts.h"

#include <stdexcept>

namespace examples {

using namespace circuit;

Board::Board() { reset_experiment(e_); }

namespace {

PlacingPickers pickers(std::int32_t meter_polarity) {
    PlacingPickers p;
    p.polarity = [meter_polarity](Kind) { return meter_polarity; };
    return p;
}

template <class Table>
const auto& record(const Table& table, int slot) {
    // The cast turns a negative slot into a huge index, so the upper range check of at() covers
    // both ends.
    return table.at(static_cast<std::size_t>(slot));
}

} // namespace

int Board::part(Kind kind, Point at, std::int32_t meter_polarity) {
    const Placement placed = place_component(e_, kind, at, pickers(meter_polarity));
    // A message counts as failure even when the component was placed.
    if (!placed.placed || !placed.message.empty())
        throw std::runtime_error("cannot place the component: " + std::string(placed.message));
    return placed.slot;
}

// The slot counts within the kind's own table, so it goes to the matching end lookup and not to
// component() or end().
int Board::compound(Kind kind, Point at) { return part(kind, at); }

Terminal Board::end(int slot, int i) const {
    return terminals(record(e_.components, slot), View::picture).at(static_cast<std::size_t>(i));
}
Terminal Board::rheostat_end(int slot, int i) const {
    return terminals(record(e_.rheostats, slot), View::picture).at(static_cast<std::size_t>(i));
}
Terminal Board::meter_end(Kind kind, int slot, int i) const {
    // Every kind but pointer_ammeter reads the voltmeter table, so the kind must be the one the
    // slot was made with.
    const PointerMeter& meter = record(kind == Kind::pointer_ammeter ? e_.ammeters : e_.voltmeters, slot);
    return terminals(meter, kind, View::picture).at(static_cast<std::size_t>(i));
}
Terminal Board::relay_end(int slot, int i) const {
    return terminals(record(e_.relays, slot), View::picture).at(static_cast<std::size_t>(i));
}
Terminal Board::switch_end(int slot, int i) const {
    return terminals(record(e_.double_throw_switches, slot), View::picture).at(static_cast<std::size_t>(i));
}

void Board::wire(Terminal a, Terminal b, bool across_first) {
    std::vector<Point> via;
    // Terminals sharing a row or column get no bend. From (100,200) to (300,400) the bend is
    // (300,200) across first, otherwise (100,400).
    if (a.position.x != b.position.x && a.position.y != b.position.y)
        via.push_back(across_first ? Point{b.position.x, a.position.y} : Point{a.position.x, b.position.y});
    wire(a, b, std::move(via));
}

void Board::wire(Terminal a, Terminal b, std::vector<Point> via) {
    // Checked before take_id, so a refused wire uses up no id. The points hold the bends alone;
    // the ends are known by their terminal ids.
    if (!can_add_wire(e_)) throw std::runtime_error("too many wires");
    Wire w;
    w.end_id = {a.id, b.id};
    w.points = std::move(via);
    w.shape = Wire::Shape::straight;
    w.id = take_id(e_);
    e_.wires.push_back(std::move(w));
}

void Board::wire_by_column(Terminal a, Terminal b, int x) {
    wire(a, b, {Point{x, a.position.y}, Point{x, b.position.y}});
}

void Board::wire_by_row(Terminal a, Terminal b, int y) { wire(a, b, {Point{a.position.x, y}, Point{b.position.x, y}}); }

void Board::note(Point at, std::vector<std::string> lines) {
    UnseenPrompts prompts;
    paint::ArtworkCache artwork;
    DialogServices services{e_, prompts, artwork, {}, 1.0};
    const ui::FormDescription form =
        describe_note(services, ui::FormMode::create, static_cast<int>(e_.notes.size()), at);
    ui::Draft draft = form.load();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
    draft.set_text("text", text); // as typed into the note's memo
    // Throwing here keeps back() below from picking up an earlier note.
    if (!ui::submit(form, draft, prompts)) throw std::runtime_error("the note was refused");
    // As its first picture finds it: a note showing values keeps the circuit recomputing.
    NoteBox& made = e_.notes.back();
    // One live line is enough to mark the whole note. Expansion sees the variables present now, so
    // parts and user variables that a note quotes must be added before it.
    for (const std::string& line : made.lines)
        made.live_values = made.live_values || expand_note_line(line, e_.variables).live;
}

void Board::curve(Point centre, std::string x_var, std::string y_var, double x_scale, double y_scale) {
    CurveObject curve = new_curve_object(centre);
    curve.x_scale = x_scale;
    curve.y_scale = y_scale;
    curve.curves[0].colour = base::Colour::from_rgb(200, 0, 0);
    curve.curves[0].x_var = std::move(x_var);
    curve.curves[0].y_var = std::move(y_var);
    e_.curves.push_back(std::move(curve));
}

void Board::delete_variables_of(int slot) {
    // The trailing space keeps a component named R1 from matching the variables of R10.
    const std::string prefix = component(slot).name + " ";
    for (int i = 0; i < e_.variables.count();) {
        if (e_.variables[i].object_name.starts_with(prefix)) {
            // The index stays put after a deletion, because the next variable moves into this
            // place.
            e_.variables.delete_variable(i);
        } else {
            ++i;
        }
    }
}

void Board::variable(std::string name, std::string description) {
    script::Variable v;
    v.type = 2; // a user variable
    v.name = std::move(name);
    v.description = std::move(description);
    if (!e_.variables.append(std::move(v))) throw std::runtime_error("the variable table is full");
}

void Board::set_program(std::vector<std::string> lines) { e_.programs[0].lines = std::move(lines); }

Experiment Board::finish() {
    // The recompute that follows opening, at the start of the clock: a file saved right after
    // opening is this one again.
    ScriptHooks hooks;
    CircuitScript script(hooks);
    RunState state;
    state.startup_done = true;
    request_recompute(state);
    // Named so that the scope lasts through the tick; a temporary would end at once.
    CircuitScript::AutomaticScope automatic(script);
    if (tick(e_, state, script, EditorActivity{}, 0).program_error) throw std::runtime_error("the program fails");
    return e_;
}

} // namespace examples
