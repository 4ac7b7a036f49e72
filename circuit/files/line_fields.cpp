/*
 * Reads stored fields from a shared line reader, testing the form and range of what it gets and
 * raising a message that names the line. The narrower fields go through the ranged integer read or
 * the flag read, so limits are enforced in one place and only the conversion differs. Nothing is
 * thrown: a failure stays in the line reader, and calls after it still run.
 */
#include "circuit/files/line_fields.h"

#include <algorithm>
#include <cmath>

namespace circuit::file_io {
namespace {

std::string line_name(std::size_t line) { return "第 " + std::to_string(line) + " 行"; }

} // namespace

void FieldReader::out_of_range() { in_->fail(line_name(in_->position()) + "的值超出了允许的范围。"); }

void FieldReader::check(bool holds, std::string_view what) {
    // A condition may rest on values an earlier failure set to 0, so it is judged only while the
    // reader is still good.
    if (!holds && in_->ok()) in_->fail(line_name(in_->position()) + "：" + std::string(what));
}

void FieldReader::integer(std::int32_t& value, std::int32_t min, std::int32_t max) {
    const int read = in_->integer();
    if (in_->ok() && (read < min || read > max)) out_of_range();
    // ok() is asked again because the range test may just have failed the reader. A refused value
    // becomes 0, even where 0 lies outside min to max.
    value = in_->ok() ? read : 0;
}

void FieldReader::number(double& value) {
    const double read = in_->number();
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (in_->ok() && !(std::fabs(read) <= max_magnitude)) out_of_range();
    value = in_->ok() ? read : 0;
}

void FieldReader::constant(std::int32_t value) {
    std::int32_t read = 0;
    integer(read, value, value);
}

void FieldReader::single(float& value, double min, double max) {
    const double read = in_->number();
    if (in_->ok() && !(read >= min && read <= max)) out_of_range();
    value = in_->ok() ? static_cast<float>(read) : 0.0F;
}

void FieldReader::flag(bool& value) {
    const std::string line = in_->text();
    if (in_->ok() && line != "0" && line != "1") in_->fail(line_name(in_->position()) + "应当是 0 或 1。");
    value = line == "1";
}

void FieldReader::boolean(bool& value) {
    const std::string line = in_->text();
    if (in_->ok() && line != "true" && line != "false")
        in_->fail(line_name(in_->position()) + "应当是 true 或 false。");
    value = line == "true";
}

void FieldReader::bit(std::uint8_t& set, std::uint8_t bit) {
    bool on = false;
    flag(on);
    // Other bits stay: set 5 with bit 2 becomes 7 when on and remains 5 when off.
    set = static_cast<std::uint8_t>(on ? (set | bit) : (set & ~bit));
}

void FieldReader::byte(std::uint8_t& value) {
    std::int32_t read = 0;
    integer(read, 0, 255);
    value = static_cast<std::uint8_t>(read);
}

void FieldReader::signed_byte(std::uint8_t& value) {
    std::int32_t read = 0;
    integer(read, -128, 127);
    // Keeps the two's complement pattern: -1 is held as 255, -128 as 128.
    value = static_cast<std::uint8_t>(static_cast<std::int8_t>(read));
}

void FieldReader::colour(base::Colour& value) {
    std::int32_t read = 0;
    integer(read);
    value.bgr = static_cast<std::uint32_t>(read);
}

void FieldReader::lines(std::vector<std::string>& lines) {
    std::int32_t count = 0;
    // The count is bounded by what remains, so a count of 5 with 3 remaining is refused before any
    // memory is reserved.
    integer(count, 0, static_cast<std::int32_t>(std::min<std::size_t>(in_->remaining(), int_max)));
    lines.clear();
    if (!in_->ok()) return;
    lines.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) lines.push_back(in_->text());
}

void FieldReader::hex_block(std::vector<std::uint8_t>& bytes, std::size_t max_bytes) {
    const std::string read = in_->hex_block(max_bytes);
    bytes.assign(read.begin(), read.end());
}

} // namespace circuit::file_io
