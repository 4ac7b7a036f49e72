/*
 * Tests how the editor window looks on the fonts at hand: that visible captions fit their widgets,
 * and that no caption or formula symbol lacks a glyph. captions_of gathers text, font and width
 * from a live widget tree, and expect_whole_captions measures each entry and asks misses_a_glyph
 * about it. Only visible widgets count, so a window or palette panel has to be on screen before it
 * is measured. The symbol test needs no window and runs misses_a_glyph on bare strings.
 */
#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/formula/editor/formula_editor_window.h"
#include "mechanics/formula/editor/operator_palette.h"
#include "mechanics/formula/engine/constructs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

/// Whether some character of `text` has no glyph in `font` or in any face Qt falls back on.
bool misses_a_glyph(const QString& text, const QFont& font) {
    // Qt substitutes fallback faces while it shapes the text, so the glyph runs exist only once a
    // line has been laid out. Index 0 is the font's "missing glyph" box, which means no fallback
    // face had the character either. Empty text has no runs and misses nothing.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return true;
    return false;
}

/// The captions of a window's visible labels, buttons and group boxes, with the room each has for its text.
struct Caption {
    QString text;
    QFont font;
    int room = 0; // px across
    QString where;
};

std::vector<Caption> captions_of(const QWidget& window) {
    std::vector<Caption> captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapping label may spread its text over several lines, so the one-line width measured
        // later would say nothing about it.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        captions.push_back({label->text(), label->font(), label->contentsRect().width(), label->objectName()});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        const auto* tool = qobject_cast<const QToolButton*>(button);
        // An icon-only tool button does not draw its text, so the text needs no room. With a null
        // icon it is still measured.
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
        // Within its frame, a pixel each side.
        captions.push_back({button->text(), button->font(), button->width() - 2, button->toolTip()});
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!group->isVisible() || group->title().isEmpty()) continue;
        captions.push_back({group->title(), group->font(), group->width() - 16, group->title()});
    }
    return captions;
}

// Uses non-fatal expectations so that one run lists every caption that is too wide or lacks a
// glyph, with the widths and the place to look for it.
void expect_whole_captions(const QWidget& window) {
    const std::vector<Caption> captions = captions_of(window);
    for (const Caption& caption : captions) {
        EXPECT_FALSE(misses_a_glyph(caption.text, caption.font)) << caption.text.toStdString();
        const int needed = QFontMetrics(caption.font).horizontalAdvance(caption.text);
        EXPECT_LE(needed, caption.room) << caption.text.toStdString() << " needs " << needed << " px, has "
                                        << caption.room << " (" << caption.where.toStdString() << ")";
    }
}

TEST(EditorLook, EveryCaptionShowsWholeWithAllItsGlyphs) {
    ui::testing::ScriptedPrompts prompts;
    FormulaEditorWindow window(prompts);
    window.input().setPlainText(QStringLiteral("x=(-b±sqrt(cub(b,2)-4*a*c))/(2*a)"));
    window.toggle_example_area();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.formula_invalid());
    // Guards against an empty pass: if nothing were visible, the loop over the captions would
    // check nothing and still succeed.
    EXPECT_GT(captions_of(window).size(), 30u);
    expect_whole_captions(window);
    window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/formula_editor_window.png"));

    // Each panel of the operator palette as well.
    for (const char* key : {"乘号", "大于", "正割", "向量", "上下标", "特殊符号"}) {
        // The click must come before the measuring: captions_of skips hidden widgets, so each
        // round covers just the panel this key has opened.
        window.key(QString::fromUtf8(key))->click();
        OperatorPalette& palette = window.operator_palette();
        ASSERT_TRUE(palette.isVisible()) << key;
        expect_whole_captions(palette);
    }
}

TEST(EditorLook, EverySymbolOfAFormulaHasItsGlyph) {
    // The formula's face, and the Song face of the brace, with the faces Qt falls back on.
    for (const char* face : {"Times New Roman", "宋体"}) {
        const QFont font(QString::fromUtf8(face), 16);
        for (const char* name :
             {"add", "sub", "mul", "mud", "mod", "pom", "abs", "usu", "app",  "inc",  "fac",    "les",
              "ges", "nes", "eql", "upr", "par", "res", "gru", "sum", "prod", "ing1", "pderive"}) {
            // The std::string gives c_str() a terminated text and lives until fromUtf8 has copied
            // it. symbol_of returns a name it does not know unchanged, so a misspelt name here
            // would only test its own letters.
            const QString symbol = QString::fromUtf8(std::string(symbol_of(name)).c_str());
            EXPECT_FALSE(misses_a_glyph(symbol, font)) << face << " " << name;
        }
        for (const char* text : {"∞", "→", "Π", "‰", "∥", "∽", "δ", "π", "…", "{", "√", "±", "≌", "⊥"})
            EXPECT_FALSE(misses_a_glyph(QString::fromUtf8(text), font)) << face << " " << text;
    }
}

} // namespace
} // namespace mechanics::formula
