#include "common/base/gb18030.h"
#include "common/base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Gb18030, ChineseTextRoundTrip) {
    ASSERT_TRUE(gb18030_available());
    const std::string text = "宋体 R1 的电流 I=0.5A，“提示”";
    const std::string bytes = to_gb18030(text);
    EXPECT_EQ(bytes.substr(0, 4), "\xCB\xCE\xCC\xE5"); // 宋体 in GBK
    EXPECT_EQ(from_gb18030(bytes), text);
    EXPECT_EQ(from_gb18030_strict(bytes), text);
    // A character outside GBK takes four bytes and still comes back.
    const std::string rare = "\xF0\x9F\x94\x8B"; // U+1F50B
    EXPECT_EQ(to_gb18030(rare).size(), 4u);
    EXPECT_EQ(from_gb18030(to_gb18030(rare)), rare);
    EXPECT_EQ(to_gb18030("plain"), "plain");
}

TEST(Gb18030, BrokenBytesAreMarked) {
    // A lead byte with no second byte, at the end and in the middle.
    EXPECT_FALSE(from_gb18030_strict("ab\x81"));
    EXPECT_FALSE(from_gb18030_strict("\x81\x20z"));
    EXPECT_EQ(from_gb18030("ab\x81"), "ab\xEF\xBF\xBD");
    EXPECT_TRUE(is_valid_utf8(from_gb18030("\xFF\xFF\x81\x30")));
    // Not UTF-8 on the way out: each bad byte becomes one U+FFFD.
    EXPECT_EQ(from_gb18030(to_gb18030("a\xC0z")), "a\xEF\xBF\xBDz");
    // A bad text leaves no trace on the next one.
    EXPECT_EQ(from_gb18030_strict(to_gb18030("中文")), "中文");
}

TEST(Gb18030, LengthsCountChineseTwice) {
    EXPECT_EQ(gbk_length(""), 0u);
    EXPECT_EQ(gbk_length("abc"), 3u);
    EXPECT_EQ(gbk_length("电流I"), 5u);
    EXPECT_EQ(gbk_length("，"), 2u);
    EXPECT_EQ(gbk_offset("电流=3", std::string("电流").size()), 4u);

    const struct {
        const char* text;
        std::size_t limit;
        const char* kept;
    } cuts[] = {
        {"电流强度", 5, "电流"},
        {"电流强度", 4, "电流"},
        {"电流强度", 1, ""},
        {"a电b", 2, "a"},
        {"a电b", 3, "a电"},
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"\xF0\x9F\x94\x8B"
         "a",
         3, ""},
        {"电流强度", 100, "电流强度"},
    };
    for (const auto& c : cuts) EXPECT_EQ(gbk_prefix(c.text, c.limit), c.kept) << c.text << " " << c.limit;
}

TEST(Utf8, ScanByCharacter) {
    const std::string text = "a电\xF0\x9F\x94\x8B\xC0z";
    EXPECT_EQ(char_count(text), 5u); // a, 电, U+1F50B, a stray byte, z
    EXPECT_EQ(next_char(text, 0), 1u);
    EXPECT_EQ(next_char(text, 1), 4u);
    EXPECT_EQ(decode_utf8_char(text, 4).code, U'\U0001F50B');
    EXPECT_EQ(decode_utf8_char(text, 8).code, replacement_character);
    EXPECT_EQ(next_char(text, text.size()), text.size());
    EXPECT_FALSE(is_valid_utf8(text));
    EXPECT_TRUE(is_valid_utf8("电流"));

    // Overlong forms, surrogates, values above U+10FFFF and cut sequences are single bad bytes.
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE7\x94"})
        EXPECT_EQ(decode_utf8_char(bad, 0).size, 1u) << bad;

    std::string out;
    for (char32_t c : to_code_points("a电\xF0\x9F\x94\x8B")) append_utf8(out, c);
    EXPECT_EQ(out, "a电\xF0\x9F\x94\x8B");
}

} // namespace
} // namespace base
