// The netlist reader: values, line forms, comments and continuations, and every error with
// its line number.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circuit/Errors.h"
#include "circuit/NetlistReader.h"

namespace orvex::circuit {
namespace {

// Letter case picks the scale only for "Meg": both "m" and "M" are milli, while "Meg" in any case
// is mega. Letters after the scale ("kohm", "mA", "V", "meghom") are accepted and ignored. "mil"
// is a length unit, giving 25.4e-6 per unit, so 10mil is 254e-6.
TEST(ParseValueTest, SuffixesAndUnits) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},           {"-3.5", -3.5}, {"+2", 2},
      {"1e3", 1000},        {"4.7k", 4700}, {"4.7K", 4700},
      {"4.7kohm", 4700},    {"1Meg", 1e6},  {"1MEG", 1e6},
      {"2.2meghom", 2.2e6}, {"1m", 1e-3},   {"1M", 1e-3},
      {"3u", 3e-6},         {"3n", 3e-9},   {"3p", 3e-12},
      {"3f", 3e-15},        {"2g", 2e9},    {"2T", 2e12},
      {"12V", 12},          {"2mA", 2e-3},  {"1.000000e-03", 1e-3},
      {"10mil", 254e-6},    {"5Ohm", 5},    {".5", 0.5},
  };
  for (const auto& c : cases) {
    const std::optional<double> got = ParseValue(c.text);
    ASSERT_TRUE(got.has_value()) << c.text;
    // The tolerance is relative, 1e-15 of the expected value, which leaves room for the rounding
    // of a product such as 4.7 * 1000.
    EXPECT_NEAR(*got, c.value, std::fabs(c.value) * 1e-15) << c.text;
  }
}

// Refused: an empty text, a scale letter with no digits, a second decimal point, punctuation after
// the unit, digits after the scale letter ("1k2"), non-finite values (nan, inf, and 1e999, which
// overflows a double), a doubled sign, and a lone sign.
TEST(ParseValueTest, RefusesWhatIsNoNumber) {
  for (const char* text :
       {"", "k", "abc", "1.2.3", "12V!", "1k2", "nan", "inf", "1e999", "--1", "+"}) {
    EXPECT_FALSE(ParseValue(text).has_value()) << text;
  }
}

struct Expected {
  ElementKind kind;
  const char* name;
  const char* first;
  const char* second;
  double value;
  std::uint32_t line;
};

// The count is checked with ASSERT first, so the indexing below never runs past the read elements.
// The rows are then matched in the order the elements were read.
void ExpectElements(const Netlist& n, std::initializer_list<Expected> expected) {
  ASSERT_EQ(n.Elements().size(), expected.size());
  std::size_t k = 0;
  for (const Expected& x : expected) {
    const Element& e = n.Elements()[k++];
    EXPECT_EQ(e.kind, x.kind) << x.name;
    EXPECT_EQ(e.name, x.name);
    EXPECT_EQ(n.NodeName(e.first), x.first) << x.name;
    EXPECT_EQ(n.NodeName(e.second), x.second) << x.name;
    EXPECT_DOUBLE_EQ(e.value, x.value) << x.name;
    EXPECT_EQ(e.line, x.line) << x.name;
  }
}

// Also covered here: GND and gnd both become ground "0", a "DC" keyword before the value, R= with
// or without spaces, and a "+" line that gives R9 its value.
TEST(NetlistReaderTest, ReadsEveryElementForm) {
  const Netlist n = ReadNetlist(
      "R1 not an element: the title\n"
      "* a comment line\n"
      "   * an indented comment\n"
      "V1 a 0 12\n"
      "V2 b GND DC 5V ; end-of-line comment\n"
      "\n"
      "I1 a b 2m $ another comment\n"
      "R7 n1 n2 R=4.7k\n"
      "R8 n2 0 r = 1Meg\n"
      "R9 Node_metal1_20330_25200 n1\n"
      "+ 1.000000e-03\n"
      "i2 gnd a dc=1u\n"
      ".op\n"
      ".end\n"
      "R10 after the end is not read\n",
      "t.cir");
  // The first line is always the title, even when it reads like an element, and it is kept word
  // for word.
  EXPECT_EQ(n.title, "R1 not an element: the title");
  using K = ElementKind;
  ExpectElements(n, {{K::VoltageSource, "V1", "a", "0", 12, 4},
                     {K::VoltageSource, "V2", "b", "0", 5, 5},
                     {K::CurrentSource, "I1", "a", "b", 2e-3, 7},
                     {K::Resistor, "R7", "n1", "n2", 4700, 8},
                     {K::Resistor, "R8", "n2", "0", 1e6, 9},
                     {K::Resistor, "R9", "Node_metal1_20330_25200", "n1", 1e-3, 10},
                     {K::CurrentSource, "i2", "0", "a", 1e-6, 12}});
  // .op and .end give no warning, unlike the dot lines ignored in the next test.
  EXPECT_TRUE(n.warnings.empty());
}

TEST(NetlistReaderTest, NamesIgnoreLetterCase) {
  const Netlist n = ReadNetlist("t\nR1 Out 0 1k\nR2 OUT in 2k\n", "t.cir");
  EXPECT_EQ(n.NodeCount(), 3u);  // ground, Out, in
  EXPECT_EQ(n.FindNode("out"), n.Elements()[0].first);
  // The node is found under any letter case but keeps the spelling of its first appearance.
  EXPECT_EQ(n.NodeName(n.FindNode("OUT")), "Out");  // shown as first written
}

TEST(NetlistReaderTest, IgnoredDotLinesWarnOncePerKind) {
  const Netlist n = ReadNetlist(
      "t\nR1 a 0 1\n.option reltol=1e-3\n.print dc v(a)\n.OPTION abstol=1\n.temp 27\n", "w.cir");
  const std::vector<std::string> expected = {"w.cir:3: warning: .option ignored",
                                             "w.cir:4: warning: .print ignored",
                                             "w.cir:6: warning: .temp ignored"};
  EXPECT_EQ(n.warnings, expected);
}

TEST(NetlistReaderTest, ErrorsNameFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"t\nR1 a 0\n", "f.cir:2: R1 needs two nodes and a value"},
      {"t\nR1 a\n", "f.cir:2: R1 needs two nodes and a value"},
      {"t\nR1 a 0 R=\n", "f.cir:2: R1 needs a value"},
      {"t\nR1 a 0 abc\n", "f.cir:2: R1: 'abc' is not a number"},
      {"t\nR1 a 0\n+ 1x2\n", "f.cir:3: R1: '1x2' is not a number"},
      {"t\nV1 a 0 AC 1\n", "f.cir:2: V1: only DC values are supported, not 'AC'"},
      {"t\nV1 a 0 SIN(0 1 1k)\n", "f.cir:2: V1: only DC values are supported, not 'SIN(0'"},
      {"t\nR1 a 0 1k 2k\n", "f.cir:2: R1: unexpected '2k'"},
      {"t\nR1 a 0 1k tc1=0.1\n", "f.cir:2: R1: unexpected 'tc1'"},
      {"t\nR1 a 0 1\n\nr1 b 0 2\n", "f.cir:4: duplicate element name r1 (first on line 2)"},
      {"t\nC1 a 0 1u\n",
       "f.cir:2: C1: unsupported element (only R, V and I elements are supported)"},
      {"t\nE1 a 0 b 0 2\n", "f.cir:2: E1: controlled sources are not supported"},
      {"t\nG1 a 0 b 0 2\n", "f.cir:2: G1: controlled sources are not supported"},
      {"t\nX1 a b sub\n", "f.cir:2: X1: subcircuit instances are not supported"},
      {"t\n.subckt sub a b\n", "f.cir:2: subcircuits (.subckt) are not supported"},
      {"t\n.include other.cir\n",
       "f.cir:2: .include is not supported: put the elements in this netlist"},
      {"t\n+ 1k\n", "f.cir:2: continuation line with nothing to continue"},
      {"", "f.cir: empty netlist: no R, V or I elements"},
      {"title only\n", "f.cir: empty netlist: no R, V or I elements"},
      {"t\n* nothing\n.op\n.end\nR1 a 0 1\n", "f.cir: empty netlist: no R, V or I elements"},
  };
  // Only NetlistError is caught: any other exception escapes and fails the test.
  for (const auto& c : cases) {
    try {
      ReadNetlist(c.text, "f.cir");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const NetlistError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

TEST(NetlistReaderTest, WindowsLineEndsAndMissingFinalNewline) {
  // The "\r" is stripped before splitting. The last line, which has no newline, still continues
  // R2.
  const Netlist n = ReadNetlist("t\r\nR1 a 0 1k\r\nR2 a 0\r\n+ 2k", "t.cir");
  EXPECT_EQ(n.title, "t");
  ASSERT_EQ(n.Elements().size(), 2u);
  EXPECT_EQ(n.NodeName(n.Elements()[1].second), "0");
  EXPECT_DOUBLE_EQ(n.Elements()[1].value, 2000);
}

TEST(NetlistReaderTest, MissingFileIsANetlistError) {
  try {
    ReadNetlistFile("/nonexistent/x.cir");
    ADD_FAILURE();
  } catch (const NetlistError& e) {
    // The message is the path followed by the system's text for the failed open.
    EXPECT_EQ(std::string(e.what()), "/nonexistent/x.cir: No such file or directory");
  }
}

}  // namespace
}  // namespace orvex::circuit
