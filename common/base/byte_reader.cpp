/*
 * Decodes binary fields by moving one position through a borrowed byte range. The reads all end in
 * `take`, which checks the room and advances; only `seek` moves the position otherwise. A
 * non-empty message is the failure state itself, and `fail_at` sets it once, which is why later
 * steps can run on without hiding the first cause.
 */
#include "common/base/byte_reader.h"

#include "common/base/gb18030.h"

#include <bit>
#include <cstring>

namespace base {
namespace {

// Built from the highest byte down, so the host's byte order does not matter: bytes 34 12 (hex)
// become 0x12, then 0x1234.
std::uint64_t little_endian(const unsigned char* p, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

std::string at_byte(std::size_t position) { return "第 " + std::to_string(position) + " 字节处"; }

} // namespace

bool ByteReader::take(std::size_t count, const unsigned char*& out) {
    if (!ok()) return false;
    // Compared with the room left instead of adding to the position, as a huge count could
    // overflow that sum. On failure `out` stays untouched.
    if (count > remaining()) {
        fail_at(position(), "文件在" + at_byte(position()) + "意外结束。");
        return false;
    }
    out = reinterpret_cast<const unsigned char*>(bytes_.data()) + pos_;
    pos_ += count;
    return true;
}

void ByteReader::fail_at(std::size_t position, std::string message) {
    if (!ok()) return;
    message_ = std::move(message);
    error_position_ = position;
}

std::uint8_t ByteReader::u8() {
    const unsigned char* p = nullptr;
    return take(1, p) ? p[0] : 0;
}

std::uint16_t ByteReader::u16() {
    const unsigned char* p = nullptr;
    return take(2, p) ? static_cast<std::uint16_t>(little_endian(p, 2)) : 0;
}

std::uint32_t ByteReader::u32() {
    const unsigned char* p = nullptr;
    return take(4, p) ? static_cast<std::uint32_t>(little_endian(p, 4)) : 0;
}

float ByteReader::f32() {
    const unsigned char* p = nullptr;
    return take(4, p) ? std::bit_cast<float>(static_cast<std::uint32_t>(little_endian(p, 4))) : 0.0f;
}

double ByteReader::f64() {
    const unsigned char* p = nullptr;
    return take(8, p) ? std::bit_cast<double>(little_endian(p, 8)) : 0.0;
}

std::string_view ByteReader::bytes(std::size_t count) {
    const unsigned char* p = nullptr;
    if (!take(count, p)) return {};
    return {reinterpret_cast<const char*>(p), count};
}

std::uint32_t ByteReader::count(std::uint32_t max) {
    // Kept before the read so that the message points at the count field, not behind it. A failed
    // read gives 0, which passes the limit test and is returned.
    const std::size_t start = position();
    const std::uint32_t n = u32();
    if (n > max) {
        fail_at(start, at_byte(start) + "的数量 " + std::to_string(n) + " 超过了上限 " + std::to_string(max) + "。");
        return 0;
    }
    return n;
}

std::string ByteReader::text(std::size_t max_bytes) {
    const std::size_t start = position();
    const std::uint32_t length = u32();
    if (!ok()) return {};
    if (length > max_bytes) {
        fail_at(start, at_byte(start) + "的文字长度 " + std::to_string(length) + " 超过了上限 " +
                           std::to_string(max_bytes) + "。");
        return {};
    }
    // Widened before adding 1, so that the largest 32-bit length does not wrap to 0 where `size_t`
    // has 64 bits.
    std::string_view raw = bytes(std::size_t{length} + 1);
    if (!ok()) return {};
    raw.remove_suffix(1); // the terminating byte, whatever it holds
    // Cuts the text only; the position has already passed the full stored length. "AB", a zero
    // byte and "CD" give "AB".
    raw = raw.substr(0, raw.find('\0'));
    return from_gb18030(raw);
}

std::string_view ByteReader::blob(std::size_t max_bytes) {
    const std::size_t start = position();
    const std::uint32_t size = u32();
    if (!ok()) return {};
    if (size > max_bytes || size > remaining()) {
        fail_at(start, at_byte(start) + "的数据块长度 " + std::to_string(size) +
                           (size > max_bytes ? " 超过了上限。" : " 超出了文件。"));
        return {};
    }
    // The view points into the input, so the caller must keep those bytes alive.
    return bytes(size);
}

ByteReader ByteReader::sub_reader(std::size_t count) {
    const std::size_t start = position();
    const std::string_view part = bytes(count);
    // Passing `start` as origin makes the sub-reader report file positions: an error 4 bytes into
    // a part at 100 is reported at 104.
    ByteReader sub(part, start);
    if (!ok()) sub.fail_at(error_position_, message_);
    return sub;
}

void ByteReader::absorb(const ByteReader& sub) {
    if (!sub.ok()) fail_at(sub.error_position_, sub.message_);
}

void ByteReader::seek(std::size_t position) {
    if (!ok()) return;
    // The position excludes `origin_`. With 20 bytes, 20 is accepted as the end and 21 fails.
    if (position > bytes_.size()) {
        fail_at(origin_ + bytes_.size(), "文件在" + at_byte(origin_ + bytes_.size()) + "意外结束。");
        return;
    }
    pos_ = position;
}

void ByteReader::fail(std::string message) { fail_at(position(), std::move(message)); }

} // namespace base
