#pragma once
// What the meters show for the last solve: readout texts and needle angles. Angles are in
// degrees, 0 pointing right and growing counter-clockwise on the screen; 90 stands upright.
#include "circuit/model/component.h"
#include "circuit/model/compound_components.h"

#include <string>

namespace circuit {

/// Digital voltmeter: V1 − V0 with 4 significant digits, "0.00" below 0.1 mV, "max err" beyond 1e10 V.
std::string digital_voltmeter_text(const Component& meter);
/// Digital ammeter: the current from terminal 1 to terminal 0 through it, as the voltmeter.
std::string digital_ammeter_text(const Component& meter);
/// Ohmmeter: the resistance across its terminals from the current its own 1 V source drives
/// through its 10 Ω, 3 significant digits; "max" for no current, "0.00" for a short.
std::string ohmmeter_text(const Component& meter);

/// A pointer needle stops at the ends of its dial, 30 and 150 degrees.
double clamp_needle(double degrees);

/// Two-range pointer meter: 0 on the left at 143.664°, full scale at 36.336°. The voltmeter
/// reads the voltage across its 3 V section; the ammeter the voltage from its common to its far
/// end over the first section's resistance, which is the current on the 3 A range and five times
/// it on the 0.6 A range. Not clamped.
double pointer_meter_angle(const PointerMeter& meter, Kind kind);
/// Galvanometer: zero upright, 18.388° for every 100 µA divided by its range factor, to the
/// right for current from terminal 1 to terminal 0. Not clamped.
double galvanometer_angle(const Component& meter);
/// Micro-ammeter on dial 1 (0–300 µA), 2 (0–30 mV) or 3 (ohm); nothing on another dial.
bool microammeter_has_dial(const Component& meter);
double microammeter_angle(const Component& meter);

/// Multimeter: the deflection in degrees (0 at rest, 90 full scale) for its range position,
/// and the needle angle 135 − deflection between the stops at 40 and 140. Off (position 6) and
/// positions outside 0 to 7 rest the needle.
double multimeter_deflection(const Component& meter);
double multimeter_needle_angle(const Component& meter);
/// The range position the selector points at, rounded: 0, 1, 7 resistance, 2 current, 3 to 5 voltage, 6 off.
int multimeter_position(const Component& meter);

} // namespace circuit
