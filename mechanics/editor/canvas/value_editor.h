#pragma once
// The in-place value box: a one-line edit that opens over the value a plain line note shows of the
// first variable named in its braces. Enter or the next press on the canvas commits it, Esc closes it.

#include "common/paint/fonts.h"
#include "mechanics/editor/editor_host.h"
#include "mechanics/script/variable_binding.h"

#include <QLineEdit>
#include <string>

namespace mechanics {

/// The line edit itself; it reports Enter and Esc.
class ValueBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent);

Q_SIGNALS:
    void escape_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ValueEditor {
public:
    explicit ValueEditor(QWidget* canvas);

    bool is_open() const;
    /// Opens the box over line note `note`, showing the value of its first braced variable as the
    /// note shows it.
    void open(const Experiment& experiment, const LineNote& note);
    /// Stores a changed, valid number as the variable's value and initial value and writes it into
    /// the scene at once; an untouched box stores nothing. False, with "请输入一个实数。" shown and
    /// the box left open, when the text is no number. The box is closed otherwise.
    bool commit(EditorHost& host, VariableBinding& binding);
    void close();

    ValueBox* box() { return box_; }
    const std::string& variable_name() const { return variable_name_; }

private:
    ValueBox* box_;
    paint::FontCache fonts_;
    std::string variable_name_;
    QString shown_;
};

} // namespace mechanics
