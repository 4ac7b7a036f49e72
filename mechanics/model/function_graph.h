#pragma once
#include "common/base/colour.h"

#include <array>
#include <cstdint>
#include <string>

namespace mechanics {

/// Slots of the function-graph table; the editor fills at most 8 (the ones that are plotted).
inline constexpr int function_graph_capacity = 10;
inline constexpr int graph_curve_count = 5;

/// A small graph pane on the canvas plotting up to five pairs of variables. One grid step is 30 px.
/// Fields in the order of the stored image; its picture and sensor-curve page share its slot.
struct FunctionGraph {
    std::int32_t kind = 0;                   // 0 free (ends the table), 1 used
    std::int32_t centre_x = 0, centre_y = 0; // px, centre of the pane on the canvas
    std::int32_t reserved_word = 0;
    double x_per_grid = 1;              // value of one grid step, "横坐标比例"
    double y_per_grid = 1;              // "纵坐标比例"
    double axis_origin_x = 120;         // px from the pane's left edge
    double axis_origin_y = 120;         // px up from the pane's bottom edge
    base::Colour back_colour{0xFFFFFF}; // "坐标底色"
    base::Colour axis_colour{};         // "坐标轴颜色", also the labels
    std::int32_t back_transparent = 0;  // 1: the background colour is drawn transparent
    std::array<base::Colour, graph_curve_count> curve_colours{
        {{0x800000}, {0x800000}, {0x800000}, {0x800000}, {0x800000}}};
    std::array<std::int32_t, graph_curve_count> reserved_x_words{};
    std::array<double, graph_curve_count> previous_x{}; // last plotted point of each curve
    std::array<double, graph_curve_count> current_x{};  // newest value
    std::array<std::int32_t, graph_curve_count> reserved_y_words{};
    std::array<double, graph_curve_count> previous_y{};
    std::array<double, graph_curve_count> current_y{};
    std::array<std::string, graph_curve_count> x_names{}; // variables plotted; "数值0" or empty: curve off
    std::array<std::string, graph_curve_count> y_names{};

    // Kept beside the record in files.
    std::int32_t picture_width = 240; // px, size of the pane's picture
    std::int32_t picture_height = 240;

    friend bool operator==(const FunctionGraph&, const FunctionGraph&) = default;
};

inline bool is_free_slot(const FunctionGraph& graph) { return graph.kind == 0; }

} // namespace mechanics
