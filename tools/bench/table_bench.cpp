#include "common/script/variable_table.h"

#include <benchmark/benchmark.h>
#include <string>

#ifdef PELLINOR_HAVE_MECHANICS_SENSORS_LOGIC
#include "common/base/number_text.h"
#include "mechanics/sensors/logic/analysis_table.h"
#include "mechanics/sensors/logic/table_geometry.h"

#include <memory>
#endif
#ifdef PELLINOR_HAVE_MECHANICS_SENSORS_DRAWING
#include "mechanics/sensors/drawing/table_picture.h"

#include <QImage>
#include <QPainter>
#endif

// Finding a variable must not slow down as the table fills.
static void find_variable_in_full_table(benchmark::State& state) {
    script::VariableTable table;
    const int count = static_cast<int>(state.range(0));
    for (int i = 1; i < count; ++i) {
        script::Variable variable;
        variable.name = "ball" + std::to_string(i) + ".x";
        table.append(std::move(variable));
    }
    const std::string last = "ball" + std::to_string(count - 1) + ".x";
    for (auto _ : state) benchmark::DoNotOptimize(table.find_variable(last));
}
BENCHMARK(find_variable_in_full_table)->Name("script/find_variable")->Arg(100)->Arg(10000);

#ifdef PELLINOR_HAVE_MECHANICS_SENSORS_LOGIC

namespace {

constexpr int long_table_rows = 10000;

// A long recording of a free fall: t, y and vy in every row, each cell its own number, then the
// statistic rows, so that hardly any text repeats.
std::unique_ptr<mechanics::sensors::AnalysisTable> long_table() {
    auto table = std::make_unique<mechanics::sensors::AnalysisTable>(std::vector<std::string>{"t", "y", "vy"}, 6);
    for (int r = 0; r < long_table_rows; ++r) {
        const double t = 0.01 * (r + 1);
        table->add_value("t", base::format_number(t));
        table->add_value("y", base::format_number(100 - 4.9 * t * t));
        table->add_value("vy", base::format_number(-9.8 * t));
    }
    table->prepare();
    for (auto s : {mechanics::sensors::Statistic::sum, mechanics::sensors::Statistic::average}) table->put_statistic(s);
    return table;
}

// The view of the calculation page's picture on a 1366 × 768 screen, in logical pixels.
constexpr int view_width = 620, view_height = 420;

} // namespace

// What the picture asks of the layout at every paint: the texts and rules that meet the view, here with
// the view halfway down a table of 10,000 rows.
static void table_visible_cells(benchmark::State& state) {
    const auto table = long_table();
    mechanics::sensors::TableGeometry geometry;
    geometry.measure(*table, [](std::string_view text) {
        return mechanics::sensors::TextSize{static_cast<int>(text.size()) * 7 + 10, 14};
    });
    const int y0 = 5 - geometry.height() / 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geometry.visible(5, y0, 0, 0, view_width, view_height));
        benchmark::DoNotOptimize(geometry.visible_rules(5, y0, 0, 0, view_width, view_height));
    }
}
BENCHMARK(table_visible_cells)->Name("table/visible_cells_10000_rows")->Unit(benchmark::kMicrosecond);

#ifdef PELLINOR_HAVE_MECHANICS_SENSORS_DRAWING
// One paint of the table picture scrolled to the middle of 10,000 rows: only the cells in view are drawn.
static void table_draw_middle(benchmark::State& state) {
    const auto table = long_table();
    mechanics::sensors::TableTexts texts;
    mechanics::sensors::TableGeometry geometry;
    geometry.measure(*table, texts.measurer());
    const mechanics::sensors::TableColours colours;
    QImage view(view_width, view_height, QImage::Format_RGB32);
    const QPoint origin(5, 5 - geometry.height() / 2);
    for (auto _ : state) {
        view.fill(Qt::white);
        QPainter painter(&view);
        painter.setRenderHint(QPainter::TextAntialiasing);
        mechanics::sensors::draw_table(painter, geometry, texts, origin, view.rect(), colours);
    }
}
BENCHMARK(table_draw_middle)->Name("table/draw_middle_of_10000_rows")->Unit(benchmark::kMillisecond);

// Measuring every title and cell of 10,000 rows: `fresh` as a finish meets its numbers for the first
// time, otherwise as a sort, a statistic row or a change of layout measures them again.
static void table_measure(benchmark::State& state, bool fresh) {
    const auto table = long_table();
    mechanics::sensors::TableTexts texts;
    mechanics::sensors::TableGeometry geometry;
    geometry.measure(*table, texts.measurer());
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            texts.set_font(texts.font());
            geometry.forget_sizes();
            state.ResumeTiming();
        }
        geometry.measure(*table, texts.measurer());
        benchmark::DoNotOptimize(geometry.height());
    }
}
BENCHMARK_CAPTURE(table_measure, fresh, true)->Name("table/measure_10000_rows")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(table_measure, again, false)->Name("table/measure_again_10000_rows")->Unit(benchmark::kMillisecond);
#endif
#endif
