#include "mechanics/editor/canvas/value_editor.h"

#include "common/base/number_text.h"
#include "common/ui/qt_conversions.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/render/draw_context.h"

#include <QKeyEvent>

namespace mechanics {

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("value_box"));
    hide();
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT escape_pressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

ValueEditor::ValueEditor(QWidget* canvas) : box_(new ValueBox(canvas)) {}

bool ValueEditor::is_open() const { return box_->isVisible(); }

void ValueEditor::open(const Experiment& e, const LineNote& note) {
    const std::string& text = note.text;
    const std::size_t open_brace = text.find('{');
    const std::size_t close_brace = text.find('}');
    std::string prefix = text.substr(0, open_brace == std::string::npos ? text.size() : open_brace);
    variable_name_.clear();
    std::string value;
    if (open_brace != std::string::npos && close_brace != std::string::npos && close_brace > open_brace) {
        variable_name_ = text.substr(open_brace + 1, close_brace - open_brace - 1);
        const std::string head = TableLiveValues().expand(e, text.substr(0, close_brace + 1));
        value = head.size() > prefix.size() ? head.substr(prefix.size()) : std::string();
    } else {
        prefix.clear(); // a note without a name in braces offers an empty box at its left edge
    }
    const paint::ResolvedFont& font = fonts_.resolve(note.font, true);
    shown_ = ui::to_qstring(value);
    const int left = note.x + static_cast<int>(font.metrics.horizontalAdvance(ui::to_qstring(prefix)));
    const int width = static_cast<int>(font.metrics.horizontalAdvance(shown_)) + 10;
    box_->setFont(font.font);
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Text, Qt::black);
    box_->setPalette(palette);
    box_->setText(shown_);
    box_->setGeometry(left, note.y - 2, width, box_->sizeHint().height());
    box_->show();
    box_->setFocus(Qt::OtherFocusReason);
    box_->home(false);
}

bool ValueEditor::commit(EditorHost& host, VariableBinding& binding) {
    if (!is_open()) return true;
    Experiment& e = host.experiment();
    const int index = e.variables.find_variable(variable_name_);
    const QString typed = box_->text();
    if (index >= 0 && typed != shown_) {
        const std::string text = ui::to_utf8(typed);
        if (!base::parse_number(text)) {
            show_tip(host, "请输入一个实数。");
            box_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        e.variables.set_value(index, text);
        e.variables.set_initial_value(index, text);
        binding.write_back_variables(e, host.run_advancing());
    }
    close();
    return true;
}

void ValueEditor::close() {
    box_->hide();
    variable_name_.clear();
    shown_.clear();
}

} // namespace mechanics
