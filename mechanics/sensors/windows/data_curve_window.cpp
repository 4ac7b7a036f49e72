/*
 * Lets the user set up a data curve and paints it point by point while the experiment runs. The
 * settings belong to the experiment: names, axes and quantities are written there as they are
 * edited, while the start and end times are handed over by run() and done(). The picture
 * accumulates in graph_: draw_frame() paints the frame, plot() adds single points, and both copy
 * the result to the label. The points are not stored here, so points painted over cannot be
 * restored. Running, pausing and stopping go through the service callbacks, and the second dialog
 * marks the bodies that take part.
 */
#include "mechanics/sensors/windows/data_curve_window.h"

#include "common/base/number_text.h"
#include "common/ui/picture_export.h"
#include "mechanics/sensors/drawing/data_window_pictures.h"
#include "mechanics/sensors/logic/body_readouts.h"
#include "mechanics/sensors/logic/setting_checks.h"
#include "mechanics/sensors/windows/real_time_window.h"
#include "mechanics/sensors/windows/run_buttons.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

QString number_text(double value) { return qtext(base::format_number(value)); }

} // namespace

DataCurveWindow::DataCurveWindow(DataCurveServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    setWindowTitle(QStringLiteral("实验数据曲线"));
    // The Edit values, such as name and start, serve as indexes into this array, so each entry
    // must be filled before the lines below use it.
    for (QLineEdit*& e : edits_) {
        e = new QLineEdit;
        e->setMaximumWidth(80);
    }
    edits_[name]->setMaximumWidth(260);
    x_quantity_ = new QComboBox;
    y_quantity_ = new QComboBox;
    // Both lists follow the order of curve_quantities, so one index serves as list row, stored
    // setting and table position.
    for (const CurveQuantity& q : curve_quantities) {
        x_quantity_->addItem(qtext(q.item));
        y_quantity_->addItem(qtext(q.item));
    }
    for (QLabel*& label : units_) {
        label = new QLabel;
        label->setTextFormat(Qt::RichText);
    }

    settings_ = new QWidget;
    auto* grid = new QGridLayout(settings_);
    grid->addWidget(new QLabel(QStringLiteral("名称:")), 0, 0);
    grid->addWidget(edits_[name], 0, 1, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("时域设置:")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("起始时刻:")), 1, 1);
    grid->addWidget(edits_[start], 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("(秒)")), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("终止时刻:")), 2, 1);
    grid->addWidget(edits_[end], 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("(秒)")), 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("坐标设置:")), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("纵坐标变量:")), 3, 1);
    grid->addWidget(y_quantity_, 3, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("起点值:")), 4, 1);
    grid->addWidget(edits_[y_origin], 4, 2);
    grid->addWidget(units_[0], 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("比例:")), 4, 4);
    grid->addWidget(edits_[y_scale], 4, 5);
    grid->addWidget(units_[1], 4, 6);
    grid->addWidget(new QLabel(QStringLiteral("横坐标变量:")), 5, 1);
    grid->addWidget(x_quantity_, 5, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("起点值:")), 6, 1);
    grid->addWidget(edits_[x_origin], 6, 2);
    grid->addWidget(units_[2], 6, 3);
    grid->addWidget(new QLabel(QStringLiteral("比例:")), 6, 4);
    grid->addWidget(edits_[x_scale], 6, 5);
    grid->addWidget(units_[3], 6, 6);
    grid->setColumnStretch(7, 1);

    // The image is sized in device pixels: at a ratio of 1.5, a side of 400 becomes 600. Setting
    // the ratio on the image lets painters keep using the logical size.
    graph_ =
        QImage(QSize(data_curve_picture_size, data_curve_picture_size) * devicePixelRatioF(), QImage::Format_RGB32);
    graph_.setDevicePixelRatio(devicePixelRatioF());
    picture_ = new QLabel;
    picture_->setFixedSize(data_curve_picture_size, data_curve_picture_size);
    run_ = make_run_button("run", QStringLiteral("运行实验"));
    stop_ = make_run_button("stop", QStringLiteral("停止实验"));
    pause_ = make_run_button("pause", QStringLiteral("暂停/继续"));
    pause_->setCheckable(true);
    // Pausing has no effect to offer before the first run; run() and stop() enable the button.
    pause_->setEnabled(false);
    bodies_ = new QPushButton(QStringLiteral("对象设置"));
    save_ = new QPushButton(QStringLiteral("保存图片"));
    close_ = new QPushButton(QStringLiteral("关闭"));
    settings_toggle_ = new QPushButton(QStringLiteral("隐藏\\显示 曲线设置"));
    auto* run_bar = new QHBoxLayout;
    for (QToolButton* b : {run_, stop_, pause_}) run_bar->addWidget(b);
    auto* side = new QVBoxLayout;
    side->addLayout(run_bar);
    for (QPushButton* b : {bodies_, save_, close_}) side->addWidget(b);
    side->addStretch();
    auto* lower = new QGridLayout;
    lower->addWidget(settings_toggle_, 0, 0);
    lower->addWidget(picture_, 1, 0);
    lower->addLayout(side, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings_);
    layout->addLayout(lower);
    // Ties the dialog to its size hint, so it shrinks and grows when the settings are hidden or
    // shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(edits_[name], &QLineEdit::textEdited, this, [this] { edit_changed(name); });
    // The start and end edits are left out on purpose of this loop's scope: their text is read in
    // run() and done().
    for (const Edit e : {x_origin, x_scale, y_origin, y_scale})
        connect(edits_[e], &QLineEdit::textEdited, this, [this, e] { edit_changed(e); });
    // activated comes from the user only, so load_settings() can set the index without writing
    // back to the experiment.
    connect(x_quantity_, &QComboBox::activated, this, [this](int index) {
        services_.experiment().data_curve.x_quantity = static_cast<std::uint8_t>(index);
        show_units(x_quantity_);
        draw_frame();
    });
    connect(y_quantity_, &QComboBox::activated, this, [this](int index) {
        services_.experiment().data_curve.y_quantity = static_cast<std::uint8_t>(index);
        show_units(y_quantity_);
        draw_frame();
    });
    connect(run_, &QToolButton::clicked, this, &DataCurveWindow::run);
    connect(stop_, &QToolButton::clicked, this, &DataCurveWindow::stop);
    connect(pause_, &QToolButton::clicked, this, [this] {
        if (services_.pause) services_.pause();
    });
    connect(bodies_, &QPushButton::clicked, this, &DataCurveWindow::choose_bodies);
    connect(save_, &QPushButton::clicked, this, &DataCurveWindow::save_picture);
    connect(close_, &QPushButton::clicked, this, [this] {
        // Stops the run before the dialog closes; reject() then leads to done(), which hands over
        // the times.
        stop();
        reject();
    });
    connect(settings_toggle_, &QPushButton::clicked, this, &DataCurveWindow::toggle_settings);
    // Comes last, because it fills the widgets made above and paints into graph_.
    load_settings();
}

// setText() does not emit textEdited, so filling the edits does not run edit_changed() or rewrite
// the settings.
void DataCurveWindow::load_settings() {
    const DataCurveSettings& s = services_.experiment().data_curve;
    edits_[name]->setText(qtext(s.name));
    edits_[start]->setText(number_text(s.start_time));
    edits_[end]->setText(number_text(s.end_time));
    edits_[x_origin]->setText(number_text(s.x_origin));
    edits_[x_scale]->setText(number_text(s.x_scale));
    edits_[y_origin]->setText(number_text(s.y_origin));
    edits_[y_scale]->setText(number_text(s.y_scale));
    // A stored index of 10 or more, say 12, shows entry 0 for x and entry 1 for y; the setting
    // itself is not changed.
    x_quantity_->setCurrentIndex(s.x_quantity < 10 ? s.x_quantity : 0);
    y_quantity_->setCurrentIndex(s.y_quantity < 10 ? s.y_quantity : 1);
    show_units(x_quantity_);
    show_units(y_quantity_);
    draw_frame();
}

// units_ holds two pairs: 0 and 1 for y, 2 and 3 for x, each with the unit first and the unit per
// grid step second. With no row chosen, the index -1 is raised to 0.
void DataCurveWindow::show_units(QComboBox* list) {
    const int index = std::max(0, list->currentIndex());
    const CurveQuantity& q = curve_quantities[static_cast<std::size_t>(index)];
    const std::size_t first = list == y_quantity_ ? 0 : 2;
    units_[first]->setText(unit_text(q.unit, q.squared));
    units_[first + 1]->setText(unit_text(q.unit_per_grid, q.squared));
}

// Takes over one edit at each keystroke. The name needs no check; a number reaches the settings
// only once it parses, so they keep the last good value.
void DataCurveWindow::edit_changed(Edit e) {
    DataCurveSettings& s = services_.experiment().data_curve;
    if (e == name) {
        s.name = utf8(edits_[name]->text());
        return draw_frame();
    }
    const std::string text = utf8(edits_[e]->text());
    // An emptied field is a normal stage of typing a new number, so it brings no message and the
    // old value stands.
    if (text.empty()) return;
    const auto number = typed_number(text);
    if (!number) {
        services_.prompts->tip(this, qtext(not_a_number_message(text)));
        edits_[e]->setFocus();
        return;
    }
    switch (e) {
    case x_origin: s.x_origin = *number; break;
    case x_scale: s.x_scale = *number; break;
    case y_origin: s.y_origin = *number; break;
    case y_scale: s.y_scale = *number; break;
    default: return;
    }
    draw_frame();
}

void DataCurveWindow::draw_frame() {
    QPainter painter(&graph_);
    draw_data_curve_frame(painter, services_.experiment().data_curve, edits_[name]->font());
    // Ended before show_graph(), so no painter is active on graph_ when it is turned into a
    // pixmap.
    painter.end();
    show_graph();
}

// The label shows a copy, so a change to graph_ stays invisible until this is called.
void DataCurveWindow::show_graph() { picture_->setPixmap(QPixmap::fromImage(graph_)); }

// Adds one sample to the picture in the colour of its body. A slot outside the bodies, or a sample
// for which data_curve_pixel() gives no position, is dropped silently. The body's in_data_curve
// mark is not looked at here.
void DataCurveWindow::plot(int slot, const BodySample& sample) {
    const Experiment& e = services_.experiment();
    if (slot < 0 || slot >= static_cast<int>(e.bodies.size())) return;
    const auto at = data_curve_pixel(e.data_curve, sample);
    if (!at) return;
    const Body& body = e.bodies[static_cast<std::size_t>(slot)];
    QPainter painter(&graph_);
    plot_data_curve_point(painter, *at, body.colour_r, body.colour_g, body.colour_b);
    painter.end();
    show_graph();
}

// Locked during a run, so the axes cannot change under points already plotted. The run, stop,
// close and settings toggle buttons are not affected.
void DataCurveWindow::set_controls_enabled(bool enabled) {
    for (QLineEdit* e : edits_) e->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{x_quantity_, y_quantity_, bodies_, save_}) w->setEnabled(enabled);
}

// Checks the texts as they stand in the edits, since an empty or bad one may never have reached
// the settings. Returns false, with a message and nothing started, if the check finds a fault.
bool DataCurveWindow::run() {
    Experiment& e = services_.experiment();
    const CurveEdits texts{utf8(edits_[start]->text()),    utf8(edits_[end]->text()),
                           utf8(edits_[x_origin]->text()), utf8(edits_[x_scale]->text()),
                           utf8(edits_[y_origin]->text()), utf8(edits_[y_scale]->text())};
    const bool marked =
        std::any_of(e.bodies.begin(), e.bodies.end(), [](const Body& b) { return b.in_data_curve == 1; });
    if (const auto fault = check_data_curve_run(texts, marked, e.data_curve)) {
        services_.prompts->tip(this, qtext(fault->message));
        if (fault->focus) {
            // The fault counts the edits in this order, with y before x, unlike CurveEdits above:
            // focus 2 leads to the y origin.
            static constexpr std::array<Edit, 6> edit_of{start, end, y_origin, y_scale, x_origin, x_scale};
            edits_[edit_of[static_cast<std::size_t>(*fault->focus)]]->setFocus();
        }
        return false;
    }
    const DataCurveSettings& s = e.data_curve;
    // Rewritten from the settings, so the edits show the values in use in the standard number
    // format.
    edits_[y_scale]->setText(number_text(s.y_scale));
    edits_[x_scale]->setText(number_text(s.x_scale));
    edits_[y_origin]->setText(number_text(s.y_origin));
    edits_[x_origin]->setText(number_text(s.x_origin));
    set_controls_enabled(false);
    // Has to come before the run starts: painted afterwards, the frame could cover the first
    // points.
    draw_frame();
    if (services_.run) services_.run();
    pause_->setEnabled(true);
    // setChecked() does not emit clicked, so resetting the button does not call the pause service.
    pause_->setChecked(false);
    return true;
}

// Also called by the close button, possibly with nothing running, so it does not depend on an
// earlier run().
void DataCurveWindow::stop() {
    set_controls_enabled(true);
    if (services_.stop) services_.stop();
    pause_->setEnabled(true);
    pause_->setChecked(false);
}

void DataCurveWindow::choose_bodies() {
    CurveBodiesDialog dialog(services_.experiment(), this);
    dialog.exec();
}

bool DataCurveWindow::save_picture() {
    ui::FileRequest request;
    request.title = QStringLiteral("生成实验曲线图象");
    request.filters = {{QStringLiteral("(图象 *.Bmp)"), {QStringLiteral("*.bmp")}}};
    request.default_suffix = QStringLiteral("bmp");
    const auto choice = services_.prompts->save_file(this, request);
    // Cancelling returns false without a message; only a failed write reports one.
    if (!choice) return false;
    QString path = choice->path;
    // The ending is compared without regard to case: "a.BMP" stays, "a" becomes "a.bmp" and
    // "a.png" becomes "a.png.bmp".
    if (!path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) path += QStringLiteral(".bmp");
    if (ui::write_picture(graph_, path)) return true;
    services_.prompts->message(this, ui::save_failed_message);
    return false;
}

void DataCurveWindow::toggle_settings() { settings_->setVisible(!settings_->isVisible()); }

// accept() and reject() both end here. The time edits have no handler of their own, so their text
// is passed on now; enabling the controls keeps a dialog closed in mid-run from reopening locked.
void DataCurveWindow::done(int result) {
    close_data_curve(utf8(edits_[start]->text()), utf8(edits_[end]->text()), services_.experiment().data_curve);
    set_controls_enabled(true);
    QDialog::done(result);
}

// Offers one tick box per body. Row i stands for bodies[i], here and in confirm(), so the list
// must not be sorted or filtered. The ticks live in the list items until confirmed, so cancelling
// leaves the experiment as it was.
CurveBodiesDialog::CurveBodiesDialog(Experiment& experiment, QWidget* parent)
    : QDialog(parent), experiment_(experiment) {
    setWindowTitle(QStringLiteral("曲线对象"));
    list_ = new QListWidget;
    const QStringList names = body_names(experiment);
    for (int i = 0; i < names.size(); ++i) {
        // Giving list_ as the parent both inserts the item and makes the list its owner.
        auto* item = new QListWidgetItem(names[i], list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(experiment.bodies[static_cast<std::size_t>(i)].in_data_curve == 1 ? Qt::Checked
                                                                                              : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CurveBodiesDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Writes every row, so clearing a tick takes the body out. The comparison stores 1 or 0, which
// fits the tests for 1 elsewhere.
void CurveBodiesDialog::confirm() {
    for (int i = 0; i < list_->count(); ++i)
        experiment_.bodies[static_cast<std::size_t>(i)].in_data_curve = list_->item(i)->checkState() == Qt::Checked;
    accept();
}

} // namespace mechanics::sensors
