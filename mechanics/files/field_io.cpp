#include "mechanics/files/field_io.h"

#include "common/base/gb18030.h"

#include <algorithm>
#include <limits>

namespace mechanics::file_io {

namespace {

/// The first characters of a text, to say which one could not be stored.
std::string opening_of(const std::string& text) {
    const std::string_view start = base::gbk_prefix(text, 24);
    return "“" + std::string(start) + (start.size() < text.size() ? "……”" : "”");
}

} // namespace

void FieldWriter::text(const std::string& value) {
    const std::string encoded = base::to_gb18030(value);
    if (value.find('\0') != std::string::npos) {
        fail("文字" + opening_of(value.substr(0, value.find('\0'))) + "中含有不能保存的空字符。");
    } else if (encoded.size() > max_text_bytes) {
        fail("文字" + opening_of(value) + "超过了 " + std::to_string(max_text_bytes) + " 个字节，请把它改短。");
    }
    // What the reader takes back: at most its room, up to the first zero byte.
    const std::string_view stored = std::string_view(encoded).substr(0, std::min(encoded.find('\0'), max_text_bytes));
    out_->u32(static_cast<std::uint32_t>(stored.size()));
    out_->bytes(stored);
    out_->u8(0);
}

void FieldWriter::picture(const PictureBytes& picture) {
    const auto bytes = picture.bytes();
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        fail("图片太大，不能保存。");
        out_->u32(0);
        return;
    }
    out_->blob({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace mechanics::file_io
