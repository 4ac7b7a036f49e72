/*
 * Builds one hidden page of buttons per palette panel when it is constructed and afterwards only
 * switches which page is visible. Popping up a panel shows its page, shrinks the window to it and
 * moves it into place. A click hides the palette and passes the button's template on by signal, so
 * the palette itself never touches the input.
 */
#include "mechanics/formula/editor/operator_palette.h"

#include "mechanics/formula/editor/formula_pictures.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace mechanics::formula {

OperatorPalette::OperatorPalette(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("运算符按钮"));
    // It stands beside the editor without taking the keyboard: typing goes on into the input, and the
    // editor puts the palette away when it is clicked or activated.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // All pages share one layout with a fixed size constraint; hidden pages take no room, so the
    // window is as large as the visible page. A new panel must be added to this list, or looking
    // it up in the map throws.
    for (PalettePanel panel : {PalettePanel::multiply, PalettePanel::compare, PalettePanel::secant,
                               PalettePanel::derivation, PalettePanel::indices, PalettePanel::special}) {
        auto* page = new QWidget(this);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        for (const PaletteButton& definition : palette_buttons(panel)) {
            auto* key = new QToolButton(page);
            key->setFocusPolicy(Qt::NoFocus);
            key->setAutoRaise(true);
            key->setFixedSize(40, 24);
            key->setToolTip(definition.hint);
            key->setAccessibleName(definition.hint.isEmpty() ? definition.caption : definition.hint);
            if (definition.picture.isEmpty()) {
                key->setText(definition.caption);
            } else {
                key->setIcon(formula_icon(definition.picture, metrics_));
                key->setIconSize(QSize(36, 20));
            }
            const Template insertion = definition.insertion;
            connect(key, &QToolButton::clicked, this, [this, insertion] {
                // The palette is hidden before the signal goes out, so whoever handles it finds
                // the window already closed.
                hide();
                emit insert_requested(insertion);
            });
            grid->addWidget(key, definition.row, definition.column);
        }
        page->hide();
        layout->addWidget(page);
        panels_[panel] = page;
    }
}

void OperatorPalette::pop_up(PalettePanel panel, const QPoint& where) {
    // Exactly the page whose key equals the panel stays visible.
    for (auto& [which, page] : panels_) page->setVisible(which == panel);
    shown_ = panel;
    adjustSize();
    move(where);
    show();
}

// Looks only at the panel last popped up, and the first match wins when hints or captions repeat.
// Null means that panel has no such button.
QToolButton* OperatorPalette::button(const QString& hint_or_caption) const {
    for (QToolButton* key : panels_.at(shown_)->findChildren<QToolButton*>())
        if (key->toolTip() == hint_or_caption || key->text() == hint_or_caption) return key;
    return nullptr;
}

} // namespace mechanics::formula
