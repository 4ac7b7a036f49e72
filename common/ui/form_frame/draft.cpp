/*
 * Looks up draft fields by key and turns a misused key into std::logic_error. The typed getters of
 * the header go through `get`, which goes through `value`, so an absent key and a key of another
 * type both end in `missing`.
 */
#include "common/ui/form_frame/draft.h"

#include "common/base/number_text.h"

#include <stdexcept>

namespace ui {

namespace {

[[noreturn]] void missing(std::string_view key, const char* what) {
    throw std::logic_error("draft field '" + std::string(key) + "' " + what);
}

} // namespace

const Draft::Value& Draft::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) missing(key, "does not exist");
    return found->second;
}

template <typename T>
const T& Draft::get(std::string_view key) const {
    const T* value = std::get_if<T>(&this->value(key));
    if (value == nullptr) missing(key, "holds another kind of value");
    return *value;
}

// The body of `get` is visible only in this file, so the header's inline getters link against
// these instantiations. A new alternative in `Draft::Value` needs its own line here before a
// getter can use it.
template const std::string& Draft::get<std::string>(std::string_view) const;
template const bool& Draft::get<bool>(std::string_view) const;
template const int& Draft::get<int>(std::string_view) const;
template const base::Colour& Draft::get<base::Colour>(std::string_view) const;
template const base::FontRecord& Draft::get<base::FontRecord>(std::string_view) const;

std::optional<double> Draft::number(std::string_view key) const { return base::parse_number(text(key)); }

const std::vector<std::string>* Draft::choices(std::string_view key) const {
    const auto found = choices_.find(key);
    return found == choices_.end() ? nullptr : &found->second;
}

} // namespace ui
