// Writes a benchmark network as a SPICE netlist, in the mixed styles that layout extractors and
// power-grid tools produce: `R=1.000000e-03` values, plain values, scale suffixes, unit letters.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "network.h"

namespace {

// Collects the text and hands it to stdio in large blocks; formatting dominates the run time.
class Output {
 public:
  // The extra 256 bytes of reserve let the last line of a block be appended without reallocating
  // before the 1 MiB flush.
  explicit Output(std::FILE* file) : file_(file) { buffer_.reserve(kBlock + 256); }
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // A single text longer than the reserve simply grows the buffer; the flush follows at once.
  Output& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) flush();
    return *this;
  }
  // A short write marks the output as failed for good. The buffer is cleared either way, so that
  // block is dropped.
  void flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      failed_ = true;
    buffer_.clear();
  }
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kBlock = 1 << 20;
  std::FILE* file_;
  std::string buffer_;
  bool failed_ = false;
};

enum class Style { Exponent, Plain, Suffix };

// Seven significant digits as d.dddddde+XX, the same form `round_to_printed` uses, so the text
// reads back as the element's exact double.
std::string scientific(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr;
  return std::string(text, end);
}

// The same decimal number with an engineering scale suffix: 1.234567e-05 -> 12.34567u.
std::string with_suffix(double value) {
  static constexpr struct {
    int exponent;
    const char* suffix;
  } kScales[] = {{-15, "f"}, {-12, "p"}, {-9, "n"},  {-6, "u"}, {-3, "m"},
                 {0, ""},    {3, "k"},   {6, "meg"}, {9, "g"},  {12, "t"}};
  const std::string text = scientific(value);  // d.dddddde+XX
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  // Floors the exponent to a multiple of 3, so 12.34567 is written for 1.234567e+01. For -5: -((2
  // + 5) / 3) * 3 = -6, the "u" row.
  const int scale = (exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3)) * 3;
  const char* suffix = nullptr;
  for (const auto& s : kScales)
    if (s.exponent == scale) suffix = s.suffix;
  // Exponents outside f..t fall back to the scientific text.
  if (suffix == nullptr) return text;
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // seven digits
  // Digits before the point: for exponent -5 and scale -6, point = 2, giving "12" and "34567". It
  // is 1..3 for any scale in the table, which fits in the seven digits.
  const std::size_t point = static_cast<std::size_t>(exponent - scale) + 1;
  std::string mantissa = digits.substr(0, point);
  std::string fraction = digits.substr(point);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) mantissa += "." + fraction;
  return mantissa + suffix;
}

// Shortest form of at most seven significant digits, such as 0.0123 or 1.8.
std::string plain(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
  return std::string(text, end);
}

std::string format_value(double value, Style style) {
  switch (style) {
    case Style::Exponent:
      return "R=" + scientific(value);
    case Style::Plain:
      return plain(value);
    case Style::Suffix:
      return with_suffix(value);
  }
  // Reached only for a value outside the three enumerators.
  return plain(value);
}

// Grids write horizontal straps as `R=`, vertical ones plain and loads with suffixes; random
// graphs rotate through the styles and add unit letters to some values.
std::string value_text(const bench::Network& net, std::size_t index) {
  const bench::Element& element = net.elements[index];
  const bool grid = net.params.shape == bench::Shape::Grid;
  switch (element.kind) {
    case bench::Kind::Voltage:
      // Alternates the two source spellings, "DC 1.8" and "1.8V", by element index.
      return index % 2 == 0 ? "DC " + plain(element.value) : plain(element.value) + "V";
    case bench::Kind::Current:
      return with_suffix(element.value);
    case bench::Kind::Resistor:
      break;
  }
  if (grid)
    return format_value(element.value, element.b == element.a + 1 ? Style::Exponent : Style::Plain);
  switch (index % 3) {
    case 0:
      return format_value(element.value, Style::Exponent);
    case 1:
      return plain(element.value);
    default:
      return with_suffix(element.value) + "ohm";
  }
}

// Two "*" comment lines give the shape, seed and counts, then one "name a b value" line per
// element in generation order, then .op and .end.
void write_netlist(const bench::Network& net, Output& out) {
  const bool grid = net.params.shape == bench::Shape::Grid;
  const std::string size = std::to_string(net.params.n);
  out << (grid ? "* power grid " + size + "x" + size : "* random network of " + size + " nodes")
      << ", seed " << std::to_string(net.params.seed) << "\n";
  out << "* nodes " << std::to_string(net.nodes) << ", elements "
      << std::to_string(net.elements.size()) << "\n";
  for (std::size_t i = 0; i < net.elements.size(); ++i) {
    const bench::Element& element = net.elements[i];
    out << net.element_name(i) << " " << net.node_name(element.a) << " " << net.node_name(element.b)
        << " " << value_text(net, i) << "\n";
  }
  out << ".op\n.end\n";
}

}  // namespace

// Accepts either no arguments beyond the generator options or exactly "-o FILE". A lone extra
// argument is rejected, so `rest[1]` exists whenever it is read.
int main(int argc, char** argv) {
  bench::Params params;
  std::vector<std::string> rest;
  std::string error;
  if (!bench::parse_params(argc, argv, params, rest, error) || rest.size() > 2 ||
      (rest.size() == 2 && rest[0] != "-o") || rest.size() == 1) {
    std::fprintf(stderr, "%s\nusage: gen_grid [options] [-o FILE]\n%s",
                 error.empty() ? "unexpected argument" : error.c_str(),
                 bench::params_usage().c_str());
    return 2;
  }
  std::FILE* file = rest.empty() ? stdout : std::fopen(rest[1].c_str(), "w");
  if (file == nullptr) {
    std::perror(rest[1].c_str());
    return 1;
  }
  bool failed = false;
  {
    Output out(file);
    write_netlist(bench::generate(params), out);
    // Flushed explicitly so that `failed()` covers the last block.
    out.flush();
    failed = out.failed();
  }
  // stdout is left open; a failing fclose on a named file also counts as a write failure.
  if (file != stdout) failed = std::fclose(file) != 0 || failed;
  if (failed) {
    std::fprintf(stderr, "gen_grid: write failed\n");
    return 1;
  }
  return 0;
}
