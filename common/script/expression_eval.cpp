/*
 * Computes a parsed expression by walking its node tree recursively from node 0. Variable values
 * come from the table, and clock, collector and random values from the host, asked anew on each
 * evaluation. A nullopt from a child is passed straight up, so the first failure ends the walk and
 * the operands after it are not evaluated.
 */
#include "common/base/number_text.h"
#include "common/script/expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace script {

namespace {

std::optional<double> finite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

/// trunc toward zero, held within ±`limit`.
std::int64_t truncated(double value, double limit) {
    const double whole = std::trunc(value);
    return static_cast<std::int64_t>(std::clamp(whole, -limit, limit));
}

double signum(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }

/// x to the power y; a whole exponent (within 1e-20) is taken as that integer.
double power(double x, double y) {
    // Doubles of magnitude 1 or more are spaced wider than 1e-20, so the snap acts only next to
    // zero: an exponent of 1e-21 becomes 0 and the result 1.
    const double whole = std::trunc(y);
    return std::pow(x, std::fabs(y - whole) < 1e-20 ? whole : y);
}

} // namespace

double round_to_value_text(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char buffer[40];
    // The sum 0.1+0.2 is 0.30000000000000004 as a double and comes back as 0.3.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // Starts as the input because from_chars leaves it untouched when out of range, as when the
    // largest double rounds up.
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

std::optional<double> Expression::evaluate(const VariableTable& variables, ExpressionHost& host) const {
    if (!valid()) return std::nullopt;
    return evaluate_node(0, variables, host);
}

std::optional<double> Expression::evaluate_node(int index, const VariableTable& variables, ExpressionHost& host) const {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case Kind::number: return node.number;
    case Kind::empty: return 0.0;
    case Kind::variable: {
        // A name missing from the table shows up here, not while parsing, which accepts it as a
        // variable.
        const int found = variables_[static_cast<std::size_t>(node.reference)].resolve(variables);
        if (found < 0) return std::nullopt;
        const auto value = base::parse_number(variables[found].value);
        if (!value) return std::nullopt;
        // A negative value has always entered as the group (0 − value), rounded like any group.
        return *value < 0 ? round_to_value_text(*value) : *value;
    }
    case Kind::sum:
    case Kind::product: {
        const int* child = children_.data() + node.first_child;
        auto total = evaluate_node(child[0], variables, host);
        if (!total) return std::nullopt;
        double s = *total;
        // The operator sits on the right-hand child, and the running total stays unrounded until
        // the group ends. For -5, child 0 is an empty node worth 0 and child 1 carries the minus:
        // 0 - 5 = -5.
        for (int i = 1; i < node.child_count; ++i) {
            const auto operand = evaluate_node(child[i], variables, host);
            if (!operand) return std::nullopt;
            switch (nodes_[static_cast<std::size_t>(child[i])].joined_by) {
            case '+': s += *operand; break;
            case '-': s -= *operand; break;
            case '*': s *= *operand; break;
            default:
                if (*operand == 0) return std::nullopt;
                s /= *operand;
            }
            if (!std::isfinite(s)) return std::nullopt;
        }
        return round_to_value_text(s);
    }
    case Kind::call: {
        const auto result = call(node, variables, host);
        // Catches what the functions let through: exp(1000) is infinite and pow(-8,0.5) is not a
        // number, and both fail.
        if (!result || !std::isfinite(*result)) return std::nullopt;
        return round_to_value_text(*result);
    }
    }
    return std::nullopt;
}

std::optional<double> Expression::call(const Node& node, const VariableTable& variables, ExpressionHost& host) const {
    // clock has no children, so it must return before child[0] is read; parsing gives every other
    // function at least one.
    if (node.function == Function::clock) return finite(host.run_clock_seconds());

    const int* child = children_.data() + node.first_child;
    const auto argument = evaluate_node(child[0], variables, host);
    if (!argument) return std::nullopt;
    const double x = *argument;
    switch (node.function) {
    case Function::cos: return std::cos(x);
    case Function::sin: return std::sin(x);
    case Function::tan: return std::tan(x);
    case Function::acos: return std::fabs(x) > 1 ? std::nullopt : std::optional(std::acos(x));
    case Function::asin: return std::fabs(x) > 1 ? std::nullopt : std::optional(std::asin(x));
    case Function::atan: return std::atan(x);
    case Function::exp: return std::exp(x);
    case Function::abs: return std::fabs(x);
    case Function::ln: return x <= 0 ? std::nullopt : std::optional(std::log(x));
    case Function::log10: return x <= 0 ? std::nullopt : std::optional(std::log10(x));
    case Function::sqrt: return x < 0 ? std::nullopt : std::optional(std::sqrt(x));
    case Function::signum: return signum(x);
    case Function::random: {
        // Fraction and sign are dropped: random(-5.7) draws from 0 to 4. A bound of 0, as for
        // random(0.9), returns 0 without asking the host, whose bound must be at least 1.
        const std::int64_t bound = std::abs(truncated(x, 9.0e15));
        if (bound == 0) return 0.0;
        const std::int64_t drawn = host.random_below(bound);
        // The draw is virtual, so a host's own answer is held to the promised range.
        if (drawn < 0 || drawn >= bound) return std::nullopt;
        return static_cast<double>(drawn);
    }
    case Function::pow: {
        const auto exponent = evaluate_node(child[1], variables, host);
        if (!exponent) return std::nullopt;
        return power(x, *exponent);
    }
    case Function::geta: {
        const auto channel = static_cast<int>(truncated(x, std::numeric_limits<int>::max()));
        return host.read_collector_channel(channel, raw_texts_[static_cast<std::size_t>(node.reference)]);
    }
    case Function::clock: break;
    }
    return std::nullopt;
}

} // namespace script
