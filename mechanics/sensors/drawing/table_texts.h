#pragma once
// The texts of the analysis pictures: a title, a cell or a caption is typeset as a formula of the formula
// language, so that a computed column titled s/t shows a fraction; a text that is no formula, such as the
// title "v(m/s)", is written as it stands.

#include "common/base/font_record.h"
#include "common/paint/fonts.h"
#include "mechanics/formula/typeset/formula_metrics.h"
#include "mechanics/formula/typeset/typesetter.h"
#include "mechanics/sensors/logic/table_geometry.h"

#include <QColor>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace mechanics::sensors {

/// The font the table and the graph start with: 11 px, the face the windows use.
base::FontRecord default_table_font();

class TableTexts {
public:
    explicit TableTexts(const base::FontRecord& font = default_table_font());

    void set_font(const base::FontRecord& font);
    const base::FontRecord& font() const { return font_; }
    const QFont& qfont();

    /// The box of a text: a formula's size as the typesetter measures it (brackets and margin included),
    /// or the plain text's width plus the same 10 px margin.
    TextSize measure(std::string_view text);
    /// Draws a text with the top-left corner of its box at (x, y).
    void draw(QPainter& painter, int x, int y, std::string_view text, const QColor& colour);
    /// `measure` as the table geometry takes it; valid while this object lives.
    MeasureText measurer();

    /// Whether a text is typeset (it passes the formula checks and builds), else written plainly.
    bool is_formula(std::string_view text);

private:
    // What a text was found to be in the current font; typesetting a number costs tens of microseconds,
    // and a long table measures thousands of them at every redraw.
    struct Verdict {
        bool formula = false;
        TextSize size;
    };
    const Verdict& verdict(std::string_view text);

    base::FontRecord font_;
    paint::FontCache fonts_;
    formula::QtFormulaMetrics metrics_;
    formula::FormulaFont formula_font_;
    std::unordered_map<std::string, Verdict> verdicts_;
};

} // namespace mechanics::sensors
