/*
 * Tests the top-level command line: ParseCommandLine turns the words into a CommandLine whose
 * action is either the full-screen program or a subcommand, and RunCommandLine prints help, the
 * version or a refusal and returns the exit status. RunParsed runs both in-process, with memory
 * streams in place of standard output and error. RunBinary starts the built executable through a
 * shell, so the same texts and statuses are also checked from outside the process. The expected
 * texts come from UsageText and VersionText, so the tests check when and where those texts are
 * printed and the shape of their lines.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/RunCommandLine.h"
#include "cli/Subcommands.h"
#include "cli/Usage.h"

namespace orvex::cli {
namespace {

using Action = CommandLine::Action;

// What one run produced: the text of both streams and the exit status. The status stays -1 when
// the run could not be started or did not end by exiting.
struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

// Everything written to a memory stream, once it is closed.
class MemoryStream {
 public:
  // open_memstream allocates data_ and keeps data_ and size_ up to date as the stream is written,
  // but they are only final after a flush or a close, which is why Take closes the stream first.
  MemoryStream() : file_(open_memstream(&data_, &size_)) {}
  // Closes the stream only if Take has not already closed it (Take sets file_ to null), then frees
  // the buffer in both cases.
  ~MemoryStream() {
    if (file_) std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  // Can be called once: afterwards file_ is null, and the returned string copies the buffer, which
  // the destructor still frees.
  std::string Take() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  // Declared after data_ and size_, so those are initialised before the constructor passes their
  // addresses to open_memstream.
  std::FILE* file_;
};

// The path a real invocation takes, without the process: parse, then run with the two memory
// streams, then collect both texts.
Outcome RunParsed(const std::vector<std::string>& args) {
  MemoryStream out, err;
  Outcome outcome;
  outcome.status = RunCommandLine(ParseCommandLine(args), out.file(), err.file());
  outcome.out = out.Take();
  outcome.err = err.Take();
  return outcome;
}

// The built program itself, without a terminal: standard input from /dev/null and TERM
// unset.
Outcome RunBinary(const std::string& args) {
  // Standard error goes to a file in the test's temporary directory because popen reads only
  // standard output; each call overwrites the same file.
  std::string errFile = ::testing::TempDir() + "orvex-cli-stderr";
  // ORVEX_BINARY_DIR is joined to the literal before it at compile time. env -u TERM removes TERM
  // and </dev/null gives no input, so the program sees no terminal.
  std::string command =
      "env -u TERM " ORVEX_BINARY_DIR "/orvex " + args + " </dev/null 2>" + errFile;
  Outcome outcome;
  std::FILE* pipe = popen(command.c_str(), "r");
  // EXPECT rather than ASSERT because this function returns a value; the early return then leaves
  // the status at -1 and both texts empty.
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.out.append(buffer, n);
  int status = pclose(pipe);
  // pclose gives a wait status: only a normal exit yields the program's exit code, and an ending
  // by a signal gives -1.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // If the file cannot be opened, err stays empty.
  if (std::FILE* f = std::fopen(errFile.c_str(), "r")) {
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) outcome.err.append(buffer, n);
    std::fclose(f);
  }
  return outcome;
}

// Every top-level refusal: the program's prefix and the reason on one line, then the hint line,
// both ending in a newline.
std::string Refusal(const std::string& what) {
  return "orvex: " + what + "\nTry 'orvex --help' for more information.\n";
}

// With no command word, the options only set flags and the action stays the full-screen program.
// The defaults are mono off, title on and conventional off. A repeated --mono stays on, and a lone
// "--" only ends the options.
TEST(CommandLine, OptionsOfTheFullScreenProgram) {
  struct Case {
    std::vector<std::string> args;
    bool mono, title, conventional;
  };
  const Case cases[] = {
      {{}, false, true, false},
      {{"--mono"}, true, true, false},
      {{"--no-title"}, false, false, false},
      {{"--conventional"}, false, true, true},
      {{"--conventional", "--mono", "--no-title", "--mono"}, true, false, true},
      {{"--"}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine command = ParseCommandLine(c.args);
    EXPECT_EQ(command.action, Action::kScreens);
    EXPECT_EQ(command.options.mono, c.mono);
    EXPECT_EQ(command.options.title, c.title);
    EXPECT_EQ(command.options.conventional, c.conventional);
  }
}

// Options before the command word set the shared flags. Every word after the command word, even
// --help, --version or a second "--", goes to the command untouched. In the last case the first
// "--" ends the top-level options, so "solve" after it is still read as the command.
TEST(CommandLine, TheFirstWordThatIsNoOptionNamesTheCommandWhichGetsTheRest) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> rest;
    bool mono, conventional;
  };
  const Case cases[] = {
      {{"solve"}, {}, false, false},
      {{"solve", "net.cir", "--json"}, {"net.cir", "--json"}, false, false},
      {{"--mono", "--conventional", "solve", "-"}, {"-"}, true, true},
      {{"solve", "--help", "--version"}, {"--help", "--version"}, false, false},
      {{"--", "solve", "--"}, {"--"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CommandLine command = ParseCommandLine(c.args);
    ASSERT_EQ(command.action, Action::kSubcommand);
    EXPECT_EQ(command.subcommand->name, "solve");
    EXPECT_EQ(command.arguments, c.rest);
    EXPECT_EQ(command.options.mono, c.mono);
    EXPECT_EQ(command.options.conventional, c.conventional);
  }
}

// Help and version go to out with status 0, and refusals go only to err with status 2. Reading
// stops at help or version, so later words such as --bogus or x are never checked, but an unknown
// option before --help is refused first. Command names match case by case, and "-", "", and an
// option-like word after "--" are all taken as command names.
TEST(CommandLine, HelpVersionAndRefusalsPrintTheirTextsWithTheirExitStatus) {
  const std::string version = VersionText() + "\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // "help" stands for the usage text
    std::string err;
  };
  const Case cases[] = {
      {{"--help"}, 0, "help", ""},
      {{"-h"}, 0, "help", ""},
      {{"--mono", "--help"}, 0, "help", ""},
      {{"--help", "--bogus"}, 0, "help", ""},  // help ends the reading where it stands
      {{"--version"}, 0, version, ""},
      {{"--no-title", "--version", "x"}, 0, version, ""},
      {{"--bogus"}, 2, "", Refusal("unknown option '--bogus'")},
      {{"--mono", "-x"}, 2, "", Refusal("unknown option '-x'")},
      {{"-hV"}, 2, "", Refusal("unknown option '-hV'")},
      {{"---help"}, 2, "", Refusal("unknown option '---help'")},
      {{"--mono=yes"}, 2, "", Refusal("option '--mono' takes no value")},
      {{"--help="}, 2, "", Refusal("option '--help' takes no value")},
      {{"--bogus", "--help"}, 2, "", Refusal("unknown option '--bogus'")},
      {{"frobnicate"}, 2, "", Refusal("unknown command 'frobnicate'")},
      {{"Solve"}, 2, "", Refusal("unknown command 'Solve'")},
      {{"--solve"}, 2, "", Refusal("unknown option '--solve'")},
      {{"-"}, 2, "", Refusal("unknown command '-'")},
      {{""}, 2, "", Refusal("unknown command ''")},
      {{"--", "--mono"}, 2, "", Refusal("unknown command '--mono'")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    Outcome outcome = RunParsed(c.args);
    EXPECT_EQ(outcome.status, c.status);
    // The "help" marker is replaced here by the real usage text, so the table does not have to
    // repeat it.
    EXPECT_EQ(outcome.out, c.out == "help" ? UsageText() : c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// The version must read "orvex X.Y.Z". The help must start with the usage line, name every option
// and command with its arguments, and keep every line under 80 characters.
TEST(CommandLine, VersionIsThreeNumbersAndHelpNamesEveryOption) {
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(orvex \d+\.\d+\.\d+)")))
      << VersionText();
  std::string help = UsageText();
  // rfind with position 0 can only match at the start, so a result of 0 means the text begins with
  // the usage line.
  EXPECT_EQ(help.rfind("Usage: orvex [OPTION]...\n", 0), 0u) << help;
  for (const char* option :
       {"--mono", "--no-title", "--conventional", "-h, --help", "--version", "solve FILE|-",
        "thevenin CASE R1 R2 R3 V1 V2", "delta-wye R12 R13 R23", "wye-delta R1 R2 R3",
        "bridge VS R1 R2 R3 R4 R5", "millman V1 V2 V3 R1 R2 R3", "superposition V1 V2 R1 R2"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.find("conventional direction"), std::string::npos);
  // end is the position of each newline, so end - start is the line's length without it. A text
  // whose last line has no newline fails the assertion, which ends the test.
  for (std::size_t start = 0, end; start < help.size(); start = end + 1) {
    end = help.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "the text ends with a newline";
    EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
  }
}

// The same texts and statuses from the real executable, showing that without a terminal it answers
// on its streams instead of starting the screens.
TEST(CommandLine, TheBuiltProgramAnswersWithoutATerminal) {
  Outcome version = RunBinary("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText() + "\n");
  EXPECT_EQ(version.err, "");

  Outcome help = RunBinary("--no-title --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, UsageText());
  EXPECT_EQ(help.err, "");

  // A command goes to its own code, which reads the rest of the line.
  Outcome solved = RunBinary("--no-title solve " ORVEX_SOURCE_DIR "/examples/bridge.cir");
  EXPECT_EQ(solved.status, 0);
  // The example netlist is read by the solve command itself, whose output includes the node
  // voltages.
  EXPECT_NE(solved.out.find("Node voltages"), std::string::npos) << solved.out;

  Outcome refused = RunBinary("--colour");
  EXPECT_EQ(refused.status, 2);
  // A refusal writes nothing to standard output.
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, Refusal("unknown option '--colour'"));
}

}  // namespace
}  // namespace orvex::cli
