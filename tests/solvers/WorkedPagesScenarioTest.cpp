// The worked pages opened from each problem's result menu: the numbers they show agree with
// the screen's and with the engine's, every formula with its numbers put in gives the result
// written after it, the checks of a worked example close, the pages turn with any key and
// count themselves, and going back leaves the screen and the menu as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Harness.h"
#include "ProjectArt.h"
#include "circuit/Circuit.h"
#include "circuit/TextbookCircuits.h"
#include "circuit/Thevenin.h"
#include "core/Utf8.h"
#include "screen/Keys.h"
#include "shell/ResultMenu.h"
#include "shell/WorkedPages.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

namespace tb = circuit::textbook;

const std::string kEsc = "\x1b";
const std::string kF1 = ExtendedKey(59);
const std::string kF2 = ExtendedKey(60);

// ---- Numbers in the pages' texts ---------------------------------------------------------

// The scale of a unit prefix; 0 for a text that is none.
double PrefixScale(std::string_view prefix) {
  static const std::vector<std::pair<std::string_view, double>> kScales = {
      {"", 1},     {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"u", 1e-6},
      {"m", 1e-3}, {"k", 1e3},   {"M", 1e6},   {"G", 1e9},  {"T", 1e12}};
  for (const auto& [name, scale] : kScales) {
    if (prefix == name) return scale;
  }
  return 0;
}

// Every value with a unit in a text: "2.181mA", "2.182 mA", "1.5e-3 A", "500Ω"; a squared
// unit squares its prefix ("3.000 kΩ²" is 3e6 Ω²).
std::vector<double> ValuesIn(const std::string& text) {
  static const std::regex kValue(
      R"((-?\d+(?:\.\d+)?(?:e[-+]?\d+)?) ?(f|p|n|µ|u|m|k|M|G|T)?(?:V|A|Ω|W)(²)?)");
  std::vector<double> values;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kValue);
       it != std::sregex_iterator(); ++it) {
    const double scale = PrefixScale((*it)[2].str());
    values.push_back(std::stod((*it)[1]) * ((*it)[3].matched ? scale * scale : scale));
  }
  return values;
}

bool Near(double a, double b, double relative) {
  return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-15;
}

// Reads an arithmetic expression as the pages write one: numbers with unit prefixes and
// units ("2 kΩ", "120 mA", "1 kΩ²"), + and -, the products ∙ · x, the quotient ÷, squares
// and brackets. Anything else (a word, a name) makes the whole text no expression.
class Expression {
 public:
  static std::optional<double> Evaluate(std::string_view text) {
    Expression e(text);
    std::optional<double> value = e.Sum();
    e.SkipBlanks();
    if (!value || e.at_ != e.chars_.size()) return std::nullopt;
    return value;
  }

 private:
  explicit Expression(std::string_view text) : chars_(DecodeUtf8(text)) {}

  void SkipBlanks() {
    while (at_ < chars_.size() && chars_[at_] == U' ') ++at_;
  }
  bool Take(char32_t ch) {
    SkipBlanks();
    if (at_ < chars_.size() && chars_[at_] == ch) {
      ++at_;
      return true;
    }
    return false;
  }

  std::optional<double> Sum() {
    std::optional<double> value = Product();
    while (value) {
      if (Take(U'+')) {
        value = Add(value, Product(), 1);
      } else if (Take(U'-')) {
        value = Add(value, Product(), -1);
      } else {
        break;
      }
    }
    return value;
  }
  static std::optional<double> Add(std::optional<double> a, std::optional<double> b, int sign) {
    if (!a || !b) return std::nullopt;
    return *a + sign * *b;
  }

  std::optional<double> Product() {
    std::optional<double> value = Signed();
    while (value) {
      if (Take(U'∙') || Take(U'·') || Take(U'x') || Take(U'×')) {
        std::optional<double> factor = Signed();
        if (!factor) return std::nullopt;
        *value *= *factor;
      } else if (Take(U'÷')) {
        std::optional<double> divisor = Signed();
        if (!divisor || *divisor == 0) return std::nullopt;
        *value /= *divisor;
      } else {
        break;
      }
    }
    return value;
  }

  std::optional<double> Signed() {
    if (Take(U'-')) {
      std::optional<double> value = Signed();
      if (value) *value = -*value;
      return value;
    }
    std::optional<double> value = Take(U'(') ? Bracket() : Quantity();
    if (value && Take(U'²')) *value *= *value;
    return value;
  }

  std::optional<double> Bracket() {
    std::optional<double> value = Sum();
    if (!Take(U')')) return std::nullopt;
    return value;
  }

  // A number, then a unit with or without a prefix; a unit's own square stays with the
  // unit and squares its prefix ("1 kΩ²" is 1e6 Ω²).
  std::optional<double> Quantity() {
    SkipBlanks();
    std::string number;
    auto digitAt = [&](std::size_t i) {
      return i < chars_.size() && chars_[i] >= U'0' && chars_[i] <= U'9';
    };
    while (digitAt(at_) || (at_ < chars_.size() && chars_[at_] == U'.')) {
      number += static_cast<char>(chars_[at_++]);
    }
    if (number.empty()) return std::nullopt;
    if (at_ < chars_.size() && chars_[at_] == U'e') {
      std::size_t next = at_ + 1;
      std::string exponent = "e";
      if (next < chars_.size() && (chars_[next] == U'+' || chars_[next] == U'-')) {
        exponent += static_cast<char>(chars_[next++]);
      }
      if (!digitAt(next)) return std::nullopt;
      while (digitAt(next)) exponent += static_cast<char>(chars_[next++]);
      number += exponent;
      at_ = next;
    }
    double value = std::stod(number);
    UnitScale(value);
    return value;
  }

  void UnitScale(double& value) {
    static const std::u32string kUnits = U"ΩVAWS";
    std::size_t at = at_;
    if (at < chars_.size() && chars_[at] == U' ') ++at;
    double scale = 1;
    if (at + 1 < chars_.size() && kUnits.find(chars_[at + 1]) != std::u32string::npos) {
      const double prefix = PrefixScale(EncodeUtf8(chars_[at]));
      if (prefix != 0) {
        scale = prefix;
        ++at;
      }
    }
    if (at < chars_.size() && kUnits.find(chars_[at]) != std::u32string::npos) {
      at_ = at + 1;
      if (at_ < chars_.size() && chars_[at_] == U'²') {
        ++at_;
        scale *= scale;
      }
      value *= scale;
    }
  }

  std::u32string chars_;
  std::size_t at_ = 0;
};

// The text of a part of a chain of equalities without what follows the value: a note after
// three blanks ("5.909 mA   (electrons a → V1)") or in brackets ("4.091 V (a over b)").
// `cut` tells whether anything was left off: the chain ends there.
std::string WithoutNote(std::string part, bool* cut) {
  *cut = false;
  if (std::size_t at = part.find("   "); at != std::string::npos) {
    part.resize(at);
    *cut = true;
  }
  while (!part.empty() && part.back() == ' ') part.pop_back();
  static const std::regex kNote(R"(^(.*) \([A-Za-z"].*\)$)");
  std::smatch match;
  if (std::regex_match(part, match, kNote)) {
    part = match[1];
    *cut = true;
  }
  return part;
}

// A worked line's text on a page's row: from the text column to the right border, without
// the blanks at either end.
std::string LineText(const std::string& row) {
  const std::u32string cells = DecodeUtf8(row);
  std::string text;
  for (std::size_t col = 5; col < cells.size() && col < 80; ++col) {
    text += EncodeUtf8(cells[col - 1]);
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// A formula's numbers and the result that follows them, as the pages write them.
struct Substitution {
  std::string numbers;
  std::string result;
};

// Every pair of neighbouring parts of a chain of equalities that both read as numbers:
// "= 1.000 kΩ∙2.000 kΩ÷(1.000 kΩ+2.000 kΩ)" on one line and "= 666.7 Ω" on the next, or
// "Pmax = (5.000 V)²÷(4∙666.7 Ω) = 9.375 mW" on one. A line that does not start with "=" starts a
// new chain; a part with a note ends one.
std::vector<Substitution> Substitutions(const std::vector<std::string>& rows) {
  std::vector<Substitution> found;
  std::optional<std::string> previous;  // the last part, while it reads as a number
  for (const std::string& row : rows) {
    std::string text = LineText(row);
    if (!text.starts_with("=")) previous.reset();
    std::size_t start = 0;
    bool first = true;
    for (;;) {
      std::size_t end = text.find("=", start);
      std::string part = text.substr(start, end == std::string::npos ? end : end - start);
      if (!(first && text.starts_with("="))) {
        bool cut = false;
        part = WithoutNote(part, &cut);
        const bool number = Expression::Evaluate(part).has_value();
        if (number && previous) found.push_back({*previous, part});
        previous = number && !cut ? std::optional<std::string>(part) : std::nullopt;
      }
      first = false;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return found;
}

// ---- The engine's values ----------------------------------------------------------------

// A copy of `network` without the element named `leftOut`.
circuit::Netlist Without(const circuit::Netlist& network, std::string_view leftOut) {
  circuit::Netlist copy(network.NodeName(circuit::kGround));
  for (const circuit::Element& e : network.Elements()) {
    if (e.name == leftOut) continue;
    copy.Add(e.kind, e.name, network.NodeName(e.first), network.NodeName(e.second), e.value);
  }
  return copy;
}

// The delta between the terminals 1, 2 and 3 (the reference) that acts as `network` does,
// from the currents the engine finds with one terminal driven at 1 V and another held at
// 0 V: the held terminal takes 1÷Rxy, the source gives 1÷Rxy + 1÷Rx3.
std::vector<double> DeltaSeenAtTheTerminals(const circuit::Netlist& network) {
  auto drive = [&](const char* driven, const char* held) {
    circuit::Netlist n = Without(network, "");
    n.V("Vdrive", driven, "3", 1.0);
    n.V("Vhold", held, "3", 0.0);
    const circuit::Solution s = circuit::SolveNetlist(n);
    const double toHeld = std::fabs(circuit::ElementCurrent(n, s, "Vhold"));
    const double given = std::fabs(circuit::ElementCurrent(n, s, "Vdrive"));
    return std::pair{1 / toHeld, 1 / (given - toHeld)};
  };
  const auto [r12, r13] = drive("1", "2");
  const auto [r21, r23] = drive("2", "1");
  EXPECT_NEAR(r12, r21, 1e-9 * r12);
  return {r12, r13, r23};
}

// ---- The cases --------------------------------------------------------------------------

struct ShownValue {
  int row;
  int col;
  int length;
};

struct ScreenText {
  int row;
  int col;
  std::string text;
};

struct MenuKey {
  std::string key;
  Entry reached;
};

struct WorkedCase {
  const char* name;
  std::string keys;  // from the main menu to the result menu
  Problem problem;
  std::string openKey;               // W, w or F2
  std::vector<ShownValue> shown;     // results on the screen that the pages must show too
  std::vector<double> engine;        // values of the engine the pages must show (magnitudes)
  std::vector<std::string> phrases;  // texts the pages must hold
  std::vector<ScreenText> screen;    // what the result screen shows besides its numbers
  std::size_t substitutions;         // at least this many formulas with their numbers put in
  std::vector<MenuKey> menuKeys;     // keys of the result menu that work after the pages
};

// The program with the project's own pictures, without the title screen.
void Prepare(Harness& h) {
  static const CompiledArt art = CompileArt(ProjectPictures());
  h.machine.files.files[datafile::kMenuBackground] = art.menuBackground;
  h.machine.files.files[datafile::kTitlePicture] = art.titlePicture;
  h.machine.files.files[datafile::kPageLibrary] = art.pageLibrary;
  h.program.options.title = false;
}

// Queues the keys of a script: each byte a key, but a 0 byte and the next one a single
// extended key (F1, F2).
void TypeScript(ScriptedKeyboard& keyboard, const std::string& keys) {
  for (std::size_t at = 0; at < keys.size(); ++at) {
    if (keys[at] == '\0' && at + 1 < keys.size()) {
      keyboard.Press(keys.substr(at, 2));
      ++at;
    } else {
      keyboard.Press(keys.substr(at, 1));
    }
  }
}

void RunScript(Harness& h, const std::string& keys) {
  TypeScript(h.machine.keyboard, keys);
  h.Run();
}

// The keys that turn the pages, in turn: any key does.
std::string TurnKey(int page) {
  const std::string keys[] = {"x", "\r", " ", kF1};
  return keys[page % 4];
}
std::string TurnKeys(int pages) {
  std::string keys;
  for (int page = 0; page < pages; ++page) keys += TurnKey(page);
  return keys;
}

std::string Footer(int page, int pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages) +
         (page < pages ? "   Any key: next page   Esc: back" : "   Any key: back");
}

struct Mark {
  std::string text;
  int attr;
};

struct Pages {
  std::vector<std::string> rows;  // the box's rows, page after page
  std::vector<Mark> marks;        // the mark column of every check
  int count = 0;
};

// Opens the pages and turns to each in turn; every page's footer must count it.
Pages ReadPages(const WorkedCase& c) {
  Pages pages;
  for (int page = 0; page < 30; ++page) {
    Harness h;
    Prepare(h);
    RunScript(h, c.keys + c.openKey + TurnKeys(page));
    for (int row = kWorkedFirstRow; row <= kWorkedLastRow; ++row) {
      pages.rows.push_back(h.Row(row));
      if (h.Text(row, 3, 1) != " " && h.Attr(row, 3) != AttributeOf(14, 0)) {
        pages.marks.push_back({h.Text(row, 3, 1), h.Attr(row, 3)});  // not a heading's letter
      }
    }
    const std::string footer = h.Row(25);
    const std::size_t at = footer.find(" of ");
    if (at == std::string::npos) {
      ADD_FAILURE() << "no page counter: " << footer;
      return pages;
    }
    const int total = std::stoi(footer.substr(at + 4));
    const std::string expected = Footer(page + 1, total);
    EXPECT_EQ(footer, std::string((80 - expected.size()) / 2, ' ') + expected +
                          std::string(80 - expected.size() - (80 - expected.size()) / 2, ' '));
    if (page + 1 >= total) {
      pages.count = total;
      return pages;
    }
  }
  ADD_FAILURE() << "the pages never end";
  return pages;
}

bool OnPages(const std::vector<double>& onPages, double value) {
  for (double page : onPages) {
    if (Near(std::fabs(page), std::fabs(value), 1e-3)) return true;
  }
  return false;
}

void CheckNumbers(const WorkedCase& c, const Harness& atMenu, const Pages& pages) {
  std::vector<double> onPages;
  std::string text;
  for (const std::string& row : pages.rows) {
    for (double value : ValuesIn(row)) onPages.push_back(value);
    text += row + "\n";
  }
  for (const ShownValue& shown : c.shown) {
    const std::string slot = atMenu.Text(shown.row, shown.col, shown.length);
    const std::vector<double> values = ValuesIn(slot);
    ASSERT_EQ(values.size(), 1u) << slot;
    EXPECT_TRUE(OnPages(onPages, values[0])) << "the screen's " << slot << " is not on the pages";
  }
  for (double value : c.engine) {
    EXPECT_TRUE(OnPages(onPages, value)) << "the engine's " << value << " is not on the pages";
  }
  for (const std::string& phrase : c.phrases) {
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase << " is not on the pages";
  }
  const std::vector<Substitution> substitutions = Substitutions(pages.rows);
  EXPECT_GE(substitutions.size(), c.substitutions);
  for (const Substitution& s : substitutions) {
    const double numbers = *Expression::Evaluate(s.numbers);
    const double result = *Expression::Evaluate(s.result);
    EXPECT_TRUE(Near(numbers, result, 2e-3))
        << s.numbers << " gives " << numbers << ", the pages say " << s.result;
  }
}

void CheckWorkedPages(const WorkedCase& c) {
  SCOPED_TRACE(c.name);
  Harness atMenu;
  Prepare(atMenu);
  RunScript(atMenu, c.keys);
  ASSERT_EQ(atMenu.program.problem, c.problem);
  EXPECT_EQ(atMenu.Text(25, kWorkHintCol, 6), kWorkHint);
  EXPECT_EQ(atMenu.Attr(25, kWorkHintCol), atMenu.program.scheme.hotKeyAttribute);
  for (const ScreenText& s : c.screen) {
    EXPECT_EQ(atMenu.Text(s.row, s.col, static_cast<int>(DecodeUtf8(s.text).size())), s.text)
        << "at " << s.row << "," << s.col;
  }

  const Pages pages = ReadPages(c);
  CheckNumbers(c, atMenu, pages);
  // A worked example's checks all close: every mark is a green √.
  EXPECT_FALSE(pages.marks.empty());
  for (const Mark& mark : pages.marks) {
    EXPECT_EQ(mark.text, "√");
    EXPECT_EQ(mark.attr, AttributeOf(10, 0));
  }

  // Back at the menu by Esc on any page, by passing the last page, or after opening the
  // pages twice: every cell, the cursor and the colours as before.
  const Screen& before = atMenu.program.screen;
  for (const std::string& keys :
       {c.openKey + kEsc, c.openKey + TurnKeys(pages.count - 1) + kEsc,
        c.openKey + TurnKeys(pages.count), c.openKey + kEsc + "w" + TurnKey(0) + kEsc}) {
    Harness back;
    Prepare(back);
    RunScript(back, c.keys + keys);
    const Screen& after = back.program.screen;
    EXPECT_TRUE(after.Cells() == before.Cells()) << keys;
    EXPECT_EQ(after.cursor, before.cursor) << keys;
    EXPECT_EQ(after.foreground, before.foreground) << keys;
    EXPECT_EQ(after.background, before.background) << keys;
  }
  // The menu goes on taking its keys: each run waits at the result menu, then enters it
  // again with the pages opened and closed before the key.
  const Entry menu = c.problem == Problem::kDeltaToWye || c.problem == Problem::kWyeToDelta
                         ? Entry::kResultMenu4
                         : Entry::kResultMenu3;
  for (const MenuKey& k : c.menuKeys) {
    Harness on;
    Prepare(on);
    RunScript(on, c.keys);
    TypeScript(on.machine.keyboard, c.openKey + kEsc + k.key);
    const Entry stop[] = {k.reached};
    std::optional<Entry> reached;
    try {
      reached = RunFrom(on.program, on.problems, menu, stop);
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(reached, k.reached) << k.key << " after the pages";
  }
}

// ---- Thevenin-Norton ----------------------------------------------------------------------

// The engine's branch currents, loaded voltage, both equivalents and the largest load power.
std::vector<double> TheveninEngine(int polarityCase, double r1, double r2, double r3, double v1,
                                   double v2) {
  const circuit::Netlist n = tb::TheveninNorton(polarityCase, r1, r2, r3, v1, v2);
  const circuit::Solution s = circuit::SolveNetlist(n);
  const circuit::TheveninEquivalent eq = circuit::TheveninBetween(n, "a", "b", "R3");
  return {circuit::ElementCurrent(n, s, "R1"),
          circuit::ElementCurrent(n, s, "R2"),
          circuit::ElementCurrent(n, s, "R3"),
          circuit::VoltageBetween(n, s, "a", "b"),
          eq.vth,
          eq.rth,
          eq.vth / eq.rth,
          eq.vth * eq.vth / (4 * eq.rth)};
}

// The slots of the three branch currents and of the panel's results: Vth, Rth and Vab, or
// In, Rn and IR3.
const std::vector<ShownValue> kTheveninSlots = {{7, 10, 8}, {7, 28, 8},  {10, 24, 8},
                                                {18, 6, 9}, {17, 15, 9}, {19, 33, 8}};
const std::vector<ShownValue> kNortonSlots = {{7, 10, 8}, {7, 28, 8},  {10, 24, 8},
                                              {19, 5, 8}, {18, 18, 9}, {19, 32, 8}};

const std::vector<MenuKey> kTheveninMenuKeys = {{"r", Entry::kTheveninRepeat},
                                                {"N", Entry::kNortonPanel},
                                                {"t", Entry::kTheveninPanel},
                                                {"E", Entry::kExit}};

TEST(WorkedPagesScenario, TheveninEquivalent) {
  CheckWorkedPages({
      "case 1, Thevenin panel",
      "11" + Entries({"1k", "2k", "3k", "10", "5"}) + "t",
      Problem::kTheveninNorton,
      "W",
      kTheveninSlots,
      TheveninEngine(1, 1e3, 2e3, 3e3, 10, 5),
      {"Currents are electron flow: from - to + outside a source.", "(electrons a → V1)", "(electrons V2 → a)",
       "(electrons b → a)", "(+ mark towards a)", "(into a: arrow up)"},
      {{14, 3, "Blinking arrows: electron flow (- to +)"},
       {5, 14, "←"},
       {5, 32, "←"},
       {9, 21, "↑"}},
      8,
      kTheveninMenuKeys,
  });
}

// With the conventional current chosen at the main menu the screen's arrows and legend and
// the pages' directions all follow it.
TEST(WorkedPagesScenario, NortonEquivalentInConventionalCurrent) {
  CheckWorkedPages({
      "case 3, Norton panel, conventional current",
      "C13" + Entries({"1k", "2k", "3k", "10", "5"}) + "n",
      Problem::kTheveninNorton,
      kF2,
      kNortonSlots,
      TheveninEngine(3, 1e3, 2e3, 3e3, 10, 5),
      {"Currents are conventional: from + to - outside a source.", "(current a → V1)", "(current V2 → a)",
       "(current b → a)", "(a below b: + mark towards b)", "(out of a: arrow down)"},
      {{14, 3, "Blinking arrows: conventional current     │"},
       {5, 14, "←"},
       {5, 32, "←"},
       {9, 21, "↑"},
       {17, 4, "↓"}},
      8,
      kTheveninMenuKeys,
  });
}

// The screen computes only the equivalent chosen; the pages show both from this run's
// values, never the other one's results of an earlier run.
TEST(WorkedPagesScenario, BothEquivalentsComeFromTheValuesOnTheScreen) {
  CheckWorkedPages({
      "Norton, then a new run with Thevenin",
      "11" + Entries({"2k", "2k", "1k", "6", "6"}) + "n" + "M" + "14" +
          Entries({"1k", "2k", "3k", "10", "5"}) + "T",
      Problem::kTheveninNorton,
      "w",
      kTheveninSlots,
      TheveninEngine(4, 1e3, 2e3, 3e3, 10, 5),
      {},
      {},
      8,
      {{"R", Entry::kTheveninRepeat}},
  });
}

// ---- The other problems -----------------------------------------------------------------

TEST(WorkedPagesScenario, Bridge) {
  const circuit::Netlist n = tb::Bridge(12, 1e3, 2e3, 2e3, 1e3, 500);
  const circuit::Solution s = circuit::SolveNetlist(n);
  const circuit::TheveninEquivalent open = circuit::TheveninBetween(n, "a", "b", "R5");
  const circuit::Netlist withoutR5 = Without(n, "R5");
  const circuit::Solution opened = circuit::SolveNetlist(withoutR5);
  CheckWorkedPages({
      "unbalanced bridge",
      "3 " + Entries({"12", "1k", "2k", "2k", "1k", "500"}),
      Problem::kBridge,
      "W",
      {{9, 61, 8}, {10, 62, 8}},
      {circuit::VoltageBetween(n, s, "a", "b"), circuit::ElementCurrent(n, s, "R5"),
       circuit::NodeVoltage(withoutR5, opened, "a"), circuit::NodeVoltage(withoutR5, opened, "b"),
       open.vth, open.rth},
      {"Electrons flow through R5 from a to b.", "Currents are electron flow"},
      {},
      8,
      {{"R", Entry::kBridgeRepeat}, {"e", Entry::kExit}},
  });
}

TEST(WorkedPagesScenario, Millman) {
  const circuit::Netlist n = tb::Millman(12, 6, -6, 100, 100, 100);
  const circuit::Solution s = circuit::SolveNetlist(n);
  CheckWorkedPages({
      "three sources",
      "4 " + Entries({"12", "6", "-6", "100", "100", "100"}),
      Problem::kMillman,
      "W",
      {{11, 58, 10}, {12, 58, 10}},
      {circuit::NodeVoltage(n, s, "x"), circuit::ElementCurrent(n, s, "R1"),
       circuit::ElementCurrent(n, s, "R2"), circuit::ElementCurrent(n, s, "R3")},
      {"electrons flow down in branch 2"},
      {{13, 21, "↓IR2"}, {20, 3, "Arrow: electron flow"}},
      6,
      {{"R", Entry::kMillmanRepeat}, {"E", Entry::kExit}},
  });
}

TEST(WorkedPagesScenario, Superposition) {
  const circuit::Netlist both = tb::Superposition(12, -6, 1e3, 2e3);
  const circuit::Netlist first = tb::Superposition(12, 0, 1e3, 2e3);
  const circuit::Netlist second = tb::Superposition(0, -6, 1e3, 2e3);
  auto vab = [](const circuit::Netlist& n) {
    return circuit::VoltageBetween(n, circuit::SolveNetlist(n), "a", "b");
  };
  CheckWorkedPages({
      "V2 against V1",
      "5 " + Entries({"12", "-6", "1k", "2k"}),
      Problem::kSuperposition,
      "W",
      {{16, 56, 10}, {9, 16, 8}},
      {vab(first), vab(second), vab(both),
       circuit::ElementCurrent(both, circuit::SolveNetlist(both), "R1")},
      {"Vab1: V1 alone, V2 shorted", "a is 6.000 V above b"},
      {},
      3,
      {{"R", Entry::kSuperpositionRepeat}, {"E", Entry::kExit}},
  });
}

TEST(WorkedPagesScenario, DeltaToWye) {
  const tb::TerminalResistances t = tb::MeasureTerminals(tb::Delta(1e3, 2e3, 3e3));
  // The wye that measures the same: each pair of its arms in series between two terminals.
  CheckWorkedPages({
      "delta to wye",
      "21 " + Entries({"1k", "2k", "3k"}),
      Problem::kDeltaToWye,
      "W",
      {{16, 41, 10}, {17, 41, 10}, {18, 41, 10}},
      {t.r12, t.r13, t.r23, (t.r12 + t.r13 - t.r23) / 2, (t.r12 + t.r23 - t.r13) / 2,
       (t.r13 + t.r23 - t.r12) / 2},
      {"No currents here; arrows elsewhere show electron flow."},
      {},
      4,
      {{"R", Entry::kDeltaToWyeRepeat}, {"L", Entry::kConversionsMenu}, {"E", Entry::kExit}},
  });
}

TEST(WorkedPagesScenario, WyeToDelta) {
  const circuit::Netlist wye = tb::Wye(1e3, 2e3, 3e3);
  const tb::TerminalResistances t = tb::MeasureTerminals(wye);
  std::vector<double> engine = DeltaSeenAtTheTerminals(wye);
  engine.insert(engine.end(), {t.r12, t.r13, t.r23});
  CheckWorkedPages({
      "wye to delta",
      "22 " + Entries({"1k", "2k", "3k"}),
      Problem::kWyeToDelta,
      "W",
      {{16, 42, 10}, {17, 42, 10}, {18, 42, 10}},
      engine,
      {},
      {},
      4,
      {{"R", Entry::kWyeToDeltaRepeat}, {"L", Entry::kConversionsMenu}, {"E", Entry::kExit}},
  });
}

}  // namespace
}  // namespace orvex::testing
