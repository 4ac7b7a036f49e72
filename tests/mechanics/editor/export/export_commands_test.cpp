/*
 * Checks the export commands: building a player program, publishing web courseware, and saving or
 * printing the canvas. For a player the option form comes first, then the save dialog, then the
 * writing and a message; cancelling either dialog ends the command without a file. Scripted
 * prompts answer the save dialogs and record the messages, while a form runner operates the option
 * forms. Written files are read back from a temporary directory, so a success message alone does
 * not satisfy the tests. The last two tests go through the command set made for the main window.
 */
#include "common/base/files.h"
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/picture_export.h"
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/editor/export/export_commands.h"
#include "mechanics/files/experiment_file.h"
#include "mechanics/files/export/player_build.h"
#include "mechanics/files/file_commands.h"
#include "mechanics/physics/run_control.h"
#include "player_scene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

// SetUp writes these bytes as lab/res/builder.dat, which a player build needs: one test removes
// the file and expects the build to fail.
const std::string stub = "stub program " + std::string(100, '\x01');

/// A user at a form dialog: `act` runs on the shown dialog, then OK is pressed unless it closed.
Exporter::FormRunner user(std::function<void(ui::FormDialog&)> act, bool cancel = false) {
    // The dialog is shown but not executed, so the clicks run one after another without a nested
    // event loop. `act` may press OK itself; if the form refuses the input it stays open and the
    // button is pressed again here. An empty `act` is skipped, so user({}) simply accepts the form
    // as it is.
    return [act = std::move(act), cancel](ui::FormDescription form, ui::Prompts& prompts, QWidget* parent) {
        ui::FormDialog dialog(std::move(form), prompts, parent);
        dialog.show();
        if (act) act(dialog);
        if (dialog.isVisible()) QTest::mouseClick(cancel ? dialog.cancel_button() : dialog.ok_button(), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    };
}

QAbstractButton* radio(ui::FormDialog& d, const char* key, int index) {
    // Neither lookup is checked, so `key` has to name a field that holds a button group. `index`
    // is the button's id in that group.
    return d.field(key)->findChild<QButtonGroup*>()->button(index);
}

void retype(ui::FormDialog& d, const char* key, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(d.field(key));
    edit->setFocus();
    edit->selectAll();
    // Deleting first empties the field even when `text` is empty. Key events make the edit emit
    // textEdited, which setText would not do.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

class ExportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkpath("lab/res"));
        ASSERT_TRUE(base::write_file_atomically(path("lab/res/builder.dat"), stub));
    }
    std::string path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }
    QString qpath(const char* name) const { return QDir(dir_.path()).filePath(name); }
    // The limit, 1 << 24 bytes, is 16 MiB.
    std::string contents(const char* name) const { return base::read_file(path(name), 1 << 24).bytes; }

    // Members are constructed in this order. commands_ is given prompts_ and a path inside dir_,
    // so both have to be declared before it.
    QTemporaryDir dir_;
    ui::testing::ScriptedPrompts prompts_;
    Exporter commands_{prompts_, QDir(dir_.path()).filePath("lab")};
    Experiment experiment_ = reset_experiment(Experiment{});
};

TEST_F(ExportCommandsTest, BuildsAFullScreenPlayerThroughItsDialogs) {
    commands_.set_form_runner(user([](ui::FormDialog& d) { QTest::mouseClick(radio(d, "mode", 0), Qt::LeftButton); }));
    prompts_.answer_save_file(ui::FileChoice{qpath("out/lesson.exe")});
    ASSERT_TRUE(QDir(dir_.path()).mkpath("out"));
    commands_.build_player(nullptr, {experiment_, {}, nullptr}, TimingMode::timer);

    ASSERT_EQ(prompts_.file_requests().size(), 1u);
    EXPECT_EQ(prompts_.file_requests()[0].title, QStringLiteral("编译程序保存"));
    EXPECT_EQ(prompts_.file_requests()[0].filters[0].caption, QStringLiteral("(编译程序 *.exe)"));
    EXPECT_EQ(prompts_.messages(), (std::vector<ui::Message>{{QStringLiteral("编译完成！"), ui::tip_title}}));
    const PayloadRead read = read_player_payload(path("out/lesson.exe"));
    // The payload is read out of the written program itself. The test stops here if that fails,
    // because the lines below dereference it.
    ASSERT_TRUE(read.ok()) << read.problem;
    // The first flag comes from the radio button pressed in the form; the other seven stay off.
    EXPECT_EQ(read.payload->options, (PlayerOptions{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(read.payload->timing_mode, 1);
    EXPECT_EQ(commands_.player_options(), read.payload->options); // kept for the next build
}

TEST_F(ExportCommandsTest, CancelledDialogsWriteNothingAndAMissingStubIsReported) {
    // The three steps share one record of prompts, so its entries add up: no file request after
    // the cancelled form, no message after the cancelled save dialog, and then a single message
    // from the failed build.
    commands_.set_form_runner(user({}, true));
    commands_.build_player(nullptr, {experiment_}, TimingMode::idle);
    EXPECT_TRUE(prompts_.file_requests().empty());

    commands_.set_form_runner(user({}));
    prompts_.answer_save_file(std::nullopt);
    commands_.build_player(nullptr, {experiment_}, TimingMode::idle);
    EXPECT_TRUE(prompts_.messages().empty());

    QFile::remove(qpath("lab/res/builder.dat"));
    prompts_.answer_save_file(ui::FileChoice{qpath("p.exe")});
    commands_.build_player(nullptr, {experiment_}, TimingMode::idle);
    EXPECT_EQ(prompts_.message_texts(), QStringList{QString::fromUtf8(build_failed_message.data())});
    // A failed build leaves nothing behind under the chosen name.
    EXPECT_FALSE(QFile::exists(qpath("p.exe")));
}

TEST_F(ExportCommandsTest, PublishesCoursewareOnceTheSizesPass) {
    commands_.set_form_runner(user([this](ui::FormDialog& d) {
        retype(d, "width", QStringLiteral("49"));
        // 49 is under the lower bound, so this OK leaves the dialog open with one message. The
        // runner presses OK again once 640 has been typed.
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(prompts_.message_texts(), QStringList{QStringLiteral("课件的宽度必须大于50,而且小于1024.")});
        retype(d, "width", QStringLiteral("640"));
    }));
    prompts_.answer_save_file(ui::FileChoice{qpath("lesson")});
    commands_.publish_courseware(nullptr, {experiment_});

    EXPECT_EQ(prompts_.file_requests().at(0).title, QStringLiteral("保存网络课件"));
    // The one message is the refused width; publishing that succeeds adds none.
    EXPECT_EQ(prompts_.messages().size(), 1u);
    // The chosen name has no ending, and two files come of it: lesson.nxp with the experiment and
    // lesson.htm with the page that carries the width.
    EXPECT_TRUE(read_experiment(contents("lesson.nxp"), Experiment{}).ok());
    EXPECT_NE(contents("lesson.htm").find("    width=640\r\n"), std::string::npos);
    EXPECT_EQ(commands_.courseware_settings().width, "640");
}

TEST_F(ExportCommandsTest, CoursewareThatCannotBeWrittenIsReported) {
    commands_.set_form_runner(user({}));
    // A directory with the target's name makes the write fail without relying on file permissions.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("taken.nxp"));
    prompts_.answer_save_file(ui::FileChoice{qpath("taken.nxp")});
    commands_.publish_courseware(nullptr, {experiment_});
    EXPECT_EQ(prompts_.message_texts(), QStringList{QStringLiteral("保存失败。请检查文件是否为只读属性。")});
}

Experiment testing_experiment() { return reset_experiment(Experiment{}); }

QImage test_canvas() {
    QImage canvas(800, 600, QImage::Format_RGB32);
    // One flat red lets the print test find the picture on the page by its colour.
    canvas.fill(QColor(200, 0, 0));
    return canvas;
}

TEST_F(ExportCommandsTest, SavesTheCanvasUnderANameWithAPictureEnding) {
    // The columns are the chosen name, the index of the filter, the name written and the format. A
    // bitmap or JPEG ending, in capitals too, wins over the filter: a.bmp stays a bitmap under
    // filter 1. Another ending is kept and the filter's is added, so d.tif becomes d.tif.jpg.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"a.bmp", 1, "a.bmp", "BMP"},      {"b.JPEG", 0, "b.JPEG", "JPEG"}, {"c.png", 0, "c.png.bmp", "BMP"},
        {"d.tif", 1, "d.tif.jpg", "JPEG"}, {"e", 1, "e.jpg", "JPEG"},
    };
    for (const auto& [chosen, filter, written, format] : cases) {
        prompts_.answer_save_file(ui::FileChoice{qpath(chosen), filter});
        commands_.save_canvas_picture(nullptr, test_canvas());
        QImage read;
        // Naming the format makes the load fail unless the content really has it; the ending alone
        // would prove nothing.
        EXPECT_TRUE(read.load(qpath(written), format)) << written;
        EXPECT_EQ(read.size(), QSize(800, 600)) << written;
    }
    EXPECT_TRUE(prompts_.messages().empty());

    ASSERT_TRUE(QDir(dir_.path()).mkpath("folder.bmp"));
    prompts_.answer_save_file(ui::FileChoice{qpath("folder.bmp")});
    commands_.save_canvas_picture(nullptr, test_canvas());
    EXPECT_EQ(prompts_.message_texts(), QStringList{ui::save_failed_message});
}

TEST_F(ExportCommandsTest, PrintsTheCanvasAcrossThePagesWidth) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QPrinter& printer = commands_.printer().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qpath("page.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Queued before print_canvas, because that call blocks in the print dialog. The timer then
    // fires in the dialog's own event loop and accepts it.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    commands_.print_canvas(nullptr, test_canvas());
    EXPECT_TRUE(prompts_.messages().empty());

    // At 72 dpi the page is in points, as the printer's own rectangles are.
    QProcess raster;
    raster.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), qpath("page.pdf"), qpath("page")});
    ASSERT_TRUE(raster.waitForFinished(30000));
    QImage page(qpath("page.png"));
    ASSERT_FALSE(page.isNull());
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    EXPECT_NEAR(page.width(), printer.pageLayout().fullRect(QPageLayout::Point).width(), 1);

    // Grows into the smallest rectangle round the red pixels, which is where the picture was
    // printed. The thresholds take in shades near (200, 0, 0) and leave out white, whose green is
    // 255.
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (QColor c = page.pixelColor(x, y); c.red() > 150 && c.green() < 60) red |= QRect(x, y, 1, 1);
    EXPECT_NEAR(red.left(), printable.left(), 2);
    // QRect::right() is the last column inside the rectangle, one less than its edge, hence the +
    // 1.
    EXPECT_NEAR(red.right() + 1, printable.right(), 2);
    EXPECT_NEAR(red.top(), printable.top(), 2);
    // The picture keeps its 800 to 600 shape, so its height is three quarters of the printable
    // width.
    EXPECT_NEAR(red.height(), printable.width() * 600 / 800, 2);
}

TEST_F(ExportCommandsTest, ServeTheMainWindowsMenu) {
    // The command set works on commands_ itself and not on a copy: the form runner set further
    // down still takes effect through it.
    const ExportCommands menu = window_export_commands(commands_);
    Document document{testing_experiment(), path("lesson/a.exp"), true};
    const QImage canvas = test_canvas();
    prompts_.answer_save_file(ui::FileChoice{qpath("shot.bmp")});
    menu.save_picture({nullptr, document, canvas, TimingMode::idle});
    EXPECT_TRUE(QImage(qpath("shot.bmp")).size() == QSize(800, 600));

    commands_.set_form_runner(user({}));
    prompts_.answer_save_file(ui::FileChoice{qpath("p.exe")});
    menu.build_player({nullptr, document, canvas, TimingMode::timer});
    // Saving the picture reported nothing, so the list holds the build's message alone.
    EXPECT_EQ(prompts_.message_texts(), QStringList{QStringLiteral("编译完成！")});
    EXPECT_EQ(read_player_payload(path("p.exe")).payload->timing_mode, 1);
}

TEST_F(ExportCommandsTest, APlayerBuiltDuringARunHoldsTheSceneAsRunFoundIt) {
    const ExportCommands menu = window_export_commands(commands_);
    Document document{testing::falling_ball_with_button(), path("lesson/a.exp"), true};
    // Taken before the ball is moved, while its x0 is still 1.
    const RunSnapshot at_run = take_run_snapshot(document.experiment);
    document.experiment.bodies[0].x0 = 3; // where the run has taken the ball
    document.experiment.bodies[0].x = 3;
    commands_.set_form_runner(user({}));
    const QImage canvas = test_canvas();
    for (const char* name : {"during.exe", "after.exe"}) {
        prompts_.answer_save_file(ui::FileChoice{qpath(name)});
        // The snapshot goes along with both builds. In the first pass the ball stands at 3, so the
        // payload can hold 1 only if the scene comes from the snapshot; in the second the document
        // itself is back at 1.
        menu.build_player({nullptr, document, canvas, TimingMode::idle, &at_run});
        restore_run_snapshot(document.experiment, at_run); // Stop
    }
    const PayloadRead during = read_player_payload(path("during.exe"));
    ASSERT_TRUE(during.ok()) << during.problem;
    EXPECT_EQ(during.payload->experiment, read_player_payload(path("after.exe")).payload->experiment);
    const ReadResult read = read_experiment(during.payload->experiment, Experiment{});
    ASSERT_TRUE(read.ok()) << read.problem;
    // Two equal payloads could still share the same wrong scene, so the position is checked as
    // well.
    EXPECT_EQ(read.experiment->bodies[0].x0, 1);
}

} // namespace
} // namespace mechanics
