/*
 * Works out the numeric value of a formula tree and gathers the names that need values. The two
 * jobs are separate walks: one fills a variable table from the leaves, the other takes that table
 * and an argument x and computes bottom-up, each node leaving its result in its own `value` for
 * the parent to read. Leaves are first tied to table entries by index, and the computing walk
 * relies on those indices. Integrals interrupt the plain bottom-up order, since their integrand
 * must be computed again for each sample of a temporarily bound variable. Failure travels upward
 * as false or an empty optional.
 */
#include "mechanics/formula/engine/evaluation.h"

#include "mechanics/formula/engine/formula_text.h"

#include <cfloat>
#include <cmath>
#include <string_view>

namespace mechanics::formula {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double power_limit = 1e10;      // a power or root of this size or more has no value
constexpr double largest_factorial = 170; // 171! is beyond the doubles

bool is_argument(std::string_view name) { return name == "x" || name == "X"; }

/// Whether `name` is bound by one of the integrals the leaf stands in.
bool bound(std::string_view name, const std::vector<std::string_view>& bound_names) {
    for (std::string_view bound_name : bound_names) {
        if (bound_name == name || (is_argument(bound_name) && is_argument(name))) return true;
    }
    return false;
}

/// The variable an integral integrates over: the name written as its fourth argument, else x.
std::string_view integration_variable(const FormulaNode& integral) {
    // The view returned here points into the node's own text, so the tree must stay unchanged
    // while a binding made from it is in use. A bracketed, empty or numeric operand falls back to
    // x.
    const FormulaNode* written = integral.third.get();
    if (written != nullptr && written->is_leaf() && !written->text.empty() && !written->number) return written->text;
    return "x";
}

// Walks the tree in reading order, so new names enter the table in the order they first appear.
// `bound_names_` works as a stack that mirrors the integrals around the current leaf.
class Collector {
public:
    explicit Collector(std::vector<FormulaVariable>& variables) : variables_(variables) {}

    void visit(const FormulaNode& node) {
        if (node.is(ConstructId::ing1)) {
            // The bounds are visited before the name is bound: a name used there belongs to the
            // surroundings, even when it is spelled like the integration variable.
            if (node.first) visit_chain(*node.first);
            bound_names_.push_back(integration_variable(node));
            if (node.second) visit_chain(*node.second);
            if (node.third) visit_chain(*node.third);
            bound_names_.pop_back();
        } else {
            for (const FormulaNode* operand : {node.first.get(), node.second.get(), node.third.get()})
                if (operand != nullptr) visit_chain(*operand);
        }
        if (node.is_leaf()) add(node.text);
    }

    bool complete() const { return complete_; }

private:
    void visit_chain(const FormulaNode& head) {
        for (const FormulaNode* element = &head; element != nullptr; element = element->next.get()) visit(*element);
    }

    void add(const std::string& name) {
        // Names already in the table return early and keep the value they hold, so collecting
        // again, or from another subtree, does not reset them. A full table only clears the flag;
        // the walk goes on.
        if (name.empty() || parse_number(name) || is_argument(name) || bound(name, bound_names_)) return;
        for (const FormulaVariable& variable : variables_)
            if (variable.name == name) return;
        if (static_cast<int>(variables_.size()) >= max_variables) {
            complete_ = false;
            return;
        }
        const double preset = name == "e" || name == "E" ? 2.71828 : name == "π" ? 3.1415926 : 0.0;
        variables_.push_back({name, preset});
    }

    std::vector<FormulaVariable>& variables_;
    std::vector<std::string_view> bound_names_;
    bool complete_ = true;
};

// True for the subnormal range, where a double has already lost precision. Exact zero is not
// counted, so callers test separately for a result that fell all the way to zero.
bool underflowed(double value) { return value != 0 && std::fabs(value) < DBL_MIN; }

/// x to the power n; nothing on overflow, underflow or a negative base under a broken exponent.
std::optional<double> power(double base, double exponent) {
    const bool inverse = exponent < 0;
    const double magnitude = std::fabs(exponent);
    // Snaps an exponent to a whole number when it lies less than 0.00001 above it or about a
    // billionth below. 2.000005 becomes 2, which lets a negative base keep a value where
    // `std::pow` would give NaN for the fraction.
    const double whole = std::trunc(magnitude + 0.000000001);
    double value = std::fabs(magnitude - whole) < 0.00001 ? std::pow(base, whole) : std::pow(base, magnitude);
    if (!std::isfinite(value) || underflowed(value) || (value == 0 && base != 0)) return std::nullopt;
    if (inverse) {
        if (value == 0) return std::nullopt;
        // The size limit is tested after this inversion, not before. For 10 to the -11 the
        // intermediate 1e11 exceeds the limit, yet the result 1e-11 is returned.
        value = 1 / value;
    }
    if (!std::isfinite(value) || value >= power_limit) return std::nullopt;
    return value;
}

/// The n-th root of x; odd roots of negative numbers are negative.
std::optional<double> root(double radicand, double degree) {
    if (degree == 0) return std::nullopt;
    double reciprocal = 1 / degree;
    const bool inverse = reciprocal < 0;
    reciprocal = std::fabs(reciprocal);
    // Pushed away from zero, so a degree a hair short of a whole number, such as 2.999999995,
    // still truncates to 3.
    const double nudged = degree > 0 ? degree + 0.00000001 : degree - 0.00000001;
    const double whole = std::trunc(nudged);
    // `std::fmod` keeps the sign of its first operand, giving -1 for -3, so the test is against 0
    // rather than 1.
    const bool odd = std::fmod(whole, 2.0) != 0;
    // `std::pow` has no real result for a negative base under a fraction, so the sign is taken out
    // first. Radicand -8 with degree 3 gives -(8^(1/3)) = -2; with degree -3 the inversion below
    // turns that into -0.5. An even degree yields NaN and is refused by the next check.
    double value = std::fabs(nudged - whole) < 0.00001 && radicand < 0 && odd ? -std::pow(-radicand, reciprocal)
                                                                              : std::pow(radicand, reciprocal);
    if (!std::isfinite(value) || underflowed(value) || (value == 0 && radicand != 0)) return std::nullopt;
    if (inverse) {
        if (value == 0) return std::nullopt;
        value = 1 / value;
    }
    if (!std::isfinite(value) || value >= power_limit) return std::nullopt;
    return value;
}

/// 1 × 2 × … up to the integral part of m; 1 below 1; nothing for the factorials beyond the doubles.
std::optional<double> factorial(double m) {
    if (m > largest_factorial) return std::nullopt;
    double product = 1;
    // `k` is compared with the unrounded `m`, which drops the fraction: 4.7 gives 2 × 3 × 4 = 24.
    for (int k = 2; k <= m; ++k) product *= k;
    return product;
}

// Holds the state of one evaluation: the visit count, the stack of bound integration variables and
// the integral depth. `resolve` has to run over the tree before `evaluate`, because leaves look up
// the table by slot alone.
class Evaluator {
public:
    Evaluator(double x, std::span<const FormulaVariable> variables) : x_(x), variables_(variables) {}

    /// Ties every leaf to the variable of its name, once per evaluation rather than once per visit.
    void resolve(FormulaNode& node) {
        // Cleared first, as the node may carry a slot from an earlier evaluation with a different
        // table.
        node.variable_slot = -1;
        if (node.is_leaf()) {
            for (std::size_t i = 0; i < variables_.size(); ++i) {
                if (variables_[i].name == node.text) {
                    node.variable_slot = static_cast<int>(i);
                    break;
                }
            }
        }
        for (FormulaNode* operand : {node.first.get(), node.second.get(), node.third.get()})
            for (FormulaNode* element = operand; element != nullptr; element = element->next.get()) resolve(*element);
    }

    bool evaluate(FormulaNode& node) {
        if (++visits_ > evaluation_budget) return false;
        if (node.is_leaf()) return leaf(node);
        if (node.construct == nullptr || !node.construct->has_value) return false;
        // Must come before the operand loop: the integrand cannot be evaluated until its variable
        // is bound, and the bounds are read without evaluation.
        if (node.is(ConstructId::ing1)) return integral(node);
        for (FormulaNode* operand : {node.first.get(), node.second.get(), node.third.get()})
            if (operand != nullptr && !evaluate(*operand)) return false;
        const std::optional<double> value = compute(node);
        // One check here catches infinities and NaN from every operation in `compute`, such as a
        // sum or an exponential that overflows.
        if (!value || !std::isfinite(*value)) return false;
        node.value = *value;
        return true;
    }

private:
    bool leaf(FormulaNode& node) {
        const std::string& text = node.text;
        if (text.empty()) return false;
        // Searched from the innermost integral outward, so an inner variable hides an outer one of
        // the same name. Bindings also come before x, which lets an integral over x shadow the
        // argument.
        for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
            if (binding->name == text || (is_argument(binding->name) && is_argument(text))) {
                node.value = binding->value;
                return true;
            }
        }
        if (is_argument(text))
            node.value = x_;
        else if (text == "π")
            node.value = pi;
        else if (node.variable_slot >= 0)
            node.value = variables_[static_cast<std::size_t>(node.variable_slot)].value;
        else if (node.number)
            node.value = *node.number;
        else
            return false;
        return true;
    }

    /// Trapezoid rule with 1000 equal steps from the lower bound (written second) to the upper one.
    /// The bounds are numbers as written, not evaluated.
    bool integral(FormulaNode& node) {
        FormulaNode* upper = node.first.get();
        FormulaNode* lower = upper != nullptr ? upper->next.get() : nullptr;
        FormulaNode* integrand = node.second.get();
        // Without a second bound on `next` there is no range to integrate, so the node has no
        // value.
        if (lower == nullptr || integrand == nullptr) return false;
        const std::optional<double> to = written_number(*upper), from = written_number(*lower);
        if (!to || !from || integral_depth_ >= max_integral_depth) return false;
        // The bounds bypass `evaluate`, so their values are stored by hand to leave these nodes
        // filled like the others.
        upper->value = *to;
        lower->value = *from;
        ++integral_depth_;
        const bool ok = trapezoid(node, *integrand, *from, *to);
        --integral_depth_;
        return ok;
    }

    /// A leaf number, or a signed one.
    static std::optional<double> written_number(const FormulaNode& bound) {
        // Accepts 5, or a single sign around it: `mus` over the leaf 5 gives -5. A name, a sum or
        // a doubled sign gives nothing.
        if (bound.is_leaf()) return bound.number;
        const bool sign = bound.is(ConstructId::mus) || bound.is(ConstructId::pos);
        if (!sign || bound.second != nullptr || bound.first == nullptr || !bound.first->is_leaf() ||
            !bound.first->number)
            return std::nullopt;
        return bound.is(ConstructId::mus) ? -*bound.first->number : *bound.first->number;
    }

    bool trapezoid(FormulaNode& node, FormulaNode& integrand, double from, double to) {
        const double step = (to - from) / 1000;
        // Pushed once and popped on success and failure alike. Nested integrals restore the stack
        // before returning, so `back()` is this integral's own binding at each sample; a kept
        // reference could dangle when the vector grows.
        bindings_.push_back({integration_variable(node), 0});
        auto sample = [&](double t) {
            bindings_.back().value = t;
            return evaluate(integrand) ? std::optional<double>(integrand.value) : std::nullopt;
        };
        bool ok = true;
        double sum = 0;
        for (int i = 0; i <= 1000 && ok; ++i) {
            // The last sample takes `to` itself rather than a sum of rounded steps, so it cannot
            // land slightly outside the range.
            const auto f = sample(i == 1000 ? to : from + i * step);
            ok = f.has_value();
            if (ok) sum += i == 0 || i == 1000 ? *f : 2 * *f;
        }
        bindings_.pop_back();
        // Inner samples counted double, the two ends once. For f = 1 from 0 to 2 the sum is 1 +
        // 999 × 2 + 1 = 2000 and the step 0.002, giving 2. Swapped bounds make the step negative
        // and flip the sign.
        const double value = step * 0.5 * sum;
        if (!ok || !std::isfinite(value)) return false;
        node.value = value;
        return true;
    }

    std::optional<double> compute(const FormulaNode& node) const {
        using enum ConstructId;
        // `first` exists because leaves never get here, and `evaluate` has just filled the operand
        // values. A case that breaks out of the switch means the operation has no value for these
        // operands.
        const double a = node.first->value;
        const bool binary = node.second != nullptr;
        const double b = binary ? node.second->value : 0;
        switch (node.construct->id) {
        case paren:
        case bracket:
        case brace:
        case pos: return a;
        case mus: return -a;
        case add:
            if (binary) return a + b;
            break;
        case sub:
            if (binary) return a - b;
            break;
        case mul:
        case muw:
        case mud:
            if (binary) return a * b;
            break;
        case div:
            if (binary && b != 0) return a / b;
            break;
        case sqrt:
            if (a >= 0) return std::sqrt(a);
            break;
        case sin: return std::sin(a);
        case cos: return std::cos(a);
        case tan: return std::tan(a);
        case cot:
            if (std::tan(a) != 0) return 1 / std::tan(a);
            break;
        case abs: return std::fabs(a);
        case arcsin:
            if (a >= -1 && a <= 1) return std::asin(a);
            break;
        case arccos:
            if (a >= -1 && a <= 1) return std::acos(a);
            break;
        case arctan: return std::atan(a);
        case arccot: return 1.5707963 - std::atan(a);
        case sec:
            if (std::cos(a) != 0) return 1 / std::cos(a);
            break;
        case csc:
            if (std::sin(a) != 0) return 1 / std::sin(a);
            break;
        case sgn: return a > 0 ? 1.0 : a < 0 ? -1.0 : 0.0;
        case sh: return std::sinh(a);
        case ch: return std::cosh(a);
        case th: return std::tanh(a);
        case exp: {
            const double value = std::exp(a);
            if (value >= DBL_MIN) return value; // below it the exponential has underflowed
            break;
        }
        case ln:
            if (a > 0) return std::log(a);
            break;
        case lg:
            if (a > 0) return std::log10(a);
            break;
        case log:
            // The base is written first: for a = 2 and b = 8 the result is 3. Base 1 is excluded
            // because its logarithm is the divisor.
            if (binary && a > 0 && b > 0 && a != 1) return std::log10(b) / std::log10(a);
            break;
        case fac:
            if (a >= 0) return factorial(a);
            break;
        case pd: return a == 1 ? 1.0 : 0.0;
        case les:
            if (binary) return a <= b ? 1.0 : 0.0;
            break;
        case ges:
            if (binary) return a >= b ? 1.0 : 0.0;
            break;
        case lts:
            if (binary) return a < b ? 1.0 : 0.0;
            break;
        case gts:
            if (binary) return a > b ? 1.0 : 0.0;
            break;
        case eql:
            if (binary) return a == b ? 1.0 : 0.0;
            break;
        case nes:
            if (binary) return a != b ? 1.0 : 0.0;
            break;
        case c:
        case p: return arrangements(node.construct->id, b, a, binary);
        case cub:
        case ind:
            // These operands are stored swapped, so `b` is the base and `a` the exponent; `ext`,
            // `c` and `p` follow the same order.
            if (binary) return power(b, a);
            break;
        case ext:
            if (binary) return root(b, a);
            break;
        default: break;
        }
        return std::nullopt;
    }

    /// Combinations C(n,k) and permutations P(n,k), n written first.
    static std::optional<double> arrangements(ConstructId kind, double n, double k, bool binary) {
        if (!binary || k < 0 || n < 0 || k > n) return std::nullopt;
        // With n = 5 and k = 2 the factorials are 120, 6 and 2, so C is 10 and P is 20. Any n
        // above 170 has no value, even when the quotient itself would be small.
        const auto whole = factorial(n), rest = factorial(n - k), chosen = factorial(k);
        if (!whole || !rest || !chosen) return std::nullopt;
        return kind == ConstructId::c ? *whole / (*rest * *chosen) : *whole / *rest;
    }

    struct Binding {
        std::string_view name;
        double value;
    };

    double x_;
    std::span<const FormulaVariable> variables_;
    std::vector<Binding> bindings_;
    long visits_ = 0;
    int integral_depth_ = 0;
};

} // namespace

bool collect_variables(const FormulaNode& node, std::vector<FormulaVariable>& variables) {
    Collector collector(variables);
    collector.visit(node);
    return collector.complete();
}

// Each call starts with a fresh visit budget. Results and slots are written into the tree, so two
// evaluations of the same tree must not overlap.
std::optional<double> evaluate(FormulaNode& node, double x, std::span<const FormulaVariable> variables) {
    Evaluator evaluator(x, variables);
    evaluator.resolve(node);
    if (!evaluator.evaluate(node)) return std::nullopt;
    return node.value;
}

} // namespace mechanics::formula
