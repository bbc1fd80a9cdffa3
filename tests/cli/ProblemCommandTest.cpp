// The shared part of the problem commands, on a small problem of the test's own: how the
// words are read, each refusal, the four printed forms and the exit statuses.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "circuit/Netlist.h"
#include "cli/CliOutcome.h"
#include "cli/ProblemCommand.h"
#include "cli/ProblemOutput.h"

namespace orvex::cli {
namespace {

// A source VS over R1 and R2 in series, from the top node to the reference b: the current
// and the voltage across R2. A total resistance of 0 leaves the current "open".
constexpr ProblemArgument kDividerArguments[] = {
    {"VS", ArgumentKind::kSource, "the source, volts", 600},
    {"R1", ArgumentKind::kResistance, "the upper resistor, ohms"},
    {"R2", ArgumentKind::kResistance, "the lower resistor, ohms"},
};

// The test's own solver. given holds the values in the order of kDividerArguments. It computes I =
// VS / (R1 + R2) and V2 = I · R2: 12, 1k, 2k gives I = 4 mA and V2 = 8 V. The work and netlist
// lambdas capture by value, so they stay valid after this function returns.
SolvedProblem SolveDivider(const std::vector<GivenValue>& given) {
  const float vs = given[0].value, r1 = given[1].value, r2 = given[2].value;
  SolvedProblem solved;
  solved.report.inputs = {{"VS", vs, Quantity::kVoltage, ""},
                          {"R1", r1, Quantity::kResistance, ""},
                          {"R2", r2, Quantity::kResistance, ""}};
  // A bare "0" is refused while the values are read, but "0.0" and "0k" pass, so the total can be
  // zero here. The current is then 0 and marked "open", and V2 = 0 · R2 prints as 0.
  const bool open = r1 + r2 == 0;
  // The sum is taken in double from the float inputs, so the current is not limited to single
  // precision.
  const double current = open ? 0.0 : vs / (static_cast<double>(r1) + r2);
  solved.report.results = {{"I", current, Quantity::kCurrent, open ? "open" : ""},
                           {"V2", current * r2, Quantity::kVoltage, ""}};
  // Called with the convention the run chose. The check passes only for a nonzero current, so a 0
  // V source prints it as failed (✗).
  solved.work = [current](CurrentConvention convention) {
    WorkedSolution w{"Divider", {}};
    w.lines.push_back({WorkedLine::Kind::kHeading, "Current", true});
    w.lines.push_back(
        {WorkedLine::Kind::kText,
         convention == CurrentConvention::kConventional ? "I flows + to −" : "I flows − to +",
         true});
    w.lines.push_back({WorkedLine::Kind::kCheck, "KVL closes", current != 0});
    return w;
  };
  // The reference node "b" is named when the Netlist is constructed; the --spice form writes it as
  // node 0.
  solved.netlist = [vs, r1, r2] {
    circuit::Netlist n("b");
    n.V("VS", "top", "b", vs).R("R1", "top", "mid", r1).R("R2", "mid", "b", r2);
    return n;
  };
  return solved;
}

// The command's name, a short description, the argument table, the value names for the usage line,
// and the solver.
constexpr ProblemCommand kDivider = {"divider", "a divider", kDividerArguments, "VS R1 R2",
                                     SolveDivider};

using Outcome = testing::CliOutcome;

// Calls the shared problem-command code directly, without the top-level parse. conventional stands
// in for the top-level --conventional flag that RunCli would otherwise set.
Outcome RunDivider(const std::vector<std::string>& args, bool conventional = false) {
  Options options;
  options.conventional = conventional;
  return testing::Captured([&](std::FILE* out, std::FILE* err) {
    return RunProblemCommand(kDivider, args, options, out, err);
  });
}

// A refusal from a problem command: the command's name in the prefix, and a hint pointing to that
// command's own help.
std::string Refused(const std::string& why) {
  return "orvex divider: " + why + "\nTry 'orvex divider --help' for more information.\n";
}

// Status 0 on success and 2 on a refusal that names the value and the reason. Status 3 when a
// result has no value: its slot prints the marker, the other results still print, and the reason
// goes to err. In the second case, -1.5E1 V over 2 kΩ + 1 MΩ gives I = -15 / 1002000 ≈ -14.97 µA
// and V2 ≈ -14.97 V. Options are accepted anywhere among the values.
TEST(ProblemCommand, ReadsValuesWithTheEntryRulesAndRefusesWithReasons) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"12", "1k", "2k"}, 0, "I = 4mA\nV2 = 8.00V\n", ""},
      // Unit letters, blanks, a negative source and "--" before values that look like options.
      {{"-1.5E1", " 2 k ", "1M"}, 0, "I = -14.97µA\nV2 = -14.97V\n", ""},
      {{"--", "-6", "1", "2"}, 0, "I = -2A\nV2 = -4.00V\n", ""},
      {{"600", "1", "1"}, 0, "I = 300A\nV2 = 300.00V\n", ""},
      {{"12", "0.0", "0k"}, 3, "I = open\nV2 = 0.00nV\n", "orvex divider: no value for I: open\n"},
      {{"12", "1k"}, 2, "", Refused("R2 is missing (the values are VS R1 R2)")},
      {{}, 2, "", Refused("VS is missing (the values are VS R1 R2)")},
      {{"12", "1k", "2k", "3k"},
       2,
       "",
       Refused("one value too many: '3k' (the values are VS R1 R2)")},
      {{"600.1", "1", "1"}, 2, "", Refused("VS '600.1': at most 600 V")},
      {{"12", "0", "1"}, 2, "", Refused("R1 '0': a resistance of 0 is refused")},
      {{"12", "", "1"}, 2, "", Refused("R1 '': no value given")},
      {{"12", "1x", "1"},
       2,
       "",
       Refused("R1 '1x': \"x\" is not a unit for ohms: use k (kilo) or M or m (mega)")},
      {{"12k", "1", "1"},
       2,
       "",
       Refused(
           "VS '12k': \"k\" is not a unit for volts: use m, u, n or p (milli, micro, nano, pico)")},
      {{"12", "1.2.3", "1"},
       2,
       "",
       Refused("R1 '1.2.3': Type a number of ohms, then k (kilo) or M or m (mega) if needed")},
      {{"12", "1e39", "1"}, 2, "", Refused("R1 '1e39': out of range")},
      {{"12", "1", "1", "--xml"}, 2, "", Refused("unknown option '--xml'")},
      {{"-x", "12", "1", "1"}, 2, "", Refused("unknown option '-x'")},
      {{"--json", "12", "1", "1", "--work"},
       2,
       "",
       Refused("choose one of --json, --work and --spice")},
      {{"--bogus", "--help"}, 2, "", Refused("unknown option '--bogus'")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome outcome = RunDivider(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// Help is printed wherever -h or --help stands: first, after a value, or after a form option
// followed by a stray word. Each argument gets a line with two spaces, its name padded to a
// column, and its description.
TEST(ProblemCommand, HelpNamesEveryValueAndForm) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"12", "-h"}, {"--json", "--help", "x"}}) {
    const Outcome outcome = RunDivider(args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(
        outcome.out.rfind("Usage: orvex [OPTION]... divider [--json|--work|--spice] VS R1 R2\n", 0),
        0u)
        << outcome.out;
    for (const char* text : {"  VS    the source, volts\n", "  R2    the lower resistor, ohms\n",
                             "--json", "--work", "--spice", "Exit status"}) {
      EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
    }
  }
}

// JSON numbers are printed with enough digits to be exact doubles: 1.5 / 3000 prints as
// 0.00050000000000000001. A failed result is null in "results", and its reason appears under
// "failures".
TEST(ProblemCommand, JsonHoldsExactValuesTheInputsAsUsedAndWhatFailed) {
  Outcome outcome = RunDivider({"--json", "1.5", "1k", "2k"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "{\"problem\": \"divider\",\n"
            " \"inputs\": {\"VS\": 1.5, \"R1\": 1000, \"R2\": 2000},\n"
            " \"results\": {\"I\": 0.00050000000000000001, \"V2\": 1},\n"
            " \"failures\": {}}\n");
  // The inputs as the field keeps them: rounded to single precision.
  outcome = RunDivider({"0.1", "1", "1", "--json"});
  // 0.1 does not fit exactly in a float, and the float's exact value, printed as a double, is
  // 0.10000000149011612.
  EXPECT_NE(outcome.out.find("\"VS\": 0.10000000149011612"), std::string::npos) << outcome.out;

  outcome = RunDivider({"--json", "12", "0.0", "0"});
  EXPECT_EQ(outcome.status, 2);  // "0" is refused before anything is solved
  outcome = RunDivider({"--json", "12", "0.0", "0.0"});
  EXPECT_EQ(outcome.status, 3);
  EXPECT_NE(outcome.out.find("\"results\": {\"I\": null, \"V2\": 0},\n"
                             " \"failures\": {\"I\": \"open\"}}\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.err, "orvex divider: no value for I: open\n");
}

// The worked text is the title underlined with '=' signs, then each heading, with text and check
// lines indented by two spaces and checks marked ✓ or ✗. By default the current direction reads −
// to +; passing true selects the conventional + to −.
TEST(ProblemCommand, WorkIsPlainTextInTheChosenConvention) {
  Outcome outcome = RunDivider({"--work", "12", "1k", "2k"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "Divider\n"
            "=======\n"
            "\n"
            "Current\n"
            "  I flows − to +\n"
            "  ✓ KVL closes\n");
  outcome = RunDivider({"--work", "12", "1k", "2k"}, true);
  EXPECT_NE(outcome.out.find("  I flows + to −\n"), std::string::npos) << outcome.out;
  outcome = RunDivider({"0", "1k", "2k", "--work"});
  EXPECT_NE(outcome.out.find("  ✗ KVL closes\n"), std::string::npos) << outcome.out;
}

// The first line repeats the command and its words as given, as the title line of a SPICE file.
// The reference b becomes 0, source values are written in exponent form after DC, and the file
// ends with .op and .end.
TEST(ProblemCommand, SpiceNamesTheCommandAndWritesTheReferenceAsZero) {
  const Outcome outcome = RunDivider({"--spice", "12", "1k", "2.2k"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "orvex divider 12 1k 2.2k\n"
            "* node b is the reference, written 0\n"
            "VS top 0 DC 1.2e+01\n"
            "R1 top mid 1e+03\n"
            "R2 mid 0 2.2e+03\n"
            ".op\n"
            ".end\n");
}

}  // namespace
}  // namespace orvex::cli
