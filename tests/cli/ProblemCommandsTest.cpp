// The problems on the command line: each form and each refusal through the whole command
// line, the same texts as the screens show, and the netlists of --spice solved again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Harness.h"
#include "circuit/NetlistReader.h"
#include "circuit/TextbookCircuits.h"
#include "cli/CliOutcome.h"
#include "shell/PictureFiles.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

// The hint line that ends every refusal of the named command.
std::string Hint(const std::string& command) {
  return "Try 'orvex " + command + " --help' for more information.\n";
}

// Each problem command through the whole command line. With thevenin case 1, Rth = 1k ∥ 2k =
// 666.666 Ω. With delta-wye, R1 = R12·R13 / (R12+R13+R23) = 2M / 6k = 333.333 Ω. With wye-delta,
// R12 = (R1R2+R1R3+R2R3) / R3 = 11M / 3k = 3.666 kΩ. The status-3 cases show that each failed
// result prints its own marker (open, short or ---) while the other results still print.
TEST(ProblemCommands, CommandLinesGiveTheirOutputErrorsAndStatus) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"thevenin", "1", "1k", "2k", "3k", "12", "6"},
       0,
       "I1 = 7.090mA\nI2 = 5.454mA\nI3 = 1.636mA\nVth = 6.00V\nRth = 666.666Ω\nVab = 4.91V\n"
       "In = 9mA\nRn = 666.666Ω\nIR3 = 1.636mA\n",
       ""},
      {{"delta-wye", "1k", "2k", "3k"}, 0, "R1 = 333.333Ω\nR2 = 500.000Ω\nR3 = 1.000kΩ\n", ""},
      {{"wye-delta", "1k", "2k", "3k"}, 0, "R12 = 3.666kΩ\nR13 = 5.500kΩ\nR23 = 11.000kΩ\n", ""},
      {{"bridge", "12", "1k", "2k", "2k", "1k", "500"}, 0, "Vab = 1.09V\nIR5 = 2.181mA\n", ""},
      {{"millman", "10", "-5", "0", "1k", "2k", "3k"}, 0, "Vxy = 4.09V\nIR2 = 4.545mA\n", ""},
      {{"superposition", "12", "6", "1k", "2k"}, 0, "Vab = 10.00V\n", ""},
      {{"--conventional", "superposition", "--", "-12", "-6", "1k", "2k"},
       0,
       "Vab = -10.00V\n",
       ""},
      // Nothing to compute from: what failed, in words, and status 3.
      {{"wye-delta", "1k", "2k", "0.0"},
       3,
       "R12 = open\nR13 = 1.000kΩ\nR23 = 2.000kΩ\n",
       "orvex wye-delta: a zero arm R3 makes R12 an open circuit\n"},
      // The marker its slot shows in place of each result, the reasons in words on err.
      {{"thevenin", "1", "100", "-100", "50", "10", "5"},
       3,
       "I1 = 25mA\nI2 = 125mA\nI3 = 150mA\nVth = ---\nRth = ---\nVab = ---\nIn = 150mA\nRn = ---\n"
       "IR3 = ---\n",
       "orvex thevenin: R1 + R2 = 0: R1 and R2 short each other\n"
       "orvex thevenin: Vab needs Vth, which could not be computed\n"
       "orvex thevenin: IR3 needs Rth, which could not be computed\n"},
      // Each reason once, though the results that follow from a failed one fail too.
      {{"bridge", "12", "1k", "2k", "0.0", "0.0", "1"},
       3,
       "Vab = short\nIR5 = short\n",
       "orvex bridge: R3 + R4 = 0 shorts the source\n"},
      {{"superposition", "1", "1", "0.0", "0.0"},
       3,
       "Vab = ---\n",
       "orvex superposition: R1 + R2 = 0 shorts V1 against V2, so Vab1 has no value\n"
       "orvex superposition: R1 + R2 = 0 shorts V1 against V2, so Vab2 has no value\n"
       "orvex superposition: Vab = Vab1 + Vab2 needs both parts\n"},
      // Refusals: the argument named, why, the hint, status 2.
      {{"thevenin", "5", "1", "1", "1", "1", "1"},
       2,
       "",
       "orvex thevenin: CASE '5': the case is 1, 2, 3 or 4\n" + Hint("thevenin")},
      {{"thevenin", "1", "1", "1", "1", "1", "600.5"},
       2,
       "",
       "orvex thevenin: V2 '600.5': at most 600 V\n" + Hint("thevenin")},
      {{"thevenin", "1", "1k", "2k"},
       2,
       "",
       "orvex thevenin: R3 is missing (the values are CASE R1 R2 R3 V1 V2)\n" + Hint("thevenin")},
      {{"delta-wye", "1k", "2k", "3V"},
       2,
       "",
       "orvex delta-wye: R23 '3V': \"V\" is not a unit for ohms: use k (kilo) or M or m (mega)\n" +
           Hint("delta-wye")},
      {{"wye-delta", "1", "2", "3", "4"},
       2,
       "",
       "orvex wye-delta: one value too many: '4' (the values are R1 R2 R3)\n" + Hint("wye-delta")},
      {{"bridge", "600.001", "1", "1", "1", "1", "1"},
       2,
       "",
       "orvex bridge: VS '600.001': at most 600 V\n" + Hint("bridge")},
      {{"millman", "1", "2", "3", "4", "5", "6p"},
       2,
       "",
       "orvex millman: R3 '6p': \"p\" is not a unit for ohms: use k (kilo) or M or m (mega)\n" +
           Hint("millman")},
      {{"millman", "-1kV", "2", "3", "4", "5", "6"},
       2,
       "",
       "orvex millman: V1 '-1kV': Type a number of volts, then m, u, n or p (milli, micro, nano, "
       "pico) if needed\n" +
           Hint("millman")},
      {{"superposition", "700", "6", "1k", "2k"},
       2,
       "",
       "orvex superposition: V1 '700': at most 600 V\n" + Hint("superposition")},
      {{"superposition", "12", "6", "0", "2k"},
       2,
       "",
       "orvex superposition: R1 '0': a resistance of 0 is refused\n" + Hint("superposition")},
      {{"superposition", "--spice", "--json", "1", "1", "1", "1"},
       2,
       "",
       "orvex superposition: choose one of --json, --work and --spice\n" + Hint("superposition")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliOutcome outcome = RunCli(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// The JSON inputs appear in argument order, with the case number as a plain number. The --spice
// netlist of thevenin case 2 shows how V1, V2 and R1 to R3 are wired, with b written as 0. Each
// command's help begins with a usage line that names it.
TEST(ProblemCommands, JsonAndSpiceForms) {
  CliOutcome outcome = RunCli({"thevenin", "--json", "2", "1k", "2k", "3k", "12", "6"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.substr(0, outcome.out.find("\"results\"")),
            "{\"problem\": \"thevenin\",\n"
            " \"inputs\": {\"CASE\": 2, \"R1\": 1000, \"R2\": 2000, \"R3\": 3000, \"V1\": 12, "
            "\"V2\": 6},\n ");
  EXPECT_NE(outcome.out.find("\"Vth\": 6,"), std::string::npos) << outcome.out;

  outcome = RunCli({"thevenin", "--spice", "2", "1k", "2k", "3k", "12", "6"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out,
            "orvex thevenin 2 1k 2k 3k 12 6\n"
            "* node b is the reference, written 0\n"
            "V1 0 s1 DC 1.2e+01\n"
            "V2 s2 0 DC 6e+00\n"
            "R1 s1 a 1e+03\n"
            "R2 s2 a 2e+03\n"
            "R3 a 0 3e+03\n"
            ".op\n"
            ".end\n");
  for (const char* command :
       {"thevenin", "delta-wye", "wye-delta", "bridge", "millman", "superposition"}) {
    outcome = RunCli({command, "--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out.rfind("Usage: orvex [OPTION]... " + std::string(command), 0), 0u);
  }
}

// The worked solution is the problem's own, as plain text; --conventional before the
// command turns its current directions round.
TEST(ProblemCommands, WorkPrintsTheWorkedSolutionInTheChosenConvention) {
  // One run of each command with --work. Each must exit 0, underline its title on the second line,
  // show at least one passing check and no failing one, and print something different when
  // --conventional comes before the command.
  const std::vector<std::vector<std::string>> commands = {
      {"thevenin", "--work", "1", "1k", "2k", "3k", "12", "6"},
      {"bridge", "--work", "12", "1k", "2k", "2k", "1k", "500"},
      {"millman", "--work", "10", "-5", "0", "1k", "2k", "3k"},
      {"superposition", "--work", "12", "6", "1k", "2k"},
      {"delta-wye", "--work", "10", "20", "30"},
      {"wye-delta", "--work", "1k", "2k", "3k"}};
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[0]);
    const CliOutcome electron = RunCli(command);
    EXPECT_EQ(electron.status, 0) << electron.err;
    const std::size_t titleEnd = electron.out.find('\n');
    ASSERT_NE(titleEnd, std::string::npos);
    EXPECT_EQ(electron.out.substr(titleEnd + 1, 2), "==") << electron.out;
    EXPECT_NE(electron.out.find("  ✓ "), std::string::npos) << electron.out;
    EXPECT_EQ(electron.out.find("  ✗ "), std::string::npos) << electron.out;
    std::vector<std::string> conventional = command;
    conventional.insert(conventional.begin(), "--conventional");
    EXPECT_NE(RunCli(conventional).out, electron.out);
  }
}

// ---- Command line equals screen ---------------------------------------------------------

// "label = text" lines of a command's output.
std::map<std::string, std::string> Results(const std::string& out) {
  // Only lines containing " = " count, split at the first one. Other lines are skipped, and a
  // later line with the same label replaces an earlier one.
  std::map<std::string, std::string> results;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos) results[line.substr(0, equals)] = line.substr(equals + 3);
  }
  return results;
}

// The characters that can continue a printed number, so a match inside a longer number can be told
// apart.
bool NumberPart(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

// Whether the screen shows the text on some row, not as part of a longer number; a sign
// before it is the screen's way of showing a direction, which the command line may give as
// a magnitude.
bool ScreenShows(const Harness& h, const std::string& text) {
  // The harness screen is 24 rows of 80 columns, counted from 1.
  for (int row = 1; row <= 24; ++row) {
    const std::string line = h.Text(row, 1, 80);
    for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) {
      // Only a digit or '.' before the match makes it part of another number. A '-' is allowed, so
      // "-10.00V" on the screen matches "10.00V".
      const bool before = at > 0 && line[at - 1] != '-' && NumberPart(line[at - 1]);
      const std::size_t after = at + text.size();
      // A digit, '.' or '-' right after the match means the text is only the start of a longer
      // number: "4.9" does not match inside "4.91".
      const bool following = after < line.size() && NumberPart(line[after]);
      if (!before && !following) return true;
    }
  }
  return false;
}

// One problem given both ways, so the command line's results can be looked for on the screen.
struct ScreenCase {
  std::vector<std::string> command;  // the command line
  std::string keys;                  // the same problem typed on the screen
  std::vector<std::string> labels;   // the results the screen shows after these keys
};

// Installs the pictures of the pages these problems show; the Thevenin and Norton equivalent
// pictures are installed with two extra arguments.
void InstallPages(HeadlessMachine& machine) {
  for (int page :
       {page::kTheveninNorton, page::kConversionsMenu, page::kDeltaWye, page::kSuperposition}) {
    InstallPicture(machine, page, kPictureCell);
  }
  InstallPicture(machine, page::kTheveninEquivalent, kPictureCell, 6, 39);
  InstallPicture(machine, page::kNortonEquivalent, kPictureCell, 6, 39);
}

// The Thevenin screen shows one panel at a time: the T keys show Vth and Vab, N In and IR3.
std::vector<ScreenCase> TheveninCases(std::vector<std::string> values) {
  // From the main menu, "1" opens the Thevenin page and the CASE value is typed next. Entries
  // types the other five values. "thevenin" is then put in front of values to make the command
  // line.
  const std::string keys =
      "1" + values[0] + Entries({values[1], values[2], values[3], values[4], values[5]});
  values.insert(values.begin(), "thevenin");
  // Two cases from one set of values: "t" shows the Thevenin panel and "n" the Norton panel, each
  // with its own results.
  return {{values, keys + "t", {"I1", "I2", "I3", "Vth", "Rth", "Vab"}},
          {values, keys + "n", {"I1", "I2", "I3", "In", "Rn", "IR3"}}};
}

ScreenCase ConversionCase(const std::string& command, const std::vector<std::string>& values) {
  const bool deltaToWye = command == "delta-wye";
  std::vector<std::string> line = {command};
  line.insert(line.end(), values.begin(), values.end());
  // "2" opens the conversions menu, "1" or "2" picks delta-wye or wye-delta, and the space goes
  // past the picture before the three values.
  return {line,
          std::string("2") + (deltaToWye ? "1" : "2") + " " +
              Entries({values[0], values[1], values[2]}),
          deltaToWye ? std::vector<std::string>{"R1", "R2", "R3"}
                     : std::vector<std::string>{"R12", "R13", "R23"}};
}

// Main menu key, then a key past the picture, then the values in the fields' order.
ScreenCase MenuCase(const std::string& command, const std::string& menuKey,
                    const std::vector<std::string>& values, std::vector<std::string> labels) {
  std::vector<std::string> line = {command};
  line.insert(line.end(), values.begin(), values.end());
  std::string keys = menuKey + " ";
  // Each value is ended by a carriage return, as if Enter were pressed in each field.
  for (const std::string& value : values) keys += value + "\r";
  return {line, keys, std::move(labels)};
}

ScreenCase SuperpositionCase(const std::vector<std::string>& values) {
  std::vector<std::string> line = {"superposition"};
  line.insert(line.end(), values.begin(), values.end());
  // "5" from the main menu, a space past the picture, then the four values.
  return {line, "5 " + Entries({values[0], values[1], values[2], values[3]}), {"Vab"}};
}

// Four Thevenin value sets make eight cases, two panels each. Three conversion sets make six, one
// per direction. Then come three bridge, three millman and four superposition sets, for 24 cases
// in all, with unit letters, negative values and zeros among them.
std::vector<ScreenCase> ScreenCases() {
  std::vector<ScreenCase> cases;
  for (const auto& values :
       std::vector<std::vector<std::string>>{{"1", "1k", "2k", "3k", "12", "6"},
                                             {"3", "470", "1.2k", "10k", "9", "24"},
                                             {"4", "2.2k", "2.2k", "1k", "5m", "-3"},
                                             {"2", "100", "330", "47", "600", "1.5"}}) {
    for (ScreenCase& c : TheveninCases(values)) cases.push_back(c);
  }
  for (const auto& values : std::vector<std::vector<std::string>>{
           {"1k", "2k", "3k"}, {"2.2m", "2.2M", "2.2m"}, {"95k", "4", "877"}}) {
    cases.push_back(ConversionCase("delta-wye", values));
    cases.push_back(ConversionCase("wye-delta", values));
  }
  for (const auto& values :
       std::vector<std::vector<std::string>>{{"12", "1k", "2k", "2k", "1k", "500"},
                                             {"-9", "4.7k", "4.7k", "10k", "2.2k", "1"},
                                             {"600", "1m", "2.2m", "330", "47", "10k"}}) {
    cases.push_back(MenuCase("bridge", "3", values, {"Vab", "IR5"}));
  }
  for (const auto& values :
       std::vector<std::vector<std::string>>{{"10", "-5", "0", "1k", "2k", "3k"},
                                             {"-12", "0", "-3", "470", "1.2k", "22"},
                                             {"5m", "250u", "1", "1M", "1k", "100"}}) {
    cases.push_back(MenuCase("millman", "4", values, {"Vxy", "IR2"}));
  }
  for (const auto& values : std::vector<std::vector<std::string>>{{"12", "6", "1k", "2k"},
                                                                  {"12", "-24", "100", "100"},
                                                                  {"10u", "0", "1k", "1k"},
                                                                  {"-1e3", "0", "1k", "1k"}}) {
    cases.push_back(SuperpositionCase(values));
  }
  return cases;
}

TEST(ProblemCommands, TheCommandLineShowsTheScreensTexts) {
  // For each case, the command line runs first and its labelled results are read. A fresh harness
  // then gets the pages and the typed keys, and every label's text must appear somewhere on the
  // screen.
  for (const ScreenCase& c : ScreenCases()) {
    SCOPED_TRACE(::testing::PrintToString(c.command));
    const CliOutcome outcome = RunCli(c.command);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::map<std::string, std::string> results = Results(outcome.out);
    Harness h;
    InstallPages(h.machine);
    h.machine.keyboard.Type(c.keys);
    h.Run();
    for (const std::string& label : c.labels) {
      ASSERT_EQ(results.count(label), 1u) << label << " in " << outcome.out;
      std::string text = results.at(label);
      // The screen shows a direction by a sign, an arrow or polarity marks.
      if (text[0] == '-') text.erase(0, 1);
      EXPECT_TRUE(ScreenShows(h, text)) << label << " = " << text << " not on the screen";
    }
  }
}

// ---- --spice solved again ------------------------------------------------------------------

namespace spice {

// The "name": number pairs of one JSON object that holds numbers (or objects whose first
// member is a number) after `key`.
std::map<std::string, double> JsonNumbers(const std::string& json, const std::string& key) {
  std::map<std::string, double> values;
  // The object follows the quoted key, a colon, a space and a brace. A key that is absent gives an
  // empty map.
  const std::size_t start = json.find("\"" + key + "\": {");
  if (start == std::string::npos) return values;
  // The object runs to its matching brace.
  std::size_t end = json.find('{', start);
  // Counts brace depth from the object's opening brace, so nested objects are skipped. end stops
  // on the matching closing brace, or at the text's end if there is none.
  for (int depth = 0; end < json.size(); ++end) {
    if (json[end] == '{') ++depth;
    if (json[end] == '}' && --depth == 0) break;
  }
  // The key's prefix is key.size() + 5 characters long, so this offset is its opening brace. For
  // "results", 12 characters, the part starts 11 characters after start. The part runs up to, but
  // not including, the matching brace.
  const std::string part = json.substr(start + key.size() + 4, end - start - key.size() - 4);
  // A quoted name, then an optional {"current": , then a number. A member whose value is null, as
  // for a failed result, does not match and is left out of the map.
  static const std::regex kPair(R"re("([^"]+)": (?:\{"current": )?(-?[0-9.eE+-]+))re");
  for (auto it = std::sregex_iterator(part.begin(), part.end(), kPair);
       it != std::sregex_iterator(); ++it) {
    values[(*it)[1]] = std::stod((*it)[2]);
  }
  return values;
}

std::filesystem::path WriteNetlist(const std::string& text) {
  // The process id and a counter in each file name keep the files of separate processes and of
  // successive calls apart.
  static int count = 0;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("orvex-spice-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".cir");
  std::ofstream(path) << text;
  return path;
}

// Node voltages as the circuit simulator prints them after .op: "name  value" lines.
std::map<std::string, double> Ngspice(const std::filesystem::path& netlist) {
  std::map<std::string, double> values;
  // ngspice runs in batch mode with its errors discarded. If the pipe cannot be opened, the map
  // stays empty.
  std::FILE* pipe = ::popen(("ngspice -b " + netlist.string() + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return values;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    char name[256], rest[8];
    double value = 0;
    // A line counts only when sscanf reads a word and a number and nothing after them. A result of
    // 2 means no third word, so lines with more words, or with no number after the first word, are
    // skipped.
    if (std::sscanf(line, " %255s %lf %7s", name, &value, rest) == 2) values[name] = value;
  }
  ::pclose(pipe);
  return values;
}

bool HaveNgspice() {
  // command -v succeeds only if the shell finds ngspice, so 0 means it is installed.
  return std::system("command -v ngspice >/dev/null 2>&1") == 0;
}

// How each result the command prints follows from the netlist's solution: a node voltage
// (b and y are the references) or the current through an element, as a magnitude.
struct FromSolution {
  // The label of the command's result. Exactly one of node and element is set for each entry.
  const char* result;
  const char* node;     // or null
  const char* element;  // or null
};

struct SpiceCase {
  std::vector<std::string> command;
  std::vector<FromSolution> results;
};

void ExpectClose(double expected, double actual, const std::string& what) {
  // Magnitudes are compared because a current's sign depends on how the element is oriented. The
  // tolerance is 2 parts per million plus 1e-12, so an expected zero still has some room.
  EXPECT_NEAR(std::fabs(expected), std::fabs(actual), 2e-6 * std::fabs(expected) + 1e-12) << what;
}

}  // namespace spice

TEST(ProblemCommands, SpiceNetlistsSolvedAgainGiveTheCommandsNumbers) {
  using namespace spice;
  // The Thevenin currents are those through R1 to R3, Vab is node a's voltage against b, and IR3
  // is R3's current again.
  const std::vector<FromSolution> thevenin = {{"I1", nullptr, "R1"},
                                              {"I2", nullptr, "R2"},
                                              {"I3", nullptr, "R3"},
                                              {"Vab", "a", nullptr},
                                              {"IR3", nullptr, "R3"}};
  const std::vector<FromSolution> superposition = {{"Vab", "a", nullptr}};
  const std::vector<FromSolution> bridge = {{"IR5", nullptr, "R5"}};
  const std::vector<FromSolution> millman = {{"Vxy", "x", nullptr}, {"IR2", nullptr, "R2"}};
  const SpiceCase cases[] = {
      {{"thevenin", "1", "1k", "2k", "3k", "12", "6"}, thevenin},
      {{"thevenin", "2", "470", "1.2k", "10k", "9", "24"}, thevenin},
      {{"thevenin", "3", "2.2k", "2.2k", "1k", "5m", "-3"}, thevenin},
      {{"thevenin", "4", "100", "330", "47", "600", "1.5"}, thevenin},
      {{"bridge", "12", "1k", "2k", "2k", "1k", "500"}, bridge},
      {{"bridge", "-9", "4.7k", "4.7k", "10k", "2.2k", "1"}, bridge},
      {{"millman", "10", "-5", "0", "1k", "2k", "3k"}, millman},
      {{"millman", "-12", "0", "-3", "470", "1.2k", "22"}, millman},
      {{"superposition", "12", "6", "1k", "2k"}, superposition},
      {{"superposition", "-1.5", "250m", "4.7k", "33"}, superposition},
  };
  // Checked once, before the loop, rather than for every case.
  const bool ngspice = HaveNgspice();
  for (const SpiceCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.command));
    std::vector<std::string> args = c.command;
    // --json goes straight after the command name, and the same slot is then changed to --spice.
    // Both runs get the same values, so their results and netlist belong together.
    args.insert(args.begin() + 1, "--json");
    const std::map<std::string, double> results = JsonNumbers(RunCli(args).out, "results");
    args[1] = "--spice";
    const std::filesystem::path file = WriteNetlist(RunCli(args).out);

    // orvex's own solve reads the netlist back. Its "nodes" and "elements" objects give the
    // voltages and the currents through elements that FromSolution refers to.
    const CliOutcome solved = RunCli({"solve", "--json", file.string()});
    ASSERT_EQ(solved.status, 0) << solved.err;
    const std::map<std::string, double> nodes = JsonNumbers(solved.out, "nodes");
    const std::map<std::string, double> currents = JsonNumbers(solved.out, "elements");
    for (const FromSolution& f : c.results) {
      ASSERT_EQ(results.count(f.result), 1u) << f.result;
      const auto& source = f.node ? nodes : currents;
      const std::string name = f.node ? f.node : f.element;
      ASSERT_EQ(source.count(name), 1u) << name << " in " << solved.out;
      ExpectClose(results.at(f.result), source.at(name), f.result);
    }
    // Every node voltage that orvex reports must also be printed by ngspice, within 1e-5 relative
    // plus 1e-9 absolute.
    if (ngspice) {
      const std::map<std::string, double> simulated = Ngspice(file);
      for (const auto& [node, volts] : nodes) {
        ASSERT_EQ(simulated.count(node), 1u) << node << ": ngspice gave no voltage";
        // The simulator prints six significant digits.
        EXPECT_NEAR(simulated.at(node), volts, 1e-5 * std::fabs(volts) + 1e-9) << node;
      }
    }
    // Each netlist file is deleted once its case is done.
    std::filesystem::remove(file);
  }
  // The skip comes after all the cases, so the orvex checks above have already run; a run without
  // the simulator is then reported as skipped.
  if (!ngspice) {
    GTEST_SKIP() << "ngspice is not installed (make deps installs it): the netlists were solved "
                    "by orvex solve only";
  }
}

// A conversion's netlist is the given network: read back, it measures between its terminals
// what the network of the command's results measures.
TEST(ProblemCommands, ConversionNetlistsMeasureAsTheirResults) {
  using circuit::textbook::MeasureTerminals;
  // Each value set is converted in both directions, with values from milliohms to megaohms.
  for (const std::vector<std::string>& values :
       {std::vector<std::string>{"1k", "2k", "3k"}, {"95k", "4", "877"}, {"2.2m", "2.2M", "47"}}) {
    for (const char* command : {"delta-wye", "wye-delta"}) {
      SCOPED_TRACE(command + ::testing::PrintToString(values));
      std::vector<std::string> args = {command, "--spice"};
      args.insert(args.end(), values.begin(), values.end());
      const circuit::Netlist read = circuit::ReadNetlist(RunCli(args).out, "spice");
      // The reference, terminal 3, is written 0: copied into a network whose reference is 3.
      circuit::Netlist given("3");
      for (const circuit::Element& e : read.Elements()) {
        // Each read element is copied with its kind, name, node names and value into the network
        // whose reference is "3".
        given.Add(e.kind, e.name, read.NodeName(e.first), read.NodeName(e.second), e.value);
      }
      args[1] = "--json";
      const std::map<std::string, double> r = spice::JsonNumbers(RunCli(args).out, "results");
      const bool toWye = std::string(command) == "delta-wye";
      // The network the printed results describe, built with the same textbook helpers from the
      // JSON values.
      const circuit::Netlist result =
          toWye ? circuit::textbook::Wye(r.at("R1"), r.at("R2"), r.at("R3"))
                : circuit::textbook::Delta(r.at("R12"), r.at("R13"), r.at("R23"));
      // MeasureTerminals gives the resistance between each pair of terminals. Matching pairs show
      // that the given network and the converted one are equivalent.
      const auto measured = MeasureTerminals(given);
      const auto expected = MeasureTerminals(result);
      spice::ExpectClose(expected.r12, measured.r12, "1-2");
      spice::ExpectClose(expected.r13, measured.r13, "1-3");
      spice::ExpectClose(expected.r23, measured.r23, "2-3");
    }
  }
}

}  // namespace
}  // namespace orvex::testing
