/*
 * Shows the live readouts of one body while a run goes on, and lets the user pick the body shown.
 * The constructor builds the controls, and refresh() then turns each sample into eleven texts and
 * two direction pictures. The buttons call back into the lab through the service functions, while
 * the body list writes its choice straight into the experiment's settings. Closing by any route
 * ends in stop(), and stopped_ makes that shutdown happen once. The settings dialog writes the
 * same data_output_object setting, with its list shifted by one to make room for the no-output
 * entry.
 */
#include "mechanics/sensors/windows/real_time_window.h"

#include "mechanics/model/table_upkeep.h"
#include "mechanics/sensors/drawing/data_window_pictures.h"
#include "mechanics/sensors/logic/body_readouts.h"
#include "mechanics/sensors/windows/run_buttons.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

QPixmap direction_pixmap(const std::optional<DirectionArrow>& arrow, qreal ratio) {
    return QPixmap::fromImage(direction_picture(arrow, ratio));
}

} // namespace

// Stopping at the first massless slot, rather than skipping it, keeps list position equal to slot
// number. Both dialogs rely on this when they turn a list index into data_output_object: with
// masses 2, 5, 0, 3 the list holds slots 0 and 1, and slot 3 is left out.
QStringList body_names(const Experiment& e) {
    QStringList names;
    for (const Body& body : e.bodies) {
        if (body.mass == 0) break;
        names << qtext(body.name);
    }
    return names;
}

RealTimeWindow::RealTimeWindow(RealTimeServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    setWindowTitle(QStringLiteral("实时数据"));
    restart_ = make_run_button("restart", QStringLiteral("重新开始"));
    stop_ = make_run_button("stop", QStringLiteral("停止实验"));
    pause_ = make_run_button("pause", QStringLiteral("暂停/继续"));
    pause_->setCheckable(true);
    bodies_ = new QComboBox;
    bodies_->addItems(body_names(services_.experiment()));
    // A negative setting leaves the list with no current entry, which is how Qt shows an index of
    // -1.
    bodies_->setCurrentIndex(services_.experiment().settings.data_output_object);
    bodies_->setMinimumWidth(120);
    auto* bar = new QHBoxLayout;
    for (QToolButton* b : {restart_, stop_, pause_}) bar->addWidget(b);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("对象:")));
    bar->addWidget(bodies_, 1);

    // The edits must exist before the row helper below runs, because it only places them in a
    // grid. The loop variable is a reference to the pointer, so each assignment lands in fields_.
    for (QLineEdit*& edit : fields_) {
        edit = new QLineEdit;
        edit->setReadOnly(true);
        edit->setMinimumWidth(90);
    }
    // Puts label, edit and unit into columns 0 to 2 of one grid row. The Field value doubles as
    // the index into fields_, so the enum order decides which edit is placed.
    auto row = [this](QGridLayout* grid, int r, const QString& label, Field f, const QString& unit,
                      bool squared = false) {
        grid->addWidget(new QLabel(label), r, 0, Qt::AlignRight);
        grid->addWidget(fields_[static_cast<std::size_t>(f)], r, 1);
        grid->addWidget(unit_label(utf8(unit), squared), r, 2);
    };
    auto* time = new QGroupBox(QStringLiteral("时刻"));
    auto* time_grid = new QGridLayout(time);
    row(time_grid, 0, QStringLiteral("t:"), t, QStringLiteral("(秒)"));
    auto* position = new QGroupBox(QStringLiteral("位移"));
    auto* position_grid = new QGridLayout(position);
    row(position_grid, 0, QStringLiteral("X:"), x, QStringLiteral("(米)"));
    row(position_grid, 1, QStringLiteral("Y:"), y, QStringLiteral("(米)"));

    velocity_picture_ = new QLabel;
    acceleration_picture_ = new QLabel;
    velocity_picture_->setFixedSize(direction_picture_size, direction_picture_size);
    acceleration_picture_->setFixedSize(direction_picture_size, direction_picture_size);
    // Until the first sample arrives there is no direction, so both pictures start from an empty
    // arrow.
    velocity_picture_->setPixmap(direction_pixmap(std::nullopt, devicePixelRatioF()));
    acceleration_picture_->setPixmap(direction_pixmap(std::nullopt, devicePixelRatioF()));
    // Builds one box for a vector quantity: the picture sits under the title in column 0, and the
    // four value rows fill column 1 beside them. The angle row leaves squared at its default,
    // since degrees stay plain even in the acceleration box.
    auto vector_group = [&](const QString& title, QLabel* picture, Field a, Field b, Field magnitude, Field angle,
                            const QString& x_label, const QString& y_label, const QString& m_label, const QString& unit,
                            bool squared) {
        auto* group = new QGroupBox;
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(title), 0, 0, Qt::AlignTop);
        grid->addWidget(picture, 1, 0, 3, 1, Qt::AlignTop);
        auto* values = new QGridLayout;
        row(values, 0, x_label, a, unit, squared);
        row(values, 1, y_label, b, unit, squared);
        row(values, 2, m_label, magnitude, unit, squared);
        row(values, 3, QStringLiteral("θ:"), angle, QStringLiteral("(度 Deg)"));
        grid->addLayout(values, 0, 1, 4, 1);
        return group;
    };
    auto* velocity =
        vector_group(QStringLiteral("速度方向："), velocity_picture_, vx, vy, speed, speed_angle, QStringLiteral("vx:"),
                     QStringLiteral("vy:"), QStringLiteral("|v|:"), QStringLiteral("(米/秒)"), false);
    auto* acceleration_box = vector_group(QStringLiteral("加速度方向："), acceleration_picture_, ax, ay, acceleration,
                                          acceleration_angle, QStringLiteral("ax:"), QStringLiteral("ay:"),
                                          QStringLiteral("|a|:"), QStringLiteral("(米/秒 )"), true);
    auto* upper = new QHBoxLayout;
    upper->addWidget(time);
    upper->addWidget(position);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(upper);
    layout->addWidget(velocity);
    layout->addWidget(acceleration_box);

    connect(restart_, &QToolButton::clicked, this, &RealTimeWindow::restart);
    connect(stop_, &QToolButton::clicked, this, &RealTimeWindow::stop);
    connect(pause_, &QToolButton::clicked, this, &RealTimeWindow::toggle_pause);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // list in code never writes to the experiment. The index is stored unchanged because this list
    // has no leading no-output entry.
    connect(bodies_, &QComboBox::activated, this,
            [this](int index) { services_.experiment().settings.data_output_object = index; });
}

// Formats the sample with the experiment's current output precision, so a changed precision shows
// at the next sample. The array holds pointers into r, which lives until the function returns.
void RealTimeWindow::refresh(const BodySample& sample) {
    const RealtimeReadout r = realtime_readout(sample, services_.experiment().settings.output_precision);
    // The order here must follow the Field enum, because the loop below pairs text i with edit i.
    // A new field needs an entry at the same position; a forgotten one would leave a null pointer
    // at the end that the loop dereferences.
    const std::array<const std::string*, field_count> texts{&r.t,
                                                            &r.x,
                                                            &r.y,
                                                            &r.vx,
                                                            &r.vy,
                                                            &r.ax,
                                                            &r.ay,
                                                            &r.velocity.magnitude,
                                                            &r.velocity.angle,
                                                            &r.acceleration.magnitude,
                                                            &r.acceleration.angle};
    for (std::size_t i = 0; i < texts.size(); ++i) fields_[i]->setText(qtext(*texts[i]));
    // The pixel ratio is read again at every refresh, so the pictures match the screen the window
    // is on now.
    velocity_picture_->setPixmap(direction_pixmap(r.velocity.arrow, devicePixelRatioF()));
    acceleration_picture_->setPixmap(direction_pixmap(r.acceleration.arrow, devicePixelRatioF()));
}

void RealTimeWindow::restart() {
    // setChecked does not emit clicked, so releasing the button here does not run toggle_pause().
    pause_->setChecked(false);
    if (services_.restart) services_.restart();
    if (services_.clear_strobe_data) services_.clear_strobe_data();
}

// The flag is set before the stop service is called, so a call that comes back in through done()
// or a second click returns at once. The base class's done() is called directly to end the modal
// loop.
void RealTimeWindow::stop() {
    if (stopped_) return;
    stopped_ = true;
    if (services_.stop) services_.stop();
    pause_->setChecked(false);
    Experiment& e = services_.experiment();
    static const std::string zero = "0";
    // The count check keeps index 0 valid when the experiment has no variables.
    if (e.variables.count() > 0) e.variables.set_value(0, zero);
    QDialog::done(QDialog::Accepted);
}

// A click has already flipped the checkable button by the time this runs. The mark is therefore
// set again from the run's real state: running gives unchecked, not running gives checked. Without
// a running service the flipped mark simply stays.
void RealTimeWindow::toggle_pause() {
    if (services_.pause) services_.pause();
    pause_->setChecked(services_.running ? !services_.running() : pause_->isChecked());
}

// Escape and the title bar's close button reach this through reject(). If the run has not been
// stopped yet, stop() takes over and closes with Accepted, so the result passed in is dropped.
void RealTimeWindow::done(int result) {
    if (!stopped_) return stop();
    QDialog::done(result);
}

RealTimeBodyDialog::RealTimeBodyDialog(Experiment& experiment, int current_body, QWidget* parent)
    : QDialog(parent), experiment_(experiment) {
    setWindowTitle(QStringLiteral("实时数据输出设置"));
    list_ = new QComboBox;
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->addItem(QStringLiteral("不输出数据"));
    list_->addItems(body_names(experiment));
    // Body i stands at entry i + 1 and no output at entry 0, so -1 selects entry 0. With three
    // bodies there are four entries, and a current_body of 7 gives 8, clamped to 3, the last body.
    list_->setCurrentIndex(std::clamp(current_body + 1, 0, list_->count() - 1));
    list_->setMinimumWidth(200);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* form = new QHBoxLayout;
    form->addWidget(new QLabel(QStringLiteral("输出对象：")));
    form->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &RealTimeBodyDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Looks up the text rather than the current index, because the list is editable and the text may
// have been typed. Entry 0 gives -1 and entry 3 gives 2, the third body.
// SensorWindows::open_real_time_window() opens nothing for a negative value.
void RealTimeBodyDialog::confirm() {
    const int entry = list_->findText(list_->currentText(), Qt::MatchExactly);
    experiment_.settings.data_output_object = entry - 1;
    accept();
}

} // namespace mechanics::sensors
