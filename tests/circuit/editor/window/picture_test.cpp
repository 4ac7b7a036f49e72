// The window's pictures of the live circuit: recording curve objects plot into their bitmaps, and a
// recompute shows its picture and magnifier before its event program runs.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/render/circuit_renderer.h"
#include "circuit/script/curves/curve_recording.h"
#include "tests/circuit/editor/window/window_fixture.h"

#include <QApplication>
#include <QScreen>

namespace circuit::testing {
namespace {

int pixels_of(const paint::Canvas& canvas, base::Colour colour) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) count += canvas.pixel(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(WindowTest, ACurveRecordingTimeAgainstACurrentPlotsAtEveryTick) {
    window->resize(1100, 700);
    QApplication::processEvents();
    Experiment& e = window->experiment();
    series_circuit(e);
    e.curves.push_back(new_curve_object({620, 260}));
    CurveObject& curve = e.curves[0];
    curve.curves[0].x_var = "t";
    curve.curves[0].y_var = e.components[2].name + ".i"; // 0.14 A through the resistor
    curve.curves[0].colour = base::colours::blue;
    curve.y_scale = 0.1;
    window->request_recompute();
    tick();
    press_curve_button(e, 0, CurveButton::record);
    window->request_redraw();

    const CurvePlots& plots = window->renderer().curve_plots();
    tick();
    ASSERT_NE(plots.canvas(0), nullptr);
    const int before = pixels_of(*plots.canvas(0), base::colours::blue);
    tick(64); // one second: 30 px of trace
    EXPECT_TRUE(window->ticker().running());
    const int after = pixels_of(*plots.canvas(0), base::colours::blue);
    EXPECT_GT(after - before, 2 * 25) << "a 2 px trace about 30 px long";

    // The trace is on the canvas too, where the object's bitmap is copied.
    const QImage picture = window->canvas_picture();
    ASSERT_GE(picture.width(), 740);
    ASSERT_GE(picture.height(), 380);
    int blue_on_canvas = 0;
    for (int y = 140; y < 380; ++y)
        for (int x = 500; x < 740; ++x) blue_on_canvas += picture.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_GE(blue_on_canvas, after);
}

/// The sound of the window under test: at the program's beep it keeps what the magnifier and the
/// renderer showed at that moment.
class WitnessSound final : public ui::Sound {
public:
    std::function<void()> on_beep;
    void beep() override {
        if (on_beep) on_beep();
    }
    void play_file(const QString&, Overlap) override {}
    void play_clip(const QString&, Overlap) override {}
    void stop() override {}
    bool playing() const override { return false; }
};

TEST_F(WindowTest, ARecomputeShowsItsPictureAndMagnifierBeforeItsProgramRuns) {
    WitnessSound witness;
    MainWindowOptions options;
    options.prompts = &prompts;
    options.sound = &witness;
    options.shell = &shell;
    options.clock = &clock;
    options.splash = false;
    window.reset();
    window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    QApplication::processEvents();

    Experiment& e = window->experiment();
    series_circuit(e);
    e.components[1].open = 1;
    e.programs[0].lines = {"简单发声"};
    window->request_recompute();
    tick();
    const Point ammeter = e.components[3].position;
    window->canvas().magnify(ammeter);
    const QImage open_square = window->canvas().magnifier()->square_image();
    const QImage open_picture = window->renderer().last_picture().image().copy();

    QImage square_at_beep, picture_at_beep;
    witness.on_beep = [&] {
        square_at_beep = window->canvas().magnifier()->square_image();
        picture_at_beep = window->renderer().last_picture().image().copy();
    };
    e.components[1].open = 0; // the switch closes: the ammeter reads 0.14 A
    window->request_recompute();
    tick();
    ASSERT_FALSE(square_at_beep.isNull()) << "the program ran";
    EXPECT_NE(square_at_beep, open_square);
    EXPECT_NE(picture_at_beep, open_picture);
    // What the program saw on the screen is what stays there.
    EXPECT_EQ(square_at_beep, window->canvas().magnifier()->square_image());
    EXPECT_EQ(picture_at_beep, window->canvas_picture());
    window->canvas().magnifier()->close();
    window.reset(); // before its sound goes
}

// Without a window manager a new window would open at the screen's corner, over the menus.
TEST_F(WindowTest, TheMagnifierOpensBesideTheWindowOnTheScreen) {
    const QRect room = window->screen()->availableGeometry();
    for (const QRect& main : {QRect(room.left(), room.top(), room.width() / 2, room.height() / 2),
                              QRect(room.right() - room.width() / 2, room.top() + 40, room.width() / 2, 300), room}) {
        delete window->canvas().magnifier(); // the next zoom makes a new one
        window->setGeometry(main);
        QApplication::processEvents();
        window->canvas().magnify({100, 100});
        Magnifier* magnifier = window->canvas().magnifier();
        ASSERT_NE(magnifier, nullptr);
        const QRect placed = magnifier->frameGeometry();
        EXPECT_TRUE(room.contains(placed));
        const QRect frame = window->frameGeometry();
        if (room.width() - frame.width() >= placed.width()) {
            EXPECT_FALSE(placed.intersects(frame)) << "beside, not over the window";
        } else {
            EXPECT_EQ(placed.right(), std::min(frame.right(), room.right())) << "over its top-right corner";
        }
        EXPECT_EQ(placed.top(), std::max(frame.top(), room.top()));
    }
    window->canvas().magnifier()->close();
}

} // namespace
} // namespace circuit::testing
