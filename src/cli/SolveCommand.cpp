/*
 * Implements orvex solve. Parse turns the words into Arguments and throws UsageError for bad words
 * or combinations. Solve reads the netlist, builds and solves the circuit, optionally adds a
 * Thevenin equivalent and a superposition, and writes one of three reports. A ProgressLine on err
 * follows the reading, solving and writing phases. RunSolve maps each error type to its exit
 * status.
 */
#include "cli/SolveCommand.h"

#include <chrono>
#include <memory>
#include <new>
#include <optional>

#include "circuit/Errors.h"
#include "circuit/NetlistReader.h"
#include "cli/ProgressLine.h"
#include "cli/SolveReport.h"

namespace orvex::cli {

namespace {

constexpr const char* kUsage =
    "usage: orvex solve [options] FILE|-\n"
    "Solves a DC netlist (R, V and I elements in SPICE form) read from FILE or standard input.\n"
    "  --json               exact values as JSON\n"
    "  --thevenin A B       the Thevenin and Norton equivalent between nodes A and B\n"
    "  --load NAME          with --thevenin: remove the load element NAME first\n"
    "  --superposition      node voltages due to each source alone, and their sum\n"
    "  --summary            counts, timings and extreme voltages only\n"
    "  --allow-negative     accept negative resistances\n"
    "Exit status: 0 solved, 1 the results could not be written, 2 bad command line or\n"
    "netlist error, 3 unsolvable circuit.\n";

struct Arguments {
  std::string file;
  bool json = false;
  bool summary = false;
  bool superposition = false;
  bool allowNegative = false;
  bool help = false;
  std::optional<std::pair<std::string, std::string>> thevenin;
  std::string load;
};

struct UsageError {
  std::string message;
};

// Options may come before or after the file name; a lone "-" fails the length test and becomes the
// file name for standard input.
Arguments Parse(const std::vector<std::string>& args) {
  Arguments a;
  bool haveFile = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // next consumes the following word; "--thevenin a" with nothing after it throws "--thevenin
    // needs two node names".
    auto next = [&](const char* what) -> const std::string& {
      if (k + 1 >= args.size()) throw UsageError{arg + " needs " + what};
      return args[++k];
    };
    if (arg == "--json") {
      a.json = true;
    } else if (arg == "--summary") {
      a.summary = true;
    } else if (arg == "--superposition") {
      a.superposition = true;
    } else if (arg == "--allow-negative") {
      a.allowNegative = true;
    } else if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else if (arg == "--thevenin") {
      // The first name is taken in its own statement so that the two next() calls run in order;
      // inside one argument list their order would be unspecified.
      const std::string& first = next("two node names");
      a.thevenin.emplace(first, next("two node names"));
    } else if (arg == "--load") {
      a.load = next("an element name");
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown option " + arg};
    } else if (haveFile) {
      throw UsageError{"only one netlist, please: " + a.file + " and " + arg};
    } else {
      a.file = arg;
      haveFile = true;
    }
  }
  // Help skips the later checks, so "--help" without a file or with conflicting options still
  // prints the usage.
  if (a.help) return a;
  if (!haveFile) throw UsageError{"which netlist? give a file name, or - for standard input"};
  if (!a.load.empty() && !a.thevenin) throw UsageError{"--load goes with --thevenin"};
  if (a.summary && (a.json || a.superposition)) {
    throw UsageError{"--summary cannot be combined with --json or --superposition"};
  }
  return a;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Solve(const Arguments& a, std::FILE* out, std::FILE* err) {
  using namespace circuit;
  const auto start = std::chrono::steady_clock::now();
  // The progress line lives for the whole solve; its destructor clears the line even when an
  // exception leaves early.
  ProgressLine progress(err);
  const Netlist netlist = ReadNetlistFile(a.file, &progress);
  const double readSeconds = SecondsSince(start);
  // Netlist warnings go to err before solving, and do not stop the solve.
  for (const std::string& warning : netlist.warnings) std::fprintf(err, "%s\n", warning.c_str());

  // These options carry allowNegative and the progress line into every Circuit built below.
  const SolveOptions options{a.allowNegative, false, &progress};
  std::optional<TheveninTerminals> terminals;
  if (a.thevenin) {
    // The terminals and the load are resolved from the netlist before any circuit is built.
    terminals = FindTerminals(netlist, a.thevenin->first, a.thevenin->second, a.load);
  }
  const Circuit circuit(netlist, options);
  const auto solveStart = std::chrono::steady_clock::now();
  progress.Phase("solving");
  const Solution solution = circuit.Solve();
  SolveReport report{netlist, solution, std::nullopt, nullptr};
  // When a load is named, a separate Circuit without it gives the equivalent; the main solution
  // above still includes the load.
  if (terminals) {
    // Without a load the equivalent reuses the circuit's factorization.
    const TheveninEquivalent equivalent =
        terminals->load == Netlist::kMissing
            ? TheveninBetween(circuit, terminals->a, terminals->b)
            : TheveninBetween(Circuit(netlist, options, terminals->load), terminals->a,
                              terminals->b);
    report.thevenin = TheveninSection{a.thevenin->first, a.thevenin->second, a.load, equivalent};
  }
  std::optional<Superposition> superposition;
  if (a.superposition) superposition = SuperposeSources(circuit);
  // report holds a pointer into the local superposition, so report must not outlive this function.
  report.superposition = superposition ? &*superposition : nullptr;
  // The solve time includes the Thevenin and superposition work.
  const double solveSeconds = SecondsSince(solveStart);
  progress.Phase("writing");

  if (a.summary) {
    WriteSummary(out, report, circuit,
                 SolveSummary{readSeconds, solveSeconds, SecondsSince(start)});
  } else if (a.json) {
    WriteJson(out, report);
  } else {
    WriteListing(out, report);
  }
  progress.Finish();
  // A failed flush, such as on a full disk, gives kExitWriteFailed; the progress line is cleared
  // before the flush.
  return std::fflush(out) == 0 ? 0 : kExitWriteFailed;
}

}  // namespace

int RunSolve(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  try {
    const Arguments a = Parse(args);
    if (a.help) {
      std::fputs(kUsage, out);
      return 0;
    }
    return Solve(a, out, err);
  } catch (const UsageError& e) {
    std::fprintf(err, "orvex solve: %s\nTry 'orvex solve --help' for more information.\n",
                 e.message.c_str());
    return kExitBadArgument;
  } catch (const circuit::NetlistError& e) {
    std::fprintf(err, "orvex solve: %s\n", e.what());
    return kExitNetlist;
  } catch (const circuit::CircuitError& e) {
    std::fprintf(err, "orvex solve: %s\n", e.what());
    return kExitUnsolvable;
  } catch (const std::bad_alloc&) {
    std::fprintf(err, "orvex solve: out of memory\n");
    return kExitUnsolvable;
  }
}

}  // namespace orvex::cli
