/*
 * Shows the real about dialog and splash window and drives them with simulated input. The dialog
 * goes away on a click or a close request, whereas the splash ignores both and disappears on its
 * own timer. The tests therefore need a running Qt application and take real time.
 */
#include "common/paint/artwork.h"
#include "common/ui/about_box.h"
#include "common/ui/splash.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString& caption = ui::kestrom_about_caption;

TEST(AboutBox, TheAboutDialogClosesOnAClickOnItsPictureOrItsCloseBox) {
    paint::ArtworkCache artwork(QStringLiteral(PELLINOR_TEST_DATA));
    const QImage picture = ui::about_picture(artwork, "about");
    ASSERT_EQ(picture.size(), QSize(480, 360));
    // The size alone proves little, since a missing picture also yields 480 by 360. The colour at
    // the centre shows that the stored artwork was loaded.
    EXPECT_EQ(picture.pixelColor(240, 180), QColor(0xf0, 0xc0, 0x40));
    for (const bool by_click : {true, false}) {
        ui::AboutBox about(caption, picture, ui::AboutBox::Mode::about);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        EXPECT_EQ(about.windowTitle(), caption);
        EXPECT_EQ(about.size(), QSize(480, 360));
        if (by_click)
            QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(100, 100));
        else
            about.close();
        EXPECT_FALSE(about.isVisible());
    }
    EXPECT_EQ(ui::about_picture(artwork, "no/such").size(), QSize(480, 360));
}

TEST(AboutBox, TheSplashStandsTwoSecondsWhateverIsClickedAndGoesByItself) {
    QWidget lab;
    lab.show();
    ui::Splash splash(lab, caption, QImage()); // returns at once
    // QPointer turns null when the box is destroyed, which is how the end of the splash is
    // detected without touching a dead object.
    QPointer<ui::AboutBox> box = splash.box();
    ASSERT_TRUE(box);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // a modal splash would cost the lab its close box
    QTest::mouseClick(box.data(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(box.data(), Qt::Key_Escape);
    box->close();
    QTest::qWait(1500);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    // Together with the wait above, this accepts an end between about 1.5 and 3 seconds. Waiting
    // this way keeps events flowing, so the timer can fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, 1500));
    EXPECT_FALSE(splash.standing());
}

} // namespace
