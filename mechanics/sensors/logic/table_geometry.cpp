/*
 * Lays out the analysis table as a picture of lines and columns and finds which texts and rules
 * meet a view. measure must run first and again after the table's rows, columns or layout change:
 * it sizes each text and builds the cumulative edges top_ and left_. visible and visible_rules
 * then search those edges, so their work depends on the view more than on the table. text_at hides
 * the layout from the rest by translating picture positions into table cells.
 */
#include "mechanics/sensors/logic/table_geometry.h"

#include <algorithm>

namespace mechanics::sensors {

namespace {

constexpr int margin = 10; // px beyond the largest text of every line and column

// Indexes [first, last] of the spans between `edges` (cumulative from the picture's corner at `origin`)
// that meet [from, from + length); last < first when none does.
std::pair<int, int> spans_meeting(const std::vector<int>& edges, int origin, int from, int length) {
    const int count = static_cast<int>(edges.size()) - 1;
    if (count <= 0 || length <= 0) return {0, -1};
    // Spans are half-open, so merely touching one does not count. With edges 0, 30, 60, 90 and
    // origin 0, a view from 30 of length 30 gives first 1 and last 1. A view past the end gives 3
    // and 2 after clamping, which is empty.
    const auto first = std::upper_bound(edges.begin(), edges.end(), from - origin) - edges.begin() - 1;
    const auto last = std::lower_bound(edges.begin(), edges.end(), from + length - origin) - edges.begin() - 1;
    return {std::max(0, static_cast<int>(first)), std::min(count - 1, static_cast<int>(last))};
}

const std::string& text_or_empty(const std::vector<std::string>& texts, int index) {
    // Static, because the function returns a reference that must outlive the call. Cells beyond a
    // short column read as this text.
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : empty;
}

} // namespace

TextSize TableGeometry::size_of(const std::string& text, const MeasureText& measure) {
    // Sizes are kept by text alone, so a known text is not measured again, even when a later call
    // brings another measure function.
    const auto found = sizes_.find(text);
    if (found != sizes_.end()) return found->second;
    return sizes_[text] = measure(text);
}

const std::string* TableGeometry::text_at(int l, int k, bool& title) const {
    title = l == 0 || k == 0;
    // The corner where both title strips cross has no text.
    if (l == 0 && k == 0) return nullptr;
    // Table row and column of the picture's line and column.
    const int row = (horizontal_ ? l : k) - 1, column = (horizontal_ ? k : l) - 1;
    // At l = 3 and k = 2 the horizontal layout reads row 2, column 1, the other layout row 1,
    // column 2. An index of -1 means the title strip.
    if (row < 0) return &table_->column(column).name;
    if (column < 0) return &row_titles_[static_cast<std::size_t>(row)];
    return &text_or_empty(table_->column(column).cells, row);
}

void TableGeometry::measure(const AnalysisTable& table, const MeasureText& measure) {
    // Only the address is kept, so the table must outlive its use by the geometry. This and the
    // two members set next have to be ready before text_at is called below.
    table_ = &table;
    horizontal_ = table.layout() == TableLayout::horizontal;
    row_titles_.clear();
    for (int r = 0; r < table.total_rows(); ++r) row_titles_.push_back(table.row_title(r));
    const int lines = 1 + (horizontal_ ? table.total_rows() : table.column_count());
    const int columns = 1 + (horizontal_ ? table.column_count() : table.total_rows());
    line_height_.assign(static_cast<std::size_t>(lines), 0);
    column_width_.assign(static_cast<std::size_t>(columns), 0);
    for (int l = 0; l < lines; ++l)
        for (int k = 0; k < columns; ++k) {
            bool title = false;
            const std::string* text = text_at(l, k, title);
            if (!text) continue;
            const TextSize size = size_of(*text, measure);
            line_height_[static_cast<std::size_t>(l)] =
                std::max(line_height_[static_cast<std::size_t>(l)], size.height);
            column_width_[static_cast<std::size_t>(k)] =
                std::max(column_width_[static_cast<std::size_t>(k)], size.width);
        }
    // There is one edge more than there are lines: heights 20 and 16 give 0, 30 and 56. The margin
    // also keeps the edges rising when a line holds only texts of no height.
    top_.assign(1, 0);
    for (int h : line_height_) top_.push_back(top_.back() + h + margin);
    left_.assign(1, 0);
    for (int w : column_width_) left_.push_back(left_.back() + w + margin);
}

std::vector<PlacedText> TableGeometry::visible(int x0, int y0, int vx, int vy, int vw, int vh) const {
    std::vector<PlacedText> placed;
    if (!table_) return placed;
    const auto [first_line, last_line] = spans_meeting(top_, y0, vy, vh);
    const auto [first_column, last_column] = spans_meeting(left_, x0, vx, vw);
    for (int l = first_line; l <= last_line; ++l)
        for (int k = first_column; k <= last_column; ++k) {
            bool title = false;
            const std::string* text = text_at(l, k, title);
            if (!text) continue;
            // Nothing is measured here; a text changed since measure ran may be unknown and is
            // then placed with the default size.
            const auto found = sizes_.find(*text);
            const TextSize size = found != sizes_.end() ? found->second : TextSize{};
            // The whole margin goes to the left of the column's text area, whereas vertically it
            // is split. A text 40 wide in a column of 60 starts 20 after the edge; one 16 high in
            // a line of 20 starts 7 below it.
            const int x = x0 + left_[static_cast<std::size_t>(k)] + margin +
                          (column_width_[static_cast<std::size_t>(k)] - size.width) / 2;
            const int y = y0 + top_[static_cast<std::size_t>(l)] +
                          (line_height_[static_cast<std::size_t>(l)] - size.height + margin) / 2;
            placed.push_back({*text, title, x, y, size});
        }
    return placed;
}

TableGeometry::RuleRange TableGeometry::visible_rules(int x0, int y0, int vx, int vy, int vw, int vh) const {
    // Before the first measure there are no edges, and the search needs at least one.
    if (top_.empty()) return {};
    // A rule lies on an edge; the edges of the spans that meet the view, and one more on either side.
    auto edges = [](const std::vector<int>& e, int origin, int from, int length) {
        const int last_edge = static_cast<int>(e.size()) - 1;
        const auto [first, last] = spans_meeting(e, origin, from, length);
        if (last < first) return std::pair{0, -1};
        // Span i lies between edges i and i + 1, so spans 1 to 3 need edges 1 to 4.
        return std::pair{first, std::min(last + 1, last_edge)};
    };
    const auto [first_line, last_line] = edges(top_, y0, vy, vh);
    const auto [first_column, last_column] = edges(left_, x0, vx, vw);
    return {first_line, last_line, first_column, last_column};
}

} // namespace mechanics::sensors
