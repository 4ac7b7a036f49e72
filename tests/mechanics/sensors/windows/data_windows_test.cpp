// The run-time data windows: the real-time window opened modally by Run and refreshed under it, the
// data-curve window plotting a body and checking its settings, and the strobe-photo data.

#include "sensor_lab.h"

#include "mechanics/sensors/windows/data_curve_window.h"
#include "mechanics/sensors/windows/real_time_window.h"
#include "mechanics/sensors/windows/strobe_data_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace mechanics::sensors::test {
namespace {

// Feeds hand-made body samples to the run-time windows and reads back their fields, pixels and
// stored settings. The real-time and data-curve windows are modal: the call that opens one returns
// only after it has closed, so the checks made while it is open sit in a when_modal callback
// registered beforehand, and the checks after the call look at what closing left behind. The
// strobe window is not modal and is tested directly, from its log through to the saved file.
BodySample moving(double t, Vec2 position, Vec2 velocity, Vec2 acceleration = {}) {
    return {t, position, velocity, acceleration};
}

/// The colour most of a run button's picture shows: 'g' green (run, restart), 'r' red (stop), 'y' amber
/// (pause); '-' for a button without a coloured picture.
char picture_colour(const QToolButton& button) {
    // A button that shows text, or has no icon, counts as having no picture.
    if (button.toolButtonStyle() != Qt::ToolButtonIconOnly || button.icon().isNull()) return '-';
    const QImage image = button.icon().pixmap(24).toImage();
    int green = 0, red = 0, amber = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Leaves out transparent and soft edge pixels, whose colour says little about the
            // picture.
            if (c.alpha() < 200) continue;
            if (c.green() > c.red() + 30 && c.green() > c.blue() + 30) ++green;
            if (c.red() > c.blue() + 100 && c.green() > c.blue() + 60) ++amber;
            // Green and blue must lie close together for red, which keeps orange out: (255, 150,
            // 40) counts as amber, while (200, 60, 50) counts as red.
            if (c.red() > c.green() + 80 && c.red() > c.blue() + 80 && std::abs(c.green() - c.blue()) < 50) ++red;
        }
    }
    const int most = std::max({green, red, amber});
    // A few stray coloured pixels do not make a coloured picture; at 24 by 24 there are 576
    // pixels, and fewer than 20 are ignored.
    if (most < 20) return '-';
    // On a tie green wins over red, and red over amber.
    return most == green ? 'g' : most == red ? 'r' : 'y';
}

TEST(RealTimeWindowTest, RunOpensItAndItsStopEndsTheRun) {
    SensorLab lab;
    lab.add_ball("ball1");
    // The index of the body to show. With a body chosen, starting the run opens the window.
    lab.e.settings.data_output_object = 0;
    // The checks live in a callback that would silently not run if no window opened; this flag
    // proves that it did.
    bool seen = false;
    when_modal([&](QWidget& modal) {
        auto& window = dynamic_cast<RealTimeWindow&>(modal);
        EXPECT_EQ(lab.windows->real_time_window(), &window);
        EXPECT_EQ(window.body_list().currentText(), QStringLiteral("ball1"));
        EXPECT_EQ((std::string{picture_colour(window.restart_button()), picture_colour(window.stop_button()),
                               picture_colour(window.pause_button())}),
                  "gry");
        // The velocity (-3, 4) has length 5 and points at 126.87 degrees, shown as 127. The
        // acceleration (0, -9.8) points straight down, at -90.
        lab.windows->real_time_sample(moving(0.5, {1, 2}, {-3, 4}, {0, -9.8}));
        EXPECT_EQ(window.field(RealTimeWindow::t).text(), QStringLiteral("0.5"));
        EXPECT_EQ(window.field(RealTimeWindow::speed).text(), QStringLiteral("5"));
        EXPECT_EQ(window.field(RealTimeWindow::speed_angle).text(), QStringLiteral("127"));
        EXPECT_EQ(window.field(RealTimeWindow::acceleration).text(), QStringLiteral("9.8"));
        EXPECT_EQ(window.field(RealTimeWindow::acceleration_angle).text(), QStringLiteral("-90"));
        // The velocity picture: a white square framed in blue with an arrow.
        const QImage picture = window.velocity_picture().pixmap().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue));
        EXPECT_EQ(picture.pixelColor(5, 50), QColor(Qt::white));
        click(window.pause_button());
        // A paused run counts as not running, yet its snapshot is still held until the stop, which
        // the last check of the test relies on.
        EXPECT_FALSE(lab.control.experiment_running());
        EXPECT_TRUE(window.pause_button().isChecked());
        seen = true;
        window.close(); // the close box stops the run like the stop button
    });
    // Blocks until the callback has closed the window.
    lab.control.run(lab.e);
    EXPECT_TRUE(seen);
    EXPECT_EQ(lab.windows->real_time_window(), nullptr);
    EXPECT_FALSE(lab.control.snapshot_held()); // stopped
}

TEST(RealTimeWindowTest, TheSettingsDialogChoosesABodyOrNone) {
    SensorLab lab;
    lab.add_ball("ball1");
    lab.add_ball("ball2");
    RealTimeBodyDialog dialog(lab.e, 1);
    EXPECT_EQ(dialog.body_list().currentText(), QStringLiteral("ball2"));
    dialog.body_list().setCurrentIndex(0);
    dialog.confirm();
    // The first entry of the list stands for no body and is stored as -1.
    EXPECT_EQ(lab.e.settings.data_output_object, -1);
    dialog.body_list().setEditText(QStringLiteral("no such body"));
    dialog.confirm();
    // A typed name that matches no body gives -2, which keeps it apart from the deliberate choice
    // of none.
    EXPECT_EQ(lab.e.settings.data_output_object, -2);
}

TEST(DataCurveWindowTest, PlotsAMarkedBodyAndChecksItsSettings) {
    SensorLab lab;
    lab.add_ball("ball1");
    lab.e.bodies[0].colour_r = 200;
    when_modal([&](QWidget& modal) {
        auto& window = dynamic_cast<DataCurveWindow&>(modal);
        EXPECT_EQ((std::string{picture_colour(window.run_button()), picture_colour(window.stop_button()),
                               picture_colour(window.pause_button())}),
                  "gry");
        // Run is refused until at least one body is marked for the curve.
        EXPECT_FALSE(window.run()); // no body marked
        EXPECT_EQ(lab.prompts.message_texts().back(), QStringLiteral("请用对象设置选择绘制对象."));
        EXPECT_EQ(lab.prompts.messages().back().title, QStringLiteral("提示"));
        lab.e.bodies[0].in_data_curve = 1;
        // A lone sign is 0 while typed; Run then refuses the scale.
        window.edit(DataCurveWindow::x_scale).setText(QStringLiteral("-"));
        // setText() does not emit textEdited, which Qt sends only for editing by the user, so the
        // test emits it to imitate typing.
        Q_EMIT window.edit(DataCurveWindow::x_scale).textEdited(QStringLiteral("-"));
        const auto before = lab.prompts.messages().size();
        EXPECT_EQ(lab.e.data_curve.x_scale, 0);
        EXPECT_EQ(lab.prompts.messages().size(), before);
        EXPECT_FALSE(window.run());
        EXPECT_EQ(lab.prompts.message_texts().back(), QStringLiteral("-  不是一个有效的实数!"));
        window.edit(DataCurveWindow::x_scale).setText(QStringLiteral("1"));
        ASSERT_TRUE(window.run());
        // The settings are locked while the curve is being drawn.
        EXPECT_FALSE(window.edit(DataCurveWindow::start).isEnabled());
        lab.windows->data_curve_sample(0, moving(1.5, {2.5, 0}, {}));
        // The position is given in logical pixels, and the image is stored in device pixels, hence
        // the factor. The trace shows the body's red at half strength, 100 for 200.
        EXPECT_EQ(window.graph_image().pixelColor(90 * window.graph_image().devicePixelRatio(),
                                                  126 * window.graph_image().devicePixelRatio()),
                  QColor(100, 0, 0));
        window.edit(DataCurveWindow::start).setText(QStringLiteral("5"));
        window.edit(DataCurveWindow::end).setText(QStringLiteral("3"));
        // The end typed above, 3, lies before the start, 5. After closing, the start is kept and
        // the end is 15, so the typed 3 was not taken over.
        click(window.close_button());
    });
    lab.windows->open_data_curve_window();
    EXPECT_EQ(lab.windows->data_curve_window(), nullptr);
    EXPECT_FALSE(lab.control.snapshot_held());
    EXPECT_EQ(lab.e.data_curve.start_time, 5);
    EXPECT_EQ(lab.e.data_curve.end_time, 15);
}

TEST(DataCurveWindowTest, OriginAndScaleEditsAreCheckedAsTheyAreTyped) {
    SensorLab lab;
    when_modal([&](QWidget& modal) {
        auto& window = dynamic_cast<DataCurveWindow&>(modal);
        QLineEdit& scale = window.edit(DataCurveWindow::y_scale);
        // The order matters, because all cases work on the same edit and the stored value carries
        // over: the empty text keeps the 2.5 of the case before it, while a lone sign stores 0.
        const struct {
            const char* typed;
            double stored;
            const char* message;
        } cases[] = {
            {"2.5", 2.5, nullptr}, {"", 2.5, nullptr}, {"-", 0, nullptr}, {"2x", 0, "2x  不是一个有效的实数!"}};
        for (const auto& c : cases) {
            const auto before = lab.prompts.messages().size();
            // Moves the focus away first, so that finding it back in the scale edit after a bad
            // number proves the window put it there.
            window.edit(DataCurveWindow::name).setFocus();
            scale.setText(QString::fromUtf8(c.typed));
            Q_EMIT scale.textEdited(scale.text());
            EXPECT_EQ(lab.e.data_curve.y_scale, c.stored) << c.typed;
            if (c.message == nullptr) {
                EXPECT_EQ(lab.prompts.messages().size(), before) << c.typed;
                continue;
            }
            ASSERT_EQ(lab.prompts.messages().size(), before + 1) << c.typed;
            const ui::Message& shown = lab.prompts.messages().back();
            EXPECT_EQ(shown.text, QString::fromUtf8(c.message));
            EXPECT_EQ(shown.title, QStringLiteral("提示"));
            EXPECT_EQ(shown.buttons, ui::MessageButtons::ok_cancel);
            EXPECT_EQ(window.focusWidget(), &scale); // back in the edit
        }
        click(window.close_button());
    });
    lab.windows->open_data_curve_window();
}

TEST(StrobeDataTest, LinesAreKeptUntilRunAndSavedInTheCodePage) {
    SensorLab lab;
    StrobeLog& log = *lab.windows->strobe_log();
    // Written before the window is first asked for, so the window must also show lines logged
    // earlier.
    for (const char* line : {" ", "ball1", "T = 0.5", "x = 1.5   y = 2.25"}) log.append_line(line);
    StrobeDataWindow& window = lab.windows->strobe_data_window();
    EXPECT_EQ(window.lines().size(), 4);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("闪照.txt"));
    // Answers the file dialog in advance; save_as() asks for the path while it runs.
    lab.prompts.answer_save_file(ui::FileChoice{path, 0});
    ASSERT_TRUE(window.save_as());
    EXPECT_EQ(lab.prompts.file_requests().back().filters.front().caption, QStringLiteral("文本文件"));
    QFile file(path);
    // Opened without text translation, so the comparison sees the carriage returns as they are on
    // disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" \r\nball1\r\nT = 0.5\r\nx = 1.5   y = 2.25\r\n"));
    lab.add_ball("ball1");
    lab.control.run(lab.e);
    // Starting a run empties the window, so lines of two runs never mix.
    EXPECT_TRUE(window.lines().isEmpty());
    lab.control.stop(lab.e);
}

} // namespace
} // namespace mechanics::sensors::test
