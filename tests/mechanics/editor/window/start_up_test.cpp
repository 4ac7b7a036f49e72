// Start-up of the main window: with no file, with a file named on the command line, with a bad one.
#include "mechanics/editor/window/creation_palette.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/sensors/logic/collector.h"
#include "tests/mechanics/editor/window/window_lab.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace mechanics::window_test {
namespace {

class CountingCollector final : public sensors::Collector {
public:
    explicit CountingCollector(int& opens) : opens_(opens) {}
    bool open() override {
        ++opens_;
        return false;
    }
    bool read_block(sensors::CollectorBlock&) override { return false; }
    void close() override {}

private:
    int& opens_;
};

TEST(StartUp, WithoutAFileAnEmptyExperimentIsReadyAtTheMiddleOfTheCanvas) {
    Lab lab;
    MainWindow& window = lab.start();
    EXPECT_TRUE(window.experiment_open());
    EXPECT_TRUE(window.document().path.empty());
    const CanvasMapping& mapping = lab.experiment().settings.canvas;
    EXPECT_EQ(mapping.origin_x, window.canvas()->width() / 2);
    EXPECT_EQ(mapping.origin_y, window.canvas()->height() / 2);
    EXPECT_EQ(mapping.metres_per_pixel, CanvasMapping{}.metres_per_pixel);
    EXPECT_TRUE(window.palette()->isVisible());
    EXPECT_TRUE(window.palette()->select_button()->isChecked());
    EXPECT_TRUE(window.actions().show_palette->isChecked());
    for (QAction* action : {window.actions().save, window.actions().run, window.actions().tool_settings,
                            window.actions().edit_menu->menuAction()})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    for (QAction* action : {window.actions().stop, window.actions().pause})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(lab.prompts.messages().empty());
}

/// Without a window manager the maximised size comes after the first activation, as a resize.
TEST(StartUp, AMaximisedWindowKeepsItsEmptyLabsOriginAtTheMiddleUntilTheCanvasIsPressed) {
    Lab lab;
    lab.maximised = true;
    MainWindow& window = lab.start();
    const CanvasMapping& mapping = lab.experiment().settings.canvas;
    const std::pair at_activation(mapping.origin_x, mapping.origin_y);
    const auto resized_to = [&](QSize size) {
        window.resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        return std::pair(window.canvas()->width() / 2, window.canvas()->height() / 2);
    };
    const auto middle = resized_to({1300, 740});
    EXPECT_NE(middle, at_activation);
    EXPECT_EQ(std::pair(mapping.origin_x, mapping.origin_y), middle);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, QPoint(5, 5));
    resized_to({900, 600});
    EXPECT_EQ(std::pair(mapping.origin_x, mapping.origin_y), middle);
}

TEST(StartUp, AWindowShownAtItsOwnSizeTakesTheOriginOnceAtTheFirstActivation) {
    Lab lab;
    MainWindow& window = lab.start();
    const CanvasMapping& mapping = lab.experiment().settings.canvas;
    const std::pair before(mapping.origin_x, mapping.origin_y);
    window.resize(1200, 760);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(std::pair(mapping.origin_x, mapping.origin_y), before);
}

TEST(StartUp, AFileNamedOnTheCommandLineOpensWithItsPathAndItsCaption) {
    Lab lab;
    const QString path = lab.path(QStringLiteral("平抛 实验.exp")); // a blank and Chinese in the name
    write_experiment(throw_experiment(), path);
    MainWindow& window = lab.start(path);
    EXPECT_TRUE(lab.prompts.messages().empty()) << lab.prompts.message_texts().join('|').toStdString();
    EXPECT_EQ(window.document().path, path.toStdString());
    ASSERT_EQ(lab.experiment().bodies.size(), 1u);
    // The name after the last separator, whichever it is.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("OrvankoPellinor 5.08 2008.9    平抛 实验.exp"));
    EXPECT_TRUE(window.palette()->select_button()->isChecked());
}

TEST(StartUp, ABadFileIsReportedLeavesNoPathAndStartUpFinishes) {
    const struct {
        const char* name;
        QByteArray bytes;
        ui::Message message;
    } cases[] = {
        {"missing.exp",
         {},
         {QStringLiteral("Can not open this file ,please check you system."), QStringLiteral("warning"),
          ui::MessageButtons::ok_cancel}},
        {"garbage.exp",
         QByteArray("not an experiment at all"),
         {QStringLiteral("这是一个无效的实验文件，或版本不同。"), QStringLiteral("提示"), ui::MessageButtons::ok}},
        {"short.exp",
         QByteArray("qelt"),
         {QStringLiteral("这是一个无效的实验文件，或版本不同。"), QStringLiteral("提示"), ui::MessageButtons::ok}},
    };
    for (const auto& bad : cases) {
        Lab lab;
        const QString path = lab.path(QString::fromUtf8(bad.name));
        if (!bad.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bad.bytes);
        }
        int opens = 0;
        MainWindowSetup extra{
            .prompts = lab.prompts, .shell = lab.shell, .collector = std::make_unique<CountingCollector>(opens)};
        MainWindow& window = lab.start(path, &extra);
        ASSERT_EQ(lab.prompts.messages().size(), 1u) << bad.name;
        EXPECT_EQ(lab.prompts.messages()[0], bad.message) << bad.name;
        EXPECT_TRUE(window.document().path.empty()) << bad.name;
        // Start-up goes on: an empty experiment is ready, the collector was tried.
        EXPECT_TRUE(window.experiment_open()) << bad.name;
        EXPECT_TRUE(window.actions().run->isEnabled()) << bad.name;
        EXPECT_EQ(opens, 1) << bad.name;
        // Save with no path asks for a name instead of overwriting the bad file.
        lab.prompts.answer_save_file(std::nullopt);
        Lab::trigger(window.actions().save);
        ASSERT_EQ(lab.prompts.file_requests().size(), 1u);
        EXPECT_EQ(lab.prompts.file_requests().back().title, QStringLiteral("保存实验"));
        if (!bad.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bad.bytes);
        }
    }
}

TEST(StartUp, AProgramPathThatCouldNotBeRecordedIsReportedOnce) {
    Lab lab;
    MainWindowSetup extra{.prompts = lab.prompts, .shell = lab.shell, .program_path_recorded = false};
    lab.start({}, &extra);
    EXPECT_EQ(lab.prompts.message_texts(), QStringList{QStringLiteral("在注册表中创建启动路径失败。")});
}

TEST(StartUp, TheTimingModeComesFromTheFirstLineOfSetTxt) {
    const struct {
        const char* text;
        TimingMode mode;
    } cases[] = {{"1\n", TimingMode::timer},
                 {"0\n", TimingMode::idle},
                 {"2\r\nmore\n", TimingMode::idle},
                 {nullptr, TimingMode::idle}};
    for (const auto& c : cases) {
        QTemporaryDir folder;
        if (c.text != nullptr) {
            QFile file(folder.filePath(QStringLiteral("set.txt")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        EXPECT_EQ(read_timing_mode(folder.path()), c.mode) << (c.text ? c.text : "no file");
    }
}

TEST(StartUp, ThePaletteHoldsOneButtonForEveryPaletteToolWithItsHintAndNeverTakesTheFocus) {
    Lab lab;
    MainWindow& window = lab.start();
    CreationPalette& palette = *window.palette();
    int on_palette = 0;
    for (const ToolEntry& tool : tools()) {
        if (!tool.on_palette) continue;
        ++on_palette;
        QToolButton* button = palette.button_of(tool);
        ASSERT_NE(button, nullptr) << tool.artwork;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(button->icon().isNull()) << tool.artwork;
        if (tool.code != KindCode::none) {
            EXPECT_EQ(button->toolTip().toStdString(), tool.hint);
        }
    }
    EXPECT_EQ(on_palette, 23);
    EXPECT_EQ(static_cast<int>(palette.buttons().size()), on_palette);
    // Docked beside the canvas, never over it.
    const QRect canvas = QRect(window.canvas()->mapTo(&window, QPoint(0, 0)), window.canvas()->size());
    EXPECT_FALSE(canvas.intersects(palette.geometry()));
    QToolButton* plank = palette.buttons()[3];
    QTest::mouseClick(plank, Qt::LeftButton);
    EXPECT_NE(QApplication::focusWidget(), plank);
}

/// The splash stands for two seconds over a lab that takes no input, yet the lab's close box works:
/// no window is blocked by a modal one, and closing the lab closes the splash with it.
TEST(StartUp, TheCloseBoxEndsTheLabWhileTheSplashStands) {
    ui::testing::ScriptedPrompts prompts;
    ui::testing::RecordingShell shell;
    ui::testing::RecordingSound sound;
    QTemporaryDir folder;
    MainWindowSetup setup{.prompts = prompts, .shell = shell};
    setup.program_folder = folder.path();
    setup.sound = &sound;
    auto window = std::make_unique<MainWindow>(std::move(setup));
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->started(); }, 3000));
    ASSERT_TRUE(window->splash_standing());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The lab's buttons and keys wait for the splash.
    const ToolEntry& ball = *std::find_if(tools().begin(), tools().end(), [](const ToolEntry& tool) {
        return tool.on_palette && tool.code == KindCode::body;
    });
    QTest::mouseClick(window->palette()->button_of(ball), Qt::LeftButton);
    QTest::keyClick(window->canvas(), Qt::Key_F9);
    EXPECT_EQ(window->canvas()->armed_tool(), nullptr);
    EXPECT_FALSE(window->run_holds_snapshot());

    // A message of the start-up (a file that would not open) takes its OK at once.
    QDialog message(window.get());
    auto* ok = new QPushButton(QStringLiteral("确定"), &message);
    QObject::connect(ok, &QPushButton::clicked, &message, &QDialog::accept);
    QTimer::singleShot(50, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    QTimer::singleShot(1500, &message, &QDialog::reject);
    EXPECT_EQ(message.exec(), QDialog::Accepted);
    ASSERT_TRUE(window->splash_standing());

    EXPECT_TRUE(window->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->splash_standing());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
}

/// On a classroom screen of 1366 × 768, less a taskbar, every picture of the palette shows without
/// scrolling, and the window still fits.
TEST(StartUp, ThePaletteShowsAllItsPicturesOnA768PixelScreen) {
    Lab lab;
    MainWindow& window = lab.start();
    const QSize screen(1366, 768 - 40);
    EXPECT_LE(window.minimumSizeHint().width(), screen.width());
    EXPECT_LE(window.minimumSizeHint().height(), screen.height());
    window.resize(screen);
    QApplication::processEvents();
    auto* scroll = window.palette()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    const QRect shown = scroll->viewport()->rect();
    for (QToolButton* button : window.palette()->buttons()) {
        const QRect place(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(shown.contains(place)) << button->toolTip().toStdString();
    }
    EXPECT_GE(window.canvas()->width(), 1000);
}

} // namespace
} // namespace mechanics::window_test
