#include "common/base/byte_writer.h"

#include "common/base/gb18030.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace base {

void ByteWriter::f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::f64(double value) { put(std::bit_cast<std::uint64_t>(value), 8); }

bool ByteWriter::text(std::string_view utf8, std::size_t max_bytes) {
    std::string encoded = to_gb18030(utf8);
    const bool whole = encoded.size() <= max_bytes;
    if (!whole) encoded = to_gb18030(gbk_prefix(utf8, max_bytes));
    // A zero byte inside would end the text early on reading; keep what comes before it.
    encoded = encoded.substr(0, encoded.find('\0'));
    u32(static_cast<std::uint32_t>(encoded.size()));
    bytes(encoded);
    u8(0);
    return whole;
}

bool ByteWriter::blob(std::string_view data) {
    if (data.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    u32(static_cast<std::uint32_t>(data.size()));
    bytes(data);
    return true;
}

} // namespace base
