/*
 * Solves the superposition circuit, reports it and gives the engine its netlist.
 * SolveSuperposition clears the last pass's marks and forms Vab1 and Vab2 through the caller's
 * formula step. It forms Vab only when both parts were computed; otherwise Vab keeps its earlier
 * number and is marked.
 */
#include "problems/SuperpositionProblem.h"

#include "circuit/TextbookCircuits.h"

namespace orvex {
namespace {

// Why a part with the divider R2÷(R1+R2) or R1÷(R1+R2) has no value.
Failure DividerFailure(const SuperpositionProblem& m, const char* part) {
  // The sum is taken in double, so a zero here means the divider has no value, for example R1 = -5
  // Ω and R2 = 5 Ω; any other failure is an overflow on storing.
  if (double(m.r1) + m.r2 == 0) {
    return {kNoValueMarker,
            std::string("R1 + R2 = 0 shorts V1 against V2, so ") + part + " has no value"};
  }
  return {kNoValueMarker, std::string(part) + " is beyond the largest number the program holds"};
}

}  // namespace

void SolveSuperposition(SuperpositionProblem& m, const FormulaStep& formula) {
  m.vab1Failure = m.vab2Failure = m.vabFailure = {};
  // For example, V1 = 10 V, R1 = 2 Ω and R2 = 3 Ω give Vab1 = 3÷5∙10 = 6 V.
  if (!RunFormula(formula, m.vab1, [&] { return Real(m.r2) / (Real(m.r1) + m.r2) * m.v1; })) {
    m.vab1Failure = DividerFailure(m, "Vab1");
  }
  if (!RunFormula(formula, m.vab2, [&] { return Real(m.r1) / (Real(m.r1) + m.r2) * m.v2; })) {
    m.vab2Failure = DividerFailure(m, "Vab2");
  }
  if (m.vab1Failure.Failed() || m.vab2Failure.Failed()) {
    m.vabFailure = {kNoValueMarker, "Vab = Vab1 + Vab2 needs both parts"};
    return;
  }
  if (!RunFormula(formula, m.vab, [&] { return Real(m.vab1) + m.vab2; })) {
    m.vabFailure = {kNoValueMarker, "Vab is beyond the largest number the program holds"};
  }
}

void SolveSuperpositionBare(SuperpositionProblem& m) {
  SolveSuperposition(m, BareFormula());
}

void ClearSuperpositionTexts(SuperpositionProblem& m) {
  m.v1Text.clear();
  m.v2Text.clear();
  m.r1Text.clear();
  m.r2Text.clear();
}

// Only Vab is reported as a result; the two parts appear in the worked solution alone.
ProblemReport ReportSuperposition(const SuperpositionProblem& m) {
  return {
      .inputs = {{"V1", m.v1, Quantity::kVoltage, ""},
                 {"V2", m.v2, Quantity::kVoltage, ""},
                 {"R1", m.r1, Quantity::kResistance, ""},
                 {"R2", m.r2, Quantity::kResistance, ""}},
      .results = {{"Vab", m.vab, Quantity::kVoltage, m.vabFailure.marker}},
  };
}

circuit::Netlist SuperpositionNetlist(const SuperpositionProblem& m) {
  return circuit::textbook::Superposition(m.v1, m.v2, m.r1, m.r2);
}

}  // namespace orvex
