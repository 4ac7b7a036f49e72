/*
 * Plots one column of the analysis table against another and overlays an automatic or a hand-tuned
 * curve. The controls' commands check the input, set mode_ and call redraw(), which checks again,
 * may fall back to bare axes, and schedules a repaint. The paint event then returns through
 * FitGraphView to draw(), which reads the controls and the table afresh. The view keeps no state
 * of its own: it passes mouse events to the page, where origin_ and drag_ hold graph pixels. The
 * manual fit runs beside this, with its own formula and bars, and is drawn in every mode.
 */
#include "mechanics/sensors/windows/curve_fit_page.h"

#include "common/base/number_text.h"
#include "common/base/pixels.h"
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/sensors/windows/analysis_window.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mechanics::sensors {

namespace {

const QString axes_scale_message = QStringLiteral("你输入的X单位值或Y单位值有不是数字的部分，请修改！");
const QString fit_scale_message = QStringLiteral("你输入的X单位值或Y单位值有不是数字的部分，请修改后在进行曲线拟合！");
const QString no_fit_kind_message = QStringLiteral("请选择你要曲线拟合的方式！");
const QString no_fit_columns_message = QStringLiteral("请选择你要曲线拟合的对象！");

// Both frame() and toggle_point() send the origin through here, so the drawn points and the click
// test work from the same whole pixel.
int trunc(double v) { return base::truncate_to_pixel(v); }

} // namespace

FitGraphView::FitGraphView(CurveFitPage& page) : page_(page) {
    setMinimumSize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FitGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    page_.draw(painter, width(), height());
}

// Renders anew at the widget's size instead of grabbing the screen. A new QImage holds undefined
// pixels, so this relies on draw() filling the background before it can return early.
QImage FitGraphView::picture() {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    page_.draw(painter, width(), height());
    return image;
}

void FitGraphView::mousePressEvent(QMouseEvent* event) { page_.press_at(event->position()); }

// After a double click dragging() is already false, so moving with the button still held does not
// shift the graph.
void FitGraphView::mouseMoveEvent(QMouseEvent* event) {
    if (page_.dragging()) page_.drag_to(event->position());
}

void FitGraphView::mouseReleaseEvent(QMouseEvent*) { page_.release(); }

// Qt sends this event in place of the second press. The position is recorded first because
// toggle_point() reads it from drag_; the release keeps a drag from starting.
void FitGraphView::mouseDoubleClickEvent(QMouseEvent* event) {
    page_.press_at(event->position());
    page_.release();
    page_.toggle_point();
}

// Only repaints: an origin already set stays where it is, so enlarging the page does not centre
// the graph again.
void FitGraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

CurveFitPage::CurveFitPage(AnalysisWindow& window) : window_(window) {
    graph_ = new FitGraphView(*this);
    x_column_ = new QComboBox;
    y_column_ = new QComboBox;
    x_units_ = new QLineEdit(QStringLiteral("10"));
    y_units_ = new QLineEdit(QStringLiteral("10"));
    fit_kind_ = new QComboBox;
    // The chosen index is cast straight to FitKind, so the words must stand in the order of that
    // enum. Index -1 leaves nothing chosen, and fit_curve() asks for a choice.
    for (std::string_view word : fit_kind_words) fit_kind_->addItem(qtext(word));
    fit_kind_->setCurrentIndex(-1);

    auto* group = new QGroupBox(QStringLiteral("曲线拟合"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("拟合对象：")), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("X 关联对象：")), 1, 0);
    grid->addWidget(x_column_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Y 关联对象：")), 2, 0);
    grid->addWidget(y_column_, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("坐标比例设置：")), 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("X ： ")), 4, 0, Qt::AlignRight);
    grid->addWidget(x_units_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("/ 格")), 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Y ： ")), 5, 0, Qt::AlignRight);
    grid->addWidget(y_units_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("/ 格")), 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("自动曲线拟合方式：")), 6, 0, 1, 3);
    grid->addWidget(fit_kind_, 7, 0, 1, 3);

    tools_ = new QTabWidget;
    auto* drawing = new QWidget;
    points_ = new QPushButton(QStringLiteral("绘制数据点"));
    fit_ = new QPushButton(QStringLiteral("自动曲线拟合"));
    manual_ = new QPushButton(QStringLiteral("手动曲线拟合"));
    copy_ = new QPushButton(QStringLiteral("复制图像到剪贴板"));
    auto* drawing_layout = new QVBoxLayout(drawing);
    for (QPushButton* button : {points_, fit_, manual_, copy_}) drawing_layout->addWidget(button);
    drawing_layout->addStretch();
    auto* tuning = new QWidget;
    auto* tuning_layout = new QGridLayout(tuning);
    // The names are short (a, b, …): the head spans the bars' column too, so that the bars get the room.
    tuning_layout->addWidget(new QLabel(QStringLiteral("变量名  ")), 0, 0, 1, 2);
    tuning_layout->addWidget(new QLabel(QStringLiteral("步长  ")), 0, 2);
    tuning_layout->addWidget(new QLabel(QStringLiteral("当前值    ")), 0, 3);
    for (int i = 0; i < manual_fit_bars; ++i) {
        CoefficientRow& row = rows_[static_cast<std::size_t>(i)];
        row.name = new QLabel;
        row.bar = new QSlider(Qt::Horizontal);
        row.bar->setRange(0, 100);
        // Set before the signal is connected, so building the page does not run bar_moved(). The
        // middle matches the initial last_position of 50.
        row.bar->setValue(50);
        row.bar->setTickPosition(QSlider::TicksBelow);
        row.bar->setTickInterval(10);
        row.bar->setMinimumWidth(90);
        row.step = new QLineEdit(QStringLiteral("0.1"));
        row.step->setMaximumWidth(48);
        row.value = new QLabel;
        row.value->setMinimumWidth(48);
        tuning_layout->addWidget(row.name, i + 1, 0);
        tuning_layout->addWidget(row.bar, i + 1, 1);
        tuning_layout->addWidget(row.step, i + 1, 2);
        tuning_layout->addWidget(row.value, i + 1, 3);
        connect(row.bar, &QSlider::valueChanged, this, [this, i] { bar_moved(i); });
        // Typing a step lets a bad one be reported again; textEdited does not fire for text set by
        // the program.
        connect(row.step, &QLineEdit::textEdited, this,
                [this, i] { rows_[static_cast<std::size_t>(i)].fault_shown = false; });
    }
    tuning_layout->setColumnStretch(1, 1);
    tuning_layout->setRowStretch(manual_fit_bars + 1, 1);
    tools_->addTab(drawing, QStringLiteral("绘制功能"));
    tools_->addTab(tuning, QStringLiteral("手动调节"));

    auto* panel = new QVBoxLayout;
    panel->addWidget(group);
    panel->addWidget(tools_, 1);
    auto* panel_widget = new QWidget;
    panel_widget->setLayout(panel);
    panel_widget->setFixedWidth(240);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel_widget);
    layout->addWidget(graph_, 1);

    // activated fires for the user's choices only, so refilling the lists in offer_columns() does
    // not run columns_chosen().
    connect(x_column_, &QComboBox::activated, this, &CurveFitPage::columns_chosen);
    connect(y_column_, &QComboBox::activated, this, &CurveFitPage::columns_chosen);
    connect(points_, &QPushButton::clicked, this, &CurveFitPage::plot_points);
    connect(fit_, &QPushButton::clicked, this, &CurveFitPage::fit_curve);
    connect(manual_, &QPushButton::clicked, this, &CurveFitPage::edit_manual_fit);
    connect(copy_, &QPushButton::clicked, this, &CurveFitPage::copy_picture);
    hide_manual_rows();
}

// Silent, so painting can call it freely. A 0 counts as missing, just like text that is no number.
std::optional<CurveFitPage::Scales> CurveFitPage::scales() const {
    const auto x = nonzero_number(utf8(x_units_->text())), y = nonzero_number(utf8(y_units_->text()));
    if (!x || !y) return std::nullopt;
    return Scales{*x, *y};
}

// X is checked before Y, so with both wrong the first message and the focus concern X.
std::optional<CurveFitPage::Scales> CurveFitPage::checked_scales() {
    if (!nonzero_number(utf8(x_units_->text()))) {
        window_.tell("请正确设置X坐标比例。");
        x_units_->setFocus();
        return std::nullopt;
    }
    if (!nonzero_number(utf8(y_units_->text()))) {
        window_.tell("请正确设置Y坐标比例。");
        y_units_->setFocus();
        return std::nullopt;
    }
    // Arms the report in redraw() again: once the scales were good, the next bad one is announced.
    scale_fault_shown_ = false;
    return scales();
}

// A scale counts units per 50-px step: at 10 units, one unit spans 5 px. The origin is cut to
// whole pixels here, while origin_ keeps the fractions gathered by dragging.
GraphFrame CurveFitPage::frame(const Scales& s, int width, int height) const {
    return {width,
            height,
            pixels_per_unit(s.x),
            pixels_per_unit(s.y),
            static_cast<double>(trunc(origin_.x())),
            static_cast<double>(trunc(origin_.y()))};
}

void CurveFitPage::centre_origin() {
    centre_in(graph_->width(), graph_->height());
    // A page that was never shown has no size yet: the first painting centres it again.
    centre_pending_ = !graph_->isVisible();
}

void CurveFitPage::centre_in(int width, int height) {
    const int x = width / 2, y = height / 2; // halved as whole pixels
    origin_ = QPointF(x, y);
    origin_set_ = true;
    centre_pending_ = false;
}

void CurveFitPage::offer_columns(const QStringList& names) {
    for (QComboBox* list : {x_column_, y_column_}) {
        list->clear();
        list->addItems(names);
        // Adding items to an empty list selects the first one, hence the reset. With no column
        // chosen, a redraw() still in fit mode reports it and falls back to axes.
        list->setCurrentIndex(-1);
    }
}

// Appending leaves the earlier indexes as they were, so columns already chosen stay chosen.
void CurveFitPage::offer_column(const QString& name) {
    x_column_->addItem(name);
    y_column_->addItem(name);
}

// Shows the messages that draw() leaves out and keeps last_fit_ current. Falling back to axes
// after a fault also stops the same message from returning at the next call.
void CurveFitPage::redraw() {
    AnalysisTable* table = window_.table();
    if (table) {
        if (!scales()) {
            // Dragging calls redraw() at every mouse move; without this flag the message would
            // come up each time.
            if (!scale_fault_shown_) {
                scale_fault_shown_ = true;
                window_.tell(utf8(mode_ == GraphMode::fit ? fit_scale_message : axes_scale_message));
            }
            // Points mode is kept, so the points come back with a usable scale, whereas a fit has
            // to be asked for again.
            if (mode_ == GraphMode::fit) mode_ = GraphMode::axes;
        } else if (mode_ == GraphMode::fit) {
            if (fit_kind_->currentIndex() < 0) {
                window_.tell(utf8(no_fit_kind_message));
                mode_ = GraphMode::axes;
            } else if (x_column_->currentIndex() < 0 || y_column_->currentIndex() < 0) {
                window_.tell(utf8(no_fit_columns_message));
                mode_ = GraphMode::axes;
            }
        }
        if (mode_ != GraphMode::axes && scales() && x_column_->currentIndex() >= 0 && y_column_->currentIndex() >= 0) {
            // Points mode also needs a fit() call, because draw() shows the points only when a fit
            // came back. It asks for a line, which is stored in last_fit_ but not drawn.
            const FitKind kind =
                mode_ == GraphMode::fit ? static_cast<FitKind>(fit_kind_->currentIndex()) : FitKind::line;
            const auto fit = table->fit(utf8(x_column_->currentText()), utf8(y_column_->currentText()), kind);
            if (!fit) {
                window_.tell(missing_fit_column_message);
                mode_ = GraphMode::axes;
            } else {
                last_fit_ = *fit;
            }
        }
    }
    graph_->update();
}

void CurveFitPage::draw(QPainter& painter, int width, int height) {
    // Comes before the early return, so without a table or valid scales the graph is blank rather
    // than stale.
    painter.fillRect(0, 0, width, height, palette().window());
    AnalysisTable* table = window_.table();
    const auto s = scales();
    if (!table || !s) return;
    // Has to precede frame(), which reads origin_. The size passed in is the one being painted, so
    // a centring left pending is settled here.
    if (!origin_set_ || centre_pending_) centre_in(width, height);
    const GraphFrame f = frame(*s, width, height);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool columns = x_column_->currentIndex() >= 0 && y_column_->currentIndex() >= 0;
    std::optional<FitResult> fit;
    if (mode_ != GraphMode::axes && columns) {
        // The kind list may have no choice while the mode is still fit; max turns -1 into the
        // first kind instead of casting it to a value outside the enum.
        const FitKind kind =
            mode_ == GraphMode::fit ? static_cast<FitKind>(std::max(0, fit_kind_->currentIndex())) : FitKind::line;
        fit = table->fit(utf8(x_column_->currentText()), utf8(y_column_->currentText()), kind);
    }
    // Without a fit the axes carry the plain names X and Y; with one, the names of the two
    // columns.
    if (!fit) {
        draw_fit_axes(painter, texts_, f, s->x, s->y, "X", "Y");
    } else {
        draw_fit_axes(painter, texts_, f, s->x, s->y, utf8(x_column_->currentText()), utf8(y_column_->currentText()));
        draw_fit_points(painter, f, table->fit_points());
        // A fit that found no curve draws the points alone.
        if (mode_ == GraphMode::fit) draw_fitted_curve(painter, texts_, f, *fit, fit_equation(*fit, *table));
    }
    draw_manual_fit(painter, texts_, f, manual_fit_);
}

// Returns quietly while one list is still empty, as it is after the first of the two choices. A
// full pair shows the points alone, so a fitted curve disappears until the fit is asked for again.
void CurveFitPage::columns_chosen() {
    if (!checked_scales()) return;
    if (x_column_->currentIndex() < 0 || y_column_->currentIndex() < 0) return;
    mode_ = GraphMode::points;
    // Done before redraw(), so that its fit already counts all points, including those switched
    // off earlier.
    if (AnalysisTable* table = window_.table()) table->mark_all_valid();
    redraw();
}

// The button's route to columns_chosen(), with a message where that one stays silent. If both
// lists are empty, the focus goes to X.
void CurveFitPage::plot_points() {
    if (!checked_scales()) return;
    if (x_column_->currentIndex() < 0 || y_column_->currentIndex() < 0) {
        window_.tell("请设置拟合对象。");
        (x_column_->currentIndex() < 0 ? x_column_ : y_column_)->setFocus();
        return;
    }
    columns_chosen();
}

void CurveFitPage::fit_curve() {
    if (!checked_scales()) return;
    if (fit_kind_->currentIndex() < 0) {
        window_.tell(utf8(no_fit_kind_message));
        fit_kind_->setFocus();
        return;
    }
    // The columns are not checked here: redraw() reports missing ones and sets the mode back to
    // axes. Points switched off stay off, unlike in columns_chosen().
    mode_ = GraphMode::fit;
    redraw();
}

void CurveFitPage::press_at(QPointF at) {
    dragging_ = true;
    drag_ = at;
}

// Moves the origin by the distance since the last event: from (200, 150), a drag from (40, 40) to
// (55, 30) gives (215, 140). Updating drag_ keeps that distance from being added again, and
// clearing centre_pending_ keeps the next painting from undoing the move.
void CurveFitPage::drag_to(QPointF to) {
    origin_ += to - drag_;
    origin_set_ = true;
    centre_pending_ = false;
    drag_ = to;
    redraw();
}

void CurveFitPage::toggle_point() {
    AnalysisTable* table = window_.table();
    const auto s = scales();
    if (!table || !s) return;
    // Uses the last press together with the scales and origin that frame() uses, so the test
    // matches what is on the screen.
    table->toggle_point(trunc(drag_.x()), trunc(drag_.y()), pixels_per_unit(s->x), pixels_per_unit(s->y),
                        trunc(origin_.x()), trunc(origin_.y()));
    redraw();
}

void CurveFitPage::copy_picture() { QApplication::clipboard()->setImage(graph_->picture()); }

void CurveFitPage::caption_manual_button() {
    manual_->setText(manual_fit_.active() ? QStringLiteral("修改手动拟合曲线") : QStringLiteral("添加手动曲线拟合"));
}

// The list type is spelled out because the four widgets have different classes and share only
// QWidget.
void CurveFitPage::hide_manual_rows() {
    for (CoefficientRow& row : rows_)
        for (QWidget* w : std::initializer_list<QWidget*>{row.name, row.bar, row.step, row.value}) w->hide();
}

// Shows rows but hides none, so callers run hide_manual_rows() first; otherwise going from four
// names to two would leave two old rows. Names beyond the last bar get no row.
void CurveFitPage::show_manual_rows() {
    const int shown = std::min(manual_fit_bars, manual_fit_.coefficient_count());
    for (int i = 0; i < shown; ++i) {
        CoefficientRow& row = rows_[static_cast<std::size_t>(i)];
        row.name->setText(qtext(manual_fit_.coefficient_name(i)));
        row.value->setText(qtext(base::format_number(manual_fit_.coefficient(i))));
        {
            // Without the blocker, moving a bar from 70 back to 50 would run bar_moved() and
            // change the coefficient.
            const QSignalBlocker blocker(row.bar);
            row.bar->setValue(50);
        }
        row.last_position = 50;
        for (QWidget* w : std::initializer_list<QWidget*>{row.name, row.bar, row.step, row.value}) w->show();
    }
}

void CurveFitPage::edit_manual_fit() {
    if (!window_.services().formula_editor) return;
    formula::FormulaEditorWindow& editor = window_.services().formula_editor();
    // The editor starts from the formula being changed.
    editor.clear_input();
    if (manual_fit_.active()) editor.input().setPlainText(qtext(manual_fit_.formula()));
    editor.offer_variables({});
    const auto formula = editor.edit();
    // Cancelling, an empty formula or one that set_formula() refuses ends here, with caption and
    // rows untouched. The order matters: set_formula() runs only on text that is present.
    if (!formula || formula->isEmpty() || !manual_fit_.set_formula(utf8(*formula))) return;
    caption_manual_button();
    // Index 1 is the tuning tab, added second in the constructor.
    tools_->setCurrentIndex(1);
    hide_manual_rows();
    show_manual_rows();
    if (manual_fit_.coefficient_count() > manual_fit_bars) window_.tell(too_many_coefficients_message);
    redraw();
}

// Tuning is relative: a move from 50 to 53 passes both positions, with the step and the current
// value, to tuned_coefficient().
void CurveFitPage::bar_moved(int i) {
    CoefficientRow& row = rows_[static_cast<std::size_t>(i)];
    if (i >= manual_fit_.coefficient_count()) return;
    const auto step = base::parse_number(utf8(row.step->text()));
    const auto value =
        step ? tuned_coefficient(manual_fit_.coefficient(i), *step, row.bar->value(), row.last_position) : std::nullopt;
    // Covers a step that is no number as well as a refusal by tuned_coefficient(). last_position
    // is left alone, so after a refused move from 50 to 60, a later move to 61 is measured from
    // 50.
    if (!value) {
        // Reported once; the bar's later moves wait until the step is typed again.
        if (!row.fault_shown) {
            row.fault_shown = true;
            window_.services().prompts->show_message(
                this, {QStringLiteral("请输入一个实数"), ui::tip_title, ui::MessageButtons::ok, ui::MessageIcon::none});
            row.step->setFocus();
        }
        return;
    }
    manual_fit_.set_coefficient(i, *value);
    row.value->setText(qtext(base::format_number(*value)));
    row.last_position = row.bar->value();
    redraw();
}

// The rows are rebuilt from manual_fit_ each time, which also puts the visible bars back to the
// middle.
void CurveFitPage::window_shown() {
    caption_manual_button();
    hide_manual_rows();
    if (manual_fit_.active()) show_manual_rows();
}

void CurveFitPage::window_hidden() {
    // The bars go back to the middle; the coefficients keep their values.
    for (int i = 0; i < std::min(manual_fit_bars, manual_fit_.coefficient_count()); ++i) {
        CoefficientRow& row = rows_[static_cast<std::size_t>(i)];
        const QSignalBlocker blocker(row.bar);
        row.bar->setValue(50);
        row.last_position = 50;
    }
}

} // namespace mechanics::sensors
