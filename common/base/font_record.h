#pragma once
#include "common/base/colour.h"

#include <cstdint>
#include <string>

namespace base {

/// Bits of `FontRecord::style`, as the experiment files store them.
enum FontStyle : std::uint8_t {
    font_bold = 1,
    font_italic = 2,
    font_underline = 4,
    font_strike_out = 8,
};

/// A label font as experiments store it: six fields and the face name. A negative `height` is the
/// character height in pixels; `size` is in points. `name` is UTF-8 (宋体, 楷体, Arial, ...).
struct FontRecord {
    std::uint8_t charset = 134; // GB2312_CHARSET
    Colour colour{};
    int height = -12;
    std::uint8_t pitch = 0;
    int size = 9;
    std::uint8_t style = 0; // FontStyle bits
    std::string name = "宋体";

    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

} // namespace base
