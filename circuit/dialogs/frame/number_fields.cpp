/*
 * Keeps a number field as three texts in the draft: the visible one, a copy of it as loaded, and
 * the exact value. The setters write all three; `number_value` compares the first two to decide
 * whether the exact value still holds or the typed text must be parsed. `checked_number` is for
 * storing, after a check has accepted the field. `whole_number` stands apart and works on bare
 * text without a draft.
 */
#include "circuit/dialogs/frame/number_fields.h"

#include "common/base/number_text.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace circuit {
namespace {

std::string shown_key(std::string_view key) { return std::string(key) + "#shown"; }
std::string exact_key(std::string_view key) { return std::string(key) + "#exact"; }

/// The shortest text that reads back as exactly `value`.
std::string round_trip_text(double value) {
    char buffer[32];
    // `to_chars` writes no terminating zero, so the string is built up to the returned end; the
    // shortest form of a double takes at most 24 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> exact_value(const ui::Draft& draft, std::string_view key) {
    const std::string exact = exact_key(key);
    if (!draft.has(exact)) return std::nullopt;
    const std::string& text = draft.text(exact);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

} // namespace

void set_number(ui::Draft& draft, const std::string& key, double value) {
    set_number_shown_as(draft, key, value, base::format_number(value));
}

void set_number_shown_as(ui::Draft& draft, const std::string& key, double value, std::string shown) {
    draft.set_text(key, shown);
    draft.set_text(shown_key(key), std::move(shown));
    draft.set_text(exact_key(key), round_trip_text(value));
}

bool unedited(const ui::Draft& draft, std::string_view key) {
    const std::string shown = shown_key(key);
    // Compares texts, not keystrokes: a field changed and typed back to its loaded text counts as
    // unedited.
    return draft.has(shown) && draft.text(shown) == draft.text(key);
}

std::optional<double> number_value(const ui::Draft& draft, std::string_view key) {
    // With 2.4567 loaded and shown as "2.46", an untouched field gives 2.4567, while typing "2.5"
    // gives 2.5. Without a readable exact value the visible text is parsed.
    if (unedited(draft, key))
        if (const std::optional<double> exact = exact_value(draft, key)) return exact;
    return base::parse_number(draft.text(key));
}

double checked_number(const ui::Draft& draft, std::string_view key) {
    const std::optional<double> value = number_value(draft, key);
    // Reaching this is a programming error, not a user's mistake: the form stored a field that no
    // check had refused.
    if (!value) throw std::logic_error("field '" + std::string(key) + "' was stored without its check");
    return *value;
}

std::optional<long long> whole_number(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::string_view body = text.substr(begin, end - begin);
    // `from_chars` takes a minus but no plus, so the plus is removed first; "+-5" is refused here
    // because it would otherwise read as -5.
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-') return std::nullopt;
    }
    if (body.empty()) return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // The end test refuses trailing text such as "12a" or "3.5"; a number too large for `long
    // long` fails through the error code.
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return std::nullopt;
    return value;
}

} // namespace circuit
