/*
 * Runs one problem from the command line. Read walks the words after the command's name, taking
 * options until "--" and checking each value in turn against the command's argument table with the
 * screen's entry rules; it throws a Refusal at the first bad word. RunProblemCommand turns a
 * refusal into a message on err with exit kExitBadArgument, prints the usage for --help, and
 * otherwise calls the command's solve function once. Write prints the chosen form of the
 * SolvedProblem, and ReportFailures then lists on err what could not be computed and decides
 * between exit 0 and kExitNoSolution.
 */
#include "cli/ProblemCommand.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "circuit/SpiceWriter.h"
#include "cli/ProblemOutput.h"
#include "core/Real.h"
#include "core/RuntimeError.h"
#include "quantities/ValueEntry.h"

namespace orvex::cli {
namespace {

// kResults is the plain listing used when no form option appears; each of the other three matches
// one option.
enum class Form { kResults, kJson, kWork, kSpice };

// Thrown while reading the command line; RunProblemCommand prints its message after the command's
// name.
struct Refusal {
  std::string message;
};

struct Request {
  bool help = false;
  Form form = Form::kResults;
  std::vector<GivenValue> values;
};

// "-5" and "-.5m" are values (a source may be negative); "-x" and "--x" are options.
bool LooksLikeOption(std::string_view word) {
  // A lone "-" is too short and is read as a value; "-5" fails the second test because '5' is
  // neither '-' nor a letter.
  if (word.size() < 2 || word[0] != '-') return false;
  return word[1] == '-' || std::isalpha(static_cast<unsigned char>(word[1]));
}

std::optional<Form> FormOption(std::string_view word) {
  if (word == "--json") return Form::kJson;
  if (word == "--work") return Form::kWork;
  if (word == "--spice") return Form::kSpice;
  return std::nullopt;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

GivenValue CheckCase(const ProblemArgument& argument, const std::string& word) {
  // Only a single digit from 1 to 4 passes, so "01" and "1.0" are refused by their length.
  if (word.size() != 1 || word[0] < '1' || word[0] > '4') {
    throw Refusal{std::string(argument.name) + " " + Quoted(word) + ": the case is 1, 2, 3 or 4"};
  }
  // The case number is kept as the float value, so "3" gives 3.
  return {word, static_cast<float>(word[0] - '0')};
}

// Why CheckEntry refused a text without a reason of its own (the screen just asks again).
std::string SilentRefusal(const std::string& word) {
  // Text that is empty or only spaces reads as "no value given"; any other refusal without a
  // reason is reported as a zero resistance.
  return word.find_first_not_of(' ') == std::string::npos ? "no value given"
                                                          : "a resistance of 0 is refused";
}

// The value with the field's entry rules, rounded to single precision as the field keeps it.
GivenValue CheckValue(const ProblemArgument& argument, const std::string& word) {
  // Case arguments skip CheckEntry; every other kind is checked as a resistance field or a source
  // field.
  if (argument.kind == ArgumentKind::kCase) return CheckCase(argument, word);
  const FieldKind kind =
      argument.kind == ArgumentKind::kResistance ? FieldKind::kResistance : FieldKind::kSource;
  const EntryCheck check = CheckEntry(word, kind);
  const std::string named = std::string(argument.name) + " " + Quoted(word) + ": ";
  if (!check.accepted) {
    throw Refusal{named + (check.reason.empty() ? SilentRefusal(word) : check.reason)};
  }
  float value = 0;
  try {
    // The checked value is narrowed to single precision; a RuntimeError thrown during the
    // conversion becomes "out of range".
    value = ToSingle(Real(check.value));
  } catch (const RuntimeError&) {
    throw Refusal{named + "out of range"};
  }
  // The bound is compared with the single-precision value; with the default kUnlimited no finite
  // value is refused, and negative values always pass.
  if (value > argument.most) {
    char most[32];
    // %g prints the bound compactly, so a bound of 600 reads "at most 600 V".
    std::snprintf(most, sizeof most, "%g", static_cast<double>(argument.most));
    throw Refusal{named + "at most " + most + " V"};
  }
  // The entry check's text is kept, not the raw word; CommandText later repeats it in the netlist
  // title.
  return {check.text, value};
}

// Options and values may be mixed in any order; values fill the command's arguments from left to
// right.
Request Read(const ProblemCommand& command, const std::vector<std::string>& args) {
  Request request;
  std::optional<Form> chosen;
  bool optionsEnded = false;
  for (const std::string& word : args) {
    // Only the first "--" ends the options; after it, a later "--" or "-x" is taken as a value.
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && LooksLikeOption(word)) {
      // Help returns at once, so the words after it are never checked, even bad ones.
      if (word == "--help" || word == "-h") {
        request.help = true;
        return request;
      }
      const std::optional<Form> form = FormOption(word);
      if (!form) throw Refusal{"unknown option " + Quoted(word)};
      // Repeating the same form option is allowed; two different form options are refused.
      if (chosen && *chosen != *form) throw Refusal{"choose one of --json, --work and --spice"};
      chosen = form;
      continue;
    }
    // Once every argument has a value, the current word has nothing left to fill.
    if (request.values.size() == command.arguments.size()) {
      throw Refusal{"one value too many: " + Quoted(word) + " (the values are " +
                    std::string(command.argumentsText) + ")"};
    }
    request.values.push_back(CheckValue(command.arguments[request.values.size()], word));
  }
  // Names the first argument without a value: bridge given only VS and R1 reports "R2 is missing".
  if (request.values.size() < command.arguments.size()) {
    throw Refusal{std::string(command.arguments[request.values.size()].name) +
                  " is missing (the values are " + std::string(command.argumentsText) + ")"};
  }
  request.form = chosen.value_or(Form::kResults);
  return request;
}

// Builds the help text from the command's own table, so every problem's usage lists its own
// arguments.
std::string Usage(const ProblemCommand& command) {
  std::string text = "Usage: orvex [OPTION]... " + std::string(command.name) +
                     " [--json|--work|--spice] " + std::string(command.argumentsText) + "\n";
  text += "Solves " + std::string(command.summary) + " without the screen.\n\n";
  for (const ProblemArgument& argument : command.arguments) {
    std::string name(argument.name);
    // Pads each name to six columns so the help texts line up; resize also cuts a longer name to
    // six characters.
    name.resize(6, ' ');
    text += "  " + name + std::string(argument.help) + "\n";
  }
  text +=
      "\nResistances are ohms, followed by k (kilo) or M or m (mega) if needed; source\n"
      "values are volts, followed by m, u, n or p (milli, micro, nano, pico) if needed.\n"
      "The results print as the screen shows them, one per line.\n"
      "  --json   exact values in base units, with the inputs as used\n"
      "  --work   the worked solution (--conventional before the command: conventional\n"
      "           current directions)\n"
      "  --spice  a netlist of the circuit, for orvex solve or a circuit simulator\n"
      "Exit status: 0 solved, 2 bad command line, 3 a result could not be computed.\n";
  return text;
}

// What could not be computed, one line each on err: the reasons the problem gives, or the
// results' own words; true when everything was computed.
bool ReportFailures(const ProblemCommand& command, const SolvedProblem& solved, std::FILE* err) {
  // Results' own failure words are added only when the problem gave no reasons, but any failed
  // result still makes the call return false.
  const std::string name(command.name);
  std::vector<std::string> lines = solved.failures;
  bool failed = false;
  for (const ReportValue& v : solved.report.results) {
    if (v.failure.empty()) continue;
    failed = true;
    if (solved.failures.empty()) lines.push_back("no value for " + v.label + ": " + v.failure);
  }
  // With no failed result, nothing is printed and the exit is 0, even if solved.failures holds
  // reasons.
  if (!failed) return true;
  // Results computed from a failed one fail for the same reason: each reason once.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // A line prints only if it does not appear earlier in the list, so "a", "b", "a" prints a and
    // b.
    if (std::find(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(k), lines[k]) ==
        lines.begin() + static_cast<std::ptrdiff_t>(k)) {
      std::fprintf(err, "orvex %s: %s\n", name.c_str(), lines[k].c_str());
    }
  }
  return false;
}

// Only case arguments are gathered, since the report lists the other inputs itself; values and
// arguments share indices because Read fills them in order.
std::vector<JsonInput> CaseInputs(const ProblemCommand& command,
                                  const std::vector<GivenValue>& values) {
  std::vector<JsonInput> inputs;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (command.arguments[k].kind == ArgumentKind::kCase) {
      inputs.push_back({command.arguments[k].name, values[k].value});
    }
  }
  return inputs;
}

// The command that gives these values, as the netlist's title.
std::string CommandText(const ProblemCommand& command, const std::vector<GivenValue>& values) {
  // Uses each value's kept text, so the title has the form "orvex bridge" followed by the entered
  // values, without the form option.
  std::string text = "orvex " + std::string(command.name);
  for (const GivenValue& value : values) text += " " + value.text;
  return text;
}

void Write(const ProblemCommand& command, const Request& request, const SolvedProblem& solved,
           const Options& options, std::FILE* out) {
  switch (request.form) {
    case Form::kResults:
      WriteResults(out, solved.report);
      break;
    case Form::kJson:
      WriteReportJson(out, command.name, CaseInputs(command, request.values), solved.report);
      break;
    case Form::kWork:
      // The worked solution is built only now, in the chosen current convention; RunProblemCommand
      // has already checked that work is set.
      WriteWorked(out, solved.work(options.conventional ? CurrentConvention::kConventional
                                                        : CurrentConvention::kElectronFlow));
      break;
    case Form::kSpice: {
      // The netlist is copied so that its title can be replaced with the command that reproduces
      // it.
      circuit::Netlist netlist = solved.netlist();
      netlist.title = CommandText(command, request.values);
      std::fputs(circuit::SpiceText(netlist).c_str(), out);
      break;
    }
  }
}

}  // namespace

int RunProblemCommand(const ProblemCommand& command, const std::vector<std::string>& args,
                      const Options& options, std::FILE* out, std::FILE* err) {
  Request request;
  try {
    request = Read(command, args);
  } catch (const Refusal& refusal) {
    // %.*s prints the string_view name with its length, since the name need not end in a null.
    std::fprintf(err, "orvex %.*s: %s\nTry 'orvex %.*s --help' for more information.\n",
                 static_cast<int>(command.name.size()), command.name.data(),
                 refusal.message.c_str(), static_cast<int>(command.name.size()),
                 command.name.data());
    return kExitBadArgument;
  }
  // Help is answered before solve is called, so no problem is solved.
  if (request.help) {
    std::fputs(Usage(command).c_str(), out);
    return 0;
  }
  const SolvedProblem solved = command.solve(request.values);
  // This check comes before anything is written, so no partial output precedes the error.
  if (request.form == Form::kWork && !solved.work) {
    std::fprintf(err, "orvex %s: no worked solution for this problem yet\n",
                 std::string(command.name).c_str());
    return kExitBadArgument;
  }
  // Output is written even when some results failed; the failures then go to err and the exit
  // status is kExitNoSolution.
  Write(command, request, solved, options, out);
  return ReportFailures(command, solved, err) ? 0 : kExitNoSolution;
}

}  // namespace orvex::cli
