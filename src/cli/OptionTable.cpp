/*
 * Holds the option table as constexpr data, each entry pairing its names and help line with a
 * captureless lambda that sets one field of the command line.
 */
#include "cli/OptionTable.h"

namespace orvex::cli {
namespace {

// --help and --version set an action other than kScreens, which makes the parser stop at them.
constexpr OptionSpec kOptions[] = {
    {"--mono", "", "use the monochrome colour scheme (as NO_COLOR does)",
     [](CommandLine& c) { c.options.mono = true; }},
    {"--no-title", "", "start at the main menu, without the title screen",
     [](CommandLine& c) { c.options.title = false; }},
    {"--conventional", "", "draw current arrows in the conventional direction (+ to -)",
     [](CommandLine& c) { c.options.conventional = true; }},
    {"--help", "-h", "show this help and exit",
     [](CommandLine& c) { c.action = CommandLine::Action::kHelp; }},
    {"--version", "", "show the version and exit",
     [](CommandLine& c) { c.action = CommandLine::Action::kVersion; }},
};

}  // namespace

std::span<const OptionSpec> OptionTable() {
  return kOptions;
}

}  // namespace orvex::cli
