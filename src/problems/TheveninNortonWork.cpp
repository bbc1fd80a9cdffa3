// The worked solution of the Thevenin-Norton problem.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "problems/Checks.h"
#include "problems/TheveninNortonProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

using R = TheveninResult;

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

// A formula of the chain: symbolic, with the numbers put in, then the result or why it
// failed. The numbers are left out when a quantity in `needs` has no value.
void Formula(WorkedSolution& w, const TheveninNortonProblem& v, R result,
             const std::string& symbolic, const std::string& numbers, const std::string& shown,
             const std::string& note = "", std::initializer_list<R> needs = {}) {
  // all_of over an empty `needs` is true, so a formula with no needs always shows its numbers; a
  // note is set three spaces after the shown value.
  const bool inputsKnown =
      std::all_of(needs.begin(), needs.end(), [&](R need) { return v.Computed(need); });
  AddFormula(w.lines, symbolic, numbers, shown + (note.empty() ? "" : "   " + note),
             v.FailureOf(result), inputsKnown);
}

// Which way a branch current goes, in the convention of the arrows.
std::string Direction(double current, const std::string& from, const std::string& to,
                      CurrentConvention convention) {
  // For example, I1 = -0.5 A with electrons shown makes forward false, so the text is "(electrons
  // V1 → a)": electrons move that way while the current runs from a to V1.
  if (current == 0) return "(no current)";
  const bool forward = current > 0;
  if (ArrowsReversed(convention)) {
    return "(current " + (forward ? from + " → " + to : to + " → " + from) + ")";
  }
  return "(electrons " + (forward ? to + " → " + from : from + " → " + to) + ")";
}

// The texts agree with V1PlusTowardsR1 and V2PlusTowardsR2: V1 has + towards R1 in cases 1 and 4,
// and V2 has + towards R2 in cases 2 and 4.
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
  // Reached only for a value outside the four named cases.
  return "";
}

void Givens(WorkedSolution& w, const TheveninNortonProblem& v, CurrentConvention convention,
            double s1, double s2) {
  w.lines.push_back(Heading("Givens"));
  w.lines.push_back(Line(std::string("Polarity case ") + CaseText(v.polarity)));
  w.lines.push_back(Line(Given("R1", v.r1, "Ω", v.r1Text)));
  w.lines.push_back(Line(Given("R2", v.r2, "Ω", v.r2Text)));
  w.lines.push_back(Line(Given("R3", v.r3, "Ω", v.r3Text)));
  w.lines.push_back(Line(Given("V1", v.v1, "V", v.v1Text)));
  w.lines.push_back(Line(Given("V2", v.v2, "V", v.v2Text)));
  // Vs1 and Vs2 are the signed sources that the formulas use; for example, case [3] with V1 = 12 V
  // gives Vs1 = -12 V.
  w.lines.push_back(Line("Source nodes over b: Vs1 = " + WorkedQuantity(s1, "V") +
                         ", Vs2 = " + WorkedQuantity(s2, "V")));
  w.lines.push_back(ConventionLine(convention));
}

void BranchCurrents(WorkedSolution& w, const TheveninNortonProblem& v, CurrentConvention convention,
                    double s1, double s2) {
  w.lines.push_back(Heading("Branch currents (node equation at a)"));
  w.lines.push_back(Line("Signs: I1 from V1 to a, I2 from V2 to a, I3 from a to b"));
  // D is not one of the screen's results and has no failure slot, so an empty failure is passed;
  // when D fails, the three current lines below carry the reason.
  AddFormula(w.lines, "D = R1∙R2 + R2∙R3 + R3∙R1",
             Ohms(v.r1) + "∙" + Ohms(v.r2) + " + " + Ohms(v.r2) + "∙" + Ohms(v.r3) + " + " +
                 Ohms(v.r3) + "∙" + Ohms(v.r1),
             WorkedQuantity(v.d, "Ω²"), {});
  // Built once and reused in all three current formulas.
  const std::string d = WorkedTerm(v.d, "Ω²");
  // I1 and I2 are signed from their source to a and I3 from a to b, so each Direction call gets
  // those two ends.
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
  // Va is printed only when I3 was computed, and its product is taken in double; for example, I3 =
  // 0.5 A through R3 = 10 Ω gives 5 V.
  if (v.Computed(R::kI3)) {
    w.lines.push_back(Line("Va = I3∙R3 = " + Amps(v.i3) + "∙" + Ohms(v.r3) + " = " +
                           WorkedQuantity(static_cast<double>(v.i3) * v.r3, "V") + " (a over b)"));
  }
}

void Thevenin(WorkedSolution& w, const TheveninNortonProblem& v, double s1, double s2) {
  w.lines.push_back(Heading("Thevenin equivalent (R3 removed)"));
  Formula(w, v, R::kVth, "Vth = (Vs1∙R2 + Vs2∙R1) ÷ (R1+R2)",
          "(" + Volts(s1) + "∙" + Ohms(v.r2) + " + " + Volts(s2) + "∙" + Ohms(v.r1) + ") ÷ (" +
              Ohms(v.r1) + "+" + Ohms(v.r2) + ")",
          WorkedQuantity(v.vth, "V"),
          v.vth < 0 ? "(a below b: + mark towards b)" : "(+ mark towards a)");
  Formula(w, v, R::kRth, "Rth = R1÷(R1+R2)∙R2",
          Ohms(v.r1) + "÷(" + Ohms(v.r1) + "+" + Ohms(v.r2) + ")∙" + Ohms(v.r2),
          WorkedQuantity(v.rth, "Ω"));
  // Vab's numbers are left out when Vth or Rth failed, since they would be values of an earlier
  // pass.
  Formula(w, v, R::kVab, "Vab = R3÷(R3+Rth)∙Vth",
          Ohms(v.r3) + "÷(" + Ohms(v.r3) + "+" + Ohms(v.rth) + ")∙" + Volts(v.vth),
          WorkedQuantity(v.vab, "V"), "", {R::kVth, R::kRth});
}

void Norton(WorkedSolution& w, const TheveninNortonProblem& v, double s1, double s2) {
  w.lines.push_back(Heading("Norton equivalent (a shorted to b)"));
  Formula(w, v, R::kIn, "In = Vs1÷R1 + Vs2÷R2",
          Volts(s1) + "÷" + Ohms(v.r1) + " + " + Volts(s2) + "÷" + Ohms(v.r2),
          WorkedQuantity(v.in, "A"), v.in < 0 ? "(out of a: arrow down)" : "(into a: arrow up)");
  // Rn is the same stored value as Rth and has no formula of its own, so a failed Rth shows its
  // reason here.
  if (v.Computed(R::kRth)) {
    w.lines.push_back(Line("Rn = Rth = " + WorkedQuantity(v.rth, "Ω")));
  } else {
    w.lines.push_back(Line("Rn = Rth"));
    w.lines.push_back(NotComputed(v.FailureOf(R::kRth).reason));
  }
  // IR3 needs both Rth and In; if either failed, its numbers are left out.
  Formula(w, v, R::kIR3, "IR3 = Rn÷(Rn+R3)∙In",
          Ohms(v.rth) + "÷(" + Ohms(v.rth) + "+" + Ohms(v.r3) + ")∙" + Amps(v.in),
          WorkedQuantity(v.ir3, "A"), "", {R::kRth, R::kIn});
}

// The power of each element and Kirchhoff's laws on the engine's solution: KCL at each node,
// KVL round the left, right and outer loops, the power balance.
void Checks(WorkedSolution& w, const TheveninNortonProblem& v) {
  // The three loops for KVL, given as element and node pairs: the left loop through V1, R1 and R3,
  // the right loop through V2, R2 and R3, and the outer loop through both sources.
  AddEngineChecks(w, TheveninNortonNetlist(v),
                  {{{"V1", "b"}, {"R1", "s1"}, {"R3", "a"}},
                   {{"V2", "b"}, {"R2", "s2"}, {"R3", "a"}},
                   {{"V1", "b"}, {"R1", "s1"}, {"R2", "a"}, {"V2", "s2"}}});
}

void MaximumPower(WorkedSolution& w, const TheveninNortonProblem& v) {
  w.lines.push_back(Heading("Maximum power to the load"));
  // A largest power exists only for a computed, positive Rth. If Vth or Rth failed, or Rth is zero
  // or negative, the single sentence stands instead.
  if (!v.Computed(R::kVth) || !v.Computed(R::kRth) || v.rth <= 0) {
    w.lines.push_back(Line("No load takes a largest power: Rth is not a positive resistance."));
    return;
  }
  // This is computed in double from the stored floats; for example, Vth = 10 V and Rth = 5 Ω give
  // 100÷20 = 5 W, taken when R3 = 5 Ω.
  const double pmax = static_cast<double>(v.vth) * v.vth / (4.0 * v.rth);
  w.lines.push_back(Line("R3 = Rth = " + WorkedQuantity(v.rth, "Ω") + " takes the most power:"));
  // Vth is squared in brackets: "2.500 V²" would square only the unit, and "-2.500 V²"
  // would read as minus the square.
  w.lines.push_back(Line("Pmax = Vth²÷(4∙Rth) = (" + WorkedQuantity(v.vth, "V") + ")²÷(4∙" +
                         Ohms(v.rth) + ") = " + WorkedQuantity(pmax, "W")));
}

}  // namespace

WorkedSolution WorkTheveninNorton(const TheveninNortonProblem& v, CurrentConvention convention) {
  WorkedSolution w{"Thevenin-Norton", {}};
  // This uses the same sign rule as the solver's source nodes, kept in double, with the minus
  // applied after widening.
  const double s1 = V1PlusTowardsR1(v.polarity) ? v.v1 : -static_cast<double>(v.v1);
  const double s2 = V2PlusTowardsR2(v.polarity) ? v.v2 : -static_cast<double>(v.v2);
  // The sections follow the screen's order, with the engine checks and maximum power after the
  // formulas; FitToPage runs last over every line.
  Givens(w, v, convention, s1, s2);
  BranchCurrents(w, v, convention, s1, s2);
  Thevenin(w, v, s1, s2);
  Norton(w, v, s1, s2);
  Checks(w, v);
  MaximumPower(w, v);
  FitToPage(w);
  return w;
}

}  // namespace orvex
