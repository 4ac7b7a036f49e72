#include "common/base/gb18030.h"

#include "common/base/utf8.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>

#include <algorithm>

namespace base {
namespace {

constexpr const char* code_page = "GB18030";

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Stateless, so that a sequence cut short at the end of a text is reported, not held back.
QStringEncoder& encoder() {
    thread_local QStringEncoder instance(code_page, QStringConverter::Flag::Stateless);
    if (!instance.isValid()) require_gb18030();
    instance.resetState();
    return instance;
}

// A fresh decoder for every text: once a decoder has met a bad byte, `resetState` does not clear its
// error, and every later text would be refused.
QStringDecoder decoder() {
    QStringDecoder instance(code_page, QStringConverter::Flag::Stateless);
    if (!instance.isValid()) require_gb18030();
    return instance;
}

QString to_qstring(std::string_view utf8) {
    const std::u32string codes = to_code_points(utf8);
    return QString::fromUcs4(codes.data(), static_cast<qsizetype>(codes.size()));
}

/// Bytes of the GB18030 unit that begins at `pos`: one below 0x80, four when the second byte is a
/// digit (0x30 to 0x39), two otherwise.
std::size_t unit_size(std::string_view bytes, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x81 || lead == 0xFF) return 1;
    if (pos + 1 < bytes.size() && bytes[pos + 1] >= 0x30 && bytes[pos + 1] <= 0x39) return 4;
    return 2;
}

/// Length of the bytes without a last unit that the text cuts short: the converter drops such a tail
/// without a word.
std::size_t complete_length(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t size = unit_size(bytes, pos);
        if (pos + size > bytes.size()) return pos;
        pos += size;
    }
    return pos;
}

QString decode(std::string_view bytes, bool& failed) {
    const std::size_t complete = complete_length(bytes);
    QStringDecoder d = decoder();
    QString text = d.decode(QByteArray(bytes.data(), static_cast<qsizetype>(complete)));
    failed = d.hasError();
    if (complete < bytes.size()) {
        text += QChar(QChar::ReplacementCharacter);
        failed = true;
    }
    return text;
}

} // namespace

bool gb18030_available() { return QStringEncoder(code_page).isValid() && QStringDecoder(code_page).isValid(); }

void require_gb18030() {
    if (!gb18030_available())
        qFatal("This Qt cannot convert GB18030 text (it needs Qt built with ICU); "
               "experiment files cannot be read or written without it.");
}

std::string to_gb18030(std::string_view utf8) {
    if (is_ascii(utf8)) return std::string(utf8);
    const QByteArray bytes = encoder().encode(to_qstring(utf8));
    return bytes.toStdString();
}

std::string from_gb18030(std::string_view bytes) {
    if (is_ascii(bytes)) return std::string(bytes);
    bool failed = false;
    return decode(bytes, failed).toStdString();
}

std::optional<std::string> from_gb18030_strict(std::string_view bytes) {
    if (is_ascii(bytes)) return std::string(bytes);
    bool failed = false;
    const QString text = decode(bytes, failed);
    if (failed) return std::nullopt;
    return text.toStdString();
}

std::size_t gbk_length(std::string_view utf8) {
    if (is_ascii(utf8)) return utf8.size();
    return to_gb18030(utf8).size();
}

std::string_view gbk_prefix(std::string_view utf8, std::size_t max_bytes) {
    if (utf8.size() <= max_bytes && is_ascii(utf8)) return utf8;
    // Every character of the text is one unit of its encoding, so the two can be walked side by side.
    const std::string encoded = to_gb18030(utf8);
    std::size_t pos = 0;
    std::size_t taken = 0;
    while (pos < utf8.size()) {
        const std::size_t size = unit_size(encoded, taken);
        if (taken + size > max_bytes) break;
        taken += size;
        pos = next_char(utf8, pos);
    }
    return utf8.substr(0, pos);
}

} // namespace base
