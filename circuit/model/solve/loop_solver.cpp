#include "circuit/model/solve/loop_solver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace circuit {
namespace {

/// A loop whose electromotive forces cancel to within this fraction of their sizes drives nothing:
/// two equal cells in parallel must not push rounding noise through their 1e-80 ohm wires.
constexpr double emf_cancellation = 1e-12;

/// The smallest pivot taken. A proper pivot is at least the chord's resistance; this bound is
/// reached only by a loop without any resistance, which no placed circuit has, and keeps the
/// result finite (a huge current, reported as a short) instead of dividing by zero.
constexpr double smallest_pivot = 1e-200;

/// Values read from a file may be anything: an unusable resistance is an open contact, an
/// unusable electromotive force none.
double usable_resistance(double ohm) { return std::isfinite(ohm) ? ohm : open_resistance; }
double usable_emf(double volt) { return std::isfinite(volt) ? volt : 0.0; }

} // namespace

void LoopSolver::solve(std::span<const Branch> branches, std::span<const Wire> wires) {
    number_nodes(branches);
    make_edges(branches, wires);
    grow_tree();
    root_islands(branches);
    trace_loops();
    assemble_loop_matrix();
    solve_loop_currents();
    find_edge_currents();
    find_potentials();

    branch_results_.resize(branches.size());
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const Edge& edge = edges_[k];
        branch_results_[k] = {potential_[static_cast<std::size_t>(edge.u)],
                              potential_[static_cast<std::size_t>(edge.v)], edge_current_[k]};
    }
    wire_currents_.assign(wires.size(), 0.0);
    for (std::size_t w = 0; w < wires.size(); ++w)
        if (wire_edge_[w] >= 0) wire_currents_[w] = edge_current_[static_cast<std::size_t>(wire_edge_[w])];
}

void LoopSolver::number_nodes(std::span<const Branch> branches) {
    node_ids_.clear();
    for (const Branch& branch : branches) {
        if (branch.node_a != 0) node_ids_.push_back(branch.node_a);
        if (branch.node_b != 0) node_ids_.push_back(branch.node_b);
    }
    std::sort(node_ids_.begin(), node_ids_.end());
    node_ids_.erase(std::unique(node_ids_.begin(), node_ids_.end()), node_ids_.end());

    node_count_ = static_cast<int>(node_ids_.size());
    end_node_.resize(2 * branches.size());
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const ConnectionId ends[2] = {branches[k].node_a, branches[k].node_b};
        for (int side = 0; side < 2; ++side)
            end_node_[2 * k + static_cast<std::size_t>(side)] = ends[side] != 0 ? find_node(ends[side]) : node_count_++;
    }
}

int LoopSolver::find_node(ConnectionId id) const {
    if (id == 0) return -1;
    const auto found = std::lower_bound(node_ids_.begin(), node_ids_.end(), id);
    if (found == node_ids_.end() || *found != id) return -1;
    return static_cast<int>(found - node_ids_.begin());
}

void LoopSolver::make_edges(std::span<const Branch> branches, std::span<const Wire> wires) {
    edges_.clear();
    for (std::size_t k = 0; k < branches.size(); ++k)
        edges_.push_back({end_node_[2 * k], end_node_[2 * k + 1], usable_resistance(branches[k].resistance),
                          usable_emf(branches[k].emf)});
    wire_edge_.assign(wires.size(), -1);
    for (std::size_t w = 0; w < wires.size(); ++w) {
        const int u = find_node(wires[w].end_id[0]);
        const int v = find_node(wires[w].end_id[1]);
        if (u < 0 || v < 0) continue;
        wire_edge_[w] = static_cast<int>(edges_.size());
        edges_.push_back({u, v, wire_resistance, 0.0});
    }
}

int LoopSolver::find_set(int node) {
    while (set_parent_[static_cast<std::size_t>(node)] != node) {
        int& parent = set_parent_[static_cast<std::size_t>(node)];
        parent = set_parent_[static_cast<std::size_t>(parent)];
        node = parent;
    }
    return node;
}

// Kruskal: the least resistances first, ties in edge order, so the tree does not depend on how
// the sort happens to be implemented.
void LoopSolver::grow_tree() {
    by_resistance_.resize(edges_.size());
    std::iota(by_resistance_.begin(), by_resistance_.end(), 0);
    std::sort(by_resistance_.begin(), by_resistance_.end(), [this](int a, int b) {
        const double ra = edges_[static_cast<std::size_t>(a)].resistance;
        const double rb = edges_[static_cast<std::size_t>(b)].resistance;
        return ra < rb || (ra == rb && a < b);
    });
    set_parent_.resize(static_cast<std::size_t>(node_count_));
    std::iota(set_parent_.begin(), set_parent_.end(), 0);
    in_tree_.assign(edges_.size(), 0);
    for (int e : by_resistance_) {
        const int a = find_set(edges_[static_cast<std::size_t>(e)].u);
        const int b = find_set(edges_[static_cast<std::size_t>(e)].v);
        if (a == b) continue;
        set_parent_[static_cast<std::size_t>(a)] = b;
        in_tree_[static_cast<std::size_t>(e)] = 1;
    }
}

void LoopSolver::root_islands(std::span<const Branch> branches) {
    const auto nodes = static_cast<std::size_t>(node_count_);
    adjacency_start_.assign(nodes + 1, 0);
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        if (!in_tree_[e]) continue;
        ++adjacency_start_[static_cast<std::size_t>(edges_[e].u) + 1];
        ++adjacency_start_[static_cast<std::size_t>(edges_[e].v) + 1];
    }
    std::partial_sum(adjacency_start_.begin(), adjacency_start_.end(), adjacency_start_.begin());
    adjacency_.resize(static_cast<std::size_t>(adjacency_start_[nodes]));
    fill_.assign(nodes, 0);
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        if (!in_tree_[e]) continue;
        for (int node : {edges_[e].u, edges_[e].v}) {
            const auto n = static_cast<std::size_t>(node);
            adjacency_[static_cast<std::size_t>(adjacency_start_[n] + fill_[n]++)] = static_cast<int>(e);
        }
    }

    parent_edge_.assign(nodes, -1);
    depth_.assign(nodes, -1);
    walk_order_.clear();
    // Every node is a branch end, so rooting at each branch's node a in branch order reaches all.
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const int root = end_node_[2 * k];
        if (depth_[static_cast<std::size_t>(root)] >= 0) continue;
        depth_[static_cast<std::size_t>(root)] = 0;
        std::size_t next = walk_order_.size();
        walk_order_.push_back(root);
        while (next < walk_order_.size()) {
            const int node = walk_order_[next++];
            const auto n = static_cast<std::size_t>(node);
            for (int i = adjacency_start_[n]; i < adjacency_start_[n + 1]; ++i) {
                const int edge = adjacency_[static_cast<std::size_t>(i)];
                const int child = other_end(edge, node);
                if (depth_[static_cast<std::size_t>(child)] >= 0) continue;
                depth_[static_cast<std::size_t>(child)] = depth_[n] + 1;
                parent_edge_[static_cast<std::size_t>(child)] = edge;
                walk_order_.push_back(child);
            }
        }
    }
}

// A chord from u to v closes its loop through the tree from v back to u. The loop runs along the
// chord, so its current is the chord's current.
void LoopSolver::trace_loops() {
    chords_.clear();
    traced_.clear();
    loop_emf_.clear();
    for (std::size_t c = 0; c < edges_.size(); ++c) {
        if (in_tree_[c]) continue;
        const int loop = static_cast<int>(chords_.size());
        chords_.push_back(static_cast<int>(c));
        double emf = edges_[c].emf;
        double emf_size = std::abs(emf);
        const auto add = [&](int edge, int sign) {
            traced_.push_back({loop, edge, sign});
            const double term = sign * edges_[static_cast<std::size_t>(edge)].emf;
            emf += term;
            emf_size += std::abs(term);
        };
        int from_v = edges_[c].v; // walked towards the root: along x → parent
        int from_u = edges_[c].u; // walked towards the root, but the loop runs parent → y
        const auto depth = [this](int node) { return depth_[static_cast<std::size_t>(node)]; };
        const auto climb_v = [&] {
            const int edge = parent_edge_[static_cast<std::size_t>(from_v)];
            add(edge, edges_[static_cast<std::size_t>(edge)].u == from_v ? 1 : -1);
            from_v = other_end(edge, from_v);
        };
        const auto climb_u = [&] {
            const int edge = parent_edge_[static_cast<std::size_t>(from_u)];
            add(edge, edges_[static_cast<std::size_t>(edge)].v == from_u ? 1 : -1);
            from_u = other_end(edge, from_u);
        };
        while (depth(from_v) > depth(from_u)) climb_v();
        while (depth(from_u) > depth(from_v)) climb_u();
        while (from_u != from_v) {
            climb_v();
            climb_u();
        }
        loop_emf_.push_back(std::abs(emf) < emf_cancellation * emf_size ? 0.0 : emf);
    }

    // Group the terms by edge; within an edge they stay in loop order.
    edge_terms_start_.assign(edges_.size() + 1, 0);
    for (const LoopTerm& term : traced_) ++edge_terms_start_[static_cast<std::size_t>(term.edge) + 1];
    std::partial_sum(edge_terms_start_.begin(), edge_terms_start_.end(), edge_terms_start_.begin());
    terms_by_edge_.resize(traced_.size());
    fill_.assign(edges_.size(), 0);
    for (const LoopTerm& term : traced_) {
        const auto e = static_cast<std::size_t>(term.edge);
        terms_by_edge_[static_cast<std::size_t>(edge_terms_start_[e] + fill_[e]++)] = term;
    }
}

// Z[l][m] = Σ over the edges shared by loops l and m of ±resistance.
void LoopSolver::assemble_loop_matrix() {
    const std::size_t loops = chords_.size();
    matrix_.assign(loops * loops, 0.0);
    for (std::size_t l = 0; l < loops; ++l)
        matrix_[l * loops + l] = edges_[static_cast<std::size_t>(chords_[l])].resistance;
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        const double resistance = edges_[e].resistance;
        if (resistance == 0) continue;
        const int first = edge_terms_start_[e];
        const int last = edge_terms_start_[e + 1];
        for (int i = first; i < last; ++i) {
            const LoopTerm& a = terms_by_edge_[static_cast<std::size_t>(i)];
            double* row = &matrix_[static_cast<std::size_t>(a.loop) * loops];
            for (int j = first; j <= i; ++j) {
                const LoopTerm& b = terms_by_edge_[static_cast<std::size_t>(j)];
                row[b.loop] += a.sign * b.sign * resistance;
            }
        }
    }
}

// L·D·Lᵀ without pivoting, in place over the lower triangle, then the two triangular solves.
void LoopSolver::solve_loop_currents() {
    const std::size_t n = chords_.size();
    pivot_.resize(n);
    scaled_row_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        double* row_i = &matrix_[i * n];
        for (std::size_t j = 0; j < i; ++j) {
            const double* row_j = &matrix_[j * n];
            double sum = row_i[j];
            for (std::size_t k = 0; k < j; ++k) sum -= scaled_row_[k] * row_j[k];
            scaled_row_[j] = sum; // L[i][j]·d[j], kept for the later columns of this row
            row_i[j] = sum / pivot_[j];
        }
        double diagonal = row_i[i];
        for (std::size_t k = 0; k < i; ++k) diagonal -= scaled_row_[k] * row_i[k];
        pivot_[i] = diagonal > smallest_pivot ? diagonal : smallest_pivot;
    }

    loop_current_.assign(loop_emf_.begin(), loop_emf_.end());
    for (std::size_t i = 0; i < n; ++i) {
        const double* row_i = &matrix_[i * n];
        double sum = loop_current_[i];
        for (std::size_t k = 0; k < i; ++k) sum -= row_i[k] * loop_current_[k];
        loop_current_[i] = sum;
    }
    for (std::size_t i = 0; i < n; ++i) loop_current_[i] /= pivot_[i];
    for (std::size_t i = n; i-- > 0;) {
        const double current = loop_current_[i];
        const double* row_i = &matrix_[i * n];
        for (std::size_t k = 0; k < i; ++k) loop_current_[k] -= row_i[k] * current;
    }
}

void LoopSolver::find_edge_currents() {
    edge_current_.assign(edges_.size(), 0.0);
    for (std::size_t l = 0; l < chords_.size(); ++l)
        edge_current_[static_cast<std::size_t>(chords_[l])] = loop_current_[l];
    for (const LoopTerm& term : traced_)
        edge_current_[static_cast<std::size_t>(term.edge)] +=
            term.sign * loop_current_[static_cast<std::size_t>(term.loop)];
}

// Down the tree from each root at 0 V: a branch from u to v gives v = u + emf − R·i.
void LoopSolver::find_potentials() {
    potential_.assign(static_cast<std::size_t>(node_count_), 0.0);
    for (int node : walk_order_) {
        const int edge_index = parent_edge_[static_cast<std::size_t>(node)];
        if (edge_index < 0) continue;
        const Edge& edge = edges_[static_cast<std::size_t>(edge_index)];
        const double rise = edge.emf - edge.resistance * edge_current_[static_cast<std::size_t>(edge_index)];
        const int parent = other_end(edge_index, node);
        const double from = potential_[static_cast<std::size_t>(parent)];
        potential_[static_cast<std::size_t>(node)] = edge.u == parent ? from + rise : from - rise;
    }
}

} // namespace circuit
