/*
 * Lets the user set up the coordinates of a new experiment: first where the origin lies, then how
 * many metres a pixel stands for. OriginPlacement takes over the mouse of a view through an event
 * filter and draws a cross that follows the pointer until a left click reports its position.
 * ScaleDialog asks for the real length of a 100 px ruler and closes as accepted only with a
 * positive scale. time_step_for_scale derives a time step from such a scale.
 */
#include "mechanics/editor/window/origin_and_scale.h"

#include "common/base/number_text.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanics {

namespace {

constexpr base::Colour cross_colour{0xB4B4B4}; // RGB 180, 180, 180

/// The ruler of the dialog: 100 px with a mark every 10 px.
class Ruler final : public QWidget {
public:
    // The width leaves 5 px before the 100 px line and a few after it, so the end marks are not
    // cut off.
    explicit Ruler(QWidget* parent) : QWidget(parent) { setFixedSize(112, 22); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const int left = 5;
        const int base = height() - 4;
        p.drawLine(left, base, left + 100, base);
        for (int i = 0; i <= 10; ++i) {
            // Marks 0, 5 and 10 are the long ones. With a height of 22 the base line is at y = 18,
            // so they reach up to 8 and the others to 13.
            const int tall = i % 5 == 0 ? 10 : 5;
            p.drawLine(left + 10 * i, base, left + 10 * i, base - tall);
        }
    }
};

} // namespace

// A scale of 0.1 m per pixel gives 0.0005, and 1e5 m per pixel gives 1. Exactly 1000 still takes
// the first factor.
double time_step_for_scale(double metres_per_pixel) {
    return metres_per_pixel <= 1000 ? metres_per_pixel * 0.005 : metres_per_pixel * 1e-5;
}

// The first cross is drawn here, so shown is called before the constructor returns and must not
// rely on the caller already holding this object. The view has to outlive the placement, whose
// destructor removes the filter from it.
OriginPlacement::OriginPlacement(QWidget& view, paint::Canvas& canvas, std::function<void()> shown,
                                 std::function<void(int, int)> placed)
    : view_(view), canvas_(canvas), shown_(std::move(shown)), placed_(std::move(placed)) {
    view_.installEventFilter(this);
    draw();
}

OriginPlacement::~OriginPlacement() { view_.removeEventFilter(this); }

// The whole canvas is filled each time, which also wipes the previous cross.
void OriginPlacement::draw() {
    canvas_.fill(base::colours::black);
    canvas_.set_pen_colour(cross_colour);
    canvas_.set_pen_width(1);
    canvas_.set_pen_style(paint::PenStyle::solid);
    canvas_.line(0, y_, canvas_.width(), y_);
    canvas_.line(x_, 0, x_, canvas_.height());
    shown_();
}

// Moves, presses, releases and the wheel are consumed, so the view does not act on them while the
// origin is being chosen. Other events, such as painting and keys, pass through.
bool OriginPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        x_ = p.x();
        y_ = p.y();
        draw();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        // The origin stays where the cross was last drawn: a click without a move keeps (100, 100).
        const auto placed = placed_;
        // The callback and the position are copied to locals because the call may destroy this
        // object together with its members. Nothing after the call may touch a member.
        const int x = x_;
        const int y = y_;
        placed(x, y); // may delete this
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

ScaleDialog::ScaleDialog(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QStringLiteral("坐标比例设置"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("请为新的实验设置恰当的坐标比例."), this));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("屏幕距离:"), this), 0, 0);
    grid->addWidget(new Ruler(this), 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("相当于真实距离:"), this), 1, 0);
    distance_ = new QLineEdit(QStringLiteral("10"), this);
    distance_->setObjectName(QStringLiteral("distance"));
    grid->addWidget(distance_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(米)"), this), 1, 2);
    layout->addLayout(grid);

    auto* hint = new QLabel(QStringLiteral("提示:在做平抛运动时，设置成10比较合适\n"
                                           "     在大尺度，如地球卫星中，1e7比较合适\n"
                                           "     在小尺度，如原子模型中，1e-8比较合适\n"
                                           "\n"
                                           "请根据具体实验场景的大小选择适当的比例。"),
                            this);
    hint->setStyleSheet(QStringLiteral("color: navy"));
    layout->addWidget(hint);

    ok_ = new QPushButton(QStringLiteral("确定"), this);
    ok_->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    layout->addLayout(row);
    connect(ok_, &QPushButton::clicked, this, &ScaleDialog::accept_scale);
    distance_->selectAll();
    distance_->setFocus();
}

// A rejected entry leaves the dialog open with the focus back in the field, and metres_per_pixel_
// is written only after both checks.
void ScaleDialog::accept_scale() {
    const QString text = distance_->text();
    const std::optional<double> metres = base::parse_number(ui::to_utf8(text));
    if (!metres) {
        prompts_.tip(this, text + QStringLiteral("  不是一个有效的实数!"));
        distance_->setFocus();
        return;
    }
    // The ruler is 100 px long, so an entry of 10 metres gives 0.1 metres per pixel.
    const double per_pixel = *metres * 0.01;
    // Tests the product, not the entry, so a number so tiny that it becomes zero here is refused
    // too. The negated form also refuses NaN.
    if (!(per_pixel > 0)) {
        prompts_.tip(this, text + QStringLiteral("  必须大于零!"));
        distance_->setFocus();
        return;
    }
    metres_per_pixel_ = per_pixel;
    accept();
}

} // namespace mechanics
