/*
 * Builds a dialog that lists the experiment's objects by kind and opens the properties of the
 * chosen one. The draft holds the state: the kind row, the names shown, the object row and the
 * selection text. The list widgets change it through the editor, and the row's refresh step copies
 * it back into them. Row numbers double as indexes, into `picker_kinds` for the kinds and into the
 * object's table for the names, so both lists must keep the order of what they index.
 */
#include "mechanics/dialogs/picker/parameter_picker.h"

#include "common/ui/qt_conversions.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace mechanics {

namespace {

// Stops at the first free slot instead of skipping it, so that name i always belongs to slot i.
// With slots 0 and 1 used, 2 free and 3 used, the result is two names; leaving out just the gap
// would give slot 3 the row number 2 and open the wrong object.
template <class Record>
std::vector<std::string> names_of(const std::vector<Record>& records, int capacity) {
    std::vector<std::string> names;
    for (const Record& record : records) {
        if (is_free_slot(record) || names.size() >= static_cast<std::size_t>(capacity)) break;
        names.push_back(record.name);
    }
    return names;
}

/// The draft of a fresh look at the experiment: the first kind chosen, no object.
void show_kind(ui::Draft& d, const Experiment& e, int row) {
    // The row is a position in `picker_kinds`, not a kind code, and must be valid because it is
    // used as an index unchecked. The old object row is dropped since it counted within the
    // previous list of names.
    d.set_index("kind_row", row);
    d.set_choices("objects", picker_names(e, picker_kinds()[static_cast<std::size_t>(row)].code));
    d.set_index("object_row", -1);
    d.set_text("selection", "");
}

// A row outside the list, such as the -1 Qt reports when nothing is current, becomes -1 in the
// draft, which also disables the adjust button. With kind row 15 and an object named P1 the text
// reads "选择:钉子中的P1".
void choose_object(ui::Draft& d, int row) {
    const std::vector<std::string>* names = d.choices("objects");
    if (names == nullptr || row < 0 || static_cast<std::size_t>(row) >= names->size()) {
        d.set_index("object_row", -1);
        return;
    }
    d.set_index("object_row", row);
    d.set_text("selection", std::string("选择:") + picker_kinds()[static_cast<std::size_t>(d.index("kind_row"))].text +
                                "中的" + (*names)[static_cast<std::size_t>(row)]);
}

// Shared by the button and the double-click. It reads the choice from the draft, so the draft must
// be up to date before the call, and returns at once if no object is chosen.
void adjust(ui::FormEditor& editor, const Experiment& e, const DialogServices& services) {
    const ui::Draft& d = editor.draft();
    const int row = d.index("object_row");
    if (row < 0) return;
    const KindCode code = picker_kinds()[static_cast<std::size_t>(d.index("kind_row"))].code;
    // The row serves as the slot, which holds because `names_of` leaves no gaps. Row and code were
    // copied out of the draft beforehand, so they do not depend on what happens to it while the
    // properties are open.
    if (services.open_properties) services.open_properties(editor.widget(), code, row);
    // Names may have changed: the lists start again from the first kind.
    editor.edit([&e](ui::Draft& draft) {
        show_kind(draft, e, 0);
        return ui::Verdict::pass();
    });
}

// The create step builds the widgets and their handlers; the refresh step shows a draft in them.
// The experiment is captured by reference and must outlive the form, while the services are
// copied.
ui::CustomRow lists_row(const Experiment& e, const DialogServices& services) {
    ui::CustomRow row;
    row.create = [&e, services](ui::FormEditor& editor, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("对象类型:"), box), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("相关元素:"), box), 0, 1);
        auto* kinds = new QListWidget(box);
        // The refresh step finds the two lists by these object names and uses them without a null
        // check, so the names must stay the same in both places.
        kinds->setObjectName(QStringLiteral("kinds"));
        for (const PickerKind& kind : picker_kinds()) kinds->addItem(QString::fromUtf8(kind.text));
        kinds->setStyleSheet(QStringLiteral("QListWidget { background: silver; }"));
        kinds->setMinimumWidth(kinds->sizeHintForColumn(0) + 2 * kinds->frameWidth() + 24);
        // Tall enough for every kind, since the scroll bar is switched off below and a row that
        // did not fit would be hidden. A row hint of 16 and a frame of 1 give 16 * 17 + 2 + 4 =
        // 278 pixels.
        kinds->setMinimumHeight(kinds->sizeHintForRow(0) * static_cast<int>(picker_kinds().size()) +
                                2 * kinds->frameWidth() + 4);
        kinds->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* objects = new QListWidget(box);
        objects->setObjectName(QStringLiteral("objects"));
        objects->setStyleSheet(QStringLiteral("QListWidget { background: rgb(223, 191, 183); }"));
        objects->setMinimumWidth(160);
        grid->addWidget(kinds, 1, 0);
        grid->addWidget(objects, 1, 1);
        // The lists follow their current row, chosen by a click or with the keyboard.
        QObject::connect(kinds, &QListWidget::currentRowChanged, box, [&editor, &e](int row) {
            // Qt reports -1 when the list has no current row, and `show_kind` would use that as an
            // index.
            if (row < 0) return;
            editor.edit([&e, row](ui::Draft& d) {
                show_kind(d, e, row);
                return ui::Verdict::pass();
            });
        });
        // No test for -1 is needed here because `choose_object` handles it. With `box` as the
        // context object, the connection ends when the widget is destroyed.
        QObject::connect(objects, &QListWidget::currentRowChanged, box, [&editor](int row) {
            editor.edit([row](ui::Draft& d) {
                choose_object(d, row);
                return ui::Verdict::pass();
            });
        });
        QObject::connect(objects, &QListWidget::itemDoubleClicked, box,
                         [&editor, &e, services, objects](QListWidgetItem* item) {
                             const int row = objects->row(item);
                             // The clicked row is put into the draft first, since `adjust` takes
                             // its object from there and not from the list.
                             editor.edit([row](ui::Draft& d) {
                                 choose_object(d, row);
                                 return ui::Verdict::pass();
                             });
                             adjust(editor, e, services);
                         });
        return box;
    };
    row.refresh = [](QWidget* widget, const ui::Draft& d) {
        auto* kinds = widget->findChild<QListWidget*>(QStringLiteral("kinds"));
        auto* objects = widget->findChild<QListWidget*>(QStringLiteral("objects"));
        // Showing the draft is no choice of the user's.
        const QSignalBlocker quiet_kinds(kinds);
        // The two blockers last until the end of this function. Without them, setting a current
        // row would call the handlers above and edit the draft again, and the kinds handler would
        // clear the chosen object.
        const QSignalBlocker quiet_objects(objects);
        kinds->setCurrentRow(d.index("kind_row"));
        QStringList names;
        if (const std::vector<std::string>* shown = d.choices("objects"))
            for (const std::string& name : *shown) names << ui::to_qstring(name);
        QStringList listed;
        for (int i = 0; i < objects->count(); ++i) listed << objects->item(i)->text();
        // Refilling deletes the items, so it is done only when the names differ. Choosing another
        // row of the same kind leaves the items in place, even while a click on one of them is
        // still being handled.
        if (listed != names) {
            objects->clear();
            objects->addItems(names);
        }
        const int row = d.index("object_row");
        // Qt keeps the selection apart from the current row, so both are reset; otherwise a
        // highlighted item could remain with no object chosen.
        if (row < 0) {
            objects->clearSelection();
            objects->setCurrentRow(-1);
        } else {
            objects->setCurrentRow(row);
        }
    };
    return row;
}

} // namespace

// The order here is the order on screen and the meaning of `kind_row`, with the first entry shown
// when the dialog opens. A kind added here also needs a case in `picker_names`, or its list stays
// empty.
const std::vector<PickerKind>& picker_kinds() {
    static const std::vector<PickerKind> kinds{{"运动对象、滑块、平板、斜面", KindCode::body},
                                               {"辅助点", KindCode::aux_point},
                                               {"点电荷", KindCode::point_charge},
                                               {"匀强电场", KindCode::e_field},
                                               {"匀强磁场", KindCode::b_field},
                                               {"万有引力", KindCode::gravity_centre},
                                               {"阻尼介质", KindCode::damping_medium},
                                               {"悬挂弹簧", KindCode::hanging_spring},
                                               {"连接弹簧", KindCode::connecting_spring},
                                               {"悬挂细绳", KindCode::hanging_string},
                                               {"连接细绳", KindCode::connecting_string},
                                               {"悬挂刚杆", KindCode::hanging_rod},
                                               {"连接刚杆", KindCode::connecting_rod},
                                               {"直线轨道", KindCode::straight_track},
                                               {"圆弧轨道", KindCode::arc_track},
                                               {"钉子", KindCode::nail},
                                               {"滑轮", KindCode::pulley}};
    return kinds;
}

// Returns copies of the names, so a list already shown does not follow later renames; that is why
// `adjust` loads it anew. A code without a case gives an empty list.
std::vector<std::string> picker_names(const Experiment& e, KindCode code) {
    const FieldTables& f = e.fields;
    switch (code) {
    case KindCode::body: return names_of(e.bodies, body_capacity);
    case KindCode::aux_point: return names_of(e.aux_points, aux_point_capacity);
    case KindCode::point_charge: return names_of(f.point_charges, field_kind_capacity);
    case KindCode::e_field: return names_of(f.e_fields, field_kind_capacity);
    case KindCode::b_field: return names_of(f.b_fields, field_kind_capacity);
    case KindCode::gravity_centre: return names_of(f.gravity_centres, field_kind_capacity);
    case KindCode::damping_medium: return names_of(f.damping_media, field_kind_capacity);
    case KindCode::hanging_spring: return names_of(f.hanging_springs, field_kind_capacity);
    case KindCode::connecting_spring: return names_of(f.connecting_springs, field_kind_capacity);
    case KindCode::hanging_string: return names_of(f.hanging_strings, field_kind_capacity);
    case KindCode::connecting_string: return names_of(f.connecting_strings, field_kind_capacity);
    case KindCode::hanging_rod: return names_of(f.hanging_rods, field_kind_capacity);
    case KindCode::connecting_rod: return names_of(f.connecting_rods, field_kind_capacity);
    case KindCode::straight_track: return names_of(f.straight_tracks, field_kind_capacity);
    case KindCode::arc_track: return names_of(f.arc_tracks, field_kind_capacity);
    case KindCode::nail: return names_of(e.nails, nail_capacity);
    case KindCode::pulley: return names_of(e.pulleys, pulley_capacity);
    default: return {};
    }
}

// The form has no store step, because changes to objects happen in the properties dialog that
// `adjust` opens. Its draft only records what is chosen.
ui::FormDescription describe_parameter_picker(const Experiment& e, const DialogServices& services) {
    ui::FormDescription form;
    form.caption = "调整参数";
    form.cancel_text = "关闭";
    ui::Group& page = form.add_page("");
    page.add_note("请选择需要调整的对象:");
    page.add_custom("lists", lists_row(e, services));
    page.add_display("selection", "");
    // Enabled only while an object is chosen, the same condition that `adjust` tests for itself
    // because a double-click reaches it without the button.
    page.add_button("调整", [&e, services](ui::FormEditor& editor) { adjust(editor, e, services); })
        .enable_when([](const ui::Draft& d) { return d.index("object_row") >= 0; });
    form.load = [&e] {
        ui::Draft d;
        show_kind(d, e, 0);
        return d;
    };
    return form;
}

std::unique_ptr<ui::FormDialog> make_parameter_picker(const Experiment& e, const DialogServices& services,
                                                      ui::Prompts& prompts, QWidget* parent) {
    auto dialog = std::make_unique<ui::FormDialog>(describe_parameter_picker(e, services), prompts, parent);
    // With nothing to store, OK is hidden and the close button becomes the default, so Enter
    // closes the dialog. The caller owns the dialog and must keep the experiment alive as long as
    // it exists.
    dialog->ok_button()->hide();
    dialog->cancel_button()->setDefault(true);
    return dialog;
}

} // namespace mechanics
