#pragma once
// Drives a property dialog through its real widgets, as a user would.

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QString>
#include <memory>
#include <ostream>

/// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace testing_dialogs {

class Driver {
public:
    /// Builds the dialog from `form` and shows it.
    explicit Driver(ui::FormDescription form);
    ~Driver();

    ui::FormDialog& dialog() { return *dialog_; }
    ui::testing::ScriptedPrompts prompts;

    QLineEdit* edit(const char* key);
    QString text(const char* key);
    /// Selects all of the field's text, deletes it and types `text` key by key (Chinese through the
    /// input method).
    void retype(const char* key, const QString& text);
    /// Clicks a check box on its box.
    void tick(const char* key);
    /// Chooses item `index` of a list as a user does, with the keyboard.
    void choose(const char* key, int index);
    QComboBox* combo(const char* key);
    /// Radio button `index` of a radio row.
    QAbstractButton* radio(const char* key, int index);
    void click(QAbstractButton* button);
    void press_ok();
    void press_cancel();
    /// Shows the page titled `title`, clicking its tab.
    void show_page(const QString& title);
    QString current_page() const;
    /// The variable names as the variable page's list shows them, row by row.
    QStringList listed_variables() const;
    /// Whether the field of `key`, or a widget inside it, has the focus.
    bool focused(const char* key) const;
    bool accepted() const;
    bool open() const;

private:
    std::unique_ptr<ui::FormDialog> dialog_;
};

/// Types `text` into `widget` key by key, Chinese characters through the input method.
void type_into(QWidget* widget, const QString& text);

} // namespace testing_dialogs
