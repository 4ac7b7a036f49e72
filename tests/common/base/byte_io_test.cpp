#include "common/base/byte_reader.h"
#include "common/base/byte_writer.h"
#include "common/base/gb18030.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace base {
namespace {

/// One of every form, as an experiment file mixes them.
std::string sample() {
    ByteWriter w;
    w.u8(0xFE);
    w.i8(-2);
    w.u16(0xBEEF);
    w.i16(-300);
    w.u32(0xDEADBEEF);
    w.i32(-123456789);
    w.f32(1.5f);
    w.f64(-6.672e-11);
    w.text("运动对象1", 1999);
    w.text("", 1999);
    w.blob(std::string_view("BM\x00\x01", 4));
    w.zeros(3);
    return w.take();
}

void read_sample(ByteReader& r) {
    EXPECT_EQ(r.u8(), 0xFE);
    EXPECT_EQ(r.i8(), -2);
    EXPECT_EQ(r.u16(), 0xBEEF);
    EXPECT_EQ(r.i16(), -300);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.i32(), -123456789);
    EXPECT_EQ(r.f32(), 1.5f);
    EXPECT_EQ(r.f64(), -6.672e-11);
    EXPECT_EQ(r.text(1999), "运动对象1");
    EXPECT_EQ(r.text(1999), "");
    EXPECT_EQ(r.blob(100), std::string_view("BM\x00\x01", 4));
    r.skip(3);
}

TEST(ByteIo, EveryFormRoundTrips) {
    const std::string bytes = sample();
    // Little-endian on disk, whatever the machine: the first u32 and the GBK text.
    EXPECT_EQ(bytes.substr(6, 4), "\xEF\xBE\xAD\xDE");
    EXPECT_EQ(bytes.substr(26, 4), std::string("\x09\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(30, 9), to_gb18030("运动对象1"));
    EXPECT_EQ(bytes[39], '\0');
    ByteReader r(bytes);
    read_sample(r);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.at_end());
    EXPECT_EQ(r.position(), bytes.size());
}

TEST(ByteIo, SpecialDoublesKeepTheirBits) {
    ByteWriter w;
    for (double v : {-0.0, HUGE_VAL, std::numeric_limits<double>::denorm_min()}) w.f64(v);
    w.f64(std::nan(""));
    ByteReader r(w.data());
    EXPECT_TRUE(std::signbit(r.f64()));
    EXPECT_EQ(r.f64(), HUGE_VAL);
    EXPECT_EQ(r.f64(), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isnan(r.f64()));
}

TEST(ByteIo, TruncatedInputFailsAndSticks) {
    const std::string bytes = sample();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        ByteReader r(std::string_view(bytes).substr(0, cut));
        // The fields in their order, as a file reader goes through them before it checks.
        r.u8(), r.i8(), r.u16(), r.i16(), r.u32(), r.i32(), r.f32(), r.f64();
        r.text(1999), r.text(1999), r.blob(100), r.skip(3);
        ASSERT_FALSE(r.ok()) << cut;
        EXPECT_LE(r.error_position(), cut);
        EXPECT_NE(r.error().find("第 " + std::to_string(r.error_position()) + " 字节处"), std::string::npos)
            << r.error();
        // After the failure nothing moves and every value is empty.
        const std::size_t stuck = r.position();
        EXPECT_EQ(r.u32(), 0u);
        EXPECT_EQ(r.text(10), "");
        EXPECT_EQ(r.position(), stuck);
    }
}

TEST(ByteIo, LimitsFromTheCallerRefuse) {
    ByteWriter w;
    w.u32(21);         // a count for a table of 20
    w.u32(2000);       // a text length over 1999
    w.u32(0xFFFFFFFF); // a blob bigger than the rest
    const std::string bytes = w.take() + std::string(2001, 'x');

    ByteReader counts(bytes);
    EXPECT_EQ(counts.count(20), 0u);
    EXPECT_FALSE(counts.ok());
    EXPECT_EQ(counts.error_position(), 0u);
    EXPECT_NE(counts.error().find("21"), std::string::npos);

    ByteReader texts(bytes);
    texts.skip(4);
    EXPECT_EQ(texts.text(1999), "");
    EXPECT_EQ(texts.error_position(), 4u);
    EXPECT_NE(texts.error().find("第 4 字节处"), std::string::npos) << texts.error();

    ByteReader blobs(bytes);
    blobs.skip(8);
    EXPECT_TRUE(blobs.blob(std::numeric_limits<std::size_t>::max()).empty());
    EXPECT_FALSE(blobs.ok());

    ByteReader fits(bytes);
    EXPECT_EQ(fits.count(21), 21u);
    EXPECT_TRUE(fits.ok());
}

TEST(ByteIo, StoredTextEndsAtItsFirstZero) {
    // L = 5 with a zero inside; the terminating byte is taken whatever it holds.
    const std::string bytes("\x05\x00\x00\x00"
                            "ab\0cdX"
                            "\x01",
                            11);
    ByteReader r(bytes);
    EXPECT_EQ(r.text(1999), "ab");
    EXPECT_EQ(r.u8(), 1);
    EXPECT_TRUE(r.ok());
}

TEST(ByteIo, WriterCutsLongTextsAtWholeCharacters) {
    ByteWriter w;
    EXPECT_FALSE(w.text("电流强度", 5));
    EXPECT_TRUE(w.text("电流", 4));
    ByteReader r(w.data());
    EXPECT_EQ(r.text(5), "电流");
    EXPECT_EQ(r.text(4), "电流");
    EXPECT_TRUE(r.at_end());
}

TEST(ByteIo, RecordImagesAndPositions) {
    ByteWriter w;
    w.u32(7);
    const std::size_t image_start = w.size();
    w.f64(2.5);
    w.pad_to(image_start + 16); // a 16-byte image holding one double
    w.u8(9);
    EXPECT_EQ(w.size(), 21u);

    ByteReader r(w.data());
    EXPECT_EQ(r.u32(), 7u);
    ByteReader image = r.sub_reader(16);
    EXPECT_EQ(r.position(), 20u);
    EXPECT_EQ(image.position(), 4u);
    image.seek(8);
    EXPECT_EQ(image.position(), 12u);
    image.seek(0);
    EXPECT_EQ(image.f64(), 2.5);
    image.seek(9);
    image.f64(); // runs past the image, not into the byte after it
    EXPECT_FALSE(image.ok());
    EXPECT_EQ(image.error_position(), 13u);
    EXPECT_EQ(r.u8(), 9);
    EXPECT_TRUE(r.ok());
    r.absorb(image);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error_position(), 13u);

    ByteReader short_one(w.data());
    short_one.skip(10);
    EXPECT_FALSE(short_one.sub_reader(16).ok());
    short_one.fail("后来的错误");
    EXPECT_NE(short_one.error().find("意外结束"), std::string::npos); // the first failure is kept

    ByteReader checked(w.data());
    checked.u32();
    checked.fail("数值超出范围。");
    EXPECT_EQ(checked.error(), "数值超出范围。");
    EXPECT_EQ(checked.error_position(), 4u);
}

} // namespace
} // namespace base
