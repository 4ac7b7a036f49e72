#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// Bounded reading of little-endian binary data from untrusted files. Every read checks the room that
/// is left; the first failure sticks: from then on every read gives zero or an empty value and the
/// position stays where the failing read began, so a field list can be read to its end and checked once.
class ByteReader {
public:
    /// `origin` is the position of the first byte within the whole file, for messages of a sub-reader.
    explicit ByteReader(std::string_view bytes, std::size_t origin = 0) : bytes_(bytes), origin_(origin) {}

    std::uint8_t u8();
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::uint16_t u16();
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32();
    double f64();

    /// The next `count` bytes as they stand.
    std::string_view bytes(std::size_t count);
    void skip(std::size_t count) { bytes(count); }

    /// A `u32` count that must not exceed `max` (the room of the table it fills).
    std::uint32_t count(std::uint32_t max);

    /// A stored text: `u32` length L (at most `max_bytes`), L bytes in the code page, one terminating
    /// byte. The text ends at its first zero byte; it is decoded from GB18030 into UTF-8.
    std::string text(std::size_t max_bytes);

    /// A `u32` size followed by that many bytes (a picture or sound file); the size must not exceed
    /// `max_bytes`, nor the bytes that are left.
    std::string_view blob(std::size_t max_bytes);

    /// A reader over the next `count` bytes (a record image), which this reader passes over. A failure
    /// inside the sub-reader is its own; call `absorb` to carry it over.
    ByteReader sub_reader(std::size_t count);
    /// Takes over the failure of a sub-reader, if it has one.
    void absorb(const ByteReader& sub);

    /// Moves to `position` within these bytes; past the end is a failure.
    void seek(std::size_t position);

    /// Marks the data as refused at the current position, for checks of the caller (the first failure
    /// is kept). The message is shown to the user.
    void fail(std::string message);

    bool ok() const { return message_.empty(); }
    explicit operator bool() const { return ok(); }
    /// What failed, in the words shown to the user, with its byte position in the file; empty when ok.
    const std::string& error() const { return message_; }
    /// Position in the whole file where the first failure happened.
    std::size_t error_position() const { return error_position_; }

    std::size_t position() const { return origin_ + pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool at_end() const { return pos_ == bytes_.size(); }

private:
    bool take(std::size_t count, const unsigned char*& out);
    void fail_at(std::size_t position, std::string message);

    std::string_view bytes_;
    std::size_t origin_ = 0;
    std::size_t pos_ = 0;
    std::string message_;
    std::size_t error_position_ = 0;
};

} // namespace base
