#pragma once
#include "common/ui/prompts.h"

#include <deque>
#include <vector>

namespace ui::testing {

/// Prompts for tests: messages are recorded, questions and choices are answered from queues filled
/// beforehand (Yes/No/Cancel questions from a queue of their own). A prompt with no queued answer is
/// answered No or Cancel (Cancel for a Yes/No/Cancel question) and noted in `unexpected`,
/// so a test can fail on it without a window ever blocking.
class ScriptedPrompts final : public Prompts {
public:
    void answer_question(bool yes) { questions_answers_.push_back(yes); }
    void answer_with_cancel(Answer answer) { three_way_answers_.push_back(answer); }
    void answer_open_file(std::optional<FileChoice> choice) { open_answers_.push_back(std::move(choice)); }
    void answer_save_file(std::optional<FileChoice> choice) { save_answers_.push_back(std::move(choice)); }
    void answer_colour(std::optional<base::Colour> colour) { colour_answers_.push_back(colour); }
    void answer_font(std::optional<base::FontRecord> font) { font_answers_.push_back(std::move(font)); }

    const std::vector<Message>& messages() const { return messages_; }
    /// The texts of the messages, in order.
    QStringList message_texts() const;
    const std::vector<Question>& questions() const { return questions_; }
    const std::vector<FileRequest>& file_requests() const { return file_requests_; }
    /// Initial colours of the colour prompts, in order.
    const std::vector<base::Colour>& colour_requests() const { return colour_requests_; }
    /// Descriptions of the prompts that found no queued answer.
    const QStringList& unexpected() const { return unexpected_; }
    /// Whether every queued answer has been used.
    bool all_answered() const;

    void show_message(QWidget* parent, const Message& message) override;
    bool ask(QWidget* parent, const Question& question) override;
    Answer ask_with_cancel(QWidget* parent, const Question& question) override;
    std::optional<FileChoice> open_file(QWidget* parent, const FileRequest& request) override;
    std::optional<FileChoice> save_file(QWidget* parent, const FileRequest& request) override;
    std::optional<base::Colour> choose_colour(QWidget* parent, base::Colour initial) override;
    std::optional<base::FontRecord> choose_font(QWidget* parent, const base::FontRecord& initial) override;

private:
    std::deque<bool> questions_answers_;
    std::deque<Answer> three_way_answers_;
    std::deque<std::optional<FileChoice>> open_answers_;
    std::deque<std::optional<FileChoice>> save_answers_;
    std::deque<std::optional<base::Colour>> colour_answers_;
    std::deque<std::optional<base::FontRecord>> font_answers_;
    std::vector<Message> messages_;
    std::vector<Question> questions_;
    std::vector<FileRequest> file_requests_;
    std::vector<base::Colour> colour_requests_;
    QStringList unexpected_;
};

} // namespace ui::testing
