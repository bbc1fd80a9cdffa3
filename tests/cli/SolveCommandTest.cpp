// orvex solve: the listing, JSON, Thevenin, superposition and summary forms, exit statuses
// and messages, and the program run with no terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/Engineering.h"
#include "cli/NaturalOrder.h"
#include "cli/SolveCommand.h"

namespace orvex::cli {
namespace {

// Captures the status RunSolve returned and everything it wrote to its two streams, so that a test
// can compare whole texts.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Each test has one temporary netlist file whose name carries the process id, so concurrent test
// processes do not collide. TearDown removes it after every test, even when Netlist was never
// called.
class SolveCommandTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  // Overwrites the fixture's one file and returns its path. A second call in the same test
  // replaces the earlier netlist, which the table-driven test relies on as it loops.
  std::string Netlist(const std::string& text) {
    std::ofstream(path_) << text;
    return path_.string();
  }

  // Runs the command with two in-memory streams standing in for stdout and stderr. The streams are
  // closed before their buffers are read, because open_memstream updates the pointer and size only
  // on flush or close. The caller then owns the buffers and must free them.
  static Outcome Solve(std::vector<std::string> args) {
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = ::open_memstream(&outText, &outSize);
    std::FILE* err = ::open_memstream(&errText, &errSize);
    const int status = RunSolve(args, out, err);
    std::fclose(out);
    std::fclose(err);
    // The recorded size bounds each string, so it holds exactly the bytes written.
    Outcome run{status, std::string(outText, outSize), std::string(errText, errSize)};
    std::free(outText);
    std::free(errText);
    return run;
  }

  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("orvex-solve-" + std::to_string(::getpid()) + ".cir");
};

// A 10 V source drives a chain of 1k + 2k + 1k = 4k, so 2.5 mA flows, n2 sits at 10 - 2.5 = 7.5 V
// and n10 at 2.5 V. The names n2/n10 and R2/R3/R10 make natural order differ from plain string
// order.
constexpr const char* kDivider =
    "Divider\n"
    "V1 in 0 DC 10\n"
    "R10 n10 0 1k\n"
    "R2 in n2 1k\n"
    "R3 n2 n10 2k\n";

// Nodes and elements are both listed in natural order, so n10 follows n2 and R10 follows R3. R3
// dissipates 2.5 mA squared times 2k = 12.5 mW, and the source's current and power come out
// negative.
TEST_F(SolveCommandTest, ListingIsSortedNaturallyInEngineeringUnits) {
  const Outcome run = Solve({Netlist(kDivider)});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Divider\n"
            "\n"
            "Node voltages:\n"
            "  in             10 V\n"
            "  n2            7.5 V\n"
            "  n10           2.5 V\n"
            "\n"
            "Element currents and powers:\n"
            "  R2            2.5 mA          6.25 mW\n"
            "  R3            2.5 mA          12.5 mW\n"
            "  R10           2.5 mA          6.25 mW\n"
            "  V1           -2.5 mA           -25 mW\n");
}

// The node equation at n2 is (3 - v)/1 + 1 = v/2, giving v = 8/3. With R3 removed as the load, Vth
// = 3 + 1·1 = 4, Rth = R1 = 1 and In = 4. In the superposition, V1 alone divides 3 V to 2, and I1
// alone drives 1 A through 1 || 2 Ω to give 2/3. JSON keeps full double precision rather than six
// digits.
TEST_F(SolveCommandTest, JsonHoldsExactValuesAndTheRequestedSections) {
  const Outcome run = Solve({"--json", "--thevenin", "n2", "0", "--load", "R3", "--superposition",
                             Netlist("t\nV1 a 0 3\nR1 a n2 1\nR3 n2 0 2\nI1 0 n2 1\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "{\"nodes\": {\"a\": 3, \"n2\": 2.6666666666666665},\n"
      " \"elements\": {\n"
      "  \"I1\": {\"current\": 1, \"power\": -2.6666666666666665},\n"
      "  \"R1\": {\"current\": 0.33333333333333348, \"power\": 0.11111111111111122},\n"
      "  \"R3\": {\"current\": 1.3333333333333333, \"power\": 3.5555555555555554},\n"
      "  \"V1\": {\"current\": -0.33333333333333348, \"power\": -1.0000000000000004}},\n"
      " \"thevenin\": {\"a\": \"n2\", \"b\": \"0\", \"load\": \"R3\", \"vth\": 4, \"rth\": 1, "
      "\"in\": 4},\n"
      " \"superposition\": {\n"
      "  \"V1\": {\"a\": 3, \"n2\": 2},\n"
      "  \"I1\": {\"a\": 0, \"n2\": 0.66666666666666663},\n"
      "  \"sum\": {\"a\": 3, \"n2\": 2.6666666666666665}}}\n");
}

// At n2, R2 (1k, with the source shorted) is in parallel with R3 + R10 (3k), giving 750 Ω. Then
// 7.5 V / 750 Ω = 10 mA. The summary counts two unknowns because node "in" is fixed by V1.
TEST_F(SolveCommandTest, TheveninListingAndSummary) {
  Outcome run = Solve({"--thevenin", "n2", "0", Netlist(kDivider)});
  EXPECT_NE(run.out.find("Thevenin equivalent between n2 and 0:\n"
                         "  Vth          7.5 V\n"
                         "  Rth          750 ohm\n"
                         "  In            10 mA\n"),
            std::string::npos)
      << run.out;
  run = Solve({"--summary", Netlist(kDivider)});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("nodes          3 (and ground)\n"
                         "elements       3 resistors, 1 voltage sources, 0 current sources\n"
                         "unknowns       2, Cholesky factor"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("lowest         n10  2.5 V\nhighest        in  10 V\n"), std::string::npos)
      << run.out;
}

// Every case appends its netlist path, if any, as the last argument. Each failure must leave
// stdout empty and put the expected message first on stderr.
TEST_F(SolveCommandTest, StatusAndMessages) {
  const struct {
    std::vector<std::string> args;
    const char* netlist;
    int status;
    const char* message;  // the first line on stderr
  } cases[] = {
      {{"--frobnicate"}, kDivider, kExitBadArgument, "orvex solve: unknown option --frobnicate"},
      {{"--thevenin", "a"},
       nullptr,
       kExitBadArgument,
       "orvex solve: --thevenin needs two node names"},
      {{"--load", "R1"}, kDivider, kExitBadArgument, "orvex solve: --load goes with --thevenin"},
      {{"--summary", "--json"},
       kDivider,
       kExitBadArgument,
       "orvex solve: --summary cannot be combined with --json or --superposition"},
      {{},
       nullptr,
       kExitBadArgument,
       "orvex solve: which netlist? give a file name, or - for standard input"},
      {{"/nonexistent.cir"},
       nullptr,
       kExitNetlist,
       "orvex solve: /nonexistent.cir: No such file or directory"},
      {{}, "t\nR1 a 0 zero\n", kExitNetlist, "orvex solve: FILE:2: R1: 'zero' is not a number"},
      {{}, "t\nV1 a 0 1\nR1 a 0 0\n", kExitNetlist, "orvex solve: FILE:3: R1 has zero resistance"},
      {{"--thevenin", "a", "q"},
       "t\nV1 a 0 1\nR1 a 0 1\n",
       kExitNetlist,
       "orvex solve: no node named q"},
      {{},
       "t\nV1 a 0 1\nV2 a 0 2\n",
       kExitUnsolvable,
       "orvex solve: loop of voltage sources: V2, V1"},
      {{},
       "t\nR1 a b 1\n",
       kExitUnsolvable,
       "orvex solve: node a has no DC path to ground (nor does 1 other node)"},
      {{},
       "t\nV1 a 0 1\nR1 a b 1n\nR2 b 0 10G\n",
       kExitUnsolvable,
       "orvex solve: the conductances differ too much for double precision: the results would "
       "not keep four correct digits"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    std::string file;
    if (c.netlist != nullptr) args.push_back(file = Netlist(c.netlist));
    const Outcome run = Solve(args);
    std::string expected = c.message;
    // A message that names a netlist line includes its path, which exists only once Netlist has
    // written the file, so the table's FILE is replaced with that path.
    if (const auto at = expected.find("FILE"); at != std::string::npos)
      expected.replace(at, 4, file);
    EXPECT_EQ(run.status, c.status) << expected;
    // Only the first line is compared, because a refusal may add further lines, such as the help
    // hint checked below.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected);
    EXPECT_EQ(run.out, "");
  }
}

// A refused command line says what is wrong and where to read more, like every refusal.
TEST_F(SolveCommandTest, ARefusedCommandLineEndsWithTheHint) {
  // The whole of stderr is compared, so the hint must be the second and last line.
  const Outcome run = Solve({"--frobnicate", Netlist(kDivider)});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "orvex solve: unknown option --frobnicate\n"
            "Try 'orvex solve --help' for more information.\n");
}

TEST_F(SolveCommandTest, WarningsGoToStandardError) {
  const std::string file = Netlist("t\nV1 a 0 1\nR1 a 0 1\n.temp 50\n.op\n");
  const Outcome run = Solve({file});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, file + ":4: warning: .temp ignored\n");
}

// The installed program answers from a pipe with no terminal anywhere.
TEST_F(SolveCommandTest, ProgramSolvesStandardInputWithoutATerminal) {
  // setsid starts the program in a new session without a controlling terminal. The "-" argument
  // makes it read the piped netlist from standard input, and 2>&1 folds errors into the captured
  // text so a failure shows in the assertion message. With 9 V across 2 + 1 Ω, b sits at 3 V.
  const std::string command = "printf 't\\nV1 a 0 9\\nR1 a b 2\\nR2 b 0 1\\n' | setsid " +
                              std::string(ORVEX_PROGRAM) + " solve --json - 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << out;
  EXPECT_EQ(out.substr(0, out.find('\n')), "{\"nodes\": {\"a\": 9, \"b\": 3},");
}

// Results keep six significant digits, so 123456789 rounds to 123.457 MV. Rounding can move a
// value up a prefix, as 999.9999999 becomes 1 kV rather than 1000 V. Values outside the prefixes
// covered fall back to exponent form.
TEST(EngineeringTest, SixDigitsAndAPrefix) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0 V"},
      {12, "12 V"},
      {-0.0025, "-2.5 mV"},
      {4700, "4.7 kV"},
      {1e6, "1 MV"},
      {1.0 / 3, "333.333 mV"},
      {999.9999999, "1 kV"},
      {2.2e-12, "2.2 pV"},
      {1e-18, "1e-18 V"},
      {5e15, "5e+15 V"},
      {0.001, "1 mV"},
      {123456789, "123.457 MV"},
  };
  for (const auto& c : cases) EXPECT_EQ(Engineering(c.value, "V"), c.text) << c.value;
}

// "a" < "B" and "Node_1_20" < "node_2_3" show that letters compare regardless of case. "n10" <
// "n010x" < "n10y" shows that leading zeros do not count and that equal numbers leave the decision
// to what follows them. Checking each pair both ways, plus n1 against itself, confirms the strict
// ordering that sorting requires.
TEST(NaturalOrderTest, NumbersInNamesCompareByValue) {
  const char* ordered[] = {"a", "B", "n2", "n10", "n010x", "n10y", "Node_1_20", "node_2_3", "x"};
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_TRUE(NaturalLess(ordered[i], ordered[i + 1])) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_FALSE(NaturalLess(ordered[i + 1], ordered[i])) << ordered[i + 1];
  }
  EXPECT_FALSE(NaturalLess("n1", "n1"));
}

}  // namespace
}  // namespace orvex::cli
