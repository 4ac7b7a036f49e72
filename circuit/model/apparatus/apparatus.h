#pragma once
// The electromagnetic apparatus: the coil and magnet (91), the rod cutting field lines (92), the
// AC and DC generators (93, 95) and the DC motor (94). Each is one two-terminal component whose
// electromotive force the branch build takes from its record, and whose moving part advances
// with the process clock before each picture.
//
// Times are milliseconds of the monotonic process clock.
#include "circuit/model/component.h"
#include "circuit/model/experiment.h"

#include <array>

namespace circuit {

// Electromotive forces, in volt, as each branch build sets them.

/// Rod: −B·v·L. With the field into the screen and the rod moving right this drives the current
/// up the rod, from terminal 1 to terminal 0.
double rod_emf(const Component& rod);
/// AC generator: sin(θ − π/2)·B·ω·0.1, through the slip rings.
double ac_generator_emf(const Component& generator);
/// DC generator: −|sin(θ − π/2)|·B·ω·0.1, through the commutator.
double dc_generator_emf(const Component& generator);
/// The alternating force in a DC machine's coil before the commutator, which its arrows show.
double coil_emf_before_commutator(const Component& generator);

/// When each rotating or sliding apparatus last moved, per component slot. The stamps start at 0
/// and are never reset, so the first step after start-up measures from the start of the process.
struct ApparatusClocks {
    static constexpr int slot_count = 200;
    std::array<double, slot_count> rod{};
    /// The step, in pixels, that each rod took at its last picture: a picture shows the rod where
    /// it stood before that picture's step, so the step is made good at the next one.
    std::array<double, slot_count> rod_step{};
    std::array<double, slot_count> ac_generator{};
    std::array<double, slot_count> dc_generator{};
    std::array<double, slot_count> motor{};
};

/// One rod step: at most one every 100 ms, of v/2 pixels (at least 1 pixel for any speed above
/// 0.02 m/s, at most 20); the rod leaves at one end of the rails and comes back at the other.
void advance_rod(Component& rod, double& stamp, double now);
/// Turns a generator's rotor by the time since its last step: 0.0008·ω radian per millisecond.
void advance_generator(Component& generator, double& stamp, double now);
/// The motor's speed is its current, limited to ±10; one step of 0.05 radian per ampere at most
/// every 100 ms.
void advance_motor(Component& motor, double& stamp, double now);

/// What the moving apparatus asks of the run loop at a tick. A generator that turns changes its
/// electromotive force, so the circuit is solved again; a motor carrying current turns, and is
/// solved again like the generators it is drawn as; a rod that slides (or has a step to make good)
/// changes the picture only. A machine standing still asks for nothing.
struct ApparatusMotion {
    bool solve = false;
    bool redraw = false;
};
ApparatusMotion apparatus_motion(const Experiment& experiment, const ApparatusClocks& clocks);

/// Moves every apparatus of the circuit as a picture of it is about to be made, in the drawing's
/// order: the rods (each shown before its step), then the generators and motors (each shown after
/// it; a motor's speed is the current of the last solve). The circuit itself does not change.
void advance_apparatus(Experiment& experiment, ApparatusClocks& clocks, double now);

/// The magnet of a coil and magnet while the user drags it: the coil's slot and the mouse y of
/// the previous step.
struct MagnetDrag {
    int slot = -1;
    int last_y = 0;
};

/// True when `point` lies on the coil's magnet, where a press starts the drag.
bool on_magnet(const Component& coil, Point point);
/// The first coil (lowest slot) whose magnet lies under `point`, or −1.
int find_magnet_at(const Experiment& experiment, Point point);

/// One magnet step to mouse y `y`: the magnet follows the mouse between 120 and 195 pixels above
/// the coil, and the coil's electromotive force becomes (h_old − h)·N·S·0.005 volt. Pushing the
/// magnet in gives the sign of N·S; a move that the limits swallow gives 0.
void step_magnet(Component& coil, MagnetDrag& drag, int y);

} // namespace circuit
