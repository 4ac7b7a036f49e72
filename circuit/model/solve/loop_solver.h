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
// A chain of tree edges without a branch point or a chord end in between is crossed whole by
// every loop that enters it, so the loops are traced and summed over such chains (segments).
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
    /// A chain of tree edges between branch points, chord ends and roots: every loop that
    /// enters it crosses it whole, so the loops see it as one edge, upwards from `low`.
    struct Segment {
        int low = 0;
        double resistance = 0;
        double emf = 0;      // upwards
        double emf_size = 0; // sum of the magnitudes
        int first_term = 0;  // its loops: terms [first_term, last_term)
        int last_term = 0;
        int lowest_loop = 0;
        int highest_loop = 0;
    };
    struct ChordEnd {
        int place = 0; // in the walk
        int other_place = 0;
        int loop = 0;
        double sign = 0; // +1 at v, −1 at u
    };

    void number_nodes(std::span<const Branch> branches);
    int find_node(ConnectionId id) const;
    void make_edges(std::span<const Branch> branches, std::span<const Wire> wires);
    void grow_tree(std::size_t branch_count);
    void root_islands(std::span<const Branch> branches);
    void make_segments();
    void find_loop_terms();
    void assemble_loop_matrix();
    void solve_loop_currents();
    void find_edge_currents();
    void find_potentials();
    int find_set(int node);
    int other_end(int edge, int node) const {
        const Edge& e = edges_[static_cast<std::size_t>(edge)];
        return e.u == node ? e.v : e.u;
    }

    // Nodes: by id through a table, or the sorted distinct terminal ids.
    bool use_id_table_ = false;
    std::vector<int> id_node_;
    std::vector<ConnectionId> node_ids_;
    std::vector<int> end_node_; // two per branch
    int node_count_ = 0;

    std::vector<Edge> edges_;    // branches first, in branch order, then the wires that join two nodes
    std::vector<int> wire_edge_; // per wire: its edge, or −1 when skipped

    std::vector<std::pair<double, int>> sorted_branches_;
    std::vector<int> by_resistance_;
    std::vector<int> set_parent_;
    std::vector<char> in_tree_;
    std::vector<int> chords_; // the edge that closes each loop, in edge order

    // The tree, rooted per island and walked depth first: per node its edge and neighbour towards
    // the root, whether that edge runs from the node up (+1) or down (−1), its place in the walk
    // and the size of the subtree under it.
    std::vector<int> adjacency_start_;
    std::vector<int> adjacency_;
    std::vector<int> cursor_; // fill position, then walk position, per node
    std::vector<int> parent_edge_;
    std::vector<int> parent_;
    std::vector<int> up_sign_;
    std::vector<int> preorder_;   // every node, parents before children
    std::vector<int> walk_index_; // per node, its place in preorder_
    std::vector<int> subtree_size_;
    std::vector<int> stack_;

    std::vector<char> segment_end_;
    std::vector<Segment> segments_;
    std::vector<int> segment_of_; // per node: the segment holding the edge up from it

    // Loop terms, by segment: the loop and whether it runs up (+1) or down (−1) the segment.
    std::vector<int> term_loop_;
    std::vector<double> term_sign_;
    std::vector<ChordEnd> chord_ends_; // both ends of every chord, by place in the walk
    std::vector<double> loop_emf_;
    std::vector<double> loop_emf_size_;
    std::vector<double> dense_sign_; // one segment's signs by loop, 0 for the loops it does not carry

    std::vector<double> matrix_; // loop matrix, lower triangle, row-major; factored in place
    std::vector<double> pivot_;
    std::vector<double> inverse_pivot_;
    std::vector<double> scaled_row_;
    std::vector<double> loop_current_;

    std::vector<double> segment_current_; // upwards
    std::vector<double> edge_current_;
    std::vector<double> potential_;

    std::vector<BranchResult> branch_results_;
    std::vector<double> wire_currents_;
};

} // namespace circuit
