#pragma once
// The prompts of the property dialogs while an example is built without windows. A shipped example
// must pass every check as it stands, so any message or question is a fault in the example's source
// and stops the build with its text.

#include "common/ui/prompts.h"

#include <stdexcept>
#include <string>

namespace examples {

class UnseenPrompts final : public ui::Prompts {
public:
    void show_message(QWidget*, const ui::Message& message) override {
        throw std::runtime_error("a dialog refused the example: " + message.text.toStdString());
    }
    bool ask(QWidget*, const ui::Question& question) override {
        throw std::runtime_error("a dialog asked about the example: " + question.text.toStdString());
    }
    std::optional<ui::FileChoice> open_file(QWidget*, const ui::FileRequest&) override { return std::nullopt; }
    std::optional<ui::FileChoice> save_file(QWidget*, const ui::FileRequest&) override { return std::nullopt; }
    std::optional<base::Colour> choose_colour(QWidget*, base::Colour) override { return std::nullopt; }
    std::optional<base::FontRecord> choose_font(QWidget*, const base::FontRecord&) override { return std::nullopt; }
};

} // namespace examples
