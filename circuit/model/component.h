#pragma once
#include "circuit/model/geometry_types.h"
#include "circuit/model/kinds.h"

#include <array>
#include <cstdint>
#include <string>

namespace circuit {

/// Values of `Component::orientation`. Each turning step is a quarter turn counter-clockwise on
/// the screen. The digital meters and the galvanometer keep their terminal polarity there instead.
namespace orientation {
inline constexpr std::int32_t upright = 1;
inline constexpr std::int32_t quarter_turn = 3;
inline constexpr std::int32_t half_turn = 5;
inline constexpr std::int32_t three_quarter_turn = 7;
} // namespace orientation

/// Terminal polarity of a meter, chosen when it is placed ("接线柱反向" 1, "接线柱正向" 2).
/// Polarity 2 swaps the terminals left and right.
namespace polarity {
inline constexpr std::int32_t reverse = 1;
inline constexpr std::int32_t forward = 2;
} // namespace polarity

/// A two-terminal component: every kind that has no table of its own. One solver branch from
/// terminal 0 to terminal 1; its current is positive in that direction and its electromotive force
/// raises the potential from terminal 0 to terminal 1.
///
/// `kind_param[0..4]` are the kind's parameters 1 to 5. The named accessors below say what each
/// slot holds for the kinds that use it; a slot a kind does not name has no meaning for it. Terminal offsets and
/// picture half sizes follow from `kind` and `orientation` (geometry.h) and are not stored.
struct Component {
    std::string name; // unique among all component names
    Kind kind = Kind::resistor;
    /// 1, 3, 5 or 7 (see `orientation`); the polarity 1 or 2 for kinds 4, 5 and 52.
    std::int32_t orientation = orientation::upright;
    /// 1: the values are written beside the component. The rod apparatus uses 0..3 (bit 0 the
    /// speed, bit 1 the force); the generators 1 to show the direction of the electromotive force.
    std::int32_t show_values = 0;
    /// 1: the branch carries no current (burnt bulb, blown fuse, open switch, blocking diode,
    /// multimeter switched off, level contact open); the solver gives it 1e14 ohm.
    std::int32_t open = 0;
    Point position; // centre of the picture on the canvas
    std::array<ConnectionId, 2> terminal_id{};
    ConnectionId branch_id = 0;
    double resistance = 0; // ohm
    double emf = 0;        // volt
    std::array<double, 5> kind_param{};

    // Results of the last solve.
    std::array<double, 2> potential{}; // volt, per terminal
    double current = 0;                // ampere, terminal 0 to terminal 1 through the component

    // Bulb (6) and fuse (8).
    double& max_current() { return kind_param[0]; } // ampere
    double max_current() const { return kind_param[0]; }
    // Bulb (6).
    double& rated_power() { return kind_param[1]; } // watt
    double rated_power() const { return kind_param[1]; }
    double& brightness_class() { return kind_param[2]; } // 3 .. 10, the picture picked as "full"
    double brightness_class() const { return kind_param[2]; }
    double& rated_resistance() { return kind_param[3]; } // ohm
    double rated_resistance() const { return kind_param[3]; }
    // Signal lamp (61): lights from this current on; bell (62): rings from it on.
    double& switch_on_current() { return kind_param[1]; } // ampere
    double switch_on_current() const { return kind_param[1]; }
    double& lamp_colour() { return kind_param[2]; } // 1 red .. 7 purple
    double lamp_colour() const { return kind_param[2]; }
    // Resistance wire (13): resistance = resistivity × length ÷ cross-section.
    double& resistivity() { return kind_param[1]; } // ohm metre
    double resistivity() const { return kind_param[1]; }
    double& wire_length() { return kind_param[2]; } // metre
    double wire_length() const { return kind_param[2]; }
    double& cross_section() { return kind_param[3]; } // square metre
    double cross_section() const { return kind_param[3]; }
    // Cell packs (23, 24): resistance and emf are the totals.
    double& cell_count() { return kind_param[1]; }
    double cell_count() const { return kind_param[1]; }
    double& cell_resistance() { return kind_param[2]; } // ohm
    double cell_resistance() const { return kind_param[2]; }
    // Galvanometer (52): the needle turns with current × this factor (0.01 .. 1000).
    double& range_factor() { return kind_param[1]; }
    double range_factor() const { return kind_param[1]; }
    // Micro-ammeter (55): 1 microampere, 2 millivolt, 3 ohm scale.
    double& dial() { return kind_param[1]; }
    double dial() const { return kind_param[1]; }
    // Multimeter (54): the selector, 0 .. 7; 6 is off.
    double& range_position() { return kind_param[1]; }
    double range_position() const { return kind_param[1]; }
    // Level gauge (84) and thermometer (85).
    double& contact_level() { return kind_param[1]; }
    double contact_level() const { return kind_param[1]; }
    double& liquid_level() { return kind_param[2]; }
    double liquid_level() const { return kind_param[2]; }
    // Coil and magnet (91).
    double& magnet_height() { return kind_param[1]; } // pixels above the coil, 120 .. 195
    double magnet_height() const { return kind_param[1]; }
    double& turns() { return kind_param[2]; } // signed: the sign is the winding sense
    double turns() const { return kind_param[2]; }
    double& magnet_strength() { return kind_param[3]; } // signed: the sign is the pole facing the coil
    double magnet_strength() const { return kind_param[3]; }
    // Rod cutting field lines (92).
    double& rod_position() { return kind_param[1]; } // pixels from the left of the rails, 5 .. 236
    double rod_position() const { return kind_param[1]; }
    double& flux_density() { return kind_param[2]; } // tesla, positive into the screen
    double flux_density() const { return kind_param[2]; }
    double& rod_speed() { return kind_param[3]; } // metre per second, positive to the right
    double rod_speed() const { return kind_param[3]; }
    double& rod_length() { return kind_param[4]; } // metre
    double rod_length() const { return kind_param[4]; }
    // Generators (93, 95) and the motor (94).
    double& rotor_angle() { return kind_param[1]; } // radian
    double rotor_angle() const { return kind_param[1]; }
    double& field_strength() { return kind_param[2]; } // steps 0 .. 10
    double field_strength() const { return kind_param[2]; }
    double& rotation_rate() { return kind_param[3]; } // generators: steps −11 .. 10; motor: its current
    double rotation_rate() const { return kind_param[3]; }

    friend bool operator==(const Component&, const Component&) = default;
};

} // namespace circuit
