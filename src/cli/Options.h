#pragma once
// The command line: options of the full-screen program, --help, --version, and the
// commands that run without a terminal.

#include <string>
#include <vector>

namespace orvex::cli {

// Exit status of a refused command line (unknown option, bad argument).
inline constexpr int kExitBadArgument = 2;

// The choices the options make.
struct Options {
  bool mono = false;          // the monochrome colour scheme
  bool title = true;          // the title screen at start
  bool conventional = false;  // current arrows in the conventional direction, from + to -
};

struct Subcommand;

// What a command line asks for.
struct CommandLine {
  enum class Action {
    kScreens,     // run the full-screen program with `options`
    kHelp,        // print the usage of every form
    kVersion,     // print "orvex X.Y.Z"
    kSubcommand,  // run `subcommand` with `arguments`
    kRefused,     // print `refusal` and the usage hint
  };
  Action action = Action::kScreens;
  Options options;
  const Subcommand* subcommand = nullptr;
  std::vector<std::string> arguments;  // everything after the subcommand's name
  std::string refusal;                 // what was wrong, naming the word
};

// Reads the arguments (without the program's own name) from left to right. Options come
// first; the first word that is not an option names a subcommand, and everything after it
// belongs to that subcommand. --help and --version end the reading where they stand.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace orvex::cli
