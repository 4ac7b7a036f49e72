#pragma once
#include <cstdint>

namespace base {

/// A colour as the experiment files store it: 0x00BBGGRR, red in the lowest byte.
struct Colour {
    std::uint32_t bgr = 0;

    static constexpr Colour from_rgb(int r, int g, int b) {
        return {static_cast<std::uint32_t>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16)};
    }
    constexpr int red() const { return static_cast<int>(bgr & 0xFF); }
    constexpr int green() const { return static_cast<int>(bgr >> 8 & 0xFF); }
    constexpr int blue() const { return static_cast<int>(bgr >> 16 & 0xFF); }
    /// The colour with every channel inverted, as a selected object is marked.
    constexpr Colour inverted() const { return {(bgr ^ 0xFFFFFFu) & 0xFFFFFFu}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour black{0x000000};
inline constexpr Colour white{0xFFFFFF};
inline constexpr Colour red{0x0000FF};
inline constexpr Colour green{0x00FF00};
inline constexpr Colour blue{0xFF0000};
inline constexpr Colour yellow{0x00FFFF};
inline constexpr Colour cyan{0xFFFF00};
inline constexpr Colour navy{0x800000};
} // namespace colours

} // namespace base
