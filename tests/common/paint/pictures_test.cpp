/*
 * Checks that pictures survive the trip from image to bytes and back, and that bytes which cannot
 * be used come back as an error value. Several tests draw a small two-coloured image in memory,
 * encode it and feed the bytes to the loader; the GIF tests read files from the test data folder
 * instead. The last test hands a loaded picture to a sprite, which adds colour keying and wrapping
 * frame numbers on top.
 */
#include "common/paint/picture_export.h"
#include "common/paint/pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using paint::PictureError;
using paint::PictureFormat;

namespace {

// gtest's ASSERT macros need a function returning void, so a file that cannot be opened is only
// reported here, by name, and the calling test goes on.
QByteArray read_data(const char* name) {
    QFile file(QStringLiteral(PELLINOR_TEST_DATA "/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Columns 0 to 7 are red and 8 to 15 blue, so swapped colour channels or mirrored rows would show
// at pixels (2, 2) and (12, 2).
QImage two_colours() {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

} // namespace

TEST(Pictures, AreRecognisedByTheirBytes) {
    EXPECT_EQ(paint::sniff_picture_format("BM\x36\x00"), PictureFormat::bmp);
    EXPECT_EQ(paint::sniff_picture_format(QByteArray("\xFF\xD8\xFF\xE0", 4)), PictureFormat::jpeg);
    EXPECT_EQ(paint::sniff_picture_format("GIF89a...."), PictureFormat::gif);
    EXPECT_EQ(paint::sniff_picture_format("GIF87a...."), PictureFormat::gif);
    EXPECT_EQ(paint::sniff_picture_format(QByteArray("\x89PNG\r\n\x1a\n", 8)), std::nullopt);
    EXPECT_EQ(paint::sniff_picture_format("<svg/>"), std::nullopt);
}

TEST(Pictures, BitmapsAndJpegsRoundTripThroughTheirBytes) {
    const paint::EncodedPicture bmp = paint::encode_picture(two_colours(), paint::SaveFormat::bmp);
    ASSERT_TRUE(bmp.ok()) << bmp.error.toStdString();
    EXPECT_TRUE(bmp.bytes.startsWith("BM"));
    // The source image takes 32 bits a pixel in memory; 24 shows that the unused fourth byte is
    // not stored.
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.bytes.constData() + 28), 24); // bits per pixel
    const paint::PictureLoad loaded = paint::load_picture(bmp.bytes);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.picture.format, PictureFormat::bmp);
    ASSERT_EQ(loaded.picture.frames.size(), 1u);
    EXPECT_EQ(loaded.picture.size(), QSize(16, 8));
    EXPECT_EQ(loaded.picture.frames[0].image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(loaded.picture.frames[0].image.pixel(12, 2), qRgb(0, 0, 255));

    const paint::EncodedPicture jpeg = paint::encode_picture(two_colours(), paint::SaveFormat::jpeg, 95);
    ASSERT_TRUE(jpeg.ok());
    EXPECT_EQ(paint::sniff_picture_format(jpeg.bytes), PictureFormat::jpeg);
    const paint::PictureLoad photo = paint::load_picture(jpeg.bytes);
    ASSERT_TRUE(photo.ok());
    // JPEG is lossy, so no exact colour is expected: the pixel, six columns from the blue half,
    // only has to be clearly red.
    const QRgb left = photo.picture.frames[0].image.pixel(2, 4);
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 60);
}

TEST(Pictures, SavingSaysWhenItFails) {
    const paint::EncodedPicture nothing = paint::encode_picture(QImage(), paint::SaveFormat::bmp);
    EXPECT_FALSE(nothing.ok());
    EXPECT_TRUE(nothing.bytes.isEmpty());
    QImage hidpi = two_colours();
    // A ratio of 2 would make the image count as 8 × 4 logical pixels; the saved size must not
    // shrink to that.
    hidpi.setDevicePixelRatio(2.0);
    const paint::PictureLoad saved = paint::load_picture(paint::encode_picture(hidpi, paint::SaveFormat::bmp).bytes);
    EXPECT_EQ(saved.picture.size(), QSize(16, 8)); // the device pixels, as the screen shows them
}

TEST(Pictures, AnAnimatedGifGivesEveryFrameWithItsDelay) {
    const paint::PictureLoad gif = paint::load_picture(read_data("three_frames.gif"));
    ASSERT_TRUE(gif.ok());
    EXPECT_EQ(gif.picture.format, PictureFormat::gif);
    ASSERT_EQ(gif.picture.frames.size(), 3u);
    EXPECT_TRUE(gif.picture.animated());
    EXPECT_EQ(gif.picture.frames[0].delay_ms, 100);
    EXPECT_EQ(gif.picture.frames[1].delay_ms, 200);
    EXPECT_EQ(gif.picture.frames[2].delay_ms, 300);
    EXPECT_EQ(gif.picture.frames[0].image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(gif.picture.frames[1].image.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(gif.picture.frames[2].image.pixel(1, 1), qRgb(0, 0, 255));

    // Too many frames shorten the list instead of failing the load: three in the file, two in the
    // result.
    paint::PictureLimits two_frames;
    two_frames.max_frames = 2;
    EXPECT_EQ(paint::load_picture(read_data("three_frames.gif"), two_frames).picture.frames.size(), 2u);
}

TEST(Pictures, AGifsOwnTransparencyIsKept) {
    const paint::PictureLoad gif = paint::load_picture(read_data("transparent.gif"));
    ASSERT_TRUE(gif.ok());
    const QImage& frame = gif.picture.frames[0].image;
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
    // qRgb sets alpha to 255, so this asks for opaque black, not merely for black.
    EXPECT_EQ(frame.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(Pictures, BadOrOversizedBytesAreRefusedWithoutDecoding) {
    EXPECT_EQ(paint::load_picture(QByteArray()).error, PictureError::empty);
    EXPECT_EQ(paint::load_picture(QByteArray("\x89PNG\r\n\x1a\n0000", 12)).error, PictureError::unknown_format);
    const QByteArray bmp = paint::encode_picture(two_colours(), paint::SaveFormat::bmp).bytes;
    // Twenty bytes still begin with "BM" but end inside the header, hence unreadable and not
    // unknown_format.
    EXPECT_EQ(paint::load_picture(bmp.left(20)).error, PictureError::unreadable);

    // A picture wider than the limit is refused by its header; one whose header claims 60000 × 60000
    // pixels in a few bytes is refused at once, whichever way.
    QImage wide(9000, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    EXPECT_EQ(paint::load_picture(paint::encode_picture(wide, paint::SaveFormat::bmp).bytes).error,
              PictureError::too_large);
    QByteArray bomb = bmp;
    // A BMP keeps its width at offset 18 and its height at 22. Nothing else changes, so the pixel
    // data is still that of 16 × 8 pixels.
    qToLittleEndian<qint32>(60000, bomb.data() + 18);
    qToLittleEndian<qint32>(60000, bomb.data() + 22);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(paint::load_picture(bomb).ok());
    EXPECT_LT(timer.elapsed(), 1000);
    paint::PictureLimits tiny;
    tiny.max_bytes = 10;
    // The same bytes load under the default limits, so max_bytes alone causes this refusal.
    EXPECT_EQ(paint::load_picture(bmp, tiny).error, PictureError::too_large);
}

TEST(Pictures, AnimatedSpritesKeyEachFrameOnce) {
    paint::AnimatedSprite sprite(paint::load_picture(read_data("three_frames.gif")).picture,
                                 base::Colour::from_rgb(0, 255, 0));
    ASSERT_EQ(sprite.frame_count(), 3);
    EXPECT_EQ(qAlpha(sprite.frame(1).pixel(1, 1)), 0); // the green frame is all key
    EXPECT_EQ(sprite.frame(0).pixel(1, 1), qRgb(255, 0, 0));
    // Comparing addresses shows that frame 5 (5 mod 3 = 2) is the stored image itself, not a
    // second keyed copy.
    const QImage* kept = &sprite.frame(2);
    EXPECT_EQ(&sprite.frame(5), kept); // frame numbers wrap round
    EXPECT_EQ(sprite.delay_ms(4), 200);
    // Green returns once the key is gone, so the sprite has to be able to get back to the unkeyed
    // pixels.
    sprite.set_key(std::nullopt);
    EXPECT_EQ(sprite.frame(1).pixel(1, 1), qRgb(0, 255, 0));
    // With no frames there is no count to wrap by; a null image is the answer.
    paint::AnimatedSprite none;
    EXPECT_TRUE(none.frame(0).isNull());
}
