#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/emf_surface.h"
#include "mechanics/formula/typeset/formula_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace mechanics::formula {
namespace {

quint32 u32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

/// Record types of a metafile, in order, after checking that the records tile the file exactly.
std::vector<quint32> record_types(const QByteArray& file) {
    std::vector<quint32> types;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const quint32 size = u32(file, at + 4);
        EXPECT_EQ(size % 4, 0u);
        EXPECT_GE(size, 8u);
        if (size < 8) break;
        types.push_back(u32(file, at));
        at += size;
    }
    EXPECT_EQ(at, file.size());
    return types;
}

TEST(Metafile, HeaderRecordsAndEndTileTheFile) {
    FormulaEngine engine;
    ASSERT_FALSE(engine.load("x=(-b±sqrt(cub(b,2)-4*a*c))/(2*a)+vec(F)+sum(i=0,n,x_ _i)+cub(a/b,2)+lak(2,x=1;y=2)"));
    QtFormulaMetrics metrics;
    const QByteArray file = formula_metafile(*engine.root(), metrics, FormulaFont{}, Qt::black);
    ASSERT_GE(file.size(), 108);
    EXPECT_EQ(u32(file, 0), 1u);           // header
    EXPECT_EQ(u32(file, 40), 0x464D4520u); // " EMF"
    EXPECT_EQ(u32(file, 48), static_cast<quint32>(file.size()));
    const std::vector<quint32> types = record_types(file);
    EXPECT_EQ(u32(file, 52), types.size());
    EXPECT_EQ(types.back(), 14u); // end of file
    std::map<quint32, int> count;
    for (quint32 type : types) ++count[type];
    EXPECT_GT(count[84], 10); // texts
    EXPECT_GT(count[82], 1);  // fonts: the text and the small size at least
    EXPECT_GT(count[4], 2);   // lines: radical, fraction bar
    EXPECT_EQ(count[3], 1);   // the vector's head
    EXPECT_EQ(count[43], 1);  // the ground
    // The picture is the formula's box and its margins: (width + 10) × (height + 10) pixels.
    EXPECT_EQ(static_cast<int>(u32(file, 16)), engine.root()->width + 9);
    EXPECT_EQ(static_cast<int>(u32(file, 20)), engine.root()->height + 9);
    QFile out(QCoreApplication::applicationDirPath() + QStringLiteral("/formula_sample.emf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
}

TEST(Metafile, TextCarriesTheMeasuredAdvances) {
    QtFormulaMetrics metrics;
    EmfSurface surface(metrics, QSize(100, 40));
    const TextStyle style{QStringLiteral("Times New Roman"), 21, true};
    surface.draw_text(5, 3, QStringLiteral("ab"), style, Qt::red);
    const QByteArray file = surface.finish();
    qsizetype at = 0;
    while (at < file.size() && u32(file, at) != 84) at += u32(file, at + 4);
    ASSERT_LT(at, file.size());
    EXPECT_EQ(u32(file, at + 36), 5u); // reference point x
    EXPECT_EQ(u32(file, at + 40), static_cast<quint32>(3 + metrics.ascent(style)));
    EXPECT_EQ(u32(file, at + 44), 2u); // characters
    const quint32 dx = u32(file, at + 72);
    EXPECT_EQ(static_cast<int>(u32(file, at + dx) + u32(file, at + dx + 4)),
              metrics.width(QStringLiteral("ab"), style));
}

} // namespace
} // namespace mechanics::formula
