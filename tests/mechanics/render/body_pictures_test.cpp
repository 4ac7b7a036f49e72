// The shaded ball, the wood of planks, inclines and blocks, and the pictures kept for each body.

#include "canvas_probe.h"
#include "mechanics/render/body_pictures.h"
#include "mechanics/render/body_sprites.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace render_test {
namespace {

// Checks the pictures bodies are drawn with, from the single painting functions up to the canvas.
// The first tests call the ball, wood and incline painters directly and read pixels at chosen
// points. The next ones run make_incline_block_bitmap over a scene, which writes a tilted picture
// into blocks standing on an incline, and ask BodySprites for the image of a body by its slot,
// scale and pixel ratio. The last two cover windows: a part has to match the same area of the
// whole picture, and a body far larger than the canvas is made only where the canvas shows it.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y); }

// The half size is radius over metres per pixel, plus one, truncated: 0.45 / 0.1 + 1 = 5.5 gives
// 5. The image is twice that on a side, times the pixel ratio, so half size 5 at ratio 2 gives 20
// device pixels that still count as 10 logical ones.
TEST(ShadedBall, SizeFollowsTheRadiusPlusOnePixel) {
    EXPECT_EQ(ball_half_size(0.1, 0.1), 3); // trunc(2.0), raised to 3
    EXPECT_EQ(ball_half_size(0.45, 0.1), 5);
    const QImage small = shaded_ball(3, 200, 0, 0, 1.0);
    EXPECT_EQ(small.size(), QSize(6, 6));
    const QImage sharp = shaded_ball(5, 200, 0, 0, 2.0);
    EXPECT_EQ(sharp.size(), QSize(20, 20));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(10, 10));
}

// With b = 5 the limit is f = 5 + 5 div 5 = 6, and the channels 4, 5 and 3 all lie below it, so
// the disc is flat and can be compared exactly. The white ball does have a gradient, so there only
// the order of brightness is checked.
TEST(ShadedBall, LitFromItsHighlightAndTransparentOutside) {
    // Channels below f = b + b div 5 get no gradient: every disc pixel is the colour plus 48.
    const QImage dark = shaded_ball(5, 4, 5, 3, 1.0);
    for (const QPoint p : {QPoint(5, 5), QPoint(2, 6), QPoint(7, 3)})
        EXPECT_EQ(at(dark, p.x(), p.y()), qRgb(52, 53, 51));
    EXPECT_EQ(qAlpha(at(dark, 0, 0)), 0);
    // A white ball keeps its highlight (c, c) = (4, 4) white; farther pixels are darker.
    const QImage white = shaded_ball(5, 255, 255, 255, 1.0);
    EXPECT_EQ(at(white, 4, 4), qRgb(255, 255, 255));
    EXPECT_LT(qRed(at(white, 8, 7)), 255);
    EXPECT_LT(qRed(at(white, 8, 7)), qRed(at(white, 5, 5)));
}

// White is the key colour of tilted block pictures, so a pure white pixel in the wood would turn
// into a hole in the block. Both textures are searched at both ratios.
TEST(Wood, TexturesHoldNoPureWhite) {
    for (const WoodTexture texture : {WoodTexture::plank, WoodTexture::block}) {
        for (const double ratio : {1.0, 2.0}) {
            const QImage image = wood_texture(texture, ratio).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(image.isNull());
            int white = 0;
            // The mask drops the alpha byte, so white counts whatever its opacity.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            EXPECT_EQ(white, 0);
        }
    }
}

// On side 0 the slope at x = 5 is at y = 30 − 5 / 2 = 27.5, so row 25 lies above it and is clear;
// at x = 55 it is at y = 2.5 and row 25 is wood. Side 1 is the mirror image, which swaps the two
// results.
TEST(Wood, PlanksTileAndInclinesAreCutAlongTheSlope) {
    const QImage plank = wood_picture(WoodTexture::plank, QSize(900, 20), 1.0); // longer than the texture
    EXPECT_EQ(qAlpha(plank.pixel(850, 10)), 255);
    const QImage side0 = incline_picture(QSize(60, 30), 0, 1.0);
    EXPECT_EQ(qAlpha(side0.pixel(5, 25)), 0); // above the slope from (0, 30) to (60, 0)
    EXPECT_EQ(qAlpha(side0.pixel(55, 25)), 255);
    const QImage side1 = incline_picture(QSize(60, 30), 1, 1.0);
    EXPECT_EQ(qAlpha(side1.pixel(55, 25)), 0);
    EXPECT_EQ(qAlpha(side1.pixel(5, 25)), 255);
}

// Slot 0 is an incline carrying the block in slot 1, and slot 2 is a plank carrying the block in
// slot 3. Only the first block may receive a tilted picture and the slope of its support; the
// plank has the same angles, so it is the kind of the support that decides.
TEST(Wood, BlocksOnInclinesGetTheirTiltedPictureAndTheSlope) {
    Experiment e = empty_experiment();
    Body incline;
    incline.kind = BodyKind::incline;
    incline.incline_side = 1;
    incline.left_angle = 20;
    incline.right_angle = 30;
    incline.length = 4;
    incline.height = 2;
    e.bodies.push_back(incline);
    Body on_incline;
    on_incline.kind = BodyKind::slider;
    on_incline.support_slot = 0;
    on_incline.length = 1;
    on_incline.height = 0.5;
    e.bodies.push_back(on_incline);
    Body plank = incline;
    plank.kind = BodyKind::plank;
    e.bodies.push_back(plank);
    Body on_plank = on_incline;
    on_plank.support_slot = 2;
    e.bodies.push_back(on_plank);
    make_incline_block_bitmap(e);

    const Body& tilted = e.bodies[1];
    EXPECT_EQ(tilted.incline_side, 1);
    // The incline faces side 1, so its right angle of 30 degrees sets the tilt, not the left one
    // of 20.
    EXPECT_EQ(tilted.right_angle, 30);
    EXPECT_EQ(tilted.picture_mode, 1);
    EXPECT_EQ(tilted.transparent, 1);
    EXPECT_EQ(tilted.transparent_colour, base::colours::white);
    // Wb = trunc((cos 30°·1 + sin 30°·0.5) / 0.1) = 11, Hb = trunc((sin 30°·1 + cos 30°·0.5) / 0.1) = 9.
    EXPECT_EQ(tilted.picture_right - tilted.picture_left, 11);
    EXPECT_EQ(tilted.picture_bottom - tilted.picture_top, 9);
    // Half of the odd width 11 is truncated to 5, so the picture reaches from −5 to 6 about the
    // block's position.
    EXPECT_EQ(tilted.picture_left, -5);
    // The stored bytes are read back through the picture loader, which shows that they form a
    // complete picture file of the size noted in the body.
    const paint::PictureLoad load =
        paint::load_picture(QByteArray(reinterpret_cast<const char*>(tilted.display_bitmap.bytes().data()),
                                       static_cast<qsizetype>(tilted.display_bitmap.size())));
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.picture.size(), QSize(11, 9));
    EXPECT_EQ(load.picture.frames[0].image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu); // a cut corner
    EXPECT_TRUE(e.bodies[3].display_bitmap.empty());
}

// Inclines are keyed with white even when their own transparency switch is off. The plank has the
// same picture and the same switch and must stay opaque, so the rule cannot be widened to all
// wooden kinds.
TEST(BodySprites, AnInclinesOwnPictureIsKeyedWithWhite) {
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    // One brown pixel shows that the key removes white only.
    picture.setPixel(5, 3, qRgb(120, 60, 0));
    Body incline;
    incline.kind = BodyKind::incline;
    incline.picture_mode = 1;
    incline.picture_file = "斜面.bmp";
    incline.display_bitmap = encode_bmp(picture);
    incline.transparent = 0; // its own switch is off
    BodySprites sprites;
    const QImage shown = sprites.sprite(incline, nullptr, 0, 0.01, 1.0);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(5, 3), qRgb(120, 60, 0));
    Body plank = incline;
    plank.kind = BodyKind::plank;
    plank.picture_file = "木板.bmp";
    EXPECT_EQ(qAlpha(sprites.sprite(plank, nullptr, 1, 0.01, 1.0).pixel(0, 0)), 255);
}

// The support index 2 is valid for the vector and does point at an incline, yet the empty body in
// slot 1 ends the range in use. The block is therefore treated as having no incline under it: its
// bitmap stays empty and its picture mode stays 0.
TEST(BodyPictures, ABlockWhoseSupportSlotIsBeyondTheBodiesInUseKeepsItsPicture) {
    Experiment e = empty_experiment();
    Body block;
    block.kind = BodyKind::slider;
    block.support_slot = 2; // behind the free slot 1
    block.length = 1;
    block.height = 0.5;
    e.bodies.push_back(block);
    e.bodies.push_back(Body{});
    Body incline;
    incline.kind = BodyKind::incline;
    incline.length = 4;
    incline.height = 2;
    e.bodies.push_back(incline);
    make_incline_block_bitmap(e);
    EXPECT_TRUE(e.bodies[0].display_bitmap.empty());
    EXPECT_EQ(e.bodies[0].picture_mode, 0);
}

// Two QImage copies share a cache key only while they share the same pixels, so equal keys mean
// that the kept image was handed out again and a different key means that it was made anew.
TEST(BodySprites, KeptUntilWhatTheyAreMadeOfChanges) {
    Experiment e = empty_experiment();
    Body& ball = add_ball(e, "球", {0, 0}, 0.5, 200, 40, 40);
    BodySprites sprites;
    const QImage first = sprites.sprite(ball, nullptr, 0, 0.1, 1.0);
    EXPECT_EQ(first.size(), QSize(12, 12));
    EXPECT_EQ(sprites.sprite(ball, nullptr, 0, 0.1, 1.0).cacheKey(), first.cacheKey());
    // Slot, scale and ratio stay the same, so the colour alone has to cause the new picture.
    ball.colour_g = 200;
    EXPECT_NE(sprites.sprite(ball, nullptr, 0, 0.1, 1.0).cacheKey(), first.cacheKey());
    // A picture of its own, keyed by its transparent colour.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    ball.picture_mode = 1;
    ball.picture_file = "球.bmp";
    ball.display_bitmap = encode_bmp(picture);
    ball.transparent = 1;
    ball.transparent_colour = base::Colour::from_rgb(255, 0, 255);
    // At ratio 2 each picture pixel covers 2 × 2 device pixels: the magenta one at (0, 0) becomes
    // clear, and device pixel (4, 4) comes from picture pixel (2, 2), which is green.
    const QImage own = sprites.sprite(ball, nullptr, 0, 0.1, 2.0);
    EXPECT_EQ(own.deviceIndependentSize(), QSizeF(8, 4));
    EXPECT_EQ(qAlpha(own.pixel(0, 0)), 0);
    EXPECT_EQ(own.pixel(4, 4), qRgb(0, 255, 0));
}

// Windows are given in logical pixels and the images are in device pixels, so at ratio 2 pixel (0,
// 0) of the part is pixel (26, 14) of the whole. A texture, gradient or slope that started afresh
// at the window's corner would show up as differing pixels.
TEST(BodyPictures, APartIsThatWindowOfTheWholePicture) {
    const QRect window(13, 7, 30, 20);
    const double ratio = 2.0;
    const auto check = [&](const char* what, const std::function<QImage(QRect)>& make) {
        // An empty rectangle asks for the whole picture.
        const QImage whole = make({}), part = make(window);
        // This has to stop the check on failure, since the loops below use the part's size to
        // index the whole.
        ASSERT_EQ(part.size(), window.size() * ratio) << what;
        int differing = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                differing += part.pixel(x, y) != whole.pixel(x + window.x() * 2, y + window.y() * 2);
        EXPECT_EQ(differing, 0) << what;
    };
    check("ball", [&](QRect w) { return shaded_ball(40, 200, 90, 30, ratio, w); });
    check("plank", [&](QRect w) { return wood_picture(WoodTexture::plank, QSize(300, 40), ratio, w); });
    check("incline", [&](QRect w) { return incline_picture(QSize(60, 40), 0, ratio, true, w); });
    check("block", [&](QRect w) { return tilted_block_picture(50, 20, 0.5, 1, ratio, false, w); });
    EXPECT_TRUE(shaded_ball(40, 200, 90, 30, ratio, QRect(500, 500, 10, 10)).isNull()); // off the picture
}

TEST(BodySprites, APictureLargerThanTheCanvasIsMadeOnlyWhereTheCanvasIs) {
    // A ball 2e8 px across and wood 1e8 px long at ratio 2: whole, each would take gigabytes.
    Experiment e = empty_experiment();
    // The origin is at pixel (200, 150), the middle of the 400 × 300 canvas, with 0.01 m per
    // pixel.
    e.settings.canvas = {200, 150, 0.01};
    add_ball(e, "大球", {0, 0}, 1e6, 200, 40, 40);
    Body plank;
    plank.kind = BodyKind::plank;
    plank.name = "木板";
    plank.enable = plank.visible = 1;
    plank.length = 1e6;
    plank.height = 0.5;
    plank.x0 = 0;
    plank.y0 = -1.0;
    // The extents follow from the size and scale: 1e6 / 0.01 = 1e8 px long and 0.5 / 0.01 = 50 px
    // high, half on each side of the centre.
    plank.picture_left = -50'000'000;
    plank.picture_right = 50'000'000;
    plank.picture_top = -25;
    plank.picture_bottom = 25;
    e.bodies.push_back(plank);
    place_bodies(e);
    SceneRenderer renderer = edit_picture(e, 400, 300, 2.0);
    // The corner is where the picture's top left falls on the canvas; visible_window uses it to
    // find the area of the picture that the canvas covers.
    const auto part = [&](int slot) {
        const Body& b = e.bodies[static_cast<std::size_t>(slot)];
        const QPoint corner(b.screen_x + b.picture_left, b.screen_y + b.picture_top);
        return renderer.sprites().part(b, nullptr, slot, 0.01, 2.0, visible_window(corner, QSize(400, 300)));
    };
    const BodySprites::Part ball = part(0), wood = part(1);
    EXPECT_EQ(ball.image->size(), QSize(800, 600));
    EXPECT_EQ(wood.image->size(), QSize(800, 100));
    // The plank's left end lies at 200 − 50,000,000, so the canvas edge is that far into the
    // picture. Its rows 225 to 275 all fit on the canvas, hence no vertical offset and 50 · 2 =
    // 100 device rows.
    EXPECT_EQ(wood.offset, QPoint(50'000'000 - 200, 0));
    // Asking for the whole picture of such a body gives a null image, so callers must go through
    // part.
    EXPECT_TRUE(renderer.sprites().sprite(e.bodies[0], nullptr, 0, 0.01, 2.0).isNull());
    EXPECT_EQ(qAlpha(wood.image->pixel(10, 50)), 255);
    EXPECT_EQ(qAlpha(ball.image->pixel(10, 10)), 255);
    // The canvas lies inside the ball, which is drawn over the plank.
    const paint::Canvas& canvas = renderer.canvas();
    EXPECT_GT(canvas.pixel(5, 5).red(), 48);
    EXPECT_EQ(canvas.pixel(5, 5).green(), canvas.pixel(5, 5).blue());
    // (200, 250) is the plank's centre. The canvas spans a tiny fraction of the ball, so the shade
    // is the same here as in the corner, and wood on top would differ.
    EXPECT_EQ(canvas.pixel(200, 250), canvas.pixel(5, 5));

    // A photograph of the huge ball blends the part on the layer only.
    Body& big = e.bodies[0];
    big.strobe.on = 1;
    // The still layer is rebuilt for a run before the pixel is read, so the change seen afterwards
    // comes from the stamp alone.
    renderer.rebuild_still_scene(e, {true, {}});
    const base::Colour before = renderer.still_layer().pixel(5, 5);
    renderer.stamp_strobe(e, 0, {true, {}});
    EXPECT_NE(renderer.still_layer().pixel(5, 5), before);
}

} // namespace
} // namespace render_test
