/*
 * Lets a point be typed as coordinates or as a length and a direction, with one form active at a
 * time: index 0 is Cartesian, 1 polar. switch_polar_entry does the conversion on a draft, using
 * the converters the dialog supplies. The radio row applies it to a copy when a button is clicked,
 * and the checks apply it to the draft itself, so that the checks and the store after them find
 * coordinates.
 */
#include "mechanics/dialogs/frame/polar_entry.h"

#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

/// The values of `keys`, or the first key whose text is not a number.
std::optional<std::string> read_numbers(const ui::Draft& draft, const std::vector<std::string>& keys,
                                        std::vector<double>& values) {
    // After a failure the vector holds only the values before the failing key, so it is of use
    // only when nothing is returned.
    values.clear();
    for (const std::string& key : keys) {
        const std::optional<double> value = draft.number(key);
        if (!value) return key;
        values.push_back(*value);
    }
    return std::nullopt;
}

void focus_field(ui::FormEditor& editor, const std::string& key) {
    auto* dialog = dynamic_cast<ui::FormDialog*>(editor.widget());
    if (dialog == nullptr) return;
    if (QWidget* field = dialog->field(key)) field->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Returns the key that could not be read, or nothing on success. All sources are read before
// anything is written, so a failed switch leaves the draft as it was. Asking for the active form
// returns at once, which avoids a further rounding.
std::optional<std::string> switch_polar_entry(const PolarEntry& entry, ui::Draft& draft, int form) {
    if (draft.index(entry.form_key) == form) return std::nullopt;
    std::vector<double> values;
    const auto& sources = form == 1 ? entry.cartesian_sources : entry.polar_sources;
    if (auto failed = read_numbers(draft, sources, values)) return failed;
    (form == 1 ? entry.to_polar : entry.to_cartesian)(draft, values);
    draft.set_index(entry.form_key, form);
    return std::nullopt;
}

ui::Row& add_polar_switch(ui::Group& group, PolarEntry entry, bool polar_offered) {
    ui::CustomRow row;
    const std::string key = entry.form_key;
    row.create = [entry, polar_offered](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        auto* buttons = new QButtonGroup(box);
        int id = 0;
        for (const char* caption : {"直角坐标方式", "极坐标方式"}) {
            auto* button = new QRadioButton(QString::fromUtf8(caption), box);
            buttons->addButton(button, id++);
            line->addWidget(button);
        }
        // The polar button is hidden, not left out, so that id 1 still has a button when the code
        // looks it up.
        if (!polar_offered) buttons->button(1)->hide();
        line->addStretch();
        // The conversion runs on a copy, so a refusal costs no input. Qt has already moved the
        // radio mark by then, so it is set back from the editor's draft; setChecked does not emit
        // idClicked, and the handler is not entered again.
        QObject::connect(buttons, &QButtonGroup::idClicked, box, [&editor, entry, buttons](int form) {
            ui::Draft trial = editor.draft();
            if (const std::optional<std::string> failed = switch_polar_entry(entry, trial, form)) {
                ui::show_refusal(editor.prompts(), editor.widget(),
                                 ui::Verdict::refuse(entry.message, ui::Presentation::notice));
                buttons->button(editor.draft().index(entry.form_key))->setChecked(true);
                focus_field(editor, *failed);
                return;
            }
            // The converted draft replaces the old one in a single edit, so the form index and the
            // values change together.
            editor.edit([&trial](ui::Draft& draft) {
                draft = trial;
                return ui::Verdict::pass();
            });
        });
        return box;
    };
    row.refresh = [key](QWidget* widget, const ui::Draft& draft) {
        // An index without a button yields null and leaves the mark alone.
        if (QAbstractButton* button = widget->findChild<QButtonGroup*>()->button(draft.index(key)))
            button->setChecked(true);
    };
    return group.add_custom(key, std::move(row));
}

// The checks on the sources pass at once in the Cartesian form. The last check has no field and
// never refuses: it converts the draft, and can ignore the result because the checks before it
// have found every source readable. It must therefore stay behind them.
std::vector<ui::Check> polar_entry_checks(const PolarEntry& entry, std::string page) {
    std::vector<ui::Check> checks;
    for (const std::string& source : entry.polar_sources) {
        checks.push_back({source, page, [form_key = entry.form_key, source, message = entry.message](ui::Draft& d) {
                              if (d.index(form_key) != 1 || d.number(source)) return ui::Verdict::pass();
                              return ui::Verdict::refuse(message, ui::Presentation::notice);
                          }});
    }
    checks.push_back({{}, page, [entry](ui::Draft& d) {
                          switch_polar_entry(entry, d, 0);
                          return ui::Verdict::pass();
                      }});
    return checks;
}

// A zero dx is settled first, which avoids the division; two equal points give 0. atan covers only
// -90 to 90, so a negative dx adds 180 and a result still negative adds 360: (-1, -1) gives 45 +
// 180 = 225, and (1, -1) gives -45 + 360 = 315.
double direction_degrees(double dx, double dy) {
    if (dx == 0) return dy == 0 ? 0 : dy > 0 ? 90 : 270;
    double angle = std::atan(dy / dx) * 180 / std::numbers::pi;
    if (dx < 0) angle += 180;
    if (angle < 0) angle += 360;
    return angle;
}

} // namespace mechanics
