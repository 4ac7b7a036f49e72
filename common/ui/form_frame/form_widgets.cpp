/*
 * Turns groups of form rows into Qt widgets and records, for each row, how a draft is shown in
 * them. `build` lays a group out on one horizontal line or in a grid, and either way
 * `make_control` creates the row's widget, connects its signal to `changed` and sets the binding's
 * `show`. Framed groups and tabs call `build` again, so nested rows land in the same binding list,
 * ahead of the row that contains them. The closures refer to the rows and the editor without
 * copying them, so both must outlive the widgets.
 */
#include "common/ui/form_frame/form_widgets.h"

#include "common/ui/colour_swatch.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

namespace ui {

namespace {

QLabel* make_label(const std::string& text, QWidget* parent) { return new QLabel(to_qstring(text), parent); }

/// Rows whose control carries its own text, or fills the line.
bool fills_line(RowKind kind) {
    // The kinds listed here get neither a separate label nor a unit from `add_row` and
    // `add_across`. A kind that is not listed is placed as label, control and unit.
    switch (kind) {
    case RowKind::check:
    case RowKind::note:
    case RowKind::button:
    case RowKind::preview:
    case RowKind::custom:
    case RowKind::group:
    case RowKind::tabs:
    case RowKind::variables: return true;
    default: return false;
    }
}

QStringList qt_items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list.push_back(to_qstring(item));
    return list;
}

// The threshold is HSL lightness: a light grey of 200, 200, 200 has about 0.78 and gets the dark
// face, a middle grey of 128, 128, 128 has about 0.5 and stays on white.
void show_font_sample(QPushButton* sample, const base::FontRecord& font) {
    sample->setFont(to_qfont(font));
    // White note text on a white face would vanish: a light colour is shown on a dark face.
    const QColor text = to_qcolor(font.colour);
    const QColor face = text.lightnessF() > 0.6 ? QColor(64, 64, 64) : QColor(Qt::white);
    sample->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid gray; "
                                         "padding: 3px 8px; }")
                              .arg(text.name(), face.name()));
}

// A read-only table of descriptions and names that can be refilled in place as the draft changes.
class VariableList : public QTableWidget {
public:
    // `widths` is a pair of column widths rather than an area: its width is for the description
    // column, its height for the name column.
    VariableList(QSize widths, QWidget* parent) : QTableWidget(0, 2, parent) {
        setHorizontalHeaderLabels(
            {QString::fromUtf8(variable_description_title), QString::fromUtf8(variable_name_title)});
        verticalHeader()->hide();
        setColumnWidth(0, widths.width());
        setColumnWidth(1, widths.height());
        horizontalHeader()->setStretchLastSection(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        // With no horizontal scroll bar, a table narrower than its columns would hide names, so
        // the minimum width covers both. It is computed after the column widths are set because it
        // reads them.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMinimumWidth(full_width());
    }
    // Cells are reused: shrinking drops the surplus rows with their items, growing leaves null
    // items that are created here, and an existing item is touched only when its text differs. A
    // repeated refresh with the same rows therefore changes no cell.
    void show_rows(const std::vector<VariableRow>& rows) {
        setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < rowCount(); ++r) {
            const VariableRow& row = rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < 2; ++c) {
                const QString text = to_qstring(c == 0 ? row.description : row.name);
                if (item(r, c) == nullptr)
                    setItem(r, c, new QTableWidgetItem(text));
                else if (item(r, c)->text() != text)
                    item(r, c)->setText(text);
            }
        }
    }
    QSize sizeHint() const override {
        // Room for at least five rows, plus one line for the header: 2 rows ask for 6 lines, 12
        // rows for 13.
        const int lines = std::max(rowCount(), 5) + 1;
        return {full_width(), lines * verticalHeader()->defaultSectionSize() + 2 * frameWidth() + 4};
    }

private:
    /// Both columns at their given widths.
    int full_width() const { return columnWidth(0) + columnWidth(1) + 2 * frameWidth() + 4; }
};

} // namespace

// The last colour is held through a shared pointer because each swatch's click handler keeps a
// copy of that pointer. All swatches thus see one colour, and it stays alive for them after this
// builder is gone. It starts as black.
FormWidgets::FormWidgets(FormEditor& editor, Changed changed, Variables variables)
    : editor_(editor), changed_(std::move(changed)), variables_(std::move(variables)),
      last_colour_(std::make_shared<base::Colour>(base::colours::black)) {}

// Called by the user of this class for a whole form and by `make_control` for nested groups. The
// bindings gather in `bindings_` until `take_bindings` hands them over.
QWidget* FormWidgets::build(const Group& group, QWidget* parent) {
    auto* widget = new QWidget(parent);
    if (group.across) {
        auto* line = new QHBoxLayout(widget);
        line->setContentsMargins(0, 0, 0, 0);
        for (const Row& row : group.rows) add_across(row, widget, line);
        // The stretch takes the spare width, so the controls stay together at the left.
        line->addStretch();
        return widget;
    }
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 0 holds labels, 1 controls and 2 units; only the controls widen with the form.
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const Row& row : group.rows) add_row(row, widget, grid, line++);
    grid->setRowStretch(line, 1);
    return widget;
}

// The binding joins `bindings_` only once its control is finished. Building a group or tabs can
// append to that list meanwhile, and the separately owned binding stays valid through any
// reallocation.
void FormWidgets::add_row(const Row& row, QWidget* parent, QGridLayout* grid, int line) {
    auto binding = std::make_unique<FormBinding>();
    binding->row = &row;
    QWidget* control = make_control(row, parent, *binding);
    binding->control = control;
    if (fills_line(row.kind)) {
        // A check box keeps to the left even with its text before the box.
        grid->addWidget(control, line, 0, 1, 3,
                        row.kind == RowKind::check ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::Alignment());
        binding->parts.push_back(control);
    } else {
        if (!row.label.empty()) {
            QLabel* label = make_label(row.label, parent);
            // The buddy lets a mnemonic in the label move the focus to the control.
            label->setBuddy(control);
            // A memo is several lines tall, so its label lines up with the first line instead of
            // the middle.
            grid->addWidget(label, line, 0, row.kind == RowKind::memo ? Qt::AlignTop : Qt::Alignment());
            binding->parts.push_back(label);
        }
        grid->addWidget(control, line, 1);
        binding->parts.push_back(control);
        if (!row.unit.empty()) {
            QLabel* unit = make_label(row.unit, parent);
            grid->addWidget(unit, line, 2);
            binding->parts.push_back(unit);
        }
    }
    bindings_.push_back(std::move(binding));
}

// The horizontal counterpart of `add_row`. Widgets are added in reading order, and the parts list
// includes the label and unit so that they are hidden and disabled along with the control.
void FormWidgets::add_across(const Row& row, QWidget* parent, QHBoxLayout* line) {
    auto binding = std::make_unique<FormBinding>();
    binding->row = &row;
    if (!fills_line(row.kind) && !row.label.empty()) {
        QLabel* label = make_label(row.label, parent);
        line->addWidget(label);
        binding->parts.push_back(label);
    }
    QWidget* control = make_control(row, parent, *binding);
    binding->control = control;
    line->addWidget(control);
    binding->parts.push_back(control);
    if (!fills_line(row.kind) && !row.unit.empty()) {
        QLabel* unit = make_label(row.unit, parent);
        line->addWidget(unit);
        binding->parts.push_back(unit);
    }
    bindings_.push_back(std::move(binding));
}

// Creates the widget for one row and fills `binding.show`. Text, index, toggle and value signals
// also fire when `show` alters a widget, so `changed` can be called during a refresh; the clicked
// signals of radio buttons, swatches and fonts fire only on a click.
QWidget* FormWidgets::make_control(const Row& row, QWidget* parent, FormBinding& binding) {
    // The closures that capture `key` by value copy the string itself, while `&row` keeps only a
    // reference to the caller's row.
    const std::string& key = row.key;
    switch (row.kind) {
    case RowKind::text:
    case RowKind::number: {
        auto* edit = new QLineEdit(parent);
        if (row.secret) edit->setEchoMode(QLineEdit::Password);
        if (row.kind == RowKind::number) {
            edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            edit->setMinimumWidth(110);
        }
        // Passing the widget as context ends the connection when the widget is destroyed.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [changed = changed_, &row](const QString& text) {
            changed(row, Draft::Value(to_utf8(text)));
        });
        // The text is set only when it differs, because `setText` moves the cursor to the end.
        // Without the comparison, showing the draft after each keystroke would pull the cursor
        // away from where the user is typing.
        binding.show = [edit, key](const Draft& draft) {
            const QString text = to_qstring(draft.text(key));
            if (edit->text() != text) edit->setText(text);
        };
        return edit;
    }
    case RowKind::memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab moves to the next control instead of entering a tab character.
        memo->setTabChangesFocus(true);
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [changed = changed_, &row, memo] {
            changed(row, Draft::Value(to_utf8(memo->toPlainText())));
        });
        // `setPlainText` resets the cursor and the undo history even for equal text, hence the
        // comparison.
        binding.show = [memo, key](const Draft& draft) {
            const QString text = to_qstring(draft.text(key));
            if (memo->toPlainText() != text) memo->setPlainText(text);
        };
        return memo;
    }
    case RowKind::check: {
        auto* box = new QCheckBox(to_qstring(row.label), parent);
        // Right-to-left layout puts the text before the box.
        if (row.text_first) box->setLayoutDirection(Qt::RightToLeft);
        QObject::connect(box, &QCheckBox::toggled, box,
                         [changed = changed_, &row](bool on) { changed(row, Draft::Value(on)); });
        binding.show = [box, key](const Draft& draft) { box->setChecked(draft.flag(key)); };
        return box;
    }
    case RowKind::combo: {
        auto* combo = new QComboBox(parent);
        // Filling an empty list selects its first item. This happens before the connection is
        // made, so that selection is not reported as a change.
        combo->addItems(qt_items(row.items));
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [changed = changed_, &row](int index) { changed(row, Draft::Value(index)); });
        // Choices held by the draft take precedence over the row's fixed items.
        binding.show = [combo, key, &row](const Draft& draft) {
            const std::vector<std::string>* choices = draft.choices(key);
            const QStringList items = qt_items(choices ? *choices : row.items);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown.push_back(combo->itemText(i));
            // Refilling drops the selection, so it is done only when the items really differ.
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
            }
            // Set after the items, since the index refers to the new list. An index outside it
            // leaves nothing selected.
            combo->setCurrentIndex(draft.index(key));
        };
        return combo;
    }
    case RowKind::editable_combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Pressing Enter keeps the typed text as the value without adding it to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(qt_items(row.items));
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, [changed = changed_, &row](const QString& text) {
            changed(row, Draft::Value(to_utf8(text)));
        });
        binding.show = [combo, key](const Draft& draft) {
            const QString text = to_qstring(draft.text(key));
            if (combo->currentText() != text) combo->setEditText(text);
        };
        return combo;
    }
    case RowKind::radio: {
        auto* box = new QWidget(parent);
        QBoxLayout* layout = row.across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* buttons = new QButtonGroup(box);
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            auto* button = new QRadioButton(to_qstring(row.items[i]), box);
            // The button's id is its position in the items, so the clicked id can be reported
            // directly as the row's index.
            buttons->addButton(button, static_cast<int>(i));
            layout->addWidget(button);
        }
        if (row.across) layout->addStretch();
        QObject::connect(buttons, &QButtonGroup::idClicked, box,
                         [changed = changed_, &row](int id) { changed(row, Draft::Value(id)); });
        binding.show = [buttons, key](const Draft& draft) {
            const int index = draft.index(key);
            // An index with no button, such as -1, means that no choice is shown.
            if (QAbstractButton* button = buttons->button(index)) {
                button->setChecked(true);
            } else if (QAbstractButton* checked = buttons->checkedButton()) {
                // An exclusive group does not let its checked button be unchecked, so exclusivity
                // is lifted for that one step.
                buttons->setExclusive(false);
                checked->setChecked(false);
                buttons->setExclusive(true);
            }
        };
        return box;
    }
    case RowKind::slider: {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* slider = new QSlider(Qt::Horizontal, box);
        // A range that excludes 0 moves the slider's value at once. As the connection comes later,
        // this is not reported.
        slider->setRange(row.minimum, row.maximum);
        slider->setTickPosition(QSlider::TicksBelow);
        // A tenth of the range, but at least 1: 0 to 50 gives 5, while 0 to 5 would truncate to 0.
        slider->setPageStep(std::max(1, (row.maximum - row.minimum) / 10));
        slider->setMinimumWidth(140);
        // The first two items are the captions of the slider's ends; `at` throws when either is
        // absent.
        layout->addWidget(make_label(row.items.at(0), box));
        layout->addWidget(slider, 1);
        layout->addWidget(make_label(row.items.at(1), box));
        QObject::connect(slider, &QSlider::valueChanged, slider,
                         [changed = changed_, &row](int value) { changed(row, Draft::Value(value)); });
        binding.show = [slider, key](const Draft& draft) { slider->setValue(draft.index(key)); };
        // The binding's control is the surrounding box, so focus given to it has to be passed on
        // to the slider.
        box->setFocusProxy(slider);
        return box;
    }
    case RowKind::colour: {
        auto* swatch = new ColourSwatch(parent);
        QObject::connect(swatch, &QToolButton::clicked, swatch,
                         [changed = changed_, &editor = editor_, &row, key, last = last_colour_] {
                             // The draft is read at the time of the click, so the dialog opens on
                             // the current colour and not on the one present when the form was
                             // built.
                             const base::Colour start = row.from_last_colour ? *last : editor.draft().colour(key);
                             const auto chosen = editor.prompts().choose_colour(editor.widget(), start);
                             // Cancelling leaves both the draft and the shared last colour as they
                             // were.
                             if (!chosen) return;
                             *last = *chosen;
                             changed(row, Draft::Value(*chosen));
                         });
        binding.show = [swatch, key](const Draft& draft) { swatch->set_colour(draft.colour(key)); };
        return swatch;
    }
    case RowKind::font: {
        // The first item is the sample's caption; an empty list makes `at` throw.
        auto* sample = new QPushButton(to_qstring(row.items.at(0)), parent);
        sample->setCursor(Qt::PointingHandCursor);
        QObject::connect(sample, &QPushButton::clicked, sample, [changed = changed_, &editor = editor_, &row, key] {
            const auto chosen = editor.prompts().choose_font(editor.widget(), editor.draft().font(key));
            if (chosen) changed(row, Draft::Value(*chosen));
        });
        binding.show = [sample, key](const Draft& draft) { show_font_sample(sample, draft.font(key)); };
        return sample;
    }
    case RowKind::display: {
        auto* label = new QLabel(parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A display row sends nothing to `changed`; text flows only from the draft to the label.
        // The tooltip repeats it for when the label is cut short.
        binding.show = [label, key](const Draft& draft) {
            const QString text = to_qstring(draft.text(key));
            if (label->text() != text) {
                label->setText(text);
                label->setToolTip(text);
            }
        };
        return label;
    }
    // `show` stays empty here, as it does for buttons and framed groups. Calling an empty function
    // throws, so it has to be tested first.
    case RowKind::note: return make_label(row.label, parent);
    case RowKind::button: {
        // The row spans the full width, so the box and its stretch keep the button at its natural
        // size.
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* button = new QPushButton(to_qstring(row.label), box);
        // Inside a dialog, Enter pressed in another field would otherwise be able to trigger this
        // button.
        button->setAutoDefault(false);
        layout->addWidget(button);
        layout->addStretch();
        QObject::connect(button, &QPushButton::clicked, button, [&editor = editor_, &row] { row.action(editor); });
        box->setFocusProxy(button);
        return box;
    }
    case RowKind::preview: {
        auto* label = new QLabel(parent);
        label->setFixedSize(row.size);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        binding.show = [label, &row](const Draft& draft) {
            // The image is produced anew from the draft at each refresh and is shown unscaled
            // within the fixed size.
            if (row.image) label->setPixmap(QPixmap::fromImage(row.image(draft)));
        };
        return label;
    }
    case RowKind::custom: {
        // `changed` is not connected for a custom widget; its creator receives the editor instead.
        // `refresh` is optional.
        QWidget* widget = row.custom.create(editor_, parent);
        if (row.custom.refresh)
            binding.show = [widget, &row](const Draft& draft) { row.custom.refresh(widget, draft); };
        return widget;
    }
    case RowKind::group: {
        auto* box = new QGroupBox(to_qstring(row.label), parent);
        auto* layout = new QVBoxLayout(box);
        // A framed group uses its first child only and needs at least one, since `front` on an
        // empty list is undefined.
        layout->addWidget(build(row.children.front(), box));
        return box;
    }
    case RowKind::tabs: {
        auto* tabs = new QTabWidget(parent);
        for (const Group& tab : row.children) {
            auto* page = new QWidget(tabs);
            auto* layout = new QVBoxLayout(page);
            layout->addWidget(build(tab, page));
            tabs->addTab(page, to_qstring(tab.title));
        }
        // Without a key the open tab is not part of the draft. The connection follows the adding
        // of pages because the first page added becomes current and would be reported.
        if (!key.empty()) {
            QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                             [changed = changed_, &row](int index) { changed(row, Draft::Value(index)); });
            binding.show = [tabs, key](const Draft& draft) { tabs->setCurrentIndex(draft.index(key)); };
        }
        return tabs;
    }
    case RowKind::variables: {
        // The row's size carries the two column widths.
        auto* list = new VariableList(row.size, parent);
        binding.show = [variables = variables_, list](const Draft& draft) {
            if (variables) list->show_rows(variables(draft));
        };
        return list;
    }
    }
    // A kind without a case above gets an empty widget, so callers can lay out the result without
    // a null check.
    return new QWidget(parent);
}

} // namespace ui
