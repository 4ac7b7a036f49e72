#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

/// The caption of the labs' message box and of their questions.
inline const QString tip_title = QStringLiteral("提示");

enum class MessageButtons { ok, ok_cancel };
enum class MessageIcon { none, information, warning, critical };

/// A message whose answer is not used. A plain message has one OK button and the program's title;
/// a tip is captioned "提示" with OK and Cancel, as the labs' number and range checks are.
struct Message {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;

    friend bool operator==(const Message&, const Message&) = default;
};

enum class QuestionButtons { yes_no, ok_cancel, yes_no_cancel };

/// The answer to a question with Yes, No and Cancel; Esc and the close box are Cancel.
enum class Answer { yes, no, cancel };

/// A question whose answer is used: Yes or OK is true.
struct Question {
    QString text;
    QString title = tip_title;
    QuestionButtons buttons = QuestionButtons::yes_no;
    MessageIcon icon = MessageIcon::warning;

    friend bool operator==(const Question&, const Question&) = default;
};

/// One entry of a file dialog's type list. `caption` is shown exactly as written; `patterns` select.
struct FileFilter {
    QString caption;
    QStringList patterns;

    /// Reads the "caption|patterns|caption|patterns" form in which the labs write their filters;
    /// patterns within one entry are separated by ";".
    static QList<FileFilter> list_from(const QString& pairs);

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

struct FileRequest {
    QString title;
    QList<FileFilter> filters;
    /// Folder to start in; empty for the dialog's own choice.
    QString folder;
    /// Name proposed in a save dialog.
    QString file_name;
    /// Appended by the dialog when a typed name has no extension ("exp", without the point).
    QString default_suffix;
};

struct FileChoice {
    QString path;
    /// Index into the request's `filters` of the type chosen in the dialog.
    int filter = 0;
};

/// Everything the labs ask of the user in a window of its own. The labs hold a `Prompts&` and never
/// open these windows directly, so tests replace it with `testing::ScriptedPrompts` and drive the real
/// dialogs without blocking. Every window is modal to `parent` (the application when it is null).
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void show_message(QWidget* parent, const Message& message) = 0;
    virtual bool ask(QWidget* parent, const Question& question) = 0;
    /// A question with Yes, No and Cancel (`question.buttons` is `yes_no_cancel`). By default it is put
    /// to `ask`, whose true is Yes and false No, for prompts that never offer a Cancel.
    virtual Answer ask_with_cancel(QWidget* parent, const Question& question);
    virtual std::optional<FileChoice> open_file(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<FileChoice> save_file(QWidget* parent, const FileRequest& request) = 0;
    /// Starts at `initial`; nothing when the user cancels.
    virtual std::optional<base::Colour> choose_colour(QWidget* parent, base::Colour initial) = 0;
    /// Face, size, style and colour; the record's charset and pitch are kept.
    virtual std::optional<base::FontRecord> choose_font(QWidget* parent, const base::FontRecord& initial) = 0;

    /// A plain message: one OK button under the program's title.
    void message(QWidget* parent, const QString& text);
    /// A message captioned "提示" with OK and Cancel, either of which only closes it.
    void tip(QWidget* parent, const QString& text);
    /// A Yes/No question captioned "提示" with the warning icon.
    bool ask_yes_no(QWidget* parent, const QString& text);
    /// A Yes/No/Cancel question captioned "提示" with the warning icon.
    Answer ask_yes_no_cancel(QWidget* parent, const QString& text);
    /// An OK/Cancel question captioned `title`.
    bool ask_ok_cancel(QWidget* parent, const QString& text, const QString& title = tip_title);
    /// Before a command drops the work on show (New, Open, closing): asks `question` with Yes, No and
    /// Cancel. True when the command may go on: Yes once `save` has succeeded, or No. Cancel, Esc, the
    /// close box, and a save that failed or was cancelled keep everything as it was.
    bool offer_save(QWidget* parent, const QString& question, const std::function<bool()>& save);
};

/// The real windows: Qt's message box, file, colour dialogs and the font-with-colour dialog, with the
/// captions and buttons in Chinese.
class DialogPrompts final : public Prompts {
public:
    void show_message(QWidget* parent, const Message& message) override;
    bool ask(QWidget* parent, const Question& question) override;
    Answer ask_with_cancel(QWidget* parent, const Question& question) override;
    std::optional<FileChoice> open_file(QWidget* parent, const FileRequest& request) override;
    std::optional<FileChoice> save_file(QWidget* parent, const FileRequest& request) override;
    std::optional<base::Colour> choose_colour(QWidget* parent, base::Colour initial) override;
    std::optional<base::FontRecord> choose_font(QWidget* parent, const base::FontRecord& initial) override;
};

} // namespace ui
