#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// Little-endian binary output into memory, the counterpart of `ByteReader`; the bytes go to disk in one
/// atomic write (`write_file_atomically`).
class ByteWriter {
public:
    void u8(std::uint8_t value) { out_ += static_cast<char>(value); }
    void i8(std::int8_t value) { u8(static_cast<std::uint8_t>(value)); }
    void u16(std::uint16_t value) { put(value, 2); }
    void i16(std::int16_t value) { u16(static_cast<std::uint16_t>(value)); }
    void u32(std::uint32_t value) { put(value, 4); }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value);
    void f64(double value);

    void bytes(std::string_view data) { out_ += data; }
    void zeros(std::size_t count) { out_.append(count, '\0'); }
    /// Zeros up to a total of `size` bytes (the room of a record image); nothing when already there.
    void pad_to(std::size_t size) {
        if (out_.size() < size) zeros(size - out_.size());
    }

    /// A stored text as `ByteReader::text` reads it: `u32` length, the GB18030 bytes, one zero byte. A
    /// text longer than `max_bytes` in the code page is cut at a whole character so that the file stays
    /// readable; returns false when it had to be cut.
    bool text(std::string_view utf8, std::size_t max_bytes);

    /// A `u32` size followed by the bytes. Data of 4 GiB or more cannot be stored: nothing is written
    /// and false comes back.
    bool blob(std::string_view data);

    std::size_t size() const { return out_.size(); }
    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void put(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) out_ += static_cast<char>(value >> (8 * i) & 0xFF);
    }

    std::string out_;
};

} // namespace base
