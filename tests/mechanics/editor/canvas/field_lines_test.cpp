// The field lines redrawn after a point charge was moved, and the Esc watch that both the menu command
// and this redrawing run under.
#include "editor_lab.h"
#include "mechanics/editor/canvas/field_line_drawing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace editor_lab;
using namespace mechanics;

class EventRecorder final : public QWidget {
public:
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* event) override {
        seen.push_back(event->type());
        return QWidget::event(event);
    }
};

bool saw(const EventRecorder& widget, QEvent::Type type) {
    return std::find(widget.seen.begin(), widget.seen.end(), type) != widget.seen.end();
}

TEST(EscapeWatch, TakesEscAndHoldsKeysMouseClosesAndTimersUntilItEnds) {
    EventRecorder window;
    window.show();
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
    timer.start(0);
    {
        const EscapeWatch watch;
        QTest::keyClick(&window, Qt::Key_A);
        QTest::mouseClick(&window, Qt::LeftButton);
        EXPECT_FALSE(window.close());
        QTest::qWait(20);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(watch.pressed());
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(watch.pressed());
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::Close})
            EXPECT_FALSE(saw(window, type)) << type;
    }
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired > 0; }, 1000));
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(saw(window, QEvent::KeyPress));
}

/// Pixels of the red lines (antialiased edges included) in `area` of the renderer's canvas.
int red_pixels(const SceneRenderer& renderer, QRect area) {
    const QImage& image = renderer.canvas().image();
    const double ratio = image.devicePixelRatio();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
                c.red() > c.green() + 80 && c.red() > c.blue() + 80)
                ++count;
    return count;
}

/// Two like charges far apart, the lines redrawn whenever one was moved; a click on the left one.
/// Returns the line pixels round the right charge, whose lines come second.
int lines_round_the_second_charge(bool escape) {
    Lab lab;
    add_charge(lab.e(), "点电荷1", -10, 0);
    add_charge(lab.e(), "点电荷2", 30, 0);
    FieldLineSettings& s = lab.e().kept_settings.field_lines;
    s = {.confirmed = 1, .colour = base::Colour::from_rgb(255, 0, 0), .density = 12, .width_index = 0};
    s.update_mode = UpdateMode::when_changed;
    lab.host.rebuild_scene(-1);
    if (escape) QApplication::postEvent(lab.view.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    lab.click(lab.at(-10, 0));
    EXPECT_EQ(lab.view->selection(), (Selection{KindCode::point_charge, 0}));
    EXPECT_TRUE(lab.host.prompt.isEmpty());
    const QPoint second = lab.at(30, 0);
    return red_pixels(lab.host.scene, QRect(second - QPoint(40, 40), QSize(81, 81)));
}

TEST(FieldLineUpdate, AMovedChargeRedrawsTheLinesAndEscStopsAfterTheCurrentCharge) {
    EXPECT_GT(lines_round_the_second_charge(false), 100);
    EXPECT_EQ(lines_round_the_second_charge(true), 0);
}

} // namespace
