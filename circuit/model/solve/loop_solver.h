#pragma once
// Direct-current network solve by loop currents.
//
// Terminals are nodes; solver branches and wires are edges. The spanning tree of least resistance
// is grown first, so every other edge (a chord) is the largest resistance of the one loop it
// closes. Each loop carries one unknown current; the loop matrix is symmetric and positive
// definite, and because a chord belongs to its loop alone, elimination never takes a pivot below
// the chord's own resistance: it is solved without pivoting. The potentials follow by walking the
// tree from each island's reference node.
//
// This keeps the 1e-80 ohm wires exact beside 1e14 ohm open contacts: an ideal source shorted by
// wires shows a current of the order of 1e80 A instead of losing the short in rounding.
#include "circuit/model/geometry_types.h"
#include "circuit/model/wire.h"

#include <cstdint>
#include <span>
#include <vector>

namespace circuit {

/// Resistance of an open contact, a burnt bulb, a blown fuse or a blocking diode, in ohm.
inline constexpr double open_resistance = 1e14;
/// Resistance of a wire, in ohm. Its current is an unknown of its own.
inline constexpr double wire_resistance = 1e-80;

/// One solver branch: an ideal electromotive force in series with a resistance between two
/// terminals. The current is positive from `node_a` to `node_b` through the branch, and the
/// electromotive force raises the potential from `node_a` to `node_b`.
struct Branch {
    ConnectionId node_a = 0;
    ConnectionId node_b = 0;
    ConnectionId id = 0;
    double resistance = 0; // ohm
    double emf = 0;        // volt
};

/// Potentials of a branch's ends and its current after a solve.
struct BranchResult {
    double va = 0;      // volt
    double vb = 0;      // volt
    double current = 0; // ampere, a to b
};

/// Solves one network; keeps its buffers between solves, so a recompute allocates nothing once
/// the circuit has been solved at its size.
///
/// Islands that do not touch each other get their reference, 0 V, at node a of their first branch
/// in branch order. A wire whose end lies on no branch end is skipped and carries no current.
class LoopSolver {
public:
    void solve(std::span<const Branch> branches, std::span<const Wire> wires);

    std::span<const BranchResult> branch_results() const { return branch_results_; }
    /// Current of each wire, end 0 to end 1, in wire order.
    std::span<const double> wire_currents() const { return wire_currents_; }
    /// Number of independent loops of the last solve.
    int loop_count() const { return static_cast<int>(chords_.size()); }

private:
    struct Edge {
        int u = 0; // the current is positive from u to v
        int v = 0;
        double resistance = 0;
        double emf = 0; // raises the potential from u to v
    };
    struct LoopTerm {
        int loop = 0;
        int edge = 0;
        int sign = 0; // +1 where the loop runs along the edge
    };

    void number_nodes(std::span<const Branch> branches);
    int find_node(ConnectionId id) const;
    void make_edges(std::span<const Branch> branches, std::span<const Wire> wires);
    void grow_tree();
    void root_islands(std::span<const Branch> branches);
    void trace_loops();
    void assemble_loop_matrix();
    void solve_loop_currents();
    void find_edge_currents();
    void find_potentials();
    int find_set(int node);
    int other_end(int edge, int node) const { return edges_[edge].u == node ? edges_[edge].v : edges_[edge].u; }

    // Nodes: the sorted distinct terminal ids; an end without an id is a node of its own.
    std::vector<ConnectionId> node_ids_;
    std::vector<int> end_node_; // two per branch
    int node_count_ = 0;

    std::vector<Edge> edges_;    // branches first, in branch order, then the wires that join two nodes
    std::vector<int> wire_edge_; // per wire: its edge, or −1 when skipped

    std::vector<int> by_resistance_;
    std::vector<int> set_parent_;
    std::vector<char> in_tree_;

    // The tree: adjacency in compressed rows, then each node's edge towards its island's root.
    std::vector<int> adjacency_start_;
    std::vector<int> adjacency_;
    std::vector<int> parent_edge_;
    std::vector<int> depth_;
    std::vector<int> walk_order_; // every node, parents before children
    std::vector<int> fill_;       // write positions while compressed rows are filled

    std::vector<int> chords_; // the edge that closes each loop
    std::vector<LoopTerm> traced_;
    std::vector<int> edge_terms_start_;   // per edge, into terms_by_edge_
    std::vector<LoopTerm> terms_by_edge_; // the tree edges' loop terms, grouped by edge
    std::vector<double> loop_emf_;

    std::vector<double> matrix_; // loop matrix, lower triangle, row-major; factored in place
    std::vector<double> pivot_;
    std::vector<double> scaled_row_;
    std::vector<double> loop_current_;

    std::vector<double> edge_current_;
    std::vector<double> potential_;

    std::vector<BranchResult> branch_results_;
    std::vector<double> wire_currents_;
};

} // namespace circuit
