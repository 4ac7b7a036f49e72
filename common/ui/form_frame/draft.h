#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

/// What a property dialog edits: one value per field, named by a key the dialog chooses. A dialog's
/// `load` fills it from the record, its checks read it, its `store` writes it back, so the same
/// steps run with or without a window. Texts are UTF-8 and hold what was typed, numbers included.
class Draft {
public:
    using Value = std::variant<std::string, bool, int, base::Colour, base::FontRecord>;

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    /// The value of `key`; a missing key is a programming error and throws std::logic_error.
    const Value& value(std::string_view key) const;
    void set(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }

    const std::string& text(std::string_view key) const { return get<std::string>(key); }
    bool flag(std::string_view key) const { return get<bool>(key); }
    int index(std::string_view key) const { return get<int>(key); }
    base::Colour colour(std::string_view key) const { return get<base::Colour>(key); }
    const base::FontRecord& font(std::string_view key) const { return get<base::FontRecord>(key); }
    /// The text of `key` read as the labs read numbers (`base::parse_number`): blanks around it, "." as
    /// the point, an optional exponent; nothing for any other text ("1,5", "inf").
    std::optional<double> number(std::string_view key) const;

    void set_text(std::string key, std::string text) { set(std::move(key), Value(std::move(text))); }
    void set_flag(std::string key, bool flag) { set(std::move(key), Value(flag)); }
    void set_index(std::string key, int index) { set(std::move(key), Value(index)); }
    void set_colour(std::string key, base::Colour colour) { set(std::move(key), Value(colour)); }
    void set_font(std::string key, base::FontRecord font) { set(std::move(key), Value(std::move(font))); }

    /// Items of a list field that are known only when loading (the moving objects of the scene);
    /// they replace the items the form gives.
    void set_choices(std::string key, std::vector<std::string> items) {
        choices_.insert_or_assign(std::move(key), std::move(items));
    }
    const std::vector<std::string>* choices(std::string_view key) const;

    friend bool operator==(const Draft&, const Draft&) = default;

private:
    template <typename T>
    const T& get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::vector<std::string>, std::less<>> choices_;
};

} // namespace ui
