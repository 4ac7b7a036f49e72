/*
 * Drives the player options and courseware dialogs and compares the whole settings object
 * afterwards. Each dialog is described from a local settings object, which OK writes to and which
 * Cancel or a refused value leaves alone. Where stored values must show up again, a second dialog
 * is built from the same object after the first is gone.
 */
#include "../dialog_driver.h"

#include "mechanics/dialogs/export/export_dialogs.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace mechanics {
namespace {

using testing_dialogs::Driver;

// Field keys of the boxes a user can see. Those in `hidden_boxes` exist in the form as well but
// are not visible, so they can be looked up but not clicked.
constexpr const char* shown_boxes[] = {"settings_button", "run_buttons", "show_time", "exit_button"};
constexpr const char* hidden_boxes[] = {"real_time_data_button", "data_curve_button"};

QAbstractButton* box(Driver& d, const char* key) { return qobject_cast<QAbstractButton*>(d.dialog().field(key)); }

TEST(PlayerOptionsDialog, StartsWithAToolbarAndEveryButton) {
    PlayerOptions options;
    Driver d(describe_player_options(options));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("编译设置"));
    EXPECT_EQ(d.radio("mode", 1)->text(), QStringLiteral("含有工具条方式"));
    EXPECT_TRUE(d.radio("mode", 1)->isChecked());
    for (const char* key : shown_boxes) {
        EXPECT_TRUE(box(d, key)->isVisible() && box(d, key)->isEnabled() && box(d, key)->isChecked()) << key;
    }
    for (const char* key : hidden_boxes) EXPECT_FALSE(box(d, key)->isVisible()) << key;
    EXPECT_EQ(box(d, "run_buttons")->text(), QStringLiteral("运行\\停止\\暂停 按钮"));

    d.tick("exit_button");
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    // Starting from the defaults and changing one member also proves that the dialog altered
    // nothing else.
    PlayerOptions expected;
    expected.exit_button = false;
    EXPECT_EQ(options, expected);
}

// Full screen disables the boxes without unticking them, yet OK stores them all as off. The loss
// shows only in the next dialog, where the boxes start unticked and going back to the toolbar
// merely enables them.
TEST(PlayerOptionsDialog, FullScreenClearsEveryButtonForGood) {
    PlayerOptions options;
    {
        Driver d(describe_player_options(options));
        d.click(d.radio("mode", 0));
        for (const char* key : shown_boxes) {
            EXPECT_FALSE(box(d, key)->isEnabled()) << key;
            EXPECT_TRUE(box(d, key)->isChecked()) << key; // the ticks stay as they were
        }
        d.press_ok();
        ASSERT_TRUE(d.accepted());
    }
    EXPECT_EQ(options, (PlayerOptions{true, false, false, false, false, false, false, false}));
    {
        Driver d(describe_player_options(options));
        EXPECT_TRUE(d.radio("mode", 0)->isChecked());
        for (const char* key : shown_boxes) EXPECT_FALSE(box(d, key)->isEnabled() || box(d, key)->isChecked()) << key;
        d.click(d.radio("mode", 1));
        for (const char* key : shown_boxes) EXPECT_TRUE(box(d, key)->isEnabled()) << key;
        d.tick("settings_button");
        d.press_ok();
    }
    // One box was ticked, yet two entries are on; the first is false because full screen was left.
    PlayerOptions expected{false, true, true, false, false, false, false, false};
    EXPECT_EQ(options, expected); // the hidden two stay off
}

TEST(PlayerOptionsDialog, CancelledStoresNothing) {
    PlayerOptions options;
    Driver d(describe_player_options(options));
    d.click(d.radio("mode", 0));
    d.press_cancel();
    EXPECT_EQ(options, PlayerOptions{});
}

// Replaces the memo's text line by line, pressing Return between lines. Return is skipped while
// the memo is empty, so "一\n二" becomes 一, Return, 二. For the same reason `text` must not begin
// with a line break.
void type_summary(Driver& d, const QString& text) {
    QWidget* memo = d.dialog().field("summary");
    if (auto* plain = qobject_cast<QPlainTextEdit*>(memo)) {
        plain->setFocus();
        plain->selectAll();
        QTest::keyClick(plain, Qt::Key_Delete);
        for (const QString& line : text.split('\n')) {
            if (plain->toPlainText().size() > 0) QTest::keyClick(plain, Qt::Key_Return);
            testing_dialogs::type_into(plain, line);
        }
    } else {
        ADD_FAILURE() << "the summary is no plain text memo";
    }
}

TEST(CoursewareDialog, ShowsWhatIsKeptAndStoresWhatWasTyped) {
    CoursewareSettings settings;
    Driver d(describe_courseware_settings(settings));
    EXPECT_EQ(d.dialog().windowTitle(), QStringLiteral("网络课件设置"));
    EXPECT_EQ(d.text("title"), QStringLiteral("Pellinor 网络课件"));
    EXPECT_EQ(d.text("author"), QStringLiteral("制作:"));
    EXPECT_EQ(d.text("width"), QStringLiteral("700"));
    EXPECT_EQ(d.text("height"), QStringLiteral("500"));
    EXPECT_TRUE(d.radio("mode", 1)->isChecked());
    EXPECT_EQ(d.radio("mode", 0)->text(), QStringLiteral("全屏方式"));

    d.retype("title", QStringLiteral("单摆"));
    type_summary(d, QStringLiteral("一\n二\n三"));
    // Sizes are kept as typed text: the leading space passes the integer check and is stored with
    // the number.
    d.retype("width", QStringLiteral(" 640"));
    // 768 is accepted here and 769 is refused in the next test, so the upper limit itself is
    // allowed.
    d.retype("height", QStringLiteral("768"));
    d.click(d.radio("mode", 0));
    d.press_ok();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(settings.title, "单摆");
    EXPECT_EQ(settings.summary, "一\n二\n三");
    EXPECT_EQ(settings.width, " 640");
    EXPECT_EQ(settings.height, "768");
    EXPECT_TRUE(settings.full_screen);
    EXPECT_TRUE(d.prompts.messages().empty());
}

// One bad entry: the field to change, what is typed and the exact message expected. The other size
// keeps its default, so a single message is due.
struct SizeCase {
    const char* key;
    const char* typed;
    const char* message;
};

TEST(CoursewareDialog, RefusesSizesThatAreNoIntegerOrOutOfRange) {
    const SizeCase cases[] = {
        {"width", "49", "课件的宽度必须大于50,而且小于1024."},
        {"width", "1025", "课件的宽度必须大于50,而且小于1024."},
        {"width", "7x", "请输入一个整数."},
        {"height", "769", "课件的高度必须大于50,而且小于768."},
        {"height", "", "请输入一个整数."},
    };
    // A new dialog for each case starts with no recorded messages and with default settings, so
    // the cases cannot affect one another.
    for (const SizeCase& c : cases) {
        CoursewareSettings settings;
        Driver d(describe_courseware_settings(settings));
        d.retype(c.key, QString::fromUtf8(c.typed));
        d.press_ok();
        // ASSERT protects the [0] below; when it fails, the remaining cases are not run.
        ASSERT_EQ(d.prompts.messages().size(), 1u) << c.typed;
        EXPECT_EQ(d.prompts.messages()[0].text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(d.prompts.messages()[0].buttons, ui::MessageButtons::ok);
        // A refusal keeps the dialog open, puts the focus on the offending field and stores
        // nothing, so the user can correct the entry.
        EXPECT_TRUE(d.open());
        EXPECT_TRUE(d.focused(c.key)) << c.key;
        EXPECT_EQ(settings, CoursewareSettings{});
    }
}

} // namespace
} // namespace mechanics
