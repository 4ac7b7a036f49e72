#pragma once
// The fuzz entry of the formula language, shared by the libFuzzer target and the test that replays its
// corpus. The input is a formula text: it is checked, built, evaluated and typeset, and then built again
// without the checks, as titles and captions are, and measured and drawn once more.
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/emf_surface.h"
#include "mechanics/formula/typeset/formula_picture.h"
#include "mechanics/formula/typeset/typesetter.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formula_fuzz {

using namespace mechanics::formula;

/// Draws nowhere: the typesetter still walks every construct.
class NullSurface final : public FormulaSurface {
public:
    void draw_text(int, int, const QString&, const TextStyle&, const QColor&) override {}
    void draw_stretched_text(int, int, int, const QString&, const TextStyle&, const QColor&) override {}
    void draw_polyline(std::span<const QPoint>, const QColor&, int) override {}
    void fill_polygon(std::span<const QPoint>, const QColor&) override {}
    void fill_rect(const QRect&, const QColor&) override {}
};

inline void typeset(FormulaNode& root, FormulaMetrics& metrics) {
    Typesetter typesetter(metrics, FormulaFont{});
    typesetter.measure(root);
    typesetter.pen_x = 5;
    typesetter.pen_y = root.height / 2 + 5;
    NullSurface surface;
    typesetter.draw(root, surface);
}

inline void run_formula_text(const std::uint8_t* data, std::size_t size) {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "formula_fuzz";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
    static QtFormulaMetrics metrics;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    FormulaEngine engine;
    if (!engine.load(text)) {
        engine.collect_variables();
        for (FormulaVariable& variable : engine.variables()) variable.value = 1.5;
        engine.evaluate(0.5);
        engine.evaluate(-2);
        typeset(*engine.root(), metrics);
        if (size < 64) formula_metafile(*engine.root(), metrics, FormulaFont{}, Qt::black);
    }
    if (engine.load_unchecked(text)) {
        engine.evaluate(1);
        typeset(*engine.root(), metrics);
    }
}

} // namespace formula_fuzz
