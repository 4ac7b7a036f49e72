/*
 * Checks the way from a stored font record to a drawable font. choose_face turns a stored face
 * name into a list of families, effective_height settles the height from the record's two size
 * fields, and FontCache resolves a record to a font and keeps it. One test also asks Qt which
 * family it really uses, so its outcome depends on the fonts installed.
 */
#include "common/paint/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using paint::choose_face;

TEST(FaceSubstitutes, ChineseAndWindowsFacesHaveInstalledStandIns) {
    struct Case {
        const char* stored;
        const char* first;
        bool em_box;
    };
    // Beyond plain names, the table shows that a leading @ makes no difference, letter case is
    // ignored, an empty name gets the Chinese serif face, and an unknown name stays first in its
    // own list.
    const Case cases[] = {
        {"宋体", "Noto Serif CJK SC", true},
        {"@宋体", "Noto Serif CJK SC", true},
        {"新宋体", "Noto Serif CJK SC", true},
        {"黑体", "Noto Sans CJK SC", true},
        {"楷体_GB2312", "AR PL UKai CN", true},
        {"楷体", "AR PL UKai CN", true},
        {"Arial", "Liberation Sans", false},
        {"arial", "Liberation Sans", false},
        {"Times New Roman", "Liberation Serif", false},
        {"Courier New", "Liberation Mono", false},
        {"", "Noto Serif CJK SC", true},
        {"Some Face", "Some Face", false},
    };
    for (const Case& c : cases) {
        const paint::FaceChoice face = choose_face(c.stored);
        // Must stop the test here, because front() and back() on an empty list are undefined.
        ASSERT_FALSE(face.families.isEmpty()) << c.stored;
        EXPECT_EQ(face.families.front(), QString::fromUtf8(c.first)) << c.stored;
        EXPECT_EQ(face.em_box, c.em_box) << c.stored;
        // Chinese text in any face falls back to a simplified Chinese face, never to another script's.
        EXPECT_TRUE(face.families.back().endsWith(QStringLiteral("CJK SC"))) << c.stored;
    }
}

TEST(FaceSubstitutes, TheStandInsAreWhatQtDrawsWith) {
    const auto drawn_family = [](const char* stored) {
        QFont font;
        font.setFamilies(choose_face(stored).families);
        font.setPixelSize(13);
        return QFontInfo(font).family();
    };
    EXPECT_EQ(drawn_family("宋体"), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(drawn_family("黑体"), QStringLiteral("Noto Sans CJK SC"));
    // A skip ends the whole test, so without this family the later 楷体 check does not run either.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    EXPECT_EQ(drawn_family("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(drawn_family("Times New Roman"), QStringLiteral("Liberation Serif"));
    if (!QFontDatabase::families().contains(QStringLiteral("AR PL UKai CN")))
        GTEST_SKIP() << "fonts-arphic-ukai is not installed";
    EXPECT_EQ(drawn_family("楷体"), QStringLiteral("AR PL UKai CN"));
}

TEST(FontHeight, TheSizeInPointsDecidesWhenItIsSet) {
    struct Case {
        int height, size, expected;
    };
    // Columns are height, size and expected result. A size other than 0 wins over the height: 9 pt
    // is 9 · 96 / 72 = 12 px, giving −12, and −10 gives 13.33, rounded to 13. With both at 0 the
    // result is −12.
    const Case cases[] = {
        {-13, 0, -13}, {-12, 9, -12}, {-13, 10, -13}, {-18, 14, -19}, // 14 pt is 18.67 px, rounded
        {20, 0, 20},   {0, 0, -12},   {-30, -10, 13},                 // a negative size is a cell height
    };
    for (const Case& c : cases) {
        base::FontRecord record;
        record.height = c.height;
        record.size = c.size;
        EXPECT_EQ(paint::effective_height(record), c.expected) << c.height << " " << c.size;
    }
    const base::FontRecord label = paint::pixel_font("Arial", 18, base::font_bold);
    EXPECT_EQ(paint::effective_height(label), -18);
    EXPECT_EQ(label.style, base::font_bold);
}

TEST(FontCache, ResolvesEachRecordOnce) {
    paint::FontCache cache;
    base::FontRecord label = paint::pixel_font("宋体", 13);
    const paint::ResolvedFont& first = cache.resolve(label, true);
    // Comparing addresses shows that the stored entry itself comes back, not an equal copy.
    EXPECT_EQ(&cache.resolve(label, true), &first);
    EXPECT_EQ(first.font.pixelSize(), 13);
    EXPECT_EQ(first.cell_height(), 13);
    label.colour = base::colours::red; // the colour is the text's, not the font's
    EXPECT_EQ(&cache.resolve(label, true), &first);
    // The second argument is part of the key, so the same record has one entry for each of its
    // values.
    EXPECT_NE(&cache.resolve(label, false), &first);
    label.style = base::font_bold | base::font_italic;
    const paint::ResolvedFont& styled = cache.resolve(label, true);
    EXPECT_TRUE(styled.font.bold());
    EXPECT_TRUE(styled.font.italic());
    // The three are plain with true, plain with false, and bold italic with true; the change of
    // colour added none.
    EXPECT_EQ(cache.size(), 3u);
    label.height = -100000; // absurd heights from a file are held to a drawable size
    EXPECT_LE(cache.resolve(label, true).font.pixelSize(), 1000);
}
