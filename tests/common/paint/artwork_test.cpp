/*
 * Checks paint::ArtworkCache with one 40 × 20 picture from the compiled-in resources: lookup by
 * name, rasterising per ratio, picking parts by variant, turning, stretching, and the two answers
 * to an unknown name. A fresh cache in each test keeps counts and stored images independent.
 * Colours are read at logical positions, so one expectation serves both ratios.
 */
#include "common/paint/artwork.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Scales by the image's own ratio and truncates: at ratio 2, logical (30, 10) reads device pixel
// (60, 20).
QRgb at_logical(const QImage& image, double x, double y) {
    const double ratio = image.devicePixelRatio();
    return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

} // namespace

TEST(Artwork, IsFoundByNameAndRasterisedAtItsOwnSizeForEachRatio) {
    paint::ArtworkCache artwork; // the compiled-in ":/artwork" resources
    EXPECT_TRUE(artwork.has("test/lamp"));
    EXPECT_FALSE(artwork.has("test/no-such-picture"));
    EXPECT_EQ(artwork.natural_size("test/lamp"), QSizeF(40, 20));
    for (double ratio : {1.0, 2.0}) {
        const QImage& lamp = artwork.image("test/lamp", ratio);
        EXPECT_EQ(lamp.size(), QSize(40, 20) * ratio);
        EXPECT_EQ(lamp.devicePixelRatio(), ratio);
        EXPECT_EQ(at_logical(lamp, 5, 10), qRgb(0, 0, 255));
        EXPECT_EQ(at_logical(lamp, 30, 10), qRgb(128, 128, 128)); // not lit
    }
}

TEST(Artwork, VariantsOfOneFileShowTheirOwnParts) {
    paint::ArtworkCache artwork;
    EXPECT_EQ(at_logical(artwork.image("test/lamp", 1.0, "lit"), 30, 10), qRgb(255, 255, 0));
    EXPECT_EQ(at_logical(artwork.image("test/lamp", 1.0, "broken lit"), 30, 10), qRgb(255, 255, 0));
    EXPECT_EQ(at_logical(artwork.image("test/lamp", 1.0, "broken"), 30, 10), qRgb(128, 128, 128));
    // The "!a" group is kept because its condition is that "a" was not asked for.
    const QByteArray kept = paint::select_variant(R"(<svg><g data-variant="a"/><g data-variant="!a"/><g/></svg>)", "b");
    EXPECT_FALSE(kept.contains(R"(data-variant="a")"));
    EXPECT_TRUE(kept.contains(R"(data-variant="!a")"));
}

TEST(Artwork, EachRequestIsRasterisedOnceAndTurnedAsAsked) {
    paint::ArtworkCache artwork;
    const QImage* first = &artwork.image("test/lamp", 2.0, "lit");
    // Counted after the first request, so the repeat must add nothing and return the same stored
    // image.
    const std::size_t made = artwork.rasterised();
    EXPECT_EQ(&artwork.image("test/lamp", 2.0, "lit"), first);
    EXPECT_EQ(artwork.rasterised(), made);
    const QImage& up = artwork.image("test/lamp", 1.0, {}, paint::Turn::quarter_counter_clockwise);
    EXPECT_EQ(up.size(), QSize(20, 40));
    EXPECT_EQ(at_logical(up, 10, 5), qRgb(128, 128, 128)); // the right half is on top
    EXPECT_EQ(at_logical(up, 10, 35), qRgb(0, 0, 255));
    // A requested size overrides the natural proportions: x = 70 of 80 corresponds to 35 of 40,
    // still in the unlit half.
    const QImage& stretched = artwork.image("test/lamp", QSizeF(80, 10), 1.0);
    EXPECT_EQ(stretched.size(), QSize(80, 10));
    EXPECT_EQ(at_logical(stretched, 70, 5), qRgb(128, 128, 128));
}

TEST(Artwork, AMissingNameIsAnErrorOrAVisiblePlaceholder) {
    paint::ArtworkCache strict(QStringLiteral(":/artwork"), paint::MissingArtwork::fail);
    EXPECT_THROW(strict.image("test/no-such-picture", 1.0), std::logic_error);
    paint::ArtworkCache lenient(QStringLiteral(":/artwork"), paint::MissingArtwork::placeholder);
    const QImage& placeholder = lenient.image("test/no-such-picture", QSizeF(16, 16), 2.0);
    EXPECT_EQ(placeholder.size(), QSize(32, 32));
    bool magenta = false;
    // Magenta may stand anywhere in the top row, so the placeholder's pattern is not pinned down.
    for (int x = 0; x < 32; ++x) magenta |= placeholder.pixel(x, 0) == qRgb(255, 0, 255);
    EXPECT_TRUE(magenta);
}
