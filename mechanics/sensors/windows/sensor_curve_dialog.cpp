/*
 * Edits one page of sensor curves and the sampling period in a modal dialog. edit() loads the page
 * into the controls, keeps pointers to the caller's page and period while the dialog runs, and
 * lets the OK button write back through store(). The combo boxes exchange texts with the curve,
 * not indices, so load() has to find each stored text among the items. A source's position in its
 * list decides whether the sensor kind next to it can be chosen.
 */
#include "mechanics/sensors/windows/sensor_curve_dialog.h"

#include "common/base/number_text.h"
#include "common/ui/colour_swatch.h"
#include "mechanics/sensors/logic/sensor_conversion.h"
#include "mechanics/sensors/logic/setting_checks.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

// The order matters: source_changed() treats indices 0 and 1 as sources without a sensor and
// everything from 2 on as a channel, so channel 1 is index 2. A new source that is not a channel
// would need that limit moved.
QStringList source_items() {
    QStringList items{QStringLiteral("数值0"), QStringLiteral("时钟")};
    for (int c = 1; c <= 8; ++c) items << QStringLiteral("通道%1").arg(c);
    return items;
}

// The empty kind must stay first, because source_changed() selects index 0 to clear the kind.
QStringList kind_items() {
    QStringList items{QStringLiteral("(空)")};
    for (std::string_view kind : source_sensor_kinds) items << qtext(kind);
    return items;
}

// Maps a list to the curve's text field. It returns a reference so that load() can read and
// store() can assign through the same mapping; the default branch serves draw_mode.
std::string& text_of(SensorCurve& curve, SensorCurveDialog::List list) {
    switch (list) {
    case SensorCurveDialog::x_source: return curve.x_source;
    case SensorCurveDialog::x_kind: return curve.x_kind;
    case SensorCurveDialog::y_source: return curve.y_source;
    case SensorCurveDialog::y_kind: return curve.y_kind;
    default: return curve.draw_mode;
    }
}

} // namespace

SensorCurveDialog::SensorCurveDialog(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QStringLiteral("数据采集设置"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("绘制颜色")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("采集通道")), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("采集类型")), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("采集通道")), 0, 6);
    grid->addWidget(new QLabel(QStringLiteral("采集类型")), 0, 7);
    grid->addWidget(new QLabel(QStringLiteral("绘制方式")), 0, 9);
    for (int i = 0; i < sensor_curve_count; ++i) {
        CurveRow& row = rows_[static_cast<std::size_t>(i)];
        // Grid row 0 holds the headings, so curve i sits in row i + 1.
        const int r = i + 1;
        row.swatch = new ui::ColourSwatch;
        row.swatch->setCursor(Qt::PointingHandCursor);
        for (int l = 0; l < list_count; ++l) {
            auto* box = new QComboBox;
            box->addItems(l == draw_mode ? QStringList{QStringLiteral("画点"), QStringLiteral("连线")}
                          : (l == x_source || l == y_source) ? source_items()
                                                             : kind_items());
            row.lists[static_cast<std::size_t>(l)] = box;
        }
        row.mirror = new QCheckBox(QStringLiteral("镜像"));
        grid->addWidget(new QLabel(QStringLiteral("曲线%1：").arg(i + 1)), r, 0);
        grid->addWidget(row.swatch, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("X:")), r, 2);
        grid->addWidget(row.lists[x_source], r, 3);
        grid->addWidget(row.lists[x_kind], r, 4);
        grid->addWidget(new QLabel(QStringLiteral("Y:")), r, 5);
        grid->addWidget(row.lists[y_source], r, 6);
        grid->addWidget(row.lists[y_kind], r, 7);
        grid->addWidget(row.mirror, r, 8);
        grid->addWidget(row.lists[draw_mode], r, 9);
        connect(row.swatch, &QToolButton::clicked, this, [this, i] { choose_colour(i); });
        connect(row.lists[x_source], &QComboBox::currentIndexChanged, this, [this, i] { source_changed(i, x_source); });
        connect(row.lists[y_source], &QComboBox::currentIndexChanged, this, [this, i] { source_changed(i, y_source); });
    }
    period_ = new QComboBox;
    period_->setEditable(true);
    period_->addItems({"2", "5", "10", "20", "50", "100", "200", "500", "1000"});
    auto* period_row = new QHBoxLayout;
    period_row->addWidget(new QLabel(QStringLiteral("采样周期：")));
    period_row->addWidget(period_);
    period_row->addWidget(new QLabel(QStringLiteral("ms")));
    period_row->addStretch();
    ok_ = new QPushButton(QStringLiteral("确定"));
    cancel_ = new QPushButton(QStringLiteral("取消"));
    auto* buttons = button_row({ok_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(period_row);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The pointers are set only while edit() is running, so OK does nothing outside it. A
        // refused period makes store() return false and the dialog stays open.
        if (page_ && period_ms_ && store(*page_, *period_ms_)) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QComboBox& SensorCurveDialog::list(int curve, List which) const {
    return *rows_[static_cast<std::size_t>(curve)].lists[static_cast<std::size_t>(which)];
}

// Only a channel is read as a sensor kind. Picking the clock, index 1, disables the kind list
// beside it and resets it to the empty kind; picking channel 1, index 2, enables it and keeps its
// choice.
void SensorCurveDialog::source_changed(int curve, List source) {
    QComboBox& kind = list(curve, source == x_source ? x_kind : y_kind);
    const int index = list(curve, source).currentIndex();
    const bool channel = index >= 2;
    kind.setEnabled(channel);
    if (!channel) kind.setCurrentIndex(0);
}

void SensorCurveDialog::load(const SensorCurvePage& page, double period_ms) {
    for (int i = 0; i < sensor_curve_count; ++i) {
        // A copy, because text_of() needs a curve it can hand out a mutable reference to, and the
        // page is const.
        SensorCurve curve = page.curves[static_cast<std::size_t>(i)];
        swatch(i).set_colour(curve.colour);
        for (int l = 0; l < list_count; ++l) {
            QComboBox& box = list(i, static_cast<List>(l));
            const int found = box.findText(qtext(text_of(curve, static_cast<List>(l))), Qt::MatchExactly);
            // A text that names no item leaves the list where it was.
            if (found >= 0) {
                // With signals held back, source_changed() does not run while a curve is half
                // loaded.
                const QSignalBlocker blocker(box);
                box.setCurrentIndex(found);
            }
        }
    }
    period_->setCurrentText(qtext(base::format_number(period_ms)));
    // Makes up for the blocked signals once sources and kinds are all in place: each kind list is
    // enabled or cleared to suit its source.
    for (const List source : {x_source, y_source})
        for (int i = 0; i < sensor_curve_count; ++i) source_changed(i, source);
}

// The period is parsed before anything is written, so a refusal leaves both the page and the old
// period as they were. The parser yields either the number or the message to show, and the focus
// then returns to the field to be corrected.
bool SensorCurveDialog::store(SensorCurvePage& page, double& period_ms) {
    const auto period = sensor_curve_period_from(utf8(period_->currentText()));
    if (const auto* refusal = std::get_if<std::string_view>(&period)) {
        prompts_.message(this, qtext(*refusal));
        period_->setFocus();
        return false;
    }
    period_ms = std::get<double>(period);
    for (int i = 0; i < sensor_curve_count; ++i) {
        SensorCurve& curve = page.curves[static_cast<std::size_t>(i)];
        curve.colour = swatch(i).colour();
        for (int l = 0; l < list_count; ++l)
            text_of(curve, static_cast<List>(l)) = utf8(list(i, static_cast<List>(l)).currentText());
    }
    return true;
}

// The picker opens on the colour chosen last for any curve, not on this curve's own. Cancelling
// changes neither that colour nor the swatch.
void SensorCurveDialog::choose_colour(int curve) {
    if (const auto colour = prompts_.choose_colour(this, last_chosen_)) {
        last_chosen_ = *colour;
        swatch(curve).set_colour(*colour);
    }
}

bool SensorCurveDialog::edit(SensorCurvePage& page, double& period_ms) {
    load(page, period_ms);
    page_ = &page;
    period_ms_ = &period_ms;
    const bool stored = exec() == QDialog::Accepted;
    // Cleared after the modal loop, because the references belong to the caller and may not
    // outlive this call.
    page_ = nullptr;
    period_ms_ = nullptr;
    return stored;
}

} // namespace mechanics::sensors
