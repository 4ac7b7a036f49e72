// The artwork and sounds the circuit drawing uses are compiled in and readable.
#include "circuit/model/kinds.h"
#include "circuit/render/component_sprites.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace circuit;

// Walks the table of kinds, so a kind added there with an artwork name is checked here without
// touching this test. Kinds with no artwork name are skipped.
TEST(Assets, EveryPictureTheDrawingNamesIsThereAtItsFrameSize) {
    paint::ArtworkCache artwork(QStringLiteral(":/artwork"), paint::MissingArtwork::fail);
    for (const KindInfo& info : all_kinds()) {
        if (info.artwork.empty()) continue;
        // These five have no single picture to measure against a frame. Pictures of parts are
        // looked up by name in the loop at the end, for presence only and not for size.
        const bool drawn_from_parts = info.kind == Kind::coil_and_magnet || info.kind == Kind::rod_on_rails ||
                                      info.kind == Kind::ac_generator || info.kind == Kind::dc_generator ||
                                      info.kind == Kind::dc_motor;
        if (drawn_from_parts) continue;
        const std::string name = artwork_name(info.artwork);
        // Stops the whole test at the first missing picture, because the size asked for next means
        // nothing without it.
        ASSERT_TRUE(artwork.has(name)) << name;
        const QSizeF size = artwork.natural_size(name);
        // The bulb's picture is held to its own fixed size instead of the frame in its kind
        // record.
        const QSizeF expected = info.kind == Kind::bulb
                                    ? QSizeF(40, 42)
                                    : QSizeF(info.geometry.frame.width(), info.geometry.frame.height());
        EXPECT_EQ(size, expected) << name;
    }
    for (const char* part :
         {"coil", "magnet", "rails", "rod", "pole_n", "pole_s", "rheostat_slider", "level_gauge_surface"})
        EXPECT_TRUE(artwork.has(artwork_name(part))) << part;
}

TEST(Assets, TheBellAndTheFuseSoundAreShortWaves) {
    for (const char* name : {":/sounds/circuit/bell.wav", ":/sounds/circuit/fuse.wav"}) {
        QFile file(QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        // 44 bytes is the length of the plain WAV header, so a longer file holds some sound and
        // every fixed offset read below lies inside it.
        ASSERT_GT(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 4), "WAVE");
        // Reads four bytes as a little-endian number. The cast to quint8 comes first because a
        // plain char of 0x80 or more may be negative and would fill the higher bits with ones.
        const auto word = [&](int at) {
            return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
                   quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
        };
        // With 44100 bytes per second, a file of 22094 bytes has 22050 of data and lasts 0.5 s. A
        // rate of zero gives infinity, which the upper bound rejects.
        const double seconds = double(bytes.size() - 44) / word(28); // data bytes over bytes per second
        EXPECT_GT(seconds, 0.2) << name;
        EXPECT_LT(seconds, 1.5) << name;
    }
}

} // namespace
