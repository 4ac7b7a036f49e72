/*
 * Shows a warning, an about box, a magnifier and a meter dial, clicks or resizes them, and reads
 * back what they report or paint. The dial has two layers: dial_needle_angle turns a reading into
 * an angle between two stops, and the view gets that reading from the experiment it was built on.
 * A changed record reaches the needle at the next draw() or open_on(), so the tests call one of
 * them before checking.
 */
#include "circuit/dialogs/windows/auxiliary_windows.h"
#include "circuit/model/table_upkeep.h"
#include "dialog_fixture.h"

#include <QTest>

namespace circuit::testing {
namespace {

// Adds nothing of its own; it names the suite, and the tests use the experiment and artwork
// inherited from DialogTest.
class AuxiliaryWindows : public DialogTest {};

TEST_F(AuxiliaryWindows, ShortCircuitWarningShowsItsTextAndClosesOnAClick) {
    ShortCircuitWarning warning(artwork);
    EXPECT_TRUE(artwork.has("circuit-dialogs/short_circuit_warning"));
    EXPECT_EQ(warning.message(), "您这样就让电池短路了！");
    warning.set_message(QStringLiteral("您使干电池短路了！"));
    warning.show();
    // An assertion rather than an expectation, because the snapshot and the click below need a
    // window that is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&warning));
    EXPECT_EQ(warning.windowTitle(), "警告");
    EXPECT_EQ(warning.size(), QSize(245, 320));
    snapshot(&warning, "short-circuit-warning");
    QTest::mouseClick(&warning, Qt::LeftButton, {}, QPoint(120, 200));
    EXPECT_FALSE(warning.isVisible());
    EXPECT_EQ(warning.result(), QDialog::Accepted);
}

TEST_F(AuxiliaryWindows, AboutBoxShowsTheLabsPictureUnderItsCaption) {
    EXPECT_TRUE(artwork.has("circuit-dialogs/about"));
    auto about = make_about_box(artwork, ui::AboutBox::Mode::about);
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    EXPECT_EQ(about->windowTitle(), "关于Pellinor 电学  V5.0 ");
    snapshot(about.get(), "about");
    QTest::mouseClick(about.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(about->isVisible());

    // The same click that closes the box in about mode must leave it open in splash mode.
    auto splash = make_about_box(artwork, ui::AboutBox::Mode::splash);
    splash->show();
    QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(splash->isVisible()); // the splash waits its two seconds
}

TEST_F(AuxiliaryWindows, MagnifierStretchesTheSquareIntoTheLargestSquareItHolds) {
    QImage canvas(400, 300, QImage::Format_RGB32);
    canvas.fill(Qt::blue);
    canvas.setPixelColor(100, 100, Qt::red); // the zoom point
    Magnifier magnifier;
    // The 140-pixel square is centred on the zoom point, so it starts at canvas (30, 30) and the
    // red pixel at (100, 100) lands on (70, 70).
    magnifier.show_square(canvas, QPoint(100, 100));
    EXPECT_EQ(magnifier.square_image().size(), QSize(140, 140));
    EXPECT_EQ(magnifier.square_image().pixelColor(70, 70), QColor(Qt::red));
    magnifier.resize(500, 200);
    magnifier.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&magnifier));
    snapshot(&magnifier, "magnifier");
    EXPECT_EQ(magnifier.painted_side(),
              std::min(magnifier.frameGeometry().width(), magnifier.frameGeometry().height()));
    const QImage shown = magnifier.grab().toImage();
    const int side = magnifier.painted_side();
    // Both samples lie a quarter of the way down, clear of the stretched red pixel in the middle.
    // With a side of 200 they are (198, 50), just inside the picture, and (220, 50), in the white
    // remainder.
    EXPECT_EQ(shown.pixelColor(side - 2, side / 4), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(side + 20, side / 4), QColor(Qt::white));
}

TEST_F(AuxiliaryWindows, DialNeedleFollowsTheReadingWithinItsStops) {
    // The needle goes from 150 degrees at zero to 30 at full scale. With a full scale of 3, a
    // reading of 1.5 gives 150 - 1.5 / 3 * 120 = 90, while 4 would give -10 and is held at 30.
    EXPECT_EQ(dial_needle_angle(Kind::pointer_voltmeter, 1.5), 90);
    EXPECT_EQ(dial_needle_angle(Kind::pointer_voltmeter, 4), 30);
    EXPECT_EQ(dial_needle_angle(Kind::pointer_ammeter, -1), 150);
    // NaN fails every ordered comparison, so it needs a defined resting place: the 30 degree stop.
    EXPECT_EQ(dial_needle_angle(Kind::pointer_ammeter, std::nan("")), 30);
    EXPECT_EQ(dial_needle_angle(Kind::galvanometer, 0), 90);
    EXPECT_DOUBLE_EQ(dial_needle_angle(Kind::galvanometer, -1e-4), 110);
}

TEST_F(AuxiliaryWindows, DialViewReadsItsMeterAndFollowsItWhenTheTableMoves) {
    place_pointer_meter(experiment, Kind::pointer_voltmeter, "V1");
    place_pointer_meter(experiment, Kind::pointer_voltmeter, "V2");
    // The readings differ so that the needle tells which meter is followed: 1.5 points straight
    // up, 4 lies against the stop.
    experiment.voltmeters[1].section[0].potential = {0, 1.5};
    experiment.voltmeters[0].section[0].potential = {0, 4};
    DialView view(experiment, artwork);
    ASSERT_TRUE(view.open_on(Kind::pointer_voltmeter, 1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.labels().letter, "V");
    EXPECT_EQ(view.labels().outer[3], "15");
    EXPECT_EQ(view.needle_tip(), QPoint(218, 43));
    snapshot(&view, "dial-view");

    remove_pointer_meter(experiment, Table::voltmeters, 0); // V2 moves down to slot 0
    // The view was opened on slot 1, which the removal emptied. An unchanged needle means it
    // follows the meter and not the slot number.
    view.draw();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.needle_tip(), QPoint(218, 43));
    experiment.voltmeters[0].section[0].potential = {0, 4};
    view.draw();
    EXPECT_EQ(view.needle_tip(), QPoint(417, 159));

    remove_pointer_meter(experiment, Table::voltmeters, 0);
    view.draw();
    EXPECT_FALSE(view.isVisible());
}

TEST_F(AuxiliaryWindows, DialViewOfAGalvanometerAndAnAmmeter) {
    const int g = place(experiment, Kind::galvanometer, "G1");
    experiment.components[static_cast<std::size_t>(g)].range_factor() = 1;
    DialView view(experiment, artwork);
    ASSERT_TRUE(view.open_on(Kind::galvanometer, g));
    EXPECT_EQ(view.labels().top, "0");
    EXPECT_EQ(view.needle_angle(), 90);
    // A positive current gives 110, the angle that dial_needle_angle gives for -1e-4, so the
    // reading has the opposite sign to the stored current.
    experiment.components[static_cast<std::size_t>(g)].current = 1e-4;
    view.draw();
    EXPECT_DOUBLE_EQ(view.needle_angle(), 110);
    snapshot(&view, "dial-view-galvanometer");

    place_pointer_meter(experiment, Kind::pointer_ammeter, "A1");
    PointerMeter& a = experiment.ammeters[0];
    // The 0.15 difference over the 0.1 resistance is a reading of 1.5, half of 3, which puts the
    // needle at 90 degrees.
    a.section_resistance = {0.1, 0.4};
    a.section[0].potential = {0, 0};
    a.section[1].potential = {0, 0.15};
    ASSERT_TRUE(view.open_on(Kind::pointer_ammeter, 0));
    EXPECT_EQ(view.labels().inner[1], "0.2");
    EXPECT_DOUBLE_EQ(view.needle_angle(), 150 - 1.5 / 3 * 120);
    a.section_resistance[0] = 0; // a reading of no number rests at the stop
    view.draw();
    EXPECT_EQ(view.needle_angle(), 30);
    EXPECT_FALSE(view.open_on(Kind::resistor, 0));
}

} // namespace
} // namespace circuit::testing
