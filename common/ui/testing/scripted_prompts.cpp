/*
 * Answers prompts from queues instead of opening windows. A prompt takes the front of its own
 * queue; an empty queue yields the refusing answer and adds a line to unexpected_. The file,
 * colour and font prompts share take, while the two kinds of question, whose answers are not
 * optional, follow the same steps themselves.
 */
#include "common/ui/testing/scripted_prompts.h"

namespace ui::testing {

namespace {

// An empty result has two causes: a queued nullopt is a scripted Cancel and leaves no note, an
// empty queue does. With nullopt and X queued, three calls give nullopt, X, then nullopt with a
// note.
template <typename T>
std::optional<T> take(std::deque<std::optional<T>>& queue, QStringList& unexpected, const QString& what) {
    if (queue.empty()) {
        unexpected.push_back(what);
        return std::nullopt;
    }
    if (!queue.front()) {
        queue.pop_front();
        return std::nullopt;
    }
    // Moved out first, since pop_front destroys the element.
    T answer = std::move(*queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

QStringList ScriptedPrompts::message_texts() const {
    QStringList texts;
    for (const Message& message : messages_) texts.push_back(message.text);
    return texts;
}

// Finds the prompts a test expected but that never came; unexpected_ tells the reverse.
bool ScriptedPrompts::all_answered() const {
    return questions_answers_.empty() && three_way_answers_.empty() && open_answers_.empty() && save_answers_.empty() &&
           colour_answers_.empty() && font_answers_.empty();
}

void ScriptedPrompts::show_message(QWidget*, const Message& message) { messages_.push_back(message); }

bool ScriptedPrompts::ask(QWidget*, const Question& question) {
    questions_.push_back(question);
    if (questions_answers_.empty()) {
        unexpected_.push_back(QStringLiteral("question: ") + question.text);
        return false;
    }
    const bool yes = questions_answers_.front();
    questions_answers_.pop_front();
    return yes;
}

// Shares the record of questions with ask, so their common order is kept, but not its answers.
Answer ScriptedPrompts::ask_with_cancel(QWidget*, const Question& question) {
    questions_.push_back(question);
    if (three_way_answers_.empty()) {
        unexpected_.push_back(QStringLiteral("question: ") + question.text);
        return Answer::cancel;
    }
    const Answer answer = three_way_answers_.front();
    three_way_answers_.pop_front();
    return answer;
}

std::optional<FileChoice> ScriptedPrompts::open_file(QWidget*, const FileRequest& request) {
    file_requests_.push_back(request);
    return take(open_answers_, unexpected_, QStringLiteral("open file: ") + request.title);
}

std::optional<FileChoice> ScriptedPrompts::save_file(QWidget*, const FileRequest& request) {
    file_requests_.push_back(request);
    return take(save_answers_, unexpected_, QStringLiteral("save file: ") + request.title);
}

std::optional<base::Colour> ScriptedPrompts::choose_colour(QWidget*, base::Colour initial) {
    colour_requests_.push_back(initial);
    return take(colour_answers_, unexpected_, QStringLiteral("colour"));
}

// The initial font is not recorded, unlike the initial colour.
std::optional<base::FontRecord> ScriptedPrompts::choose_font(QWidget*, const base::FontRecord&) {
    return take(font_answers_, unexpected_, QStringLiteral("font"));
}

} // namespace ui::testing
