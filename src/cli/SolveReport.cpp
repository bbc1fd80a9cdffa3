/*
 * Writes a solved netlist three ways: a column-aligned listing, a JSON document and a summary.
 * Listing and JSON first sort node ids (ground left out) and element ids by the natural order of
 * their names. They then print values by indexing the solution's voltage, current and power
 * vectors with those ids, so the solution itself is never reordered. Optional Thevenin and
 * superposition sections follow when the report carries them. The summary skips sorting: it counts
 * element kinds, prints timings and scans for the lowest and highest node voltage.
 */
#include "cli/SolveReport.h"

#include <algorithm>
#include <vector>

#include "cli/Engineering.h"
#include "cli/Json.h"
#include "cli/NaturalOrder.h"

namespace orvex::cli {

using circuit::ElementId;
using circuit::ElementKind;
using circuit::Netlist;
using circuit::NodeId;

namespace {

// The nodes other than ground, in natural order of their names.
std::vector<NodeId> SortedNodes(const Netlist& netlist) {
  // Node 0 is ground and stays out; ids 1 to NodeCount()-1 fill slots 0 onward before being sorted
  // by name.
  std::vector<NodeId> nodes(netlist.NodeCount() - 1);
  for (NodeId node = 1; node < netlist.NodeCount(); ++node) nodes[node - 1] = node;
  std::sort(nodes.begin(), nodes.end(), [&](NodeId x, NodeId y) {
    return NaturalLess(netlist.NodeName(x), netlist.NodeName(y));
  });
  return nodes;
}

// Sorts element indices rather than the elements, so each id still indexes the solution's current
// and power vectors.
std::vector<ElementId> SortedElements(const Netlist& netlist) {
  std::vector<ElementId> ids(netlist.Elements().size());
  for (ElementId id = 0; id < ids.size(); ++id) ids[id] = id;
  const auto& elements = netlist.Elements();
  std::sort(ids.begin(), ids.end(), [&](ElementId x, ElementId y) {
    return NaturalLess(elements[x].name, elements[y].name);
  });
  return ids;
}

// An int, since printf takes field widths and precisions given by * as int.
int Width(std::string_view text) {
  return static_cast<int>(text.size());
}

// A value as a right-aligned number and its unit, so that the numbers of a column line up:
// "  7.5 V", "   10 mA". With pad the unit is padded for a column that follows it.
std::string Column(double value, std::string_view unit, bool pad = false) {
  // Engineering gives the number and the unit separated by a space, and the last space splits
  // them. The number is right-aligned in 12 characters. With pad the unit is left-aligned in 2, so
  // "A" becomes "A " and a column after it lines up with rows whose unit is "mA".
  const std::string text = Engineering(value, unit);
  const std::size_t space = text.rfind(' ');
  char out[64];
  std::snprintf(out, sizeof out, "%12s %-*s", text.substr(0, space).c_str(), pad ? 2 : 0,
                text.substr(space + 1).c_str());
  return out;
}

void WriteVoltages(std::FILE* out, const Netlist& netlist, const std::vector<NodeId>& nodes,
                   const std::vector<double>& voltage, const char* indent) {
  // Names are left-aligned to the longest one. The precision Width(name) prints exactly the view's
  // characters, since a string_view's data need not end in a null.
  int width = 1;
  for (NodeId node : nodes) width = std::max(width, Width(netlist.NodeName(node)));
  for (NodeId node : nodes) {
    const std::string_view name = netlist.NodeName(node);
    std::fprintf(out, "%s%-*.*s  %s\n", indent, width, Width(name), name.data(),
                 Column(voltage[node], "V").c_str());
  }
}

void WriteThevenin(std::FILE* out, const TheveninSection& t) {
  std::fprintf(out, "\nThevenin equivalent between %s and %s", t.a.c_str(), t.b.c_str());
  if (!t.load.empty()) std::fprintf(out, " (load %s removed)", t.load.c_str());
  std::fprintf(out, ":\n  Vth %s\n  Rth %s\n", Column(t.equivalent.vth, "V").c_str(),
               Column(t.equivalent.rth, "ohm").c_str());
  if (t.equivalent.in) {
    std::fprintf(out, "  In  %s\n", Column(*t.equivalent.in, "A").c_str());
  } else {
    std::fprintf(out, "  In   none: Rth is 0, the two nodes are joined by voltage sources\n");
  }
}

void JsonVoltages(std::FILE* out, const Netlist& netlist, const std::vector<NodeId>& nodes,
                  const std::vector<double>& voltage) {
  // Keys are node names in sorted order; each value is looked up by node id.
  std::fputc('{', out);
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    if (k > 0) std::fputs(", ", out);
    JsonString(out, netlist.NodeName(nodes[k]));
    std::fputs(": ", out);
    JsonNumber(out, voltage[nodes[k]]);
  }
  std::fputc('}', out);
}

}  // namespace

void WriteListing(std::FILE* out, const SolveReport& report) {
  const Netlist& netlist = report.netlist;
  const std::vector<NodeId> nodes = SortedNodes(netlist);
  if (!netlist.title.empty()) std::fprintf(out, "%s\n\n", netlist.title.c_str());
  std::fputs("Node voltages:\n", out);
  WriteVoltages(out, netlist, nodes, report.solution.voltage, "  ");

  std::fputs("\nElement currents and powers:\n", out);
  const std::vector<ElementId> ids = SortedElements(netlist);
  int width = 1;
  for (ElementId id : ids) width = std::max(width, Width(netlist.Elements()[id].name));
  for (ElementId id : ids) {
    const std::string_view name = netlist.Elements()[id].name;
    std::fprintf(out, "  %-*.*s  %s  %s\n", width, Width(name), name.data(),
                 Column(report.solution.current[id], "A", true).c_str(),
                 Column(report.solution.power[id], "W").c_str());
  }

  if (report.thevenin) WriteThevenin(out, *report.thevenin);
  // Terms print in the order the superposition holds them, not sorted by source name; each lists
  // every node, then the sum follows.
  if (report.superposition != nullptr) {
    std::fputs("\nSuperposition, each source alone:\n", out);
    for (const circuit::SourceContribution& term : report.superposition->terms) {
      const std::string_view name = netlist.Elements()[term.source].name;
      std::fprintf(out, "  %.*s:\n", Width(name), name.data());
      WriteVoltages(out, netlist, nodes, term.voltage, "    ");
    }
    std::fputs("  Sum:\n", out);
    WriteVoltages(out, netlist, nodes, report.superposition->sum, "    ");
  }
}

void WriteJson(std::FILE* out, const SolveReport& report) {
  const Netlist& netlist = report.netlist;
  const std::vector<NodeId> nodes = SortedNodes(netlist);
  std::fputs("{\"nodes\": ", out);
  JsonVoltages(out, netlist, nodes, report.solution.voltage);
  std::fputs(",\n \"elements\": {", out);
  const std::vector<ElementId> ids = SortedElements(netlist);
  // Each element entry starts on its own line, with a comma before every entry but the first.
  for (std::size_t k = 0; k < ids.size(); ++k) {
    std::fputs(k > 0 ? ",\n  " : "\n  ", out);
    JsonString(out, netlist.Elements()[ids[k]].name);
    std::fputs(": {\"current\": ", out);
    JsonNumber(out, report.solution.current[ids[k]]);
    std::fputs(", \"power\": ", out);
    JsonNumber(out, report.solution.power[ids[k]]);
    std::fputc('}', out);
  }
  std::fputc('}', out);
  if (report.thevenin) {
    const TheveninSection& t = *report.thevenin;
    std::fputs(",\n \"thevenin\": {\"a\": ", out);
    JsonString(out, t.a);
    std::fputs(", \"b\": ", out);
    JsonString(out, t.b);
    std::fputs(", \"load\": ", out);
    if (t.load.empty()) {
      std::fputs("null", out);
    } else {
      JsonString(out, t.load);
    }
    std::fputs(", \"vth\": ", out);
    JsonNumber(out, t.equivalent.vth);
    std::fputs(", \"rth\": ", out);
    JsonNumber(out, t.equivalent.rth);
    std::fputs(", \"in\": ", out);
    if (t.equivalent.in) {
      JsonNumber(out, *t.equivalent.in);
    } else {
      std::fputs("null", out);
    }
    std::fputc('}', out);
  }
  if (report.superposition != nullptr) {
    std::fputs(",\n \"superposition\": {", out);
    for (const circuit::SourceContribution& term : report.superposition->terms) {
      std::fputs("\n  ", out);
      JsonString(out, netlist.Elements()[term.source].name);
      std::fputs(": ", out);
      JsonVoltages(out, netlist, nodes, term.voltage);
      // A comma after each term is always followed by the "sum" member, so the object never ends
      // in a trailing comma.
      std::fputc(',', out);
    }
    std::fputs("\n  \"sum\": ", out);
    JsonVoltages(out, netlist, nodes, report.superposition->sum);
    std::fputc('}', out);
  }
  std::fputs("}\n", out);
}

void WriteSummary(std::FILE* out, const SolveReport& report, const circuit::Circuit& circuit,
                  const SolveSummary& times) {
  const Netlist& netlist = report.netlist;
  // The counts are indexed by the integer value of ElementKind and printed as resistors, voltage
  // sources and current sources, in that order.
  std::size_t counts[3] = {0, 0, 0};
  for (const circuit::Element& e : netlist.Elements()) ++counts[static_cast<int>(e.kind)];
  std::fprintf(out, "nodes          %zu (and ground)\n", netlist.NodeCount() - 1);
  std::fprintf(out, "elements       %zu resistors, %zu voltage sources, %zu current sources\n",
               counts[0], counts[1], counts[2]);
  std::fprintf(out, "unknowns       %zu, %s factor with %.0f entries\n", circuit.Unknowns(),
               circuit.UsesCholesky() ? "Cholesky" : "LU", circuit.FactorEntries());
  // Read, solve and total times come from the caller's SolveSummary; check, build and factor come
  // from the circuit's own phase timings.
  const circuit::PhaseTimes& t = circuit.Times();
  std::fprintf(out,
               "seconds        read %.3f, check %.3f, build %.3f, factor %.3f, solve %.3f, "
               "total %.3f\n",
               times.readSeconds, t.check, t.build, t.factor, times.solveSeconds,
               times.totalSeconds);
  if (report.thevenin) WriteThevenin(out, *report.thevenin);
  // With only ground there is no node to compare, so the extremes are skipped.
  if (netlist.NodeCount() < 2) return;
  // Both start at node 1, and strict comparisons keep the lowest id among equal voltages. Example:
  // voltages 3, 5, 5 on nodes 1 to 3 give low 1 and high 2.
  NodeId low = 1, high = 1;
  for (NodeId node = 2; node < netlist.NodeCount(); ++node) {
    if (report.solution.voltage[node] < report.solution.voltage[low]) low = node;
    if (report.solution.voltage[node] > report.solution.voltage[high]) high = node;
  }
  // "lowest " carries a space to match the length of "highest", so the two names start in the same
  // column.
  for (auto [label, node] : {std::pair{"lowest ", low}, std::pair{"highest", high}}) {
    const std::string_view name = netlist.NodeName(node);
    std::fprintf(out, "%s        %.*s  %s\n", label, Width(name), name.data(),
                 Engineering(report.solution.voltage[node], "V").c_str());
  }
}

}  // namespace orvex::cli
