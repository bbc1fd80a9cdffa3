/*
 * Checks a netlist and cuts down its unknowns before solving, with the constructor running three
 * steps in order. CheckValues refuses zero resistances, and negative ones unless they are allowed.
 * BuildTrees joins voltage sources into a forest, refuses any loop, and gives unknowns only to
 * nodes that are their own tree's root, ground excepted. CheckPathsToGround refuses any node not
 * joined to ground through resistors and voltage sources. A non-root node's voltage is then its
 * root's voltage plus the offset that Offsets sums along the tree, and VoltageSourceCurrents
 * recovers source currents. Elements for which Active is false are skipped throughout.
 */
#include "circuit/Reduction.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "circuit/Errors.h"

namespace orvex::circuit {

namespace {

// Union-find with path halving and union by size: near-linear over the whole netlist.
class DisjointSets {
 public:
  explicit DisjointSets(std::size_t count) : parent_(count), size_(count, 1) {
    std::iota(parent_.begin(), parent_.end(), 0u);
  }
  std::uint32_t Find(std::uint32_t x) {
    while (parent_[x] != x) {
      // Path halving: each step points x at its grandparent, which shortens later searches.
      parent_[x] = parent_[parent_[x]];
      x = parent_[x];
    }
    return x;
  }
  // False when a and b were already in one set.
  bool Union(std::uint32_t a, std::uint32_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    // The smaller set goes under the larger, keeping trees shallow.
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
    return true;
  }

 private:
  std::vector<std::uint32_t> parent_;
  std::vector<std::uint32_t> size_;
};

// The voltage sources of a forest as adjacency lists (compressed rows).
struct SourceGraph {
  SourceGraph(const Netlist& netlist, const std::vector<ElementId>& edges) {
    const std::size_t n = netlist.NodeCount();
    start.assign(n + 1, 0);
    for (ElementId id : edges) {
      const Element& e = netlist.Elements()[id];
      // Each node's sources are counted one slot ahead, so the prefix sum turns the counts into
      // start offsets. Sources 0–1 and 1–2 give counts [0,1,2,1], then start [0,1,3,4], so node
      // 1's two sources sit at [1,3).
      ++start[e.first + 1];
      ++start[e.second + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    edge.resize(start.back());
    for (ElementId id : edges) {
      const Element& e = netlist.Elements()[id];
      edge[fill[e.first]++] = id;
      edge[fill[e.second]++] = id;
    }
  }
  std::vector<std::uint32_t> start;
  std::vector<ElementId> edge;
};

NodeId OtherEnd(const Element& e, NodeId node) {
  return e.first == node ? e.second : e.first;
}

std::string Join(const Netlist& netlist, const std::vector<ElementId>& ids) {
  std::string text;
  for (ElementId id : ids) {
    if (!text.empty()) text += ", ";
    text += netlist.Elements()[id].name;
  }
  return text;
}

// The sources on the tree path from one node to another, found by a search from `from`.
std::vector<ElementId> TreePath(const Netlist& netlist, const std::vector<ElementId>& tree,
                                NodeId from, NodeId to) {
  const SourceGraph graph(netlist, tree);
  std::vector<ElementId> reachedBy(netlist.NodeCount(), Netlist::kMissing);
  std::vector<char> seen(netlist.NodeCount(), 0);
  std::vector<NodeId> queue{from};
  seen[from] = 1;
  // The breadth-first search stops once `to` is reached. BuildTrees asks only after Union has
  // found both nodes in one tree, so `to` is always reachable.
  for (std::size_t head = 0; head < queue.size() && !seen[to]; ++head) {
    const NodeId node = queue[head];
    for (std::uint32_t k = graph.start[node]; k < graph.start[node + 1]; ++k) {
      const NodeId next = OtherEnd(netlist.Elements()[graph.edge[k]], node);
      if (seen[next]) continue;
      seen[next] = 1;
      reachedBy[next] = graph.edge[k];
      queue.push_back(next);
    }
  }
  std::vector<ElementId> path;
  // Walks back from `to` along the source that first reached each node.
  for (NodeId node = to; node != from;) {
    const ElementId id = reachedBy[node];
    path.push_back(id);
    node = OtherEnd(netlist.Elements()[id], node);
  }
  return path;
}

}  // namespace

std::string PlaceOf(const Netlist& netlist, const Element& element) {
  if (element.line == 0) return "";
  const std::string line = std::to_string(element.line);
  return netlist.source.empty() ? "line " + line + ": " : netlist.source + ":" + line + ": ";
}

Reduction::Reduction(const Netlist& netlist, const CheckOptions& options, ElementId without)
    : without_(without) {
  CheckValues(netlist, options);
  BuildTrees(netlist);
  CheckPathsToGround(netlist);
}

void Reduction::CheckValues(const Netlist& netlist, const CheckOptions& options) const {
  const std::vector<Element>& elements = netlist.Elements();
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::Resistor || !Active(id)) continue;
    if (e.value == 0.0) {
      throw NetlistError(PlaceOf(netlist, e) + std::string(e.name) + " has zero resistance");
    }
    if (e.value < 0.0 && !options.allowNegativeResistance) {
      throw NetlistError(PlaceOf(netlist, e) + std::string(e.name) +
                         " has a negative resistance, which is refused unless negative "
                         "resistances are allowed");
    }
  }
}

void Reduction::BuildTrees(const Netlist& netlist) {
  const std::vector<Element>& elements = netlist.Elements();
  const std::size_t n = netlist.NodeCount();
  DisjointSets sets(n);
  std::vector<ElementId> tree;
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::VoltageSource || !Active(id)) continue;
    // Union fails when both ends already share a tree, so this source closes a loop: the loop is
    // this source plus the tree path between its ends.
    if (!sets.Union(e.first, e.second)) {
      std::vector<ElementId> loop{id};
      // A source with both ends on one node gives an empty tree path, so it gets its own message.
      if (e.first == e.second) {
        throw CircuitError("loop of voltage sources: " + std::string(e.name) +
                           " has both ends on node " + std::string(netlist.NodeName(e.first)));
      }
      const std::vector<ElementId> path = TreePath(netlist, tree, e.second, e.first);
      loop.insert(loop.end(), path.begin(), path.end());
      throw CircuitError("loop of voltage sources: " + Join(netlist, loop));
    }
    tree.push_back(id);
  }

  root_.resize(n);
  parent_.resize(n);
  via_.assign(n, Netlist::kMissing);
  std::iota(root_.begin(), root_.end(), 0u);
  std::iota(parent_.begin(), parent_.end(), 0u);
  const SourceGraph graph(netlist, tree);
  std::vector<char> seen(n, 0);
  order_.clear();
  order_.reserve(tree.size());
  // Ground is searched first, so the ground tree has ground as its root.
  for (NodeId start = 0; start < n; ++start) {
    if (seen[start] || graph.start[start] == graph.start[start + 1]) continue;
    seen[start] = 1;
    std::size_t head = order_.size();
    // Starting points go in ascending order, which makes every tree's root its lowest-numbered
    // node.
    order_.push_back(start);
    for (; head < order_.size(); ++head) {
      const NodeId node = order_[head];
      for (std::uint32_t k = graph.start[node]; k < graph.start[node + 1]; ++k) {
        const NodeId next = OtherEnd(elements[graph.edge[k]], node);
        if (seen[next]) continue;
        seen[next] = 1;
        root_[next] = start;
        parent_[next] = node;
        via_[next] = graph.edge[k];
        order_.push_back(next);
      }
    }
  }
  // Roots were pushed too; keep only the nodes that have a parent.
  std::erase_if(order_, [&](NodeId node) { return root_[node] == node; });

  unknown_.assign(n, kFixed);
  unknowns_ = 0;
  for (NodeId node = 1; node < n; ++node) {
    // Unknowns are numbered consecutively. With sources between nodes 1 and 2 and between 0 and 3,
    // node 1 gets unknown 0, and nodes 0, 2 and 3 stay kFixed.
    if (root_[node] == node) unknown_[node] = static_cast<std::int64_t>(unknowns_++);
  }
}

void Reduction::CheckPathsToGround(const Netlist& netlist) const {
  const std::vector<Element>& elements = netlist.Elements();
  const std::size_t n = netlist.NodeCount();
  DisjointSets sets(n);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    // Only resistors and voltage sources tie node voltages together; a current source's value does
    // not depend on its ends' voltages.
    if (e.kind != ElementKind::CurrentSource && Active(id)) sets.Union(e.first, e.second);
  }
  const std::uint32_t grounded = sets.Find(kGround);
  NodeId floating = 0;
  std::size_t count = 0;
  for (NodeId node = 1; node < n; ++node) {
    if (sets.Find(node) == grounded) continue;
    // Only the first floating node is named and the others are counted, so three floating nodes
    // give " (nor do 2 other nodes)".
    if (count++ == 0) floating = node;
  }
  if (count == 0) return;
  const std::string node = std::string(netlist.NodeName(floating));
  const std::string more = count == 2  ? std::string(" (nor does 1 other node)")
                           : count > 2 ? " (nor do " + std::to_string(count - 1) + " other nodes)"
                                       : std::string();
  const std::uint32_t island = sets.Find(floating);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::CurrentSource || !Active(id)) continue;
    // A current source with an end in the floating node's island is named, because such an island
    // meets the rest of the network only through current sources.
    if (sets.Find(e.first) == island || sets.Find(e.second) == island) {
      throw CircuitError("current source " + std::string(e.name) +
                         " is in a cut set of current sources only: node " + node +
                         " has no DC path to ground" + more);
    }
  }
  throw CircuitError("node " + node + " has no DC path to ground" + more);
}

std::vector<double> Reduction::Offsets(const Netlist& netlist, const Excitation& excitation) const {
  std::vector<double> offset(root_.size(), 0.0);
  // order_ lists parents before children, so each parent's offset is final before its child reads
  // it; roots keep offset 0.
  for (NodeId node : order_) {
    const ElementId id = via_[node];
    const Element& e = netlist.Elements()[id];
    const double volts = excitation.ValueOf(e, id);
    // A source holds V(first) - V(second). With first 2, second 1 and 5 V, where node 2 hangs from
    // root 1, offset[2] = 0 + 5.
    offset[node] = offset[parent_[node]] + (e.first == node ? volts : -volts);
  }
  return offset;
}

void Reduction::VoltageSourceCurrents(const Netlist& netlist, std::vector<double>& currents) const {
  const std::vector<Element>& elements = netlist.Elements();
  std::vector<double> leaving(root_.size(), 0.0);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind == ElementKind::VoltageSource || !Active(id)) continue;
    // leaving[n] sums the current leaving node n through non-source elements, each current taken
    // as flowing from first to second.
    leaving[e.first] += currents[id];
    leaving[e.second] -= currents[id];
  }
  // Reverse order visits children before parents, so leaving[node] already holds its whole
  // subtree's total when it is read.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const NodeId node = *it;
    const ElementId id = via_[node];
    // The node's tree source carries that total so that the subtree's currents sum to zero, with
    // the sign set by the source's first-to-second direction; the total then passes up to the
    // parent.
    currents[id] = elements[id].first == node ? -leaving[node] : leaving[node];
    leaving[parent_[node]] += leaving[node];
  }
}

}  // namespace orvex::circuit
