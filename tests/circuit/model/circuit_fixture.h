#pragma once
// Circuits for the solver tests, placed and wired as the editor does: every terminal, branch and
// wire takes a fresh id, compound components bring their internal wires.
#include "circuit/model/experiment.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace circuit::fixture {

/// Places a two-terminal component of `kind` with its placing defaults; returns its slot.
int place(Experiment& e, Kind kind, std::string name = {});
/// The same with its resistance and electromotive force set.
int place(Experiment& e, Kind kind, double resistance, double emf, std::string name = {});
int place_rheostat(Experiment& e, double total_resistance, double slider);
int place_double_throw_switch(Experiment& e, DoubleThrowSwitch::Position position);
int place_relay(Experiment& e, double coil_resistance, double pull_in_current);
int place_pointer_meter(Experiment& e, Kind kind);

/// A drawn wire from terminal `a` to terminal `b`.
void wire(Experiment& e, ConnectionId a, ConnectionId b);
ConnectionId terminal(const Experiment& e, int slot, int terminal);

/// A circuit written as a netlist: each part's two terminals sit on named junctions.
struct Part {
    std::string name;
    Kind kind = Kind::resistor;
    double resistance = 0;
    double emf = 0;
    std::string node0;
    std::string node1;
};

/// Places `parts` and wires each junction's terminals together. With a generator, the parts
/// are placed in a shuffled order and each junction is joined by a random tree of wires drawn
/// in a shuffled order and direction.
struct Netlist {
    Experiment experiment;
    std::map<std::string, int> slot_of;
    const Component& operator[](const std::string& name) const {
        return experiment.components[static_cast<std::size_t>(slot_of.at(name))];
    }
};
Netlist build(const std::vector<Part>& parts, std::mt19937* shuffle = nullptr);

} // namespace circuit::fixture
