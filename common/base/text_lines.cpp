/*
 * Converts between raw text and lists of lines, and reads or writes typed items on top of such
 * lists. Input passes through decode_file_lines and split_lines into a LineReader; output runs
 * from a LineWriter through join_lines to GB18030. Items are read through next(), which moves pos_
 * and reports a missing line, and failures end in fail_at, which keeps the first one.
 * append_hex_lines and hex_block must agree on the layout of a picture.
 */
#include "common/base/text_lines.h"

#include "common/base/gb18030.h"
#include "common/base/number_text.h"

namespace base {
namespace {

constexpr std::size_t hex_block_bytes = 1024;

// Takes both cases, although append_hex_lines writes capitals only; -1 marks any other character.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// The bytes of one line of hexadecimal digits, which must hold exactly `count` bytes.
bool append_hex_bytes(std::string& out, std::string_view line, std::size_t count) {
    // The exact length also guarantees that line[i + 1] exists below. On a false return the bytes
    // decoded before the bad digit stay in `out`, so the caller has to drop it.
    if (line.size() != 2 * count) return false;
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = hex_value(line[i]);
        const int low = hex_value(line[i + 1]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high << 4 | low);
    }
    return true;
}

std::string line_text(std::size_t line) { return "第 " + std::to_string(line) + " 行"; }

} // namespace

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // A CR LF pair is stepped over as one ending, so "a\r\n\nb" gives "a", "" and "b".
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        for (char c : line) text += (c == '\r' || c == '\n') ? ' ' : c;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> decode_file_lines(std::string_view bytes) { return split_lines(from_gb18030(bytes)); }

std::string encode_file_lines(const std::vector<std::string>& lines) { return to_gb18030(join_lines(lines)); }

void append_hex_lines(std::vector<std::string>& lines, std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const std::size_t blocks = bytes.size() / hex_block_bytes;
    const std::size_t tail = bytes.size() % hex_block_bytes;
    lines.push_back(std::to_string(blocks));
    lines.push_back(std::to_string(tail));
    for (std::size_t start = 0; start < bytes.size(); start += hex_block_bytes) {
        const std::string_view block = bytes.substr(start, hex_block_bytes);
        std::string line;
        line.reserve(2 * block.size());
        for (char c : block) {
            const auto byte = static_cast<unsigned char>(c);
            line += digits[byte >> 4];
            line += digits[byte & 0xF];
        }
        lines.push_back(std::move(line));
    }
    // The reader expects blocks + 1 data lines even without a tail, so 0 bytes give "0", "0" and
    // an empty line, while 2500 bytes give "2", "452", two lines of 2048 digits and one of 904.
    if (tail == 0) lines.emplace_back();
}

const std::string* LineReader::next() {
    if (!ok()) return nullptr;
    if (pos_ == lines_.size()) {
        fail_at(pos_ + 1, "文字在" + line_text(pos_ + 1) + "意外结束。");
        return nullptr;
    }
    // After this step pos_ is also the 1-based number of the line just returned, which the error
    // messages rely on.
    return &lines_[pos_++];
}

void LineReader::fail_at(std::size_t line, std::string message) {
    // The first failure wins. Since ok() tests for an empty message, `message` must hold some
    // text.
    if (!ok()) return;
    message_ = std::move(message);
    error_line_ = line;
}

void LineReader::fail(std::string message) { fail_at(pos_, std::move(message)); }

std::string LineReader::text() {
    const std::string* line = next();
    return line ? *line : std::string();
}

int LineReader::integer() {
    const std::string* line = next();
    if (!line) return 0;
    const std::optional<int> value = parse_integer(*line);
    if (!value) fail_at(pos_, line_text(pos_) + "“" + *line + "”不是一个整数。");
    return value.value_or(0);
}

double LineReader::number() {
    const std::string* line = next();
    if (!line) return 0;
    const std::optional<double> value = parse_number(*line);
    if (!value) fail_at(pos_, line_text(pos_) + "“" + *line + "”不是一个有效的实数。");
    return value.value_or(0);
}

std::string LineReader::hex_block(std::size_t max_bytes) {
    const std::size_t start = pos_;
    const int blocks = integer();
    const int tail = integer();
    if (!ok()) return {};
    // Signs are checked before the casts, and the sum is widened so that a huge block count cannot
    // wrap past the limit. With 2 and 452 it is 2 * 1024 + 452 = 2500 bytes.
    if (blocks < 0 || tail < 0 || tail >= static_cast<int>(hex_block_bytes) ||
        static_cast<unsigned long long>(blocks) * hex_block_bytes + static_cast<unsigned>(tail) > max_bytes) {
        fail_at(start + 1, line_text(start + 1) + "起的图片大小不对。");
        return {};
    }
    // One line per block plus the tail line must still be there; checked before memory is
    // reserved.
    if (static_cast<std::size_t>(blocks) + 1 > remaining()) {
        fail_at(lines_.size() + 1, "文字在" + line_text(lines_.size() + 1) + "意外结束。");
        return {};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(blocks) * hex_block_bytes + static_cast<std::size_t>(tail));
    // The last round, i == blocks, reads the tail line; for a tail of 0 that line must be empty.
    for (int i = 0; i <= blocks; ++i) {
        const std::size_t count = i < blocks ? hex_block_bytes : static_cast<std::size_t>(tail);
        const std::string* line = next();
        if (!line) return {};
        if (!append_hex_bytes(bytes, *line, count)) {
            fail_at(pos_, line_text(pos_) + "不是图片的十六进制数据。");
            return {};
        }
    }
    return bytes;
}

std::vector<std::string> LineReader::rest() const {
    return {lines_.begin() + static_cast<std::ptrdiff_t>(pos_), lines_.end()};
}

void LineWriter::integer(long long value) { text(format_integer(value)); }

void LineWriter::number(double value) { text(format_number(value)); }

} // namespace base
