#pragma once
// The two sides of a field list. Every record's layout is written once, as a function template over
// `Io` that names each field in stored order, one field a line (`io.number(c.resistance)`). Run with a
// `FieldWriter` and a const record it writes the lines; run with a `FieldReader` and a record it fills
// the record from them. The reader checks every line strictly (form and range) and keeps its first
// failure, so a whole text is run to its end and judged once.

#include "circuit/model/geometry_types.h"

#include "common/base/colour.h"
#include "common/base/text_lines.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace circuit::file_io {

/// Farthest a stored canvas coordinate may lie from the origin, in pixels. Far beyond any screen, and
/// it keeps every sum of a position and an offset inside 32 bits.
inline constexpr std::int32_t max_coordinate = 1'000'000;

/// Largest magnitude of a stored real. The 15-digit text of a value near the largest double rounds
/// beyond it and would not read back.
inline constexpr double max_magnitude = 1e300;

inline constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();

class FieldWriter {
public:
    static constexpr bool reading = false;

    explicit FieldWriter(base::LineWriter& out) : out_(&out) {}

    void text(const std::string& value) { out_->text(value); }
    void integer(std::int32_t value, std::int32_t /*min*/ = int_min, std::int32_t /*max*/ = int_max) {
        out_->integer(value);
    }
    template <class E>
    requires std::is_enum_v<E>
    void enumeration(E value, std::int32_t /*min*/, std::int32_t /*max*/) {
        out_->integer(static_cast<std::int32_t>(value));
    }
    /// A line that always holds `value` (an in-use mark).
    void constant(std::int32_t value) { out_->integer(value); }
    void coordinate(std::int32_t value) { out_->integer(value); }
    void point(Point p) {
        coordinate(p.x);
        coordinate(p.y);
    }
    void number(double value) { out_->number(value); }
    /// A single-precision field, written widened to double.
    void single(float value, double /*min*/, double /*max*/) { out_->number(static_cast<double>(value)); }
    void flag(bool value) { out_->flag(value); }
    void boolean(bool value) { out_->boolean(value); }
    /// A bit of a set, stored as a flag.
    void bit(std::uint8_t set, std::uint8_t bit) { out_->flag((set & bit) != 0); }
    /// A byte stored as an unsigned decimal.
    void byte(std::uint8_t value) { out_->integer(value); }
    /// A byte stored as a signed decimal (-128 to 127).
    void signed_byte(std::uint8_t value) { out_->integer(static_cast<std::int8_t>(value)); }
    /// A 32-bit colour value, stored as a signed integer.
    void colour(base::Colour value) { out_->integer(static_cast<std::int32_t>(value.bgr)); }
    /// A value the record derives: written for other readers, read and dropped.
    void derived(std::int32_t value) { out_->integer(value); }
    /// A count line and that many text lines.
    void lines(const std::vector<std::string>& lines) {
        out_->integer(static_cast<long long>(lines.size()));
        for (const std::string& line : lines) out_->text(line);
    }
    /// Picture bytes as `bmp_hex_lines`.
    void hex_block(const std::vector<std::uint8_t>& bytes, std::size_t /*max_bytes*/) {
        out_->hex_block(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    /// A condition on what was read; the writer writes nothing.
    void check(bool /*holds*/, std::string_view /*what*/) {}

private:
    base::LineWriter* out_;
};

class FieldReader {
public:
    static constexpr bool reading = true;

    explicit FieldReader(base::LineReader& in) : in_(&in) {}

    bool ok() const { return in_->ok(); }

    void text(std::string& value) { value = in_->text(); }
    void integer(std::int32_t& value, std::int32_t min = int_min, std::int32_t max = int_max);
    template <class E>
    requires std::is_enum_v<E>
    void enumeration(E& value, std::int32_t min, std::int32_t max) {
        std::int32_t raw = 0;
        integer(raw, min, max);
        value = static_cast<E>(raw);
    }
    void constant(std::int32_t value);
    void coordinate(std::int32_t& value) { integer(value, -max_coordinate, max_coordinate); }
    void point(Point& p) {
        coordinate(p.x);
        coordinate(p.y);
    }
    void number(double& value);
    void single(float& value, double min, double max);
    void flag(bool& value);
    void boolean(bool& value);
    void bit(std::uint8_t& set, std::uint8_t bit);
    void byte(std::uint8_t& value);
    void signed_byte(std::uint8_t& value);
    void colour(base::Colour& value);
    void derived(std::int32_t /*value*/) { (void)in_->integer(); }
    void lines(std::vector<std::string>& lines);
    void hex_block(std::vector<std::uint8_t>& bytes, std::size_t max_bytes);
    /// Refuses the text at the line just read unless `holds`; `what` names the fault.
    void check(bool holds, std::string_view what);

private:
    /// Refuses the line just read as out of range.
    void out_of_range();

    base::LineReader* in_;
};

} // namespace circuit::file_io
