/*
 * Opens the body property dialog on an experiment with one ball, loads, clears and animates
 * pictures through its real widgets, and checks both the draft and the body that OK writes back.
 * The fixture's helpers put picture files in a temporary folder, queue a scripted file choice,
 * click the load button and read pixels from the labels. The last two tests open no dialog: they
 * call the drawing functions directly and check sizes, offsets and single pixels.
 */
#include "common/paint/pictures.h"
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/body/body_bitmaps.h"
#include "mechanics/dialogs/body/body_dialog.h"
#include "mechanics/dialogs/body/body_previews.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::Body;
using mechanics::BodyKind;
using ui::FormMode;

class BodyPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Body b;
        b.kind = BodyKind::ball;
        b.name = "球";
        b.mass = 1;
        b.radius = 0.5;
        b.enable = b.visible = 1;
        b.animation_speed = 10;
        e.bodies.push_back(b);
    }
    // Brings the picture settings to the front before handing over the dialog. Qt reports a widget
    // on a tab page that is not current as invisible, so the isVisible() checks in the tests
    // depend on this. The inner tab is set directly because show_page() only works on the dialog's
    // outer pages.
    std::unique_ptr<Driver> open() {
        auto d = std::make_unique<Driver>(mechanics::describe_body(e, 0, FormMode::edit, services));
        d->show_page(QStringLiteral("外观属性"));
        qobject_cast<QTabWidget*>(d->dialog().field("look"))->setCurrentIndex(1);
        return d;
    }
    // The answer is queued before the click, since the dialog asks for the file while the click is
    // being handled.
    void load(Driver& d, const QString& path) {
        d.prompts.answer_open_file(ui::FileChoice{path});
        button(d, QStringLiteral("加载贴图"))->click();
    }
    // Finds a button by its caption and gives null when there is none. Callers click the result at
    // once, so the text must match the caption exactly.
    static QPushButton* button(Driver& d, const QString& text) {
        for (QPushButton* b : d.dialog().findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    // Takes a snapshot of what the label shows at this moment; calling it repeatedly samples a
    // running animation.
    static QImage shown(Driver& d, const char* key) {
        return qobject_cast<QLabel*>(d.dialog().field(key))->pixmap().toImage();
    }
    QString gif_named(const QString& name) {
        QString path = folder.filePath(name);
        QFile::copy(QStringLiteral(PELLINOR_TEST_DATA "/three_frames.gif"), path);
        return path;
    }
    // Writes a green bitmap whose bottom-left pixel alone has the colour `corner`. Image rows
    // count from the top, so that pixel is at y = height - 1.
    QString bitmap_named(const QString& name, int width, int height, QColor corner) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.setPixel(0, height - 1, corner.rgb());
        QString path = folder.filePath(name);
        image.save(path, "BMP");
        return path;
    }
    // Accepted dialogs write into this experiment, so tests read e.bodies[0] after pressing OK.
    // GoogleTest builds a new fixture for each test, and changes do not carry over.
    mechanics::Experiment e = empty_lab();
    mechanics::DialogServices services;
    QTemporaryDir folder;
};

TEST_F(BodyPictures, ABitmapIsKeyedByItsBottomLeftPixelAndPlacedByADoubleClick) {
    auto d = open();
    const QString path = bitmap_named(QStringLiteral("ball.bmp"), 41, 30, Qt::white);
    load(*d, path);
    ASSERT_EQ(d->prompts.file_requests().size(), 1u);
    EXPECT_EQ(d->prompts.file_requests()[0].filters.size(), 4);
    const ui::Draft& draft = d->dialog().draft();
    EXPECT_EQ(draft.colour("transparent_colour"), base::colours::white);
    EXPECT_FALSE(draft.flag("transparent"));
    // 41 / 2 is 20 in integers, and 20 on either side of the centre makes 40.
    EXPECT_EQ(draft.index("pic_right") - draft.index("pic_left"), 40); // an odd width loses a pixel
    QWidget* preview = d->dialog().field("picture_preview");
    // Top-left pixel of the centred picture: 144 - 20 = 124 across and 130 - 15 = 115 down, moved
    // by the label's frame because mouse positions count from the widget's edge.
    const QPoint corner = QPoint(289 / 2 - 41 / 2, 260 / 2 - 30 / 2) + preview->contentsRect().topLeft();
    QTest::mouseMove(preview, corner);
    // The double-clicked point of the picture becomes its origin, so left and top turn 0 and the
    // full width of 41 is back.
    QTest::mouseDClick(preview, Qt::LeftButton, {}, corner);
    EXPECT_EQ(d->dialog().draft().index("pic_left"), 0);
    EXPECT_EQ(d->dialog().draft().index("pic_top"), 0);
    EXPECT_EQ(d->dialog().draft().index("pic_right") - d->dialog().draft().index("pic_left"), 41);
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    const Body& b = e.bodies[0];
    EXPECT_EQ(b.picture_mode, 1);
    EXPECT_EQ(b.picture_file, path.toStdString());
    EXPECT_EQ((std::array{b.picture_left, b.picture_top, b.picture_right, b.picture_bottom}),
              (std::array{0, 0, 41, 30}));
    // The stored bytes are read back with the ordinary picture loader, which proves that they form
    // a complete image file and not bare pixels.
    const auto bitmap = b.display_bitmap.bytes();
    const paint::PictureLoad stored =
        paint::load_picture(QByteArray(reinterpret_cast<const char*>(bitmap.data()), bitmap.size()));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.picture.size(), QSize(41, 30));
    EXPECT_TRUE(b.animation.empty());
}

TEST_F(BodyPictures, AGifAnimatesInThePreviewAndStillFreezesIt) {
    {
        // Loading shows the speed but not the animation buttons; "始终动画" is chosen all the same.
        auto first = open();
        load(*first, gif_named(QStringLiteral("walk.GIF")));
        EXPECT_EQ(first->dialog().draft().index("animation"), 2);
        EXPECT_FALSE(first->dialog().field("animation")->isVisible());
        EXPECT_TRUE(first->dialog().field("speed")->isVisible());
        first->press_ok();
        ASSERT_TRUE(first->accepted());
    }
    // This dialog is built from the stored body, after the first one has been destroyed. Now the
    // animation buttons show as well, unlike just after loading.
    auto d = open();
    EXPECT_TRUE(d->dialog().field("animation")->isVisible());
    EXPECT_TRUE(d->dialog().field("speed")->isVisible());
    d->dialog().field("speed")->findChild<QSlider*>()->setValue(20); // twice as fast: 50 ms
    QSet<QRgb> colours;
    // Twelve samples 20 ms apart span about 240 ms. At 50 ms a frame the three frames take 150 ms,
    // so the samples cover more than one full round.
    for (int i = 0; i < 12; ++i) {
        colours.insert(shown(*d, "picture_preview").pixel(289 / 2 + 2, 260 / 2 + 2));
        QTest::qWait(20);
    }
    EXPECT_GE(colours.size(), 3) << "the three frames follow one another";

    d->click(d->radio("animation", 0)); // "始终静止"
    const QRgb still = shown(*d, "picture_preview").pixel(289 / 2 + 2, 260 / 2 + 2);
    QTest::qWait(150);
    EXPECT_EQ(shown(*d, "picture_preview").pixel(289 / 2 + 2, 260 / 2 + 2), still);

    d->click(d->radio("animation", 2));
    d->show_page(QStringLiteral("物理属性")); // the physical page's copy plays too
    colours.clear();
    for (int i = 0; i < 12; ++i) {
        colours.insert(shown(*d, "copy").pixel(212 / 2 + 1, 153 / 2 + 1));
        QTest::qWait(20);
    }
    EXPECT_GE(colours.size(), 2);
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    QFile gif(QStringLiteral(PELLINOR_TEST_DATA "/three_frames.gif"));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    const QByteArray bytes = gif.readAll();
    // The body must keep the GIF file byte for byte, not a re-encoded copy, so it is compared with
    // the file from the test data.
    EXPECT_EQ(e.bodies[0].animation, mechanics::PictureBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_EQ(e.bodies[0].animation_mode, mechanics::AnimationMode::always);

    // Clearing hides the speed alone.
    auto cleared = open();
    button(*cleared, QStringLiteral("清除贴图"))->click();
    EXPECT_FALSE(cleared->dialog().field("speed")->isVisible());
    EXPECT_TRUE(cleared->dialog().field("animation")->isVisible());
}

TEST_F(BodyPictures, AStoredSpeedOfZeroIsStoredBackAsOne) {
    e.bodies[0].animation_speed = 0;
    auto d = open();
    // OK is pressed without touching the speed, so the change from 0 to 1 comes from the dialog
    // itself.
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    EXPECT_EQ(e.bodies[0].animation_speed, 1);
}

TEST_F(BodyPictures, AnUnreadablePictureChangesNothingAndAClearedOneGivesTheBall) {
    auto d = open();
    const QString path = folder.filePath(QStringLiteral("notes.bmp"));
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing flushes the text to disk; the dialog must find the content there when it reads the
    // file.
    text.close();
    load(*d, path);
    EXPECT_EQ(d->prompts.message_texts(), QStringList{QStringLiteral("无法读取这个图片文件，贴图没有改变。")});
    EXPECT_TRUE(d->dialog().draft().text("picture_file").empty());
    // A readable picture comes next so that the clear button has something to remove; the refused
    // file left the draft's file name empty.
    load(*d, bitmap_named(QStringLiteral("a.bmp"), 10, 10, Qt::black));
    EXPECT_FALSE(d->dialog().draft().text("picture_file").empty());
    button(*d, QStringLiteral("清除贴图"))->click();
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    EXPECT_EQ(e.bodies[0].picture_mode, 0);
    EXPECT_TRUE(e.bodies[0].picture_file.empty());
    // Loading took the transparent colour from the bitmap's corner, so clearing has to reset it
    // too, here to the experiment's background.
    EXPECT_EQ(e.bodies[0].transparent_colour, e.settings.background_colour);
}

TEST(BallPreview, AShadedBallOnARedBackgroundIsFoundByABlueDisc) {
    // Radius 1 at 0.1 per pixel gives a ball of 10 px, so the corner pixel stays background. (144,
    // 130) is the middle of the 289 by 260 preview.
    const QImage on_red = mechanics::draw_ball(1, 0.1, 0, 0, 0, base::colours::red);
    EXPECT_EQ(on_red.pixel(144, 130), qRgb(50, 50, 50)); // a black ball is lifted by 50
    EXPECT_EQ(on_red.pixel(0, 0), qRgb(255, 0, 0));
    // 0.05 / 0.1 is only half a pixel, which would hardly show; the minimum radius of 3 px applies
    // instead.
    const QImage small = mechanics::draw_ball(0.05, 0.1, 200, 200, 200, base::colours::black);
    EXPECT_NE(small.pixel(144 + 2, 130), qRgb(0, 0, 0)); // raised to 3 px: the box 141 .. 146
    EXPECT_EQ(small.pixel(144 + 3, 130), qRgb(0, 0, 0));
}

TEST(BodyBitmaps, WoodBodiesKeepTheirSizeAndAtLeastAPixel) {
    // 4 / 0.01 = 400 and 0.2 / 0.01 = 20 pixels. The edges are offsets from the body's centre,
    // hence -200 to 200 and -10 to 10.
    const mechanics::BodyBitmap plank = mechanics::wood_box(4, 0.2, 0.01, false);
    EXPECT_EQ(plank.image.size(), QSize(400, 20));
    EXPECT_EQ((std::array{plank.left, plank.top, plank.right, plank.bottom}), (std::array{-200, -10, 200, 10}));
    // 1e-9 / 0.1 rounds to no pixels at all, so both sides are raised to 1 and the image is not
    // empty.
    EXPECT_EQ(mechanics::wood_box(1e-9, 1e-9, 0.1, true).image.size(), QSize(1, 1));

    Body incline;
    incline.kind = BodyKind::incline;
    incline.length = 9;
    incline.height = 6;
    const mechanics::BodyBitmap slope = mechanics::incline_bitmap(incline, 0.1);
    EXPECT_EQ(slope.image.size(), QSize(90, 60));
    // The origin is the centroid of the right triangle, not the middle of its box: two thirds of
    // 90 is 60 from the left and two thirds of 60 is 40 from the top. The right angle lies at the
    // bottom right.
    EXPECT_EQ((std::array{slope.left, slope.top, slope.right, slope.bottom}), (std::array{-60, -40, 30, 20}));
    EXPECT_EQ(slope.image.pixel(5, 5), qRgb(255, 255, 255)); // above the slope
    EXPECT_NE(slope.image.pixel(85, 55), qRgb(255, 255, 255));

    Body block;
    block.kind = BodyKind::slider;
    block.length = 4;
    block.height = 2;
    block.left_angle = 0;
    EXPECT_EQ(mechanics::tilted_block_bitmap(block, 0.1).image.size(), QSize(40, 20));
    // A quarter turn swaps the sides of the bounding box, from 40 by 20 to 20 by 40.
    block.left_angle = 90;
    EXPECT_EQ(mechanics::tilted_block_bitmap(block, 0.1).image.size(), QSize(20, 40));
}

} // namespace
