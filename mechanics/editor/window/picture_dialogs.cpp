/*
 * Builds the two form descriptions that edit an experiment's kept picture settings, and a small
 * dialog with three placement buttons. Each description carries a load function that fills a draft
 * from the settings and a store function that writes the draft back; the string keys of the rows
 * tie the two together. Until a store sets `confirmed` to 1, load offers starting values instead
 * of the stored ones. The experiment is captured by reference, so it must outlive the form.
 */
#include "mechanics/editor/window/picture_dialogs.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mechanics {

namespace {

/// The rows both picture settings end with: when the picture is drawn again, and whether it becomes
/// the background.
void add_update_rows(ui::Group& page) {
    // `load_shared` and `store_shared` find these rows by the keys "update" and "background". The
    // order of the entries gives the index: 0 draws once, 1 follows changes.
    page.add_combo("update", "更新方式：", {"只绘制一次", "变化时更新"});
    page.add_check("background", "设置为底图：").label_first();
}

/// The colour and the update rows of settings that were confirmed once; the first time, `first_colour`
/// and no update.
template <class PictureSettings>
void load_shared(ui::Draft& d, const PictureSettings& s, base::Colour first_colour) {
    // Just the value 1 counts as confirmed; with any other value the stored colour, mode and flag
    // are ignored.
    const bool confirmed = s.confirmed == 1;
    d.set_colour("colour", confirmed ? s.colour : first_colour);
    d.set_index("update", confirmed ? static_cast<int>(s.update_mode) : 0);
    d.set_flag("background", confirmed && s.as_background == 1);
}

template <class PictureSettings>
void store_shared(const ui::Draft& d, PictureSettings& s) {
    s.colour = d.colour("colour");
    // Index 1 becomes mode 1 and every other index mode 0, so the cast yields no third value.
    s.update_mode = static_cast<UpdateMode>(d.index("update") == 1 ? 1 : 0);
    s.as_background = d.flag("background") ? 1 : 0;
    s.confirmed = 1;
}

/// The band colour the first equipotential dialog offers. The bands take the brightness of the
/// potential times this colour, so black, the colour of unconfirmed settings, would draw nothing on
/// the lab's black canvas.
const base::Colour equipotential_first_colour = base::Colour::from_rgb(70, 120, 255);

} // namespace

ui::FormDescription describe_equipotential_settings(Experiment& experiment) {
    ui::FormDescription form;
    form.caption = "等势面绘制设置";
    ui::Group& page = form.add_page({});
    page.add_colour("colour", "等势面颜色：");
    page.add_slider("width", "等势面宽度：", 0, 20, "薄", "厚");
    page.add_slider("transparency", "透明程度：", 0, 20, "透明", "不透");
    add_update_rows(page);
    form.load = [&experiment] {
        const EquipotentialSettings& s = experiment.kept_settings.equipotential;
        const bool confirmed = s.confirmed == 1;
        ui::Draft d;
        load_shared(d, s, equipotential_first_colour);
        // Unconfirmed settings start at 16 of 20, towards the thick end; the same start for the
        // transparency lies towards the opaque end.
        d.set_index("width", confirmed ? s.width : 16);
        d.set_index("transparency", confirmed ? s.transparency : 16);
        return d;
    };
    form.store = [&experiment](const ui::Draft& d) {
        EquipotentialSettings& s = experiment.kept_settings.equipotential;
        s.width = d.index("width");
        s.transparency = d.index("transparency");
        store_shared(d, s);
    };
    return form;
}

ui::FormDescription describe_field_line_settings(Experiment& experiment) {
    ui::FormDescription form;
    form.caption = "电力线绘制设置";
    ui::Group& page = form.add_page({});
    page.add_colour("colour", "电力线颜色：");
    page.add_slider("density", "疏密程度：", 0, 20, "疏", "密");
    page.add_combo("width", "电力线宽度：", {"细线", "粗线2", "粗线3"});
    add_update_rows(page);
    form.load = [&experiment] {
        const FieldLineSettings& s = experiment.kept_settings.field_lines;
        const bool confirmed = s.confirmed == 1;
        ui::Draft d;
        load_shared(d, s, base::Colour::from_rgb(128, 255, 255));
        d.set_index("density", confirmed ? s.density : 10);
        d.set_index("width", confirmed ? s.width_index : 1);
        return d;
    };
    form.store = [&experiment](const ui::Draft& d) {
        FieldLineSettings& s = experiment.kept_settings.field_lines;
        s.density = d.index("density");
        // The list index itself is stored, 0 being the thin line. The clamp turns an index outside
        // the three entries, such as -1, into the nearest valid one.
        s.width_index = std::clamp(d.index("width"), 0, 2);
        store_shared(d, s);
    };
    return form;
}

BackgroundPlacementDialog::BackgroundPlacementDialog(int choice, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("底图设置"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"左上对齐", "居中", "拉伸"};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        layout->addWidget(buttons_[i]);
    }
    // The clamp keeps the array index valid: a choice of 5 checks button 2, and -1 checks button
    // 0.
    buttons_[static_cast<std::size_t>(std::clamp(choice, 0, 2))]->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Radio buttons with the same parent exclude each other, so the first checked one is the answer.
// With none checked the result is 1, the centred placement.
int BackgroundPlacementDialog::choice() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    }
    return 1;
}

} // namespace mechanics
