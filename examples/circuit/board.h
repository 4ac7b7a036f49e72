#pragma once
// A circuit example is built as the editor builds one: components placed through the editor's own
// placing (default names, fresh connection ids, internal wires, standard variables), their values
// set as their dialogs store them, wires from terminal to terminal with square bends, and notes
// through the note dialog's OK.

#include "circuit/model/component.h"
#include "circuit/model/experiment.h"
#include "circuit/model/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace examples {

class Board {
public:
    Board();

    circuit::Experiment& experiment() { return e_; }

    /// A component of the component table at `at`; its slot. A meter's terminals face `meter_polarity`
    /// ("接线柱正向" has the + terminal at the left).
    int part(circuit::Kind kind, circuit::Point at, std::int32_t meter_polarity = circuit::polarity::forward);
    circuit::Component& component(int slot) { return e_.components.at(static_cast<std::size_t>(slot)); }
    /// The compound components, by table.
    int compound(circuit::Kind kind, circuit::Point at);

    /// Terminal `i` of component `slot`, in the picture view the lab opens with.
    circuit::Terminal end(int slot, int i) const;
    circuit::Terminal rheostat_end(int slot, int i) const; // A, B, C, D
    circuit::Terminal meter_end(circuit::Kind kind, int slot, int i) const;
    circuit::Terminal relay_end(int slot, int i) const;
    circuit::Terminal switch_end(int slot, int i) const;

    /// A wire from `a` to `b`: one square bend, across first when `across_first`, or through `via`.
    void wire(circuit::Terminal a, circuit::Terminal b, bool across_first = true);
    void wire(circuit::Terminal a, circuit::Terminal b, std::vector<circuit::Point> via);
    /// Across from `a` to column `x`, along it to `b`'s row, across to `b`.
    void wire_by_column(circuit::Terminal a, circuit::Terminal b, int x);
    /// Down or up from `a` to row `y`, along it to `b`'s column, to `b`.
    void wire_by_row(circuit::Terminal a, circuit::Terminal b, int y);

    /// A note box with its top-left corner at `at`.
    void note(circuit::Point at, std::vector<std::string> lines);
    /// A curve object centred at `centre` plotting `y_var` against `x_var`; one grid step of 30 px
    /// is worth `x_scale` and `y_scale`.
    void curve(circuit::Point centre, std::string x_var, std::string y_var, double x_scale, double y_scale);

    /// Deletes the variables of component `slot` in the variable editor, as a teacher hides what a
    /// pupil must find out; the component works on.
    void delete_variables_of(int slot);
    /// A user variable, as the variable editor adds it, with the initial value "0".
    void variable(std::string name, std::string description);

    /// The event program, run after every recompute.
    void set_program(std::vector<std::string> lines);

    /// The experiment as the lab holds it once opened: solved once, with its variables refreshed.
    circuit::Experiment finish();

private:
    circuit::Experiment e_;
};

} // namespace examples
