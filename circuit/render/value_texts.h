#pragma once
#include "circuit/model/component.h"
#include "circuit/model/compound_components.h"

#include <string>
#include <vector>

namespace circuit {

/// The lines a two-terminal component writes above its picture when its values are shown, top
/// line first; none for the kinds that show no values. Numbers are in the labs' general form.
std::vector<std::string> value_texts(const Component& component);

/// A resistance box's resistance as its dial shows it: R + 0.005 in the general form, cut two
/// characters after the point (25 gives "25.00", 0.1 gives "0.10").
std::string resistance_box_text(double resistance);

/// The relay's two lines: coil resistance and pull-in current.
std::vector<std::string> value_texts(const Relay& relay);
/// The rheostat's two lines: total resistance and slider position in percent.
std::vector<std::string> value_texts(const Rheostat& rheostat);

} // namespace circuit
