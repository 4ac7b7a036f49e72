#include "circuit/dialogs/annotations/annotation_dialogs.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

/// The font of a new note: the dialog's own label font, 宋体 12 pixels in navy.
base::FontRecord new_note_font() {
    base::FontRecord font;
    font.colour = base::colours::navy;
    font.height = -12;
    font.name = "宋体";
    return font;
}

/// The note's lines as the memo holds them; a last line break ends the last line, it starts none.
std::vector<std::string> memo_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

QPlainTextEdit* memo_of(QWidget* any_part) {
    auto* dialog = qobject_cast<ui::FormDialog*>(any_part->window());
    return dialog ? qobject_cast<QPlainTextEdit*>(dialog->field("text")) : nullptr;
}

/// The list that inserts "{name}" of a variable at the memo's caret, over what is selected there.
/// It also shows the draft's font in the memo.
ui::CustomRow variable_inserter(const script::VariableTable& variables) {
    QStringList items{QStringLiteral("选择变量")};
    for (const script::Variable& variable : variables.records())
        items.push_back(ui::to_qstring(variable.name + "（" + variable.description + "）"));
    return {[items](ui::FormEditor&, QWidget* parent) -> QWidget* {
                auto* combo = new QComboBox(parent);
                combo->addItems(items);
                combo->setMinimumWidth(160);
                QObject::connect(combo, &QComboBox::activated, combo, [combo](int item) {
                    QPlainTextEdit* memo = memo_of(combo);
                    if (memo == nullptr) return;
                    if (item > 0) {
                        const QString text = combo->itemText(item);
                        memo->textCursor().insertText(QLatin1Char('{') + text.left(text.indexOf(QStringLiteral("（"))) +
                                                      QLatin1Char('}'));
                    }
                    memo->setFocus();
                });
                return combo;
            },
            [](QWidget* combo, const ui::Draft& draft) {
                QPlainTextEdit* memo = memo_of(combo);
                if (memo == nullptr) return;
                const base::FontRecord& font = draft.font("font");
                memo->setFont(ui::to_qfont(font));
                QPalette palette = memo->palette();
                palette.setColor(QPalette::Text, ui::to_qcolor(font.colour));
                memo->setPalette(palette);
            }};
}

} // namespace

ui::FormDescription describe_note(DialogServices& services, ui::FormMode mode, int slot, Point position) {
    ui::FormDescription form;
    form.caption = "注释框";
    ui::Group& page = form.add_page({});
    page.add_note("注释文本：");
    page.add_memo("text", {});
    form.below_pages.across = true;
    form.below_pages.add_custom("insert", variable_inserter(services.experiment.variables));
    form.below_pages.add_button("选择字体", [](ui::FormEditor& editor) {
        const auto chosen = editor.prompts().choose_font(editor.widget(), editor.draft().font("font"));
        if (!chosen) return;
        editor.edit([&chosen](ui::Draft& draft) {
            draft.set_font("font", *chosen);
            return ui::Verdict::pass();
        });
    });

    Experiment& experiment = services.experiment;
    const auto index = static_cast<std::size_t>(slot);
    const bool creating = mode == ui::FormMode::create;
    form.load = [&experiment, index, creating] {
        ui::Draft draft;
        draft.set_text("text", creating ? std::string() : joined(experiment.notes[index].lines));
        draft.set_font("font", creating ? new_note_font() : experiment.notes[index].font);
        return draft;
    };
    form.add_check({"text", {}, [](ui::Draft& draft) {
                        const std::vector<std::string> lines = memo_lines(draft.text("text"));
                        const bool empty = std::all_of(lines.begin(), lines.end(), [](auto& l) { return l.empty(); });
                        return empty ? ui::Verdict::refuse("请填入注释。", ui::Presentation::plain)
                                     : ui::Verdict::pass();
                    }});
    form.store = [&experiment, index, creating, position](const ui::Draft& draft) {
        NoteBox note;
        if (creating) {
            note.position = position;
        } else {
            note = experiment.notes[index];
        }
        note.font = draft.font("font");
        note.lines = memo_lines(draft.text("text"));
        const QFontMetrics metrics(ui::to_qfont(note.font));
        note.width = 0;
        for (const std::string& line : note.lines)
            note.width = std::max(note.width, metrics.horizontalAdvance(ui::to_qstring(line)));
        note.height = static_cast<std::int32_t>(
            std::trunc(std::abs(static_cast<double>(note.lines.size()) * note.font.height * 1.1)));
        if (creating)
            experiment.notes.push_back(std::move(note));
        else
            experiment.notes[index] = std::move(note);
    };
    return form;
}

} // namespace circuit
