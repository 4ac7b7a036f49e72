/*
 * Typesets a broad sample of formulas, checks that no ink touches the edge of a picture, and draws
 * the pictures on one sheet for a person to look at. typeset turns a text into an image at double
 * scale, and ink_at_edge scans its border. The test keeps the pictures in the order of the texts,
 * because the sheet pairs them by index. Sizes are then halved, since the page is laid out in
 * units of two pixels.
 */
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/formula_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace mechanics::formula {
namespace {

// One formula of every construct, as the keypad and palette insert them and as pupils write them.
const std::vector<const char*> sheet = {"x",
                                        "a+b-c",
                                        "a×b·c",
                                        "a*b",
                                        "a/b",
                                        "(a+b)/(c-d)",
                                        "-x+±y",
                                        "a≠b≡c≈d",
                                        "a→b",
                                        "a⊥b∥c≌d∽e",
                                        "x>=1",
                                        "x<=y<z",
                                        "a%b",
                                        "[1+2]×{3+1}",
                                        "sin(x)+cos(x+1)",
                                        "tan(sin((x+1)))",
                                        "arcsin(x)",
                                        "sec(x)+csc(x)+sgn(x)",
                                        "sh(x)+ch(x)+th(x)",
                                        "ln(x)+lg(x)",
                                        "log(a,b)",
                                        "log(2,x+1)",
                                        "sqrt(x)",
                                        "sqrt(x+1)/2",
                                        "ext(x,n)",
                                        "ext(x+1,3)+1",
                                        "cub(x,n)",
                                        "cub(x+1,2)",
                                        "cub(sin(x),2)",
                                        "cub(a/b,2)",
                                        "ind(a,x)",
                                        "ind(a+b,2)",
                                        "ind(10,x)",
                                        "exp(x)",
                                        "exp(-x*x/2)",
                                        "abs(x)",
                                        "abs(a-b)",
                                        "n!",
                                        "(n+1)!",
                                        "P(n,k)",
                                        "C(n,k)",
                                        "ing1(a;b,x,x)",
                                        "ing1(1;0,x+1,x)",
                                        "lim(x,∞,f(x))",
                                        "lim(n,∞,cub(1+1/n,n))",
                                        "sum(i=0,n,x_ _i)",
                                        "prod(i=0,n,x_ _i)",
                                        "derive(y,x)",
                                        "pderive(y,x)",
                                        "derive(sin(x),x)",
                                        "vec(AB)",
                                        "vec(F)",
                                        "f(x)",
                                        "f(x,y)",
                                        "f(a,b,c)",
                                        "tab(i,j,x)",
                                        "tab(i,,x)",
                                        "tab(,j,x)",
                                        "x_1+x_2",
                                        "x_ _11",
                                        "x_2_1",
                                        "rus(a,b)",
                                        "bus(a,b)",
                                        "lus(a,b)",
                                        "f(x)=con(1,x,x>0)",
                                        "lak(3,con(2,x+1,x>0;x<3);con(2,x-1,x>3;x<5);con(1,sqrt(x),x>6))",
                                        "lak(3,x_1+x_2+x_3=3;3*x_1+5*x_2=9;2*x_2-6*x_3=-3)",
                                        "matrix(2,2,x_ _11;x_ _12;x_ _21;x_ _22)",
                                        "range(2,2,x_ _11;x_ _12;x_ _21;x_ _22)",
                                        "matrix(2,3,1;0;a;0;1;b)",
                                        "E=m*cub(c,2)",
                                        "F=G*m_1*m_2/cub(r,2)",
                                        "v=v_0+a*t",
                                        "s=v_0*t+1/2*a*cub(t,2)",
                                        "T=2*π*sqrt(l/g)",
                                        "速度v=s/t",
                                        "Y=a*X+b",
                                        "pd(x)+1",
                                        "x=(-b±sqrt(cub(b,2)-4*a*c))/(2*a)"};

QImage typeset(const char* text, QtFormulaMetrics& metrics) {
    FormulaEngine engine;
    // This only records the failure, because gtest's fatal assertions cannot be used in a function
    // that returns a value. The null image returned below lets the caller stop instead. The engine
    // and its tree end with this call, so the picture has to be complete by then.
    EXPECT_FALSE(engine.load(text)) << text;
    if (engine.root() == nullptr) return {};
    return formula_image(*engine.root(), metrics, FormulaFont{}, Qt::black, Qt::white, 2.0);
}

/// Whether any pixel within `margin` of the picture's edge is not the background.
bool ink_at_edge(const QImage& image, int margin) {
    // With a margin of 1 this tests the outermost ring of pixels. The comparison is with opaque
    // white, so a faint grey from smoothing already counts as ink. An image without pixels gives
    // false, which is why the caller rules out null pictures first.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin) &&
                image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

TEST(ContactSheet, EveryConstructLiesInsideItsPicture) {
    // One metrics object serves all the formulas.
    QtFormulaMetrics metrics;
    std::vector<QImage> pictures;
    for (const char* text : sheet) {
        pictures.push_back(typeset(text, metrics));
        const QImage& picture = pictures.back();
        // Fatal, because a null picture has no size to lay out. The edge check after it is not, so
        // the sheet is still drawn when a formula touches its border, which is when it is most
        // useful to look at.
        ASSERT_FALSE(picture.isNull()) << text;
        EXPECT_FALSE(ink_at_edge(picture, 1))
            << text << " reaches the edge of its " << picture.width() << "x" << picture.height() << " picture";
    }
    // The sheet itself, for looking at, beside the test program: each formula beside its text.
    const int cell_width = 520, columns = 3;
    // A row is as high as its tallest picture needs, and at least 40 units. The 24 extra units
    // cover the 14 above the picture, where the source text goes, and 10 below it. A picture 100
    // pixels high thus needs 50 + 24 = 74. The last row may hold fewer than three pictures, so the
    // inner loop stops at the end of the list.
    std::vector<int> row_heights;
    for (std::size_t i = 0; i < pictures.size(); i += columns) {
        int tallest = 40;
        for (std::size_t k = i; k < std::min(pictures.size(), i + columns); ++k)
            tallest = std::max(tallest, static_cast<int>(pictures[k].height() / 2) + 24);
        row_heights.push_back(tallest);
    }
    int total = 0;
    for (int h : row_heights) total += h;
    // Two pixels per unit: 520 * 3 * 2 = 3120 pixels across.
    QImage page(cell_width * columns * 2, total * 2, QImage::Format_RGB32);
    // Has to be set before the painter is created, so that the drawing coordinates below are in
    // units and not in pixels. The page is then 1560 units wide.
    page.setDevicePixelRatio(2.0);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 7));
    int top = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int column = static_cast<int>(i % columns);
        // On the first picture of a new row, moves down by the height of the row just finished: at
        // i = 3 that is row_heights[0]. The first row stays at 0.
        if (column == 0 && i > 0) top += row_heights[i / columns - 1];
        const int left = column * cell_width;
        painter.setPen(QColor(120, 120, 120));
        // The y coordinate is the text's baseline, so the source text ends up just above its
        // picture, which starts at 14.
        painter.drawText(left + 4, top + 11, QString::fromUtf8(sheet[i]));
        painter.drawImage(QPoint(left + 4, top + 14), pictures[i]);
        // A pale frame around the picture's full extent shows how much room the formula has inside
        // it. It is drawn after the image so that the white background does not cover it.
        painter.setPen(QColor(225, 225, 225));
        painter.drawRect(left + 4, top + 14, pictures[i].width() / 2, pictures[i].height() / 2);
    }
    // Painting on the page has to be finished before the image is saved.
    painter.end();
    // The result of saving is not tested: the sheet is only an aid for the eye, and a folder that
    // cannot be written to does not fail the test.
    page.save(QCoreApplication::applicationDirPath() + QStringLiteral("/formula_contact_sheet.png"));
}

} // namespace
} // namespace mechanics::formula
