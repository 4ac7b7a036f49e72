#include "circuit/model/solve/solve_circuit.h"

#include "circuit/model/solve/bulb.h"

#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

/// A bulb has settled when its resistance and its current agree to this fraction.
constexpr double bulb_tolerance = 1e-6;
/// Solves per diode setting at most; the secant steps need a dozen for a long chain of bulbs.
constexpr int max_bulb_passes = 24;
/// Solves in one recompute at most, whatever the bulbs and diodes do: a few milliseconds for the
/// largest circuit, so a recompute never holds up the window. Real circuits need a handful.
constexpr int max_network_solves = 64;

bool blocking(const Component& diode) { return diode.open != 0; }

void collect_bulbs_and_diodes(const Experiment& e, SolverWorkspace& ws) {
    ws.bulbs.clear();
    ws.bulb_passes.clear();
    ws.diode_slots.clear();
    for (int slot = 0; slot < static_cast<int>(e.components.size()); ++slot) {
        const Component& c = e.components[static_cast<std::size_t>(slot)];
        if (c.kind == Kind::diode) ws.diode_slots.push_back(slot);
        if (c.kind != Kind::bulb) continue;
        // A dark filament is cold: its resistance is the rated one, whatever the dialog left.
        const bool dark = !(std::abs(c.current) > 1e-10);
        SolverWorkspace::Bulb bulb;
        bulb.branch = component_branch(e, slot);
        bulb.entry_resistance = dark ? bulb_resistance(c, 0) : c.resistance;
        ws.bulbs.push_back(bulb);
        ws.bulb_passes.push_back({slot, 0.0});
    }
}

/// Next resistance of a bulb from the fixed-point map R → resistance at the current through R.
/// The map falls with R with a slope in (−1, 0], so a secant step on it converges from any start;
/// the first step takes the slope the bulb would have on an ideal source.
double next_bulb_resistance(SolverWorkspace::Bulb& bulb, const Component& record, double resistance, double target) {
    double slope = -(target - record.rated_resistance() / 3) / resistance;
    if (bulb.has_previous && resistance != bulb.previous_resistance)
        slope = (target - bulb.previous_target) / (resistance - bulb.previous_resistance);
    if (!std::isfinite(slope)) slope = 0;
    slope = std::clamp(slope, -0.99, 0.0);
    bulb.previous_resistance = resistance;
    bulb.previous_target = target;
    bulb.has_previous = true;
    return resistance + (target - resistance) / (1 - slope);
}

/// Solves the network until every lit bulb's filament agrees with its current; the bulbs start
/// from the resistances they entered with.
void solve_with_steady_bulbs(Experiment& e, SolverWorkspace& ws) {
    for (std::size_t i = 0; i < ws.bulbs.size(); ++i) {
        SolverWorkspace::Bulb& bulb = ws.bulbs[i];
        Component& record = e.components[static_cast<std::size_t>(ws.bulb_passes[i].slot)];
        record.resistance = bulb.entry_resistance;
        ws.branches[static_cast<std::size_t>(bulb.branch)].resistance = branch_resistance(record);
        bulb.has_previous = false;
    }
    for (int pass = 0; pass < max_bulb_passes && (pass == 0 || ws.network_solves < max_network_solves); ++pass) {
        ws.network.solve(ws.branches, e.wires);
        ++ws.network_solves;
        const auto results = ws.network.branch_results();
        bool settled = true;
        for (std::size_t i = 0; i < ws.bulbs.size(); ++i) {
            SolverWorkspace::Bulb& bulb = ws.bulbs[i];
            const Component& record = e.components[static_cast<std::size_t>(ws.bulb_passes[i].slot)];
            const double current = results[static_cast<std::size_t>(bulb.branch)].current;
            if (pass == 0) ws.bulb_passes[i].first_pass_current = current;
            bulb.steady_resistance = bulb_resistance(record, current);
            if (record.open != 0) continue;
            Branch& branch = ws.branches[static_cast<std::size_t>(bulb.branch)];
            if (std::abs(bulb.steady_resistance - branch.resistance) <= bulb_tolerance * std::abs(branch.resistance))
                continue;
            settled = false;
            branch.resistance = next_bulb_resistance(bulb, record, branch.resistance, bulb.steady_resistance);
        }
        if (settled) break;
    }
}

std::uint64_t diode_state(const Experiment& e, const SolverWorkspace& ws) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int slot : ws.diode_slots)
        hash = (hash ^ (blocking(e.components[static_cast<std::size_t>(slot)]) ? 1 : 0)) * 1099511628211ull;
    return hash;
}

/// Switches the diodes whose state disagrees with the solve: all at once, or only the first one
/// once a setting has come round again. True when any switched.
///
/// A conducting diode blocks once its current is negative. A blocking diode conducts once its
/// forward voltage reaches `turn_on` (its leakage current, ≥ 0, is only that voltage over 1e14
/// ohm): a diode across a conducting one sees nothing but rounding and wire drops, and must not
/// turn on to take a reverse share of the other's current, or the two switch each other forever.
bool switch_diodes(Experiment& e, SolverWorkspace& ws, double turn_on, bool one_at_a_time) {
    const auto results = ws.network.branch_results();
    bool switched = false;
    for (int slot : ws.diode_slots) {
        Component& diode = e.components[static_cast<std::size_t>(slot)];
        const auto branch = static_cast<std::size_t>(component_branch(e, slot));
        const BranchResult& result = results[branch];
        const bool conducts = blocking(diode) ? result.va - result.vb >= turn_on : result.current >= 0;
        if (conducts != blocking(diode)) continue;
        diode.open = conducts ? 0 : 1;
        ws.branches[branch].resistance = branch_resistance(diode);
        switched = true;
        if (one_at_a_time) break;
    }
    return switched;
}

/// Forward voltages below this share of all the forces in the circuit are rounding.
constexpr double diode_noise = 1e-12;

} // namespace

SolveOutcome solve_circuit(Experiment& e, SolverWorkspace& ws) {
    ws.network_solves = 0;
    collect_bulbs_and_diodes(e, ws);
    build_branches(e, ws.branches);
    if (unknown_count(e) >= max_unknowns) {
        ws.bulb_passes.clear();
        return SolveOutcome::too_complex;
    }
    if (ws.branches.empty()) return SolveOutcome::solved;

    // Diodes first: a bulb or fuse must not burn on a current that a diode then blocks.
    ws.diode_history.clear();
    double emf_size = 0;
    for (const Branch& branch : ws.branches) emf_size += std::isfinite(branch.emf) ? std::abs(branch.emf) : 0;
    const double turn_on = diode_noise * emf_size;
    const int max_settings = 4 * static_cast<int>(ws.diode_slots.size()) + 8;
    bool one_at_a_time = false;
    for (int setting = 1;; ++setting) {
        solve_with_steady_bulbs(e, ws);
        // Out of settings or solves, the results are those of the last setting.
        if (ws.diode_slots.empty() || setting == max_settings || ws.network_solves >= max_network_solves) break;
        ws.diode_history.push_back(diode_state(e, ws));
        if (!switch_diodes(e, ws, turn_on, one_at_a_time)) break;
        const std::uint64_t next = diode_state(e, ws);
        if (std::find(ws.diode_history.begin(), ws.diode_history.end(), next) != ws.diode_history.end())
            one_at_a_time = true;
    }

    store_solution(e, ws.network.branch_results(), ws.network.wire_currents());
    for (std::size_t i = 0; i < ws.bulbs.size(); ++i)
        e.components[static_cast<std::size_t>(ws.bulb_passes[i].slot)].resistance = ws.bulbs[i].steady_resistance;
    return SolveOutcome::solved;
}

std::span<const BulbPass> bulb_passes(const SolverWorkspace& workspace) { return workspace.bulb_passes; }

} // namespace circuit
