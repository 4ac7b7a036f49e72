/*
 * Builds the Chinese label lines that show a component's values with their units. The overload for
 * two-terminal components chooses its lines by kind and shares helpers among sources and packs,
 * while relays and rheostats have overloads with two fixed lines.
 */
#include "circuit/render/value_texts.h"

#include "common/base/number_text.h"

#include <cmath>

namespace circuit {
namespace {

std::string number(double value) { return base::format_number(value); }

std::vector<std::string> source_texts(const Component& c) {
    return {"电压值: " + number(c.emf) + " 伏特", "内阻值: " + number(c.resistance) + " 欧姆"};
}

// The cell voltage is printed as the caller's fixed text and does not follow the component's data;
// internal resistance and cell count are read from the component.
std::vector<std::string> pack_texts(const Component& c, std::string_view cell_voltage) {
    return {"单节电压: " + std::string(cell_voltage) + " 伏特", "单节内阻: " + number(c.cell_resistance()) + " 欧姆",
            "串联节数: " + number(c.cell_count()) + " 节"};
}

} // namespace

std::string resistance_box_text(double resistance) {
    // Adding half of the last kept digit makes the cut below round: 3.748 becomes 3.753 and is cut
    // to "3.75".
    std::string text = number(resistance + 0.005);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text.substr(0, 2) : text.substr(0, point + 3);
}

std::vector<std::string> value_texts(const Component& c) {
    switch (c.kind) {
    case Kind::resistor: return {"电阻值: " + number(c.resistance) + " 欧姆"};
    case Kind::power_supply:
    case Kind::dry_cell:
    case Kind::accumulator:
    case Kind::battery_9v: return source_texts(c);
    case Kind::bulb: {
        // From P = U² / R follows U = √(R · P): 10 ohms and 0.9 watts give √9 = 3 volts. Precision
        // 4 keeps a root with endless decimals short.
        const double rated_voltage = std::sqrt(c.rated_resistance() * c.rated_power());
        return {"额定电压: " + base::format_g(rated_voltage, 4) + " 伏特",
                "额定功率: " + number(c.rated_power()) + " 瓦特", "最大电流: " + number(c.max_current()) + " 安培"};
    }
    case Kind::fuse: return {"熔断电流: " + number(c.max_current()) + " 安培"};
    case Kind::resistance_wire:
        return {"电阻率: " + number(c.resistivity()), "电阻丝长度: " + number(c.wire_length()) + " 米",
                "电阻丝截面积: " + number(c.cross_section()) + " 米*米"};
    case Kind::resistance_box: return {"电阻值: " + resistance_box_text(c.resistance) + " 欧姆"};
    case Kind::dry_cell_pack: return pack_texts(c, "1.5");
    case Kind::accumulator_pack: return pack_texts(c, "2");
    case Kind::signal_lamp:
        return {"电阻值: " + number(c.resistance) + " 欧姆", "起亮电流: " + number(c.switch_on_current()) + " 安培"};
    case Kind::bell:
        return {"电铃内阻: " + number(c.resistance) + " 欧姆", "起震电流: " + number(c.switch_on_current()) + " 安培"};
    default: return {};
    }
}

std::vector<std::string> value_texts(const Relay& relay) {
    return {"线圈电阻: " + number(relay.coil_resistance) + " 欧姆",
            "吸合电流:" + number(relay.pull_in_current) + "安培"};
}

std::vector<std::string> value_texts(const Rheostat& rheostat) {
    // The slider is held as a fraction, so 0.25 shows as 25%.
    return {"总阻值: " + number(rheostat.total_resistance) + " 欧姆",
            "滑片位置:" + number(100 * rheostat.slider) + "%"};
}

} // namespace circuit
