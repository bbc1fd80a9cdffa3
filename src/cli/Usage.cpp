/*
 * Builds the --help and --version texts. Options and subcommands are each printed as two-column
 * lists. The term column of each list is as wide as that list's longest term, measured with the
 * same term builders that print the lines, so widths and lines always agree.
 */
#include "cli/Usage.h"

#include <algorithm>
#include <string_view>

#include "cli/OptionTable.h"
#include "cli/Subcommands.h"
#include "cli/Version.h"

namespace orvex::cli {
namespace {

// One line of a two-column list: the term, padded to `width`, then its explanation.
std::string ListLine(std::string_view term, std::size_t width, std::string_view text) {
  std::string line = "  ";
  line += term;
  // The min keeps the subtraction from wrapping when a term is longer than width, and such a term
  // gets just two spaces. Example: width 10 with a term of 6 gives 6 spaces; a term of 12 gives 2.
  line.append(width + 2 - std::min(width, term.size()), ' ');
  line += text;
  line += '\n';
  return line;
}

std::string OptionTerm(const OptionSpec& option) {
  std::string term;
  if (!option.shortName.empty()) {
    // An option with a short name reads "short, long"; otherwise only the long name.
    term += option.shortName;
    term += ", ";
  }
  term += option.name;
  return term;
}

std::string SubcommandTerm(const Subcommand& command) {
  std::string term(command.name);
  if (!command.arguments.empty()) {
    term += ' ';
    term += command.arguments;
  }
  return term;
}

}  // namespace

std::string UsageText() {
  // Each list has its own column for the explanations, so that long command forms leave
  // the options' lines short.
  std::size_t width = 0;
  for (const OptionSpec& option : OptionTable()) width = std::max(width, OptionTerm(option).size());
  std::size_t commandWidth = 0;
  for (const Subcommand& command : Subcommands()) {
    commandWidth = std::max(commandWidth, SubcommandTerm(command).size());
  }

  std::string text = "Usage: orvex [OPTION]...\n";
  // The COMMAND form and the commands section appear only when the table has entries.
  if (!Subcommands().empty()) text += "       orvex [OPTION]... COMMAND [ARGUMENT]...\n";
  text +=
      "Solves DC resistor networks in a full-screen 80x25 terminal program: the\n"
      "Thevenin-Norton theorems, delta-wye conversions, bridge circuits, Millman's\n"
      "theorem and superposition.\n"
      "\nOptions:\n";
  for (const OptionSpec& option : OptionTable()) {
    text += ListLine(OptionTerm(option), width, option.help);
  }
  if (!Subcommands().empty()) {
    text += "\nCommands (no terminal needed; 'orvex COMMAND --help' tells more):\n";
    for (const Subcommand& command : Subcommands()) {
      text += ListLine(SubcommandTerm(command), commandWidth, command.summary);
    }
  }
  text +=
      "\nIn the program, pick a problem with its number, type each value and press\n"
      "Enter; F1 shows the help page of the screen. The manual page orvex(1) tells\n"
      "more.\n";
  return text;
}

std::string VersionText() {
  return std::string("orvex ") + kVersion;
}

}  // namespace orvex::cli
