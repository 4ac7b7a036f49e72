#include "circuit/model/solve/loop_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

/// A segment whose resistance is below this share of every loop it lies on is left out between
/// loops; on the diagonals it always counts.
constexpr double negligible_share = 0x1p-60;

/// Values read from a file may be anything: an unusable resistance is an open contact, an
/// unusable electromotive force none.
double usable_resistance(double ohm) { return std::isfinite(ohm) ? ohm : open_resistance; }
double usable_emf(double volt) { return std::isfinite(volt) ? volt : 0.0; }

/// Σ a[k]·b[k] in four independent sums, so the additions need not wait for each other.
double dot(const double* a, const double* b, std::size_t n) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

} // namespace

void LoopSolver::solve(std::span<const Branch> branches, std::span<const Wire> wires) {
    number_nodes(branches);
    make_edges(branches, wires);
    grow_tree(branches.size());
    root_islands(branches);
    make_segments();
    find_loop_terms();
    assemble_loop_matrix();
    solve_loop_currents();
    find_edge_currents();
    find_potentials();

    branch_results_.resize(branches.size());
    for (std::size_t k = 0; k < branches.size(); ++k)
        branch_results_[k] = {potential_[at(edges_[k].u)], potential_[at(edges_[k].v)], edge_current_[k]};
    wire_currents_.assign(wires.size(), 0.0);
    for (std::size_t w = 0; w < wires.size(); ++w)
        if (wire_edge_[w] >= 0) wire_currents_[w] = edge_current_[at(wire_edge_[w])];
}

// Ids come from one counter and are dense, so a table indexed by id finds them; ids from a file
// that are spread far apart are looked up in their sorted list instead.
void LoopSolver::number_nodes(std::span<const Branch> branches) {
    ConnectionId low = 0;
    ConnectionId high = 0;
    for (const Branch& branch : branches) {
        low = std::min({low, branch.node_a, branch.node_b});
        high = std::max({high, branch.node_a, branch.node_b});
    }
    const std::size_t ends = 2 * branches.size();
    use_id_table_ = low >= 0 && static_cast<std::size_t>(high) <= 8 * ends + 4096;
    end_node_.resize(ends);
    node_count_ = 0;
    if (use_id_table_) {
        id_node_.assign(static_cast<std::size_t>(high) + 1, -1);
        for (std::size_t k = 0; k < branches.size(); ++k) {
            const ConnectionId ids[2] = {branches[k].node_a, branches[k].node_b};
            for (std::size_t side = 0; side < 2; ++side) {
                int& node = ids[side] != 0 ? id_node_[static_cast<std::size_t>(ids[side])] : end_node_[2 * k + side];
                if (ids[side] == 0 || node < 0) node = node_count_++; // an end without an id is a node of its own
                end_node_[2 * k + side] = node;
            }
        }
        return;
    }

    node_ids_.clear();
    for (const Branch& branch : branches) {
        if (branch.node_a != 0) node_ids_.push_back(branch.node_a);
        if (branch.node_b != 0) node_ids_.push_back(branch.node_b);
    }
    std::sort(node_ids_.begin(), node_ids_.end());
    node_ids_.erase(std::unique(node_ids_.begin(), node_ids_.end()), node_ids_.end());
    node_count_ = static_cast<int>(node_ids_.size());
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const ConnectionId ids[2] = {branches[k].node_a, branches[k].node_b};
        for (std::size_t side = 0; side < 2; ++side)
            end_node_[2 * k + side] = ids[side] != 0 ? find_node(ids[side]) : node_count_++;
    }
}

int LoopSolver::find_node(ConnectionId id) const {
    if (id == 0) return -1;
    if (use_id_table_) return id < 0 || static_cast<std::size_t>(id) >= id_node_.size() ? -1 : id_node_[at(id)];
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
    while (set_parent_[at(node)] != node) {
        int& parent = set_parent_[at(node)];
        parent = set_parent_[at(parent)];
        node = parent;
    }
    return node;
}

// Kruskal: the least resistances first, ties in edge order, so the tree does not depend on how
// the sort happens to be implemented. The wires all have one resistance and follow the branches
// in edge order, so only the branches need sorting.
void LoopSolver::grow_tree(std::size_t branch_count) {
    sorted_branches_.clear();
    for (std::size_t k = 0; k < branch_count; ++k)
        sorted_branches_.emplace_back(edges_[k].resistance, static_cast<int>(k));
    std::sort(sorted_branches_.begin(), sorted_branches_.end());
    const auto wires_go = std::upper_bound(sorted_branches_.begin(), sorted_branches_.end(),
                                           std::pair{wire_resistance, std::numeric_limits<int>::max()});
    by_resistance_.clear();
    for (auto it = sorted_branches_.begin(); it != wires_go; ++it) by_resistance_.push_back(it->second);
    for (std::size_t e = branch_count; e < edges_.size(); ++e) by_resistance_.push_back(static_cast<int>(e));
    for (auto it = wires_go; it != sorted_branches_.end(); ++it) by_resistance_.push_back(it->second);

    set_parent_.resize(at(node_count_));
    std::iota(set_parent_.begin(), set_parent_.end(), 0);
    in_tree_.assign(edges_.size(), 0);
    for (int e : by_resistance_) {
        const int a = find_set(edges_[at(e)].u);
        const int b = find_set(edges_[at(e)].v);
        if (a == b) continue;
        set_parent_[at(a)] = b;
        in_tree_[at(e)] = 1;
    }
}

void LoopSolver::root_islands(std::span<const Branch> branches) {
    const auto nodes = at(node_count_);
    adjacency_start_.assign(nodes + 1, 0);
    chords_.clear();
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        if (!in_tree_[e]) {
            chords_.push_back(static_cast<int>(e));
            continue;
        }
        ++adjacency_start_[at(edges_[e].u) + 1];
        ++adjacency_start_[at(edges_[e].v) + 1];
    }
    std::partial_sum(adjacency_start_.begin(), adjacency_start_.end(), adjacency_start_.begin());
    adjacency_.resize(at(adjacency_start_[nodes]));
    cursor_.assign(adjacency_start_.begin(), adjacency_start_.end() - 1);
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        if (!in_tree_[e]) continue;
        adjacency_[at(cursor_[at(edges_[e].u)]++)] = static_cast<int>(e);
        adjacency_[at(cursor_[at(edges_[e].v)]++)] = static_cast<int>(e);
    }

    parent_edge_.assign(nodes, -1);
    parent_.assign(nodes, -1);
    up_sign_.assign(nodes, 0);
    walk_index_.assign(nodes, -1);
    preorder_.clear();
    cursor_.assign(adjacency_start_.begin(), adjacency_start_.end() - 1);
    // Every node is a branch end, so rooting at each branch's node a in branch order reaches all.
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const int root = end_node_[2 * k];
        if (walk_index_[at(root)] >= 0) continue;
        walk_index_[at(root)] = static_cast<int>(preorder_.size());
        preorder_.push_back(root);
        stack_.assign(1, root);
        while (!stack_.empty()) {
            const int node = stack_.back();
            int& next = cursor_[at(node)];
            if (next == adjacency_start_[at(node) + 1]) {
                stack_.pop_back();
                continue;
            }
            const int edge = adjacency_[at(next++)];
            const int child = other_end(edge, node);
            if (walk_index_[at(child)] >= 0) continue; // the edge back up
            walk_index_[at(child)] = static_cast<int>(preorder_.size());
            preorder_.push_back(child);
            parent_edge_[at(child)] = edge;
            parent_[at(child)] = node;
            up_sign_[at(child)] = edges_[at(edge)].u == child ? 1 : -1;
            stack_.push_back(child);
        }
    }
    subtree_size_.assign(nodes, 1);
    for (std::size_t i = preorder_.size(); i-- > 0;) {
        const int node = preorder_[i];
        if (parent_[at(node)] >= 0) subtree_size_[at(parent_[at(node)])] += subtree_size_[at(node)];
    }
}

// Every loop that enters a chain of tree edges between two branch points crosses it whole, so
// the chain serves the loops as one edge: its resistance is a sum of its edges' resistances, all
// of one sign, and loses nothing however small some of them are.
void LoopSolver::make_segments() {
    const auto nodes = at(node_count_);
    segment_end_.assign(nodes, 0);
    for (int c : chords_) {
        segment_end_[at(edges_[at(c)].u)] = 1;
        segment_end_[at(edges_[at(c)].v)] = 1;
    }
    for (std::size_t n = 0; n < nodes; ++n)
        if (parent_[n] < 0 || adjacency_start_[n + 1] - adjacency_start_[n] != 2) segment_end_[n] = 1;

    segments_.clear();
    segment_of_.assign(nodes, -1);
    for (std::size_t low = 0; low < nodes; ++low) {
        if (!segment_end_[low] || parent_[low] < 0) continue;
        Segment segment;
        segment.low = static_cast<int>(low);
        auto node = low;
        do {
            const Edge& edge = edges_[at(parent_edge_[node])];
            segment.resistance += edge.resistance;
            segment.emf += up_sign_[node] * edge.emf;
            segment.emf_size += std::abs(edge.emf);
            segment_of_[node] = static_cast<int>(segments_.size());
            node = at(parent_[node]);
        } while (!segment_end_[node]);
        segments_.push_back(segment);
    }
}

// A chord from u to v closes its loop through the tree from v up to where the two ends' paths
// meet and down again to u; the loop runs along the chord, so its current is the chord's. A
// segment lies on the loop exactly when one of the two ends lies under it: the loop climbs it
// when that end is v and comes down it when it is u. The chord ends are sorted by their place in
// the walk, so the ends under a segment are one stretch of them; a chord whose other end lies
// under it too closes its loop below.
void LoopSolver::find_loop_terms() {
    const std::size_t loops = chords_.size();
    chord_ends_.clear();
    loop_emf_.resize(loops);
    loop_emf_size_.resize(loops);
    for (std::size_t l = 0; l < loops; ++l) {
        const Edge& chord = edges_[at(chords_[l])];
        const int v = walk_index_[at(chord.v)];
        const int u = walk_index_[at(chord.u)];
        chord_ends_.push_back({v, u, static_cast<int>(l), 1.0});
        chord_ends_.push_back({u, v, static_cast<int>(l), -1.0});
        loop_emf_[l] = chord.emf;
        loop_emf_size_[l] = std::abs(chord.emf);
    }
    std::sort(chord_ends_.begin(), chord_ends_.end(),
              [](const ChordEnd& a, const ChordEnd& b) { return a.place < b.place; });

    term_loop_.clear();
    term_sign_.clear();
    const auto before = [](const ChordEnd& end, int place) { return end.place < place; };
    for (Segment& segment : segments_) {
        const int first = walk_index_[at(segment.low)];
        const auto size = static_cast<unsigned>(subtree_size_[at(segment.low)]);
        const auto begin = std::lower_bound(chord_ends_.begin(), chord_ends_.end(), first, before);
        const auto end = std::lower_bound(begin, chord_ends_.end(), first + static_cast<int>(size), before);
        segment.first_term = static_cast<int>(term_loop_.size());
        segment.lowest_loop = static_cast<int>(loops);
        segment.highest_loop = -1;
        for (auto it = begin; it != end; ++it) {
            if (static_cast<unsigned>(it->other_place - first) < size) continue; // the loop closes below
            const auto loop = at(it->loop);
            term_loop_.push_back(it->loop);
            term_sign_.push_back(it->sign);
            loop_emf_[loop] += it->sign * segment.emf;
            loop_emf_size_[loop] += segment.emf_size;
            segment.lowest_loop = std::min(segment.lowest_loop, it->loop);
            segment.highest_loop = std::max(segment.highest_loop, it->loop);
        }
        segment.last_term = static_cast<int>(term_loop_.size());
    }
    for (std::size_t l = 0; l < loops; ++l)
        if (std::abs(loop_emf_[l]) < emf_cancellation * loop_emf_size_[l]) loop_emf_[l] = 0;
}

// Z[l][m] = the chord's resistance on the diagonal, plus ± the resistance of every segment that
// loops l and m share. A segment far below every loop it lies on (a wire beside resistors) is kept
// on the diagonals but left out between loops: there it would change nothing that rounding does
// not. In loops of wires and ideal sources alone it is all there is, and stays.
void LoopSolver::assemble_loop_matrix() {
    const std::size_t loops = chords_.size();
    matrix_.assign(loops * loops, 0.0);
    for (std::size_t l = 0; l < loops; ++l) matrix_[l * loops + l] = edges_[at(chords_[l])].resistance;
    const int* loop_of = term_loop_.data();
    const double* sign_of = term_sign_.data();
    for (const Segment& segment : segments_)
        for (int t = segment.first_term; t < segment.last_term; ++t)
            matrix_[at(loop_of[t]) * (loops + 1)] += segment.resistance;

    dense_sign_.assign(loops, 0.0);
    for (const Segment& segment : segments_) {
        const int count = segment.last_term - segment.first_term;
        if (segment.resistance == 0 || count < 2) continue;
        double smallest_diagonal = std::numeric_limits<double>::infinity();
        for (int t = segment.first_term; t < segment.last_term; ++t)
            smallest_diagonal = std::min(smallest_diagonal, matrix_[at(loop_of[t]) * (loops + 1)]);
        if (segment.resistance < negligible_share * smallest_diagonal) continue;

        const int lowest = segment.lowest_loop;
        if (segment.highest_loop - lowest + 1 > 2 * count) { // loops far apart: add pair by pair
            for (int i = segment.first_term + 1; i < segment.last_term; ++i) {
                const double signed_resistance = sign_of[i] * segment.resistance;
                for (int j = segment.first_term; j < i; ++j) {
                    const auto [low, high] = std::minmax(loop_of[i], loop_of[j]);
                    matrix_[at(high) * loops + at(low)] += sign_of[j] * signed_resistance;
                }
            }
            continue;
        }
        // Loops close together: add whole stretches of rows through the signs spread out.
        for (int t = segment.first_term; t < segment.last_term; ++t) dense_sign_[at(loop_of[t])] = sign_of[t];
        const double* sign_from_lowest = dense_sign_.data() + lowest;
        for (int i = segment.first_term; i < segment.last_term; ++i) {
            double* row = &matrix_[at(loop_of[i]) * loops + at(lowest)];
            const double signed_resistance = sign_of[i] * segment.resistance;
            const int length = loop_of[i] - lowest;
            int m = 0;
            for (; m + 2 <= length; m += 2) {
                row[m] += sign_from_lowest[m] * signed_resistance;
                row[m + 1] += sign_from_lowest[m + 1] * signed_resistance;
            }
            if (m < length) row[m] += sign_from_lowest[m] * signed_resistance;
        }
        for (int t = segment.first_term; t < segment.last_term; ++t) dense_sign_[at(loop_of[t])] = 0;
    }
}

// L·D·Lᵀ without pivoting, in place over the lower triangle, then the two triangular solves.
void LoopSolver::solve_loop_currents() {
    const std::size_t n = chords_.size();
    pivot_.resize(n);
    inverse_pivot_.resize(n);
    scaled_row_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        double* row_i = &matrix_[i * n];
        for (std::size_t j = 0; j < i; ++j) {
            const double sum = row_i[j] - dot(scaled_row_.data(), &matrix_[j * n], j);
            scaled_row_[j] = sum; // L[i][j]·d[j], kept for the later columns of this row
            row_i[j] = sum * inverse_pivot_[j];
        }
        const double diagonal = row_i[i] - dot(scaled_row_.data(), row_i, i);
        pivot_[i] = diagonal > smallest_pivot ? diagonal : smallest_pivot;
        inverse_pivot_[i] = 1 / pivot_[i];
    }

    loop_current_.assign(loop_emf_.begin(), loop_emf_.end());
    for (std::size_t i = 0; i < n; ++i) loop_current_[i] -= dot(&matrix_[i * n], loop_current_.data(), i);
    for (std::size_t i = 0; i < n; ++i) loop_current_[i] /= pivot_[i];
    for (std::size_t i = n; i-- > 0;) {
        const double current = loop_current_[i];
        const double* row_i = &matrix_[i * n];
        for (std::size_t k = 0; k < i; ++k) loop_current_[k] -= row_i[k] * current;
    }
}

void LoopSolver::find_edge_currents() {
    segment_current_.assign(segments_.size(), 0.0);
    for (std::size_t s = 0; s < segments_.size(); ++s) {
        double current = 0;
        for (int t = segments_[s].first_term; t < segments_[s].last_term; ++t)
            current += term_sign_[at(t)] * loop_current_[at(term_loop_[at(t)])];
        segment_current_[s] = current;
    }
    edge_current_.assign(edges_.size(), 0.0);
    for (std::size_t l = 0; l < chords_.size(); ++l) edge_current_[at(chords_[l])] = loop_current_[l];
    for (std::size_t n = 0; n < at(node_count_); ++n)
        if (parent_edge_[n] >= 0)
            edge_current_[at(parent_edge_[n])] = up_sign_[n] * segment_current_[at(segment_of_[n])];
}

// Down the tree from each root at 0 V: a branch from u to v gives v = u + emf − R·i.
void LoopSolver::find_potentials() {
    potential_.assign(at(node_count_), 0.0);
    for (int node : preorder_) {
        const int edge_index = parent_edge_[at(node)];
        if (edge_index < 0) continue;
        const Edge& edge = edges_[at(edge_index)];
        const double rise = edge.emf - edge.resistance * edge_current_[at(edge_index)];
        const double from = potential_[at(parent_[at(node)])];
        potential_[at(node)] = up_sign_[at(node)] > 0 ? from - rise : from + rise;
    }
}

} // namespace circuit
