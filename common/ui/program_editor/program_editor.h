#pragma once
#include "common/script/dialect.h"
#include "common/script/program_table.h"
#include "common/script/variable_table.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ui {

class Prompts;

/// The event-program editor of both labs ("程序编辑器"): the experiment's variables above, one
/// program's lines below, and buttons that insert block templates, functions, statements and
/// variable names at the caret, never through the system clipboard.
///
/// OK stores the lines into the program; Cancel, Esc and the close box store nothing; the
/// mechanics lab's "停止" closes asking the caller to stop its run. Opened on a failed program, the
/// caption ends with "(程序中第n行有误)" and the caret stands on that line. What a failed program
/// does once the editor has closed is the lab's: the mechanics lab keeps it halted
/// (`script::ProgramHalt`) until changed lines are stored, the electricity lab runs it again.
class ProgramEditor : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { stored, cancelled, stop_requested };

    ProgramEditor(script::Dialect dialect, Prompts& prompts, QWidget* parent = nullptr);

    /// Shows program `index` of `programs` with the variables of `variables`, which must outlive
    /// the editor's showing; `error_line` is the 0-based line a failed run stopped at.
    void open_program(script::ProgramTable& programs, script::VariableTable& variables, int index,
                      std::optional<int> error_line = std::nullopt);

    /// Opens the lab's variable editor modally; the variable list is read again afterwards.
    void set_variable_editor(std::function<void()> open) { open_variable_editor_ = std::move(open); }

    /// How the editor was last closed.
    Outcome outcome() const { return outcome_; }

    QPlainTextEdit* program_text() const { return program_text_; }
    QTableWidget* variable_list() const { return variable_list_; }

    /// Cancel, Esc and the close box.
    void reject() override;

private:
    void fill_variable_list();
    void insert_lines(const std::vector<std::string>& lines);
    void insert_text(const QString& text);
    void store();
    void request_stop();
    void mark_error_line(int line);
    void closed();

    script::Dialect dialect_;
    Prompts& prompts_;
    script::ProgramTable* programs_ = nullptr;
    script::VariableTable* variables_ = nullptr;
    int program_index_ = 0;
    Outcome outcome_ = Outcome::cancelled;
    std::function<void()> open_variable_editor_;

    QTableWidget* variable_list_ = nullptr;
    QPlainTextEdit* program_text_ = nullptr;
    QComboBox* math_functions_ = nullptr;
    QComboBox* statements_ = nullptr;
    QPushButton* stop_ = nullptr;
};

} // namespace ui
