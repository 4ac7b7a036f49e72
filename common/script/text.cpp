#include "common/script/text.h"

#include <algorithm>

namespace script {

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

int code_page_length(std::string_view text) {
    int length = 0;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x80) {
            ++length;
        } else if (!is_continuation(c)) {
            length += 2;
        }
    }
    return length;
}

std::string remove_blanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    if (suffix.size() > text.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return lower(a) == lower(b); });
}

std::string_view cut_to_code_page_length(std::string_view text, int limit) {
    int length = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = at + 1;
        while (next < text.size() && is_continuation(text[next])) ++next;
        const int width = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2;
        if (length + width > limit) break;
        length += width;
        at = next;
    }
    return text.substr(0, at);
}

} // namespace script
