#if defined(PELLINOR_HAVE_MECHANICS_FORMULA_TYPESET)
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/formula_picture.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace mechanics::formula;

// What the formula editor does on every keystroke: check and build the text, measure it and draw its picture.
// The formula is 200 characters of fractions, roots, powers, functions, a sum, an integral and a matrix.
void typeset_formula(benchmark::State& state) {
    const std::string text = "x=(-b±sqrt(cub(b,2)-4*a*c))/(2*a)+sum(i=1,n,cub(x_ _i,2))/n+ing1(1;0,sin(x)*exp(-x),x)"
                             "+lim(n,∞,cub(1+1/n,n))+matrix(2,2,a;b;c;d)+ext(cub(x,3)+1,3)+log(2,x+1)-tan(sin((x+1)))"
                             "+abs(x-1)*P(n,k)/C(n,2)+k*y";
    QtFormulaMetrics metrics;
    for (auto _ : state) {
        FormulaEngine engine;
        if (engine.load(text)) state.SkipWithError("the formula was refused");
        const QImage picture = formula_image(*engine.root(), metrics, FormulaFont{}, Qt::black, Qt::white);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["characters"] = static_cast<double>(QString::fromStdString(text).size());
}
BENCHMARK(typeset_formula)->Name("formula/typeset")->Unit(benchmark::kMillisecond);

} // namespace
#endif
