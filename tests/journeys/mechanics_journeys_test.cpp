// Random use of the mechanics lab's real window: a short round of fixed seeds on every test run, and a
// long one when PELLINOR_JOURNEY_STEPS (and PELLINOR_JOURNEY_SEED) ask for it.
#include "common/ui/shell.h"
#include "common/ui/sound.h"
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/editor/window/main_window.h"
#include "mechanics/sensors/logic/collector.h"
#include "tests/journeys/rounds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

using journeys::Random;

/// A collector that opens now and then and delivers noise.
class NoisyCollector final : public sensors::Collector {
public:
    // This generator is separate from the journey's dice, so however often the lab reads the
    // collector, the sequence of actions stays the same.
    explicit NoisyCollector(std::uint64_t seed) : random_(seed) {}
    bool open() override { return random_.chance(70); }
    bool read_block(sensors::CollectorBlock& block) override {
        // The bytes are written before the result is drawn, so a read that reports failure has
        // filled the block with noise too.
        for (auto& byte : block) byte = static_cast<std::uint8_t>(random_.below(256));
        return random_.chance(95);
    }
    void close() override {}

private:
    Random random_;
};

class MechanicsLab final : public journeys::LabUnderTest {
public:
    MechanicsLab(journeys::RandomPrompts& prompts, QString folder, std::uint64_t seed)
        : prompts_(prompts), folder_(std::move(folder)), seed_(seed) {
        window_ = make();
    }

    QMainWindow& window() override { return *window_; }
    QString suffix() const override { return QStringLiteral("exp"); }
    QWidget& canvas() override { return *window_->canvas(); }
    std::vector<QAbstractButton*> palette_buttons() override {
        std::vector<QAbstractButton*> buttons(window_->palette()->buttons().begin(),
                                              window_->palette()->buttons().end());
        buttons.push_back(window_->palette()->select_button());
        return buttons;
    }
    std::vector<QAction*> run_actions() override {
        const WindowActions& a = window_->actions();
        return {a.run, a.pause, a.stop, a.tool_run, a.tool_pause, a.tool_stop};
    }
    void tick() override {
        // The clock moves by a whole period before the poll, so the poll finds a new time. Nothing
        // else here advances it, so lab time does not follow wall time.
        clock_.advance(ui::Ticker::period);
        window_->run_driver().ticker().poll();
    }
    // The path goes unused: the window gets file names from the browse callback set up in make().
    // True means that the command was triggered, not that a file was written.
    bool save_as(const QString&) override {
        QAction* save_as = window_->actions().save_as;
        if (!save_as->isEnabled()) return false;
        save_as->trigger();
        return true;
    }
    bool open(const QString& path) override { return window_->open_file(path); }
    bool open_in_fresh_window(const QString& path) override {
        // The fresh window lives beside window_ until this returns. QFileInfo compares locations,
        // so two spellings of one path still match.
        std::unique_ptr<MainWindow> fresh = make(path);
        return QFileInfo(QString::fromStdString(fresh->document().path)) == QFileInfo(path);
    }
    void restart() override {
        // Assigning alone would build the new window while the old one was still alive; the reset
        // destroys the old one first.
        window_.reset();
        window_ = make();
    }

private:
    std::unique_ptr<MainWindow> make(const QString& startup_file = {}) {
        auto browse = [this](QWidget*, const ui::FileRequest&,
                             const std::function<void(const QString&)>& selected) -> std::optional<QString> {
            // The request itself is ignored. An empty pick acts as a cancelled dialog: selected is
            // not called and nullopt goes back.
            const QString path = prompts_.pick_file({QStringLiteral("*.exp")});
            if (path.isEmpty()) return std::nullopt;
            selected(path);
            return path;
        };
        // The window count gives each collector its own repeatable seed: with seed 202 the first
        // window gets 203 and the next 204, counting those made by open_in_fresh_window.
        MainWindowSetup setup{.prompts = prompts_,
                              .shell = shell_,
                              .clock = clock_,
                              .program_folder = folder_,
                              .startup_file = startup_file,
                              .splash = false,
                              .collector = std::make_unique<NoisyCollector>(seed_ + ++windows_),
                              .video_program = QDir(folder_).filePath(QStringLiteral("没有这个程序")),
                              .capture_root = folder_,
                              .sound = &sound_,
                              .browse_file = browse};
        auto window = std::make_unique<MainWindow>(std::move(setup));
        window->resize(1000, 700);
        window->show();
        // qWaitFor keeps the event loop running while start-up finishes. A timeout is recorded and
        // the window still returned, since the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window->started(); }, 5000));
        QApplication::processEvents();
        return window;
    }

    journeys::RandomPrompts& prompts_;
    QString folder_;
    std::uint64_t seed_;
    int windows_ = 0;
    ui::testing::RecordingShell shell_;
    ui::testing::RecordingSound sound_;
    ui::testing::ManualClock clock_;
    // Declared last so that it is destroyed first: the window was given a pointer to sound_ and a
    // callback that captures this.
    std::unique_ptr<MainWindow> window_;
};

const journeys::LabMaker make_lab = [](journeys::RandomPrompts& prompts, const QString& folder, std::uint64_t seed) {
    return std::make_unique<MechanicsLab>(prompts, folder, seed);
};

journeys::JourneyResult journey(std::uint64_t seed, long long steps) {
    return journeys::journey_in_fresh_folder(QStringLiteral("mechanics"), make_lab, seed, steps);
}

TEST(MechanicsJourneys, AShortRoundOfFixedSeeds) {
    journeys::expect_short_round(QStringLiteral("mechanics"), make_lab);
}

// Seed 202 arms the nail tool at step 1302 and types 2147483648 into its dialog; the click of step
// 1303 places the nail and draws it far off the canvas, where its screen position overflowed an int.
TEST(MechanicsJourneys, ANailFarOffTheCanvasIsDrawn) {
    // The count reaches just past step 1303. The case rests on seed 202 still leading there: a
    // change in how actions draw from the dice would let this pass without placing the nail.
    const journeys::JourneyResult result = journey(202, 1304);
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
}

TEST(MechanicsJourneys, ALongRoundFromTheEnvironment) {
    journeys::run_long_round(QStringLiteral("mechanics"), make_lab);
}

} // namespace
} // namespace mechanics
