// Random use of the electricity lab's real window: a short round of fixed seeds on every test run, and
// a long one when PELLINOR_JOURNEY_STEPS (and PELLINOR_JOURNEY_SEED) ask for it.
#include "circuit/editor/canvas/canvas_view.h"
#include "circuit/editor/window/main_window.h"
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "tests/journeys/rounds.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace circuit {
namespace {

using journeys::Random;

// Adapts the real main window to what a journey needs. Sound, shell and clock are test doubles, so
// a run makes no noise, and the clock handed to the window moves only when a tick advances it.
class CircuitLab final : public journeys::LabUnderTest {
public:
    explicit CircuitLab(journeys::RandomPrompts& prompts) : prompts_(prompts) { window_ = make(); }

    QMainWindow& window() override { return *window_; }
    QString suffix() const override { return QStringLiteral("ele"); }
    QWidget& canvas() override { return window_->canvas(); }
    std::vector<QAbstractButton*> palette_buttons() override {
        // The component box is the window's dock.
        std::vector<QAbstractButton*> buttons;
        for (QDockWidget* dock : window_->findChildren<QDockWidget*>()) {
            for (QAbstractButton* button : dock->findChildren<QAbstractButton*>()) buttons.push_back(button);
        }
        return buttons;
    }
    // The electricity lab has no run to start: its circuit is live while the ticker goes.
    std::vector<QAction*> run_actions() override { return {}; }
    void tick() override {
        // The clock has to move before the poll, so that the ticker finds a full period elapsed.
        clock_.advance(ui::Ticker::period);
        window_->ticker().poll();
    }
    // The path is not needed here, since the journey has already given it to the prompts. True
    // means only that the command exists; the journey looks for the file itself.
    bool save_as(const QString&) override { return window_->save_as(), true; }
    bool open(const QString& path) override { return window_->open_path(path.toStdString()); }
    bool open_in_fresh_window(const QString& path) override {
        // The file goes in as the startup file, and success is judged by the path the new window
        // reports. That window is destroyed on return, and the main one stays as it was.
        std::unique_ptr<MainWindow> fresh = make(path);
        return QFileInfo(QString::fromStdString(fresh->path())) == QFileInfo(path);
    }
    void restart() override {
        // The old window goes before the new one is made, so the two never share the clock and
        // prompts.
        window_.reset();
        window_ = make();
    }

private:
    std::unique_ptr<MainWindow> make(const QString& startup_file = {}) {
        MainWindowOptions options;
        options.prompts = &prompts_;
        options.sound = &sound_;
        options.shell = &shell_;
        options.clock = &clock_;
        options.splash = false;
        options.startup_file = startup_file;
        auto window = std::make_unique<MainWindow>(std::move(options));
        window->resize(1000, 700);
        window->show();
        // Delivers the pending show and layout events before the journey takes points from the
        // canvas size.
        QApplication::processEvents();
        return window;
    }

    journeys::RandomPrompts& prompts_;
    ui::testing::RecordingShell shell_;
    ui::testing::RecordingSound sound_;
    ui::testing::ManualClock clock_;
    // Declared last so that it is destroyed first: the window holds pointers to the members above.
    std::unique_ptr<MainWindow> window_;
};

const journeys::LabMaker make_lab = [](journeys::RandomPrompts& prompts, const QString&, std::uint64_t) {
    return std::make_unique<CircuitLab>(prompts);
};

TEST(CircuitJourneys, AShortRoundOfFixedSeeds) { journeys::expect_short_round(QStringLiteral("circuit"), make_lab); }

TEST(CircuitJourneys, ALongRoundFromTheEnvironment) { journeys::run_long_round(QStringLiteral("circuit"), make_lab); }

} // namespace
} // namespace circuit
