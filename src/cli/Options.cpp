/*
 * Parses arguments left to right: option words are looked up in the option table and applied to
 * one command line, a bare -- ends options, and the first other word must name a subcommand, which
 * takes every word after it. An unknown word or an option given a value returns a refusal at once.
 */
#include "cli/Options.h"

#include <span>
#include <string_view>

#include "cli/OptionTable.h"
#include "cli/Subcommands.h"

namespace orvex::cli {
namespace {

CommandLine Refuse(std::string refusal) {
  CommandLine command;
  command.action = CommandLine::Action::kRefused;
  command.refusal = std::move(refusal);
  return command;
}

bool LooksLikeOption(std::string_view word) {
  // A lone - is not an option, so it goes to the subcommand lookup.
  return word.size() > 1 && word.front() == '-';
}

// The option the word names, or null. "--name=value" names "--name" (which takes no value).
const OptionSpec* FindOption(std::string_view word) {
  std::string_view name = word.substr(0, word.find('='));
  for (const OptionSpec& option : OptionTable()) {
    // Long names match on the part before any =, short names only as the whole word, so -h=x is
    // unknown.
    if (name == option.name || (!option.shortName.empty() && word == option.shortName)) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine command;
  bool optionsEnded = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& word = args[k];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && LooksLikeOption(word)) {
      const OptionSpec* option = FindOption(word);
      if (option == nullptr) return Refuse("unknown option '" + word + "'");
      if (word.find('=') != std::string::npos) {
        return Refuse("option '" + std::string(option->name) + "' takes no value");
      }
      option->apply(command);
      // An option that changes the action ends the reading, leaving the words after it unread.
      if (command.action != CommandLine::Action::kScreens) return command;
      continue;
    }
    const Subcommand* subcommand = FindSubcommand(word);
    if (subcommand == nullptr) return Refuse("unknown command '" + word + "'");
    command.action = CommandLine::Action::kSubcommand;
    command.subcommand = subcommand;
    command.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(k) + 1, args.end());
    return command;
  }
  return command;
}

}  // namespace orvex::cli
