#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Line-based texts: the circuit experiment files and the clipboard texts of objects. One item a line,
/// each line ended by CR LF; in files the lines are GB18030, on the clipboard UTF-8.
namespace base {

/// The lines of a text: a line ends at CR LF, LF or a lone CR; a last line without an ending still
/// counts, and an ending at the very end adds no empty line.
std::vector<std::string> split_lines(std::string_view text);

/// Every line followed by CR LF. A line break inside a line would split it on reading and shift every
/// later item, so each CR or LF inside a line is written as a blank.
std::string join_lines(const std::vector<std::string>& lines);

/// The lines of a file in the code page, decoded to UTF-8.
std::vector<std::string> decode_file_lines(std::string_view bytes);

/// The lines as the bytes of a file: CR LF endings, GB18030.
std::string encode_file_lines(const std::vector<std::string>& lines);

/// Bytes of a picture file as `bmp_hex_lines`: the number of whole 1024-byte blocks, the size of the
/// tail, one line of 2048 upper-case hexadecimal digits per block, and one line for the tail (empty when
/// the tail is 0).
void append_hex_lines(std::vector<std::string>& lines, std::string_view bytes);

/// Reads items line by line, strictly, with a sticky failure like `ByteReader`: after the first failure
/// every read gives an empty value and the position stays.
class LineReader {
public:
    explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    /// The next line as it stands.
    std::string text();
    /// A decimal integer line ("%i").
    int integer();
    /// A number line in the value-text form.
    double number();
    /// A flag line: set exactly when the line is "1".
    bool flag() { return text() == "1"; }
    /// A boolean line: true exactly when the line is "true".
    bool boolean() { return text() == "true"; }
    /// A picture in `bmp_hex_lines`, at most `max_bytes` long.
    std::string hex_block(std::size_t max_bytes);

    /// Marks the text as refused at the line just read, for checks of the caller.
    void fail(std::string message);

    bool ok() const { return message_.empty(); }
    explicit operator bool() const { return ok(); }
    /// What failed, in the words shown to the user, with its line number; empty when ok.
    const std::string& error() const { return message_; }
    /// The 1-based number of the line where the first failure happened.
    std::size_t error_line() const { return error_line_; }

    /// Lines read so far.
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return lines_.size() - pos_; }
    bool at_end() const { return pos_ == lines_.size(); }
    /// The lines not read yet.
    std::vector<std::string> rest() const;

private:
    const std::string* next();
    void fail_at(std::size_t line, std::string message);

    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    std::string message_;
    std::size_t error_line_ = 0;
};

/// Writes items line by line, the counterpart of `LineReader`.
class LineWriter {
public:
    void text(std::string_view line) { lines_.emplace_back(line); }
    void integer(long long value);
    /// The 15-digit value text.
    void number(double value);
    void flag(bool value) { text(value ? "1" : "0"); }
    void boolean(bool value) { text(value ? "true" : "false"); }
    void hex_block(std::string_view bytes) { append_hex_lines(lines_, bytes); }

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

} // namespace base
