/*
 * These tests cover a text format with one item per line, from splitting raw text to typed reading
 * and hexadecimal blocks. LineWriter collects lines and LineReader takes them back in the same
 * order; nothing in the text marks an item's type, so both sides must agree on the sequence.
 * Reading is sticky: after the first failure later reads give empty values, and the error keeps
 * the line number, counted from 1.
 */
#include "common/base/text_lines.h"

#include "common/base/gb18030.h"

#include <gtest/gtest.h>

#include <limits>

namespace base {
namespace {

using Lines = std::vector<std::string>;

// A carriage return followed by a line feed is one break, and either alone is one as well, so
// "a\r\r\n" holds two breaks. An ending closes its line without opening another: "a\r\n" is one
// line, and an empty text has none.
TEST(TextLines, SplitAtEveryEnding) {
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"\r\n", {""}},
        {"a\n\n", {"a", ""}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines) << c.text;
}

TEST(TextLines, FileBytesRoundTrip) {
    const Lines lines = {"Pellinor电路2.00.651278", "fact_two_obj", "1", "R1", "", "电阻"};
    const std::string bytes = encode_file_lines(lines);
    EXPECT_EQ(bytes.substr(0, 8), "Pellinor");
    // The file is stored in GB18030, where these two characters take two bytes each, so they fill
    // bytes 8 to 11.
    EXPECT_EQ(bytes.substr(8, 4), to_gb18030("电路"));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(decode_file_lines(bytes), lines);
    // A break inside a line would shift every later item.
    EXPECT_EQ(split_lines(join_lines({"a\r\nb", "c"})), (Lines{"a  b", "c"}));
}

TEST(TextLines, ItemsRoundTrip) {
    LineWriter w;
    w.text("R1_1");
    w.integer(-7);
    // Numbers are written with 15 digits, so the sum 0.30000000000000004 comes back as 0.3 and not
    // as the same double.
    w.number(0.1 + 0.2);
    w.number(1e-5);
    w.flag(true);
    w.flag(false);
    w.boolean(true);
    w.boolean(false);
    EXPECT_EQ(w.lines(), (Lines{"R1_1", "-7", "0.3", "1E-5", "1", "0", "true", "false"}));

    LineReader r(split_lines(join_lines(w.take())));
    EXPECT_EQ(r.text(), "R1_1");
    EXPECT_EQ(r.integer(), -7);
    EXPECT_EQ(r.number(), 0.3);
    EXPECT_EQ(r.number(), 1e-5);
    EXPECT_TRUE(r.flag());
    EXPECT_FALSE(r.flag());
    EXPECT_TRUE(r.boolean());
    EXPECT_FALSE(r.boolean());
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.at_end());
}

TEST(TextLines, StrictReadingNamesTheLine) {
    LineReader r({"12", "1,5", "3"});
    EXPECT_EQ(r.integer(), 12);
    EXPECT_EQ(r.number(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error_line(), 2u);
    EXPECT_NE(r.error().find("第 2 行"), std::string::npos) << r.error();
    EXPECT_EQ(r.integer(), 0); // sticky: the 3 is not read
    EXPECT_EQ(r.position(), 2u);

    LineReader short_text({"x"});
    short_text.text();
    short_text.text();
    EXPECT_EQ(short_text.error_line(), 2u);
    EXPECT_NE(short_text.error().find("意外结束"), std::string::npos);

    for (const char* bad : {"1.0", "0x1F", "$1F", "", " "}) {
        LineReader one({bad});
        one.integer();
        EXPECT_FALSE(one.ok()) << bad;
    }
    // Flags and booleans read set only from their exact texts.
    LineReader loose({"1 ", "True", "01"});
    EXPECT_FALSE(loose.flag());
    EXPECT_FALSE(loose.boolean());
    EXPECT_FALSE(loose.flag());
    EXPECT_TRUE(loose.ok());
}

TEST(HexLines, PictureBlocksRoundTrip) {
    std::string picture;
    // Stepping by 7 passes through all 256 byte values before repeating, so zero bytes and bytes
    // above 127 are covered.
    for (int i = 0; i < 2 * 1024 + 5; ++i) picture += static_cast<char>(i * 7);
    for (std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{1024}, std::size_t{2048}, picture.size()}) {
        const std::string bytes = picture.substr(0, size);
        LineWriter w;
        w.hex_block(bytes);
        w.text("after");
        const Lines lines = w.take();
        EXPECT_EQ(lines[0], std::to_string(size / 1024));
        EXPECT_EQ(lines[1], std::to_string(size % 1024));
        // A block is stored as the count of whole 1024-byte pieces, the size of the tail, one line
        // of 2048 digits per piece, and a tail line that is present even when empty. The 2053
        // bytes of the full picture give "2", "5", two long lines and a tail of 10 digits, so 6
        // lines with "after".
        EXPECT_EQ(lines.size(), 2 + size / 1024 + 1 + 1) << size;
        if (size >= 1024) {
            EXPECT_EQ(lines[2].size(), 2048u);
        }
        if (size % 1024 == 0) {
            EXPECT_EQ(lines[lines.size() - 2], "") << size;
        }

        LineReader r(lines);
        EXPECT_EQ(r.hex_block(1 << 20), bytes) << size;
        // The next item follows directly, which shows that the reader also consumed the empty tail
        // line.
        EXPECT_EQ(r.rest(), Lines{"after"});
        EXPECT_TRUE(r.ok()) << r.error();
    }
    LineWriter w;
    w.hex_block("\x01\xAB\xff");
    EXPECT_EQ(w.lines()[2], "01ABFF");
}

TEST(HexLines, BrokenBlocksAreRefused) {
    const std::string full_block(2048, 'A');
    const struct {
        Lines lines;
        std::size_t line;
    } cases[] = {
        {{"0", "2", "ABC"}, 3},                     // tail line of the wrong length
        {{"0", "2", "ABXY"}, 3},                    // no hexadecimal digits
        {{"1", "0", "AB", ""}, 3},                  // a block line too short
        {{"0", "1024", std::string(2048, '0')}, 1}, // a tail of a whole block
        {{"-1", "0", ""}, 1},
        {{"0", "-3", ""}, 1},
        {{"2", "0", full_block}, 4},  // ends before its blocks
        {{"2147483647", "0", ""}, 4}, // a count that the text cannot hold
        {{"x", "0", ""}, 1},
        {{"0"}, 2},
    };
    for (const auto& c : cases) {
        LineReader r(c.lines);
        // The widest limit is passed so that a refusal comes from the text itself and not from the
        // caller's bound.
        EXPECT_EQ(r.hex_block(std::numeric_limits<std::size_t>::max()), "");
        EXPECT_FALSE(r.ok()) << c.lines[0];
        EXPECT_EQ(r.error_line(), c.line) << c.lines[0] << ": " << r.error();
    }
    // A well-formed block of 1024 bytes is refused by a limit just one byte smaller.
    LineReader limited({"1", "0", full_block, ""});
    EXPECT_EQ(limited.hex_block(1023), "");
    EXPECT_FALSE(limited.ok());
    // Lower-case digits, as other writers may produce, are read.
    LineReader lower({"0", "1", "ab"});
    EXPECT_EQ(lower.hex_block(10), "\xAB");
}

} // namespace
} // namespace base
