// The worked solution of the Thevenin-Norton problem.

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "circuit/Circuit.h"
#include "problems/TheveninNortonProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

using R = TheveninResult;
using Kind = WorkedLine::Kind;

class Writer {
 public:
  explicit Writer(WorkedSolution& work) : work_(work) {}

  void Heading(std::string text) { work_.lines.push_back(orvex::Heading(std::move(text))); }
  void Text(std::string text) { work_.lines.push_back(Line(std::move(text))); }
  void Check(std::string text, bool passed) {
    work_.lines.push_back(orvex::Check(std::move(text), passed));
  }

 private:
  WorkedSolution& work_;
};

// A value put into a formula, with its unit.
std::string Ohms(double value) {
  return WorkedTerm(value, "Ω");
}
std::string Volts(double value) {
  return WorkedTerm(value, "V");
}
std::string Amps(double value) {
  return WorkedTerm(value, "A");
}

// A formula line: symbolic, with the numbers put in, then the result or why it failed.
void Formula(Writer& w, const TheveninNortonProblem& v, R result, const std::string& symbolic,
             const std::string& numbers, const std::string& shown, const std::string& note = "") {
  w.Text(symbolic);
  w.Text("    = " + numbers);
  if (v.Computed(result)) {
    w.Text("    = " + shown + (note.empty() ? "" : "   " + note));
  } else {
    w.Text("    not computed: " + v.FailureOf(result).reason);
  }
}

// Which way a branch current goes, in the convention of the arrows.
std::string Direction(double current, const std::string& from, const std::string& to,
                      CurrentConvention convention) {
  if (current == 0) return "(no current)";
  const bool forward = current > 0;
  if (ArrowsReversed(convention)) {
    return "(current " + (forward ? from + " → " + to : to + " → " + from) + ")";
  }
  return "(electrons " + (forward ? to + " → " + from : from + " → " + to) + ")";
}

const char* CaseText(Polarity polarity) {
  switch (polarity) {
    case Polarity::kAidingPlusMinus:
      return "[1] Aiding [+-]: V1 + towards R1, V2 + towards b";
    case Polarity::kAidingMinusPlus:
      return "[2] Aiding [-+]: V1 + towards b, V2 + towards R2";
    case Polarity::kOpposingMinusMinus:
      return "[3] Opposing [--]: V1 and V2 + towards b";
    case Polarity::kOpposingPlusPlus:
      return "[4] Opposing [++]: V1 + towards R1, V2 + towards R2";
  }
  return "";
}

void Givens(Writer& w, const TheveninNortonProblem& v, CurrentConvention convention, double s1,
            double s2) {
  w.Heading("Givens");
  w.Text(std::string("Polarity case ") + CaseText(v.polarity));
  const std::array<std::pair<const char*, const std::string*>, 5> texts = {{{"R1", &v.r1Text},
                                                                            {"R2", &v.r2Text},
                                                                            {"R3", &v.r3Text},
                                                                            {"V1", &v.v1Text},
                                                                            {"V2", &v.v2Text}}};
  const std::array<std::string, 5> used = {WorkedQuantity(v.r1, "Ω"), WorkedQuantity(v.r2, "Ω"),
                                           WorkedQuantity(v.r3, "Ω"), WorkedQuantity(v.v1, "V"),
                                           WorkedQuantity(v.v2, "V")};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    w.Text(std::string(texts[i].first) + " typed \"" + *texts[i].second + "\", used " + used[i]);
  }
  w.Text("Source nodes over b: Vs1 = " + WorkedQuantity(s1, "V") +
         ", Vs2 = " + WorkedQuantity(s2, "V"));
  w.Text(ArrowsReversed(convention) ? "Arrows: conventional current (+ to -)"
                                    : "Arrows: electron flow (- to +)");
}

void BranchCurrents(Writer& w, const TheveninNortonProblem& v, CurrentConvention convention,
                    double s1, double s2) {
  w.Heading("Branch currents (node equation at a)");
  w.Text("Signs: I1 from V1 to a, I2 from V2 to a, I3 from a to b");
  w.Text("D = R1∙R2 + R2∙R3 + R3∙R1");
  w.Text("    = " + Ohms(v.r1) + "∙" + Ohms(v.r2) + " + " + Ohms(v.r2) + "∙" + Ohms(v.r3) + " + " +
         Ohms(v.r3) + "∙" + Ohms(v.r1) + " = " + WorkedQuantity(v.d, "Ω²"));
  const std::string d = WorkedTerm(v.d, "Ω²");
  Formula(w, v, R::kI1, "I1 = (Vs1∙(R2+R3) - Vs2∙R3) ÷ D",
          "(" + Volts(s1) + "∙(" + Ohms(v.r2) + "+" + Ohms(v.r3) + ") - " + Volts(s2) + "∙" +
              Ohms(v.r3) + ") ÷ " + d,
          WorkedQuantity(v.i1, "A"), Direction(v.i1, "V1", "a", convention));
  Formula(w, v, R::kI2, "I2 = (Vs2∙(R1+R3) - Vs1∙R3) ÷ D",
          "(" + Volts(s2) + "∙(" + Ohms(v.r1) + "+" + Ohms(v.r3) + ") - " + Volts(s1) + "∙" +
              Ohms(v.r3) + ") ÷ " + d,
          WorkedQuantity(v.i2, "A"), Direction(v.i2, "V2", "a", convention));
  Formula(w, v, R::kI3, "I3 = (Vs1∙R2 + Vs2∙R1) ÷ D",
          "(" + Volts(s1) + "∙" + Ohms(v.r2) + " + " + Volts(s2) + "∙" + Ohms(v.r1) + ") ÷ " + d,
          WorkedQuantity(v.i3, "A"), Direction(v.i3, "a", "b", convention));
  if (v.Computed(R::kI3)) {
    w.Text("Va = I3∙R3 = " + Amps(v.i3) + "∙" + Ohms(v.r3) + " = " +
           WorkedQuantity(static_cast<double>(v.i3) * v.r3, "V") + " (a over b)");
  }
}

void Thevenin(Writer& w, const TheveninNortonProblem& v, double s1, double s2) {
  w.Heading("Thevenin equivalent (R3 removed)");
  Formula(w, v, R::kVth, "Vth = (Vs1∙R2 + Vs2∙R1) ÷ (R1+R2)",
          "(" + Volts(s1) + "∙" + Ohms(v.r2) + " + " + Volts(s2) + "∙" + Ohms(v.r1) + ") ÷ (" +
              Ohms(v.r1) + "+" + Ohms(v.r2) + ")",
          WorkedQuantity(v.vth, "V"),
          v.vth < 0 ? "(a below b: + mark towards b)" : "(+ mark towards a)");
  Formula(w, v, R::kRth, "Rth = R1÷(R1+R2)∙R2",
          Ohms(v.r1) + "÷(" + Ohms(v.r1) + "+" + Ohms(v.r2) + ")∙" + Ohms(v.r2),
          WorkedQuantity(v.rth, "Ω"));
  Formula(w, v, R::kVab, "Vab = R3÷(R3+Rth)∙Vth",
          Ohms(v.r3) + "÷(" + Ohms(v.r3) + "+" + Ohms(v.rth) + ")∙" + Volts(v.vth),
          WorkedQuantity(v.vab, "V"));
}

void Norton(Writer& w, const TheveninNortonProblem& v, double s1, double s2) {
  w.Heading("Norton equivalent (a shorted to b)");
  Formula(w, v, R::kIn, "In = Vs1÷R1 + Vs2÷R2",
          Volts(s1) + "÷" + Ohms(v.r1) + " + " + Volts(s2) + "÷" + Ohms(v.r2),
          WorkedQuantity(v.in, "A"), v.in < 0 ? "(out of a: arrow down)" : "(into a: arrow up)");
  w.Text("Rn = Rth = " + (v.Computed(R::kRth) ? WorkedQuantity(v.rth, "Ω") : "not computed"));
  Formula(w, v, R::kIR3, "IR3 = Rn÷(Rn+R3)∙In",
          Ohms(v.rth) + "÷(" + Ohms(v.rth) + "+" + Ohms(v.r3) + ")∙" + Amps(v.in),
          WorkedQuantity(v.ir3, "A"));
}

// Kirchhoff's laws and the power balance on the engine's solution in double precision.
void Checks(Writer& w, const TheveninNortonProblem& v, double s1, double s2) {
  w.Heading("Checks (network solved by the engine, double precision)");
  const circuit::Netlist n = TheveninNortonNetlist(v);
  circuit::SolveOptions options;
  options.allowNegativeResistance = true;
  std::optional<circuit::Solution> solution;
  try {
    solution = circuit::SolveNetlist(n, options);
  } catch (const std::exception& error) {
    w.Text(std::string("The engine cannot solve this network: ") + error.what());
    return;
  }
  const circuit::Solution& s = *solution;
  const double i1 = circuit::ElementCurrent(n, s, "R1");
  const double i2 = circuit::ElementCurrent(n, s, "R2");
  const double i3 = circuit::ElementCurrent(n, s, "R3");
  constexpr double kRounding = 1e-9;
  auto check = [&](const std::string& law, double residual, double scale, const char* unit) {
    const bool closes = std::fabs(residual) <= kRounding * scale || scale == 0;
    w.Check(law + ": residual " + ResidualText(residual, unit), closes);
  };
  const double currentScale = std::fabs(i1) + std::fabs(i2) + std::fabs(i3);
  // Every element's current leaves its first node and enters its second.
  std::vector<double> net(n.NodeCount(), 0.0);
  for (std::size_t e = 0; e < n.Elements().size(); ++e) {
    net[n.Elements()[e].first] -= s.current[e];
    net[n.Elements()[e].second] += s.current[e];
  }
  for (const char* node : {"a", "b", "s1", "s2"}) {
    check(std::string("KCL at ") + node + ": currents in - out", net[n.FindNode(node)],
          currentScale, "A");
  }
  const double d1 = v.r1 * i1, d2 = v.r2 * i2, d3 = v.r3 * i3;
  check("KVL left loop: Vs1-I1∙R1-I3∙R3", s1 - d1 - d3,
        std::fabs(s1) + std::fabs(d1) + std::fabs(d3), "V");
  check("KVL right loop: Vs2-I2∙R2-I3∙R3", s2 - d2 - d3,
        std::fabs(s2) + std::fabs(d2) + std::fabs(d3), "V");
  check("KVL outer loop: Vs1-I1∙R1+I2∙R2-Vs2", s1 - d1 + d2 - s2,
        std::fabs(s1) + std::fabs(d1) + std::fabs(d2) + std::fabs(s2), "V");

  w.Heading("Power");
  double delivered = 0, absorbed = 0, scale = 0;
  for (const char* name : {"V1", "V2"}) {
    const double p = circuit::ElementPower(n, s, name);
    delivered -= p;
    scale += std::fabs(p);
    w.Text(std::string(name) + (p <= 0 ? " delivers " : " absorbs ") +
           WorkedQuantity(std::fabs(p), "W"));
  }
  const std::array<std::pair<const char*, double>, 3> drops = {
      {{"R1", i1 * i1 * v.r1}, {"R2", i2 * i2 * v.r2}, {"R3", i3 * i3 * v.r3}}};
  for (const auto& [name, p] : drops) {
    absorbed += p;
    scale += std::fabs(p);
    w.Text(std::string(name) + ": I²∙R = " + WorkedQuantity(p, "W"));
  }
  w.Text("Sources deliver " + WorkedQuantity(delivered, "W") +
         ", resistors take Σ I²R = " + WorkedQuantity(absorbed, "W"));
  check("Power balance: delivered - Σ I²R", delivered - absorbed, scale, "W");
}

void MaximumPower(Writer& w, const TheveninNortonProblem& v) {
  w.Heading("Maximum power to the load");
  if (!v.Computed(R::kVth) || !v.Computed(R::kRth) || v.rth <= 0) {
    w.Text("No load takes a largest power: Rth is not a positive resistance.");
    return;
  }
  const double pmax = static_cast<double>(v.vth) * v.vth / (4.0 * v.rth);
  w.Text("R3 = Rth = " + WorkedQuantity(v.rth, "Ω") + " takes the most power:");
  // Vth is squared in brackets: "2.500 V²" would square only the unit, and "-2.500 V²"
  // would read as minus the square.
  w.Text("Pmax = Vth²÷(4∙Rth) = (" + WorkedQuantity(v.vth, "V") + ")²÷(4∙" + Ohms(v.rth) +
         ") = " + WorkedQuantity(pmax, "W"));
}

}  // namespace

WorkedSolution WorkTheveninNorton(const TheveninNortonProblem& v, CurrentConvention convention) {
  WorkedSolution work;
  work.title = "Thevenin-Norton";
  Writer w(work);
  const double s1 = V1PlusTowardsR1(v.polarity) ? v.v1 : -static_cast<double>(v.v1);
  const double s2 = V2PlusTowardsR2(v.polarity) ? v.v2 : -static_cast<double>(v.v2);
  Givens(w, v, convention, s1, s2);
  BranchCurrents(w, v, convention, s1, s2);
  Thevenin(w, v, s1, s2);
  Norton(w, v, s1, s2);
  Checks(w, v, s1, s2);
  MaximumPower(w, v);
  FitToPage(work);
  return work;
}

}  // namespace orvex
