#pragma once
// Where the table picture puts its titles and cells: the measured size of every text gives the height
// of every picture line and the width of every picture column (each 10 px more than its largest text),
// and the picture is ruled between them. Horizontal, the data rows are picture lines; vertical, the
// table is transposed.
//
// Texts are measured once per distinct text (numbers repeat a lot), and `visible` answers only what
// falls into the window's view, so a table of 999 rows redraws as fast as a small one.

#include "mechanics/sensors/logic/analysis_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mechanics::sensors {

struct TextSize {
    int width = 0, height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

/// The drawing's measure of a text as a typeset formula (or as plain text), brackets and margin included.
using MeasureText = std::function<TextSize(std::string_view)>;

struct PlacedText {
    std::string_view text;
    bool title = false; // a column or row title, drawn in the title colour
    int x = 0, y = 0;   // top-left corner of its box
    TextSize size;
};

class TableGeometry {
public:
    /// Measures `table` (which must outlive the layout's use) in its current layout. Sizes of texts met
    /// before are reused; `forget_sizes` after the font changes.
    void measure(const AnalysisTable& table, const MeasureText& measure);
    void forget_sizes() { sizes_.clear(); }

    /// The whole picture, rules included.
    int width() const { return left_.empty() ? 0 : left_.back(); }
    int height() const { return top_.empty() ? 0 : top_.back(); }
    int line_count() const { return static_cast<int>(top_.size()) - 1; }
    int column_count() const { return static_cast<int>(left_.size()) - 1; }
    /// Offsets from the picture's corner of line l's top and column k's left edge; l = line_count() and
    /// k = column_count() give the far edges.
    int line_top(int l) const { return top_[static_cast<std::size_t>(l)]; }
    int column_left(int k) const { return left_[static_cast<std::size_t>(k)]; }

    /// The texts whose boxes meet the view (vx, vy, vw, vh), for the picture's corner at (x0, y0).
    std::vector<PlacedText> visible(int x0, int y0, int vx, int vy, int vw, int vh) const;
    /// The rules that meet the view: lines first-to-last and columns first-to-last, inclusive.
    struct RuleRange {
        int first_line = 0, last_line = -1, first_column = 0, last_column = -1;
    };
    RuleRange visible_rules(int x0, int y0, int vx, int vy, int vw, int vh) const;

private:
    // The text at picture line l, column k, and whether it is a title; nothing at the corner.
    const std::string* text_at(int l, int k, bool& title) const;
    TextSize size_of(const std::string& text, const MeasureText& measure);

    const AnalysisTable* table_ = nullptr;
    bool horizontal_ = true;
    std::vector<std::string> row_titles_;
    std::vector<int> top_, left_;                 // cumulative edges, from 0
    std::vector<int> line_height_, column_width_; // largest text in each
    std::unordered_map<std::string, TextSize> sizes_;
};

} // namespace mechanics::sensors
