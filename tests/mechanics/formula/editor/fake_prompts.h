#pragma once
#include "mechanics/formula/editor/formula_prompts.h"

#include <deque>

namespace mechanics::formula {

/// Answers the editor's questions from a script and keeps the messages it was shown.
class FakePrompts final : public FormulaPrompts {
public:
    void show_message(QWidget*, const QString& text) override { messages.push_back(text); }
    std::optional<SavedFile> save_picture(QWidget*, const QStringList& filters) override {
        offered_filters = filters;
        if (saves.empty()) return std::nullopt;
        SavedFile next = saves.front();
        saves.pop_front();
        return next;
    }
    std::optional<QColor> choose_colour(QWidget*, const QColor&) override { return colour; }

    QStringList messages;
    QStringList offered_filters;
    std::deque<SavedFile> saves;
    std::optional<QColor> colour;
};

} // namespace mechanics::formula
