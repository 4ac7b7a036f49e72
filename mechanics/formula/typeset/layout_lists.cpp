// Brace systems, case rows, matrices and determinants: the constructs over a list of elements.
#include "mechanics/formula/typeset/typesetter.h"

#include <algorithm>
#include <vector>

namespace mechanics::formula {

namespace {

/// The brace of a system of equations is a Song "{" as tall as the system.
const QString brace_face = QStringLiteral("宋体");

// Collects the linked elements in order, so that they can be reached by index. The pointers do not
// own the nodes; the tree does.
std::vector<FormulaNode*> list_elements(const FormulaNode& node) {
    std::vector<FormulaNode*> elements;
    for (FormulaNode* e = node.elements(); e != nullptr; e = e->next.get()) elements.push_back(e);
    return elements;
}

} // namespace

/// The Song face at the em size whose text box is `cell` pixels high.
static TextStyle brace_style(FormulaMetrics& metrics, int cell) {
    // Measures the face at 100 pixels and scales in proportion: if the box is 125 high there, a
    // cell of 50 needs a size of 40. The two maxima prevent a division by zero and a size of 0.
    TextStyle probe{brace_face, 100, false};
    const int hundred = std::max(1, metrics.height(probe));
    probe.pixel_size = std::max(1, cell * 100 / hundred);
    return probe;
}

// Sets height and symbol_height to the same value. It has to run before width_list, which chooses
// the size of the brace from the height.
void Typesetter::height_list(FormulaNode& node) {
    const std::vector<FormulaNode*> elements = list_elements(node);
    switch (node.construct->layout) {
    case Layout::brace_system: {
        if (elements.empty()) break;
        int rows = 0;
        for (FormulaNode* row : elements) rows += measure_height(row);
        // There is one gap fewer than there are rows: three rows of 20 give 60 + 15 - 5 = 70.
        node.height = node.symbol_height = rows + 5 * static_cast<int>(elements.size()) - 5;
        break;
    }
    case Layout::condition_row: {
        // The expression is in `second`, the conditions are the list elements; all stand on one
        // line, so the tallest decides.
        int tallest = measure_height(node.second.get());
        for (FormulaNode* condition : elements) tallest = std::max(tallest, measure_height(condition));
        node.height = node.symbol_height = tallest;
        break;
    }
    case Layout::matrix: {
        for (FormulaNode* element : elements) measure_height(element);
        int rows = 0;
        for (int r = 0; r < node.rows; ++r) {
            int tallest = 0;
            // Elements lie row after row, so row r and column k are at r * columns + k. The index
            // is not checked: the list must hold at least rows × columns elements.
            for (int k = 0; k < node.columns; ++k) tallest = std::max(tallest, elements[r * node.columns + k]->height);
            rows += tallest;
        }
        node.height = node.symbol_height = rows + 5;
        break;
    }
    default: break;
    }
}

void Typesetter::width_list(FormulaNode& node) {
    const std::vector<FormulaNode*> elements = list_elements(node);
    switch (node.construct->layout) {
    case Layout::brace_system: {
        if (elements.empty()) break;
        int widest = 0;
        for (FormulaNode* row : elements) widest = std::max(widest, measure_width(row));
        const TextStyle brace = brace_style(metrics_, node.height);
        node.width = node.head_width = widest + 5 + metrics_.width(QStringLiteral("{"), brace);
        break;
    }
    case Layout::condition_row: {
        // The gap before the conditions grows by 5 pixels for each of them, and draw_list moves
        // the pen by the same amount in one step, ahead of the first comma.
        int width = measure_width(node.second.get()) + 5 * node.element_count;
        for (FormulaNode* condition : elements) width += measure_width(condition) + text_width(QStringLiteral(","));
        node.width = node.head_width = width;
        break;
    }
    case Layout::matrix: {
        for (FormulaNode* element : elements) measure_width(element);
        int columns = 0;
        for (int k = 0; k < node.columns; ++k) {
            int widest = 0;
            for (int r = 0; r < node.rows; ++r) widest = std::max(widest, elements[r * node.columns + k]->width);
            columns += widest;
        }
        // Columns of 20 and 30 give 50 + 20 + 12 = 82. They are drawn at 10 and 40, so the second
        // ends at 70 and 12 pixels remain on the right.
        node.width = columns + 10 * node.columns + 12;
        node.head_width = node.width - 2;
        break;
    }
    default: break;
    }
}

// Draws from the sizes that height_list and width_list stored in the node and its elements; it
// measures no element again.
void Typesetter::draw_list(FormulaNode& node) {
    const std::vector<FormulaNode*> elements = list_elements(node);
    switch (node.construct->layout) {
    case Layout::brace_system: {
        if (elements.empty()) break;
        node.x = pen_x - 5; // the brace reaches 5 pixels left of the pen
        const TextStyle brace = brace_style(metrics_, node.height);
        if (surface_ != nullptr) {
            surface_->draw_stretched_text(node.x, node.y - node.height / 2, node.height, QStringLiteral("{"), brace,
                                          colours.text);
        }
        const int rows_left = node.x + metrics_.width(QStringLiteral("{"), brace);
        // The first row's box starts at the top ink of a "{" of the text size; the rows follow without
        // gaps, although the measured height holds 5 pixels between each two.
        const InkRows ink = metrics_.ink(QStringLiteral("{"), style());
        // The ink row is used just when it lies inside the text box; otherwise the rows start at
        // the top of the system.
        const int offset = ink.inked && ink.first > 0 && ink.first < node.symbol_height ? ink.first : 0;
        pen_y = node.y - node.symbol_height / 2 + offset + elements.front()->height / 2;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Moves from the middle of one row to the middle of the next: 25 pixels between rows
            // of 20 and 30.
            if (i > 0) pen_y += (elements[i - 1]->height + elements[i]->height) / 2;
            // Drawing a row moves the pen to its end, so the left edge is set again for each row.
            pen_x = rows_left;
            draw_node(elements[i]);
        }
        pen_x = node.x + node.width;
        pen_y = node.y;
        break;
    }
    case Layout::condition_row: {
        draw_node(node.second.get());
        // While the conditions are drawn, the list colour replaces the colour of each part, nested
        // operands included. The saved set must be put back, or whatever is drawn next would take
        // that colour too.
        const FormulaColours saved = colours;
        colours = FormulaColours::all(colours.list);
        pen_x += 5 * node.element_count;
        for (FormulaNode* condition : elements) {
            text_at_pen(QStringLiteral(","), colours.text);
            draw_node(condition);
        }
        colours = saved;
        break;
    }
    case Layout::matrix: {
        if (node.is(ConstructId::range))
            draw_determinant_bars(node);
        else
            draw_matrix_brackets(node);
        // The row and column sizes are not kept by the measuring methods, so they are worked out
        // again from the elements.
        std::vector<int> tallest(node.rows, 0), widest(node.columns, 0);
        for (int r = 0; r < node.rows; ++r) {
            for (int k = 0; k < node.columns; ++k) {
                const FormulaNode* element = elements[r * node.columns + k];
                tallest[r] = std::max(tallest[r], element->height);
                widest[k] = std::max(widest[k], element->width);
            }
        }
        int above = 0;
        for (int r = 0; r < node.rows; ++r) {
            int left = 0;
            for (int k = 0; k < node.columns; ++k) {
                FormulaNode* element = elements[r * node.columns + k];
                // Puts the pen on the middle of the row, counted from the top of the box. Two rows
                // of 20 in a height of 45 get axes at y - 12 and y + 8, so the 5 spare pixels end
                // up below the last row.
                pen_y = node.y + above + tallest[r] - (tallest[r] + node.height) / 2;
                // Centres the element in its column. `left` sums just the column widths; the gaps
                // come from 10 * k, after a margin of 10.
                pen_x = node.x + left + 10 * k + 10 + (widest[k] - element->width) / 2;
                draw_node(element);
                left += widest[k];
            }
            above += tallest[r];
        }
        pen_x = node.x + node.width;
        pen_y = node.y;
        break;
    }
    default: break;
    }
}

} // namespace mechanics::formula
