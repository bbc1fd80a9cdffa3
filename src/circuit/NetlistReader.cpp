/*
 * Turns SPICE-style netlist text into a Netlist. Run walks the text line by line: the first line
 * is the title, and comment and blank lines are skipped. Each statement's tokens collect in
 * tokens_ across "+" lines until the next statement line or the end of the text. At that point
 * Statement hands them to Directive or ElementLine. Tokens are views into the text the netlist
 * keeps, so node and element names are stored without copies. ParseValue turns value tokens into
 * numbers with their scale suffix applied.
 */
#include "circuit/NetlistReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "circuit/Errors.h"

namespace orvex::circuit {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// lowerWord must already be lower case, since only text is lowered.
bool StartsWithWord(std::string_view text, std::string_view lowerWord) {
  if (text.size() < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i) {
    if (Lower(text[i]) != lowerWord[i]) return false;
  }
  return true;
}

std::string LowerCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

double ScaleOf(std::string_view& rest) {
  // The three-letter suffixes are tried first; otherwise "1meg" would read as 1 milli, with "eg"
  // left over as unit letters.
  if (StartsWithWord(rest, "meg")) {
    rest.remove_prefix(3);
    return 1e6;
  }
  if (StartsWithWord(rest, "mil")) {
    rest.remove_prefix(3);
    return 25.4e-6;
  }
  if (rest.empty()) return 1.0;
  double scale = 1.0;
  switch (Lower(rest.front())) {
    case 'f':
      scale = 1e-15;
      break;
    case 'p':
      scale = 1e-12;
      break;
    case 'n':
      scale = 1e-9;
      break;
    case 'u':
      scale = 1e-6;
      break;
    case 'm':
      scale = 1e-3;
      break;
    case 'k':
      scale = 1e3;
      break;
    case 'g':
      scale = 1e9;
      break;
    case 't':
      scale = 1e12;
      break;
    // An unknown letter scales by 1 and stays in rest, where it is checked as a unit letter, so
    // "12V" gives 12.
    default:
      return 1.0;
  }
  rest.remove_prefix(1);
  return scale;
}

struct Token {
  std::string_view text;
  std::uint32_t line;
};

// One statement (a line and its continuation lines) at a time, turned into a netlist entry.
class Reader {
 public:
  Reader(Netlist& netlist, std::string_view source, Progress* progress)
      : netlist_(netlist), source_(source), progress_(progress) {}

  void Run(std::string_view text);

 private:
  [[noreturn]] void Fail(std::uint32_t line, const std::string& what) const {
    throw NetlistError(source_ + ":" + std::to_string(line) + ": " + what);
  }
  void Tokenize(std::string_view line, std::uint32_t number);
  // False at .end.
  bool Statement();
  bool Directive();
  void ElementLine();
  double ValueOf(const Token& name, std::size_t at);

  Netlist& netlist_;
  std::string source_;
  Progress* progress_;
  std::vector<Token> tokens_;
  std::unordered_set<std::string> warned_;
};

void Reader::Tokenize(std::string_view line, std::uint32_t number) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    // "$" starts a comment only at the start of a token, since the word loop below does not stop
    // at it. ";" also ends a word, so "5k;x" gives the token "5k" and the rest of the line is
    // dropped.
    if (c == ';' || c == '$') return;  // the rest of the line is a comment
    // "=" is always a token of its own, so "R=4.7k" splits into "R", "=" and "4.7k".
    if (c == '=') {
      tokens_.push_back({line.substr(i, 1), number});
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '=' && line[i] != ';') ++i;
    tokens_.push_back({line.substr(start, i - start), number});
  }
}

void Reader::Run(std::string_view text) {
  std::uint32_t number = 0;
  std::size_t pos = 0;
  bool title = true;
  bool ended = false;
  const std::size_t reportEvery = 1u << 16;
  while (pos < text.size() && !ended) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    // Every 65536 lines, reports the share of the text's bytes passed so far.
    if (progress_ != nullptr && number % reportEvery == 0) {
      progress_->Advance(static_cast<double>(pos) / static_cast<double>(text.size()));
    }
    // The first line is always the title, even when it looks like an element.
    if (title) {
      title = false;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      netlist_.title = std::string(line);
      continue;
    }
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '*') continue;
    if (line[first] == '+') {
      if (tokens_.empty()) Fail(number, "continuation line with nothing to continue");
      // Continuation tokens keep their own line number, so errors in them point at the "+" line.
      Tokenize(line.substr(first + 1), number);
      continue;
    }
    // A new statement line completes the pending statement. After .end, the rest of the text is
    // never read.
    if (!tokens_.empty()) ended = !Statement();
    tokens_.clear();
    if (!ended) Tokenize(line.substr(first), number);
  }
  // The last statement has no following line to complete it.
  if (!ended && !tokens_.empty()) Statement();
  if (netlist_.Elements().empty()) {
    throw NetlistError(source_ + ": empty netlist: no R, V or I elements");
  }
}

bool Reader::Statement() {
  if (tokens_.front().text.front() == '.') return Directive();
  ElementLine();
  return true;
}

bool Reader::Directive() {
  const Token& head = tokens_.front();
  const std::string name = LowerCopy(head.text);
  if (name == ".end") return false;
  if (name == ".op") return true;
  if (name == ".subckt" || name == ".ends") {
    Fail(head.line, "subcircuits (" + name + ") are not supported");
  }
  if (name == ".include" || name == ".inc" || name == ".lib") {
    Fail(head.line, name + " is not supported: put the elements in this netlist");
  }
  // Each ignored directive is warned about once, by its lower-cased name, so ten ".print" lines
  // give one warning.
  if (warned_.insert(name).second) {
    netlist_.warnings.push_back(source_ + ":" + std::to_string(head.line) +
                                ": warning: " + std::string(head.text) + " ignored");
  }
  return true;
}

double Reader::ValueOf(const Token& name, std::size_t at) {
  const Token& token = tokens_[at];
  const std::optional<double> value = ParseValue(token.text);
  if (!value) {
    // A word where a source's value belongs, such as "AC", gets its own message, apart from a
    // plain bad number. Resistors always get the plain message.
    if (IsLetter(token.text.front()) && name.text.front() != 'R' && name.text.front() != 'r') {
      Fail(token.line, std::string(name.text) + ": only DC values are supported, not '" +
                           std::string(token.text) + "'");
    }
    Fail(token.line,
         std::string(name.text) + ": '" + std::string(token.text) + "' is not a number");
  }
  return *value;
}

void Reader::ElementLine() {
  const Token& name = tokens_.front();
  ElementKind kind;
  switch (Lower(name.text.front())) {
    case 'r':
      kind = ElementKind::Resistor;
      break;
    case 'v':
      kind = ElementKind::VoltageSource;
      break;
    case 'i':
      kind = ElementKind::CurrentSource;
      break;
    case 'x':
      // Fail never returns, so these cases do not fall through.
      Fail(name.line, std::string(name.text) + ": subcircuit instances are not supported");
    case 'e':
    case 'f':
    case 'g':
    case 'h':
      Fail(name.line, std::string(name.text) + ": controlled sources are not supported");
    default:
      Fail(name.line, std::string(name.text) +
                          ": unsupported element (only R, V and I elements are supported)");
  }
  if (tokens_.size() < 4) Fail(name.line, std::string(name.text) + " needs two nodes and a value");
  // The value may follow a keyword: "R=4.7k" for a resistor, "DC 12" for a source.
  std::size_t at = 3;
  const std::string_view keyword = kind == ElementKind::Resistor ? "r" : "dc";
  // The keyword is skipped only when something follows it. For "R1 a b R = 4.7k" the value index
  // goes 3, 4, 5, while a lone "DC" is read as the value and refused.
  if (tokens_.size() > at + 1 && SameName(tokens_[at].text, keyword)) ++at;
  if (at < tokens_.size() && tokens_[at].text == "=") ++at;
  if (at >= tokens_.size()) Fail(name.line, std::string(name.text) + " needs a value");
  const double value = ValueOf(name, at);
  if (at + 1 < tokens_.size()) {
    const Token& extra = tokens_[at + 1];
    Fail(extra.line, std::string(name.text) + ": unexpected '" + std::string(extra.text) + "'");
  }
  // On a duplicate, the first element of that name is looked up so its line can be cited.
  if (!netlist_.Add(kind, name.text, tokens_[1].text, tokens_[2].text, value, name.line)) {
    const Element& first = netlist_.Elements()[netlist_.FindElement(name.text)];
    Fail(name.line, "duplicate element name " + std::string(name.text) + " (first on line " +
                        std::to_string(first.line) + ")");
  }
}

}  // namespace

std::optional<double> ParseValue(std::string_view text) {
  // from_chars accepts a leading "-" but not "+", hence the strip.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double number = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Non-finite inputs such as "inf" or "nan", which from_chars accepts, are refused.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
  const double value = number * ScaleOf(rest);
  // Only letters may follow the scale, so "2.2kohm" gives 2200 and "4k7" is refused.
  for (char c : rest) {
    if (!IsLetter(c)) return std::nullopt;
  }
  // Scaling can overflow a finite number, as in "1e300t".
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

Netlist ReadNetlist(std::string text, std::string_view source, Progress* progress) {
  Netlist netlist;
  netlist.source = std::string(source);
  // The text is moved into the netlist before reading, so every token views the kept buffer and
  // Store keeps names without copying them.
  netlist.KeepText(std::move(text));
  const std::string_view kept = netlist.Text();
  netlist.ReserveElements(kept.size() / 48);  // about one element per typical line
  if (progress != nullptr) progress->Phase("reading");
  Reader(netlist, source, progress).Run(kept);
  netlist.ReleaseSpare();
  return netlist;
}

Netlist ReadNetlistFile(const std::string& path, Progress* progress) {
  const bool standardInput = path == "-";
  const std::string shownName = standardInput ? "<stdin>" : path;
  const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw NetlistError(shownName + ": " + std::strerror(errno));
  std::string text;
  struct stat info {};
  // A regular file's size is known ahead, so the string is sized once; pipes and standard input
  // just grow.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // errno is saved first, because close may overwrite it.
      const int saved = errno;
      if (!standardInput) ::close(fd);
      throw NetlistError(shownName + ": " + std::strerror(saved));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (!standardInput) ::close(fd);
  return ReadNetlist(std::move(text), shownName, progress);
}

}  // namespace orvex::circuit
