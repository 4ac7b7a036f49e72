/*
 * Builds a form row of radio buttons, each followed by a superscript label, and ties it to one
 * index in the draft. A click writes the button's index through the editor, and a refresh checks
 * the button for the draft's index.
 */
#include "mechanics/dialogs/frame/rich_choice.h"

#include "common/ui/qt_conversions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace mechanics {

ui::Row& add_rich_choice(ui::Group& group, std::string key, std::string caption, std::vector<RichItem> items) {
    ui::CustomRow row;
    row.create = [key, caption, items](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->addWidget(new QLabel(ui::to_qstring(caption), box));
        auto* buttons = new QButtonGroup(box);
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* line = new QHBoxLayout;
            line->setSpacing(1);
            auto* button = new QRadioButton(ui::to_qstring(items[i].text), box);
            // The id is the item's position, the same number the draft stores.
            buttons->addButton(button, static_cast<int>(i));
            line->addWidget(button);
            // The label is rich text, so the part is escaped; a "<" in it would otherwise start a
            // tag.
            auto* raised =
                new QLabel(QStringLiteral("<sup>%1</sup>").arg(ui::to_qstring(items[i].raised).toHtmlEscaped()), box);
            raised->setTextFormat(Qt::RichText);
            line->addWidget(raised, 0, Qt::AlignTop);
            line->addStretch();
            lines->addLayout(line);
        }
        // idClicked comes from user clicks and not from setChecked, so a refresh doesn't write
        // back to the draft.
        QObject::connect(buttons, &QButtonGroup::idClicked, box, [&editor, key](int index) {
            editor.edit([key, index](ui::Draft& draft) {
                draft.set_index(key, index);
                return ui::Verdict::pass();
            });
        });
        return box;
    };
    row.refresh = [key](QWidget* widget, const ui::Draft& draft) {
        auto* buttons = widget->findChild<QButtonGroup*>();
        // An index without a button leaves the selection as it is.
        if (QAbstractButton* button = buttons->button(draft.index(key))) button->setChecked(true);
    };
    return group.add_custom(std::move(key), std::move(row));
}

} // namespace mechanics
