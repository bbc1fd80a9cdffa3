/*
 * Drives the field editor EditField and the entry routines EnterResistance and EnterSourceValue
 * with scripted keys on a headless machine, and checks CheckEntry's verdicts on typed texts
 * directly. A Bench queues the keys, and asking for a key past the end throws ScriptEnded. That
 * lets a test stop the editor mid-edit and inspect the field, the cursor and the beeps. The entry
 * routines reopen the field after an empty or refused text, so tests add keys until an entry is
 * accepted, and the caller's value changes only then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/RuntimeError.h"
#include "platform/Headless.h"
#include "quantities/ValueEntry.h"
#include "screen/Keys.h"
#include "screen/Text.h"

namespace orvex {
namespace {

const std::string kLeft = ExtendedKey(75), kRight = ExtendedKey(77), kHome = ExtendedKey(71),
                  kEnd = ExtendedKey(79), kIns = ExtendedKey(82), kDel = ExtendedKey(83),
                  kWordLeft = ExtendedKey(115), kWordRight = ExtendedKey(116),
                  kF1 = ExtendedKey(59);
const std::string kBackspace = "\x08", kEsc = "\x1b", kDeleteToEnd = "\x04", kDeleteWord = "\x14",
                  kEnter = "\r";

// A console on the headless machine. Keys are pressed one by one; a run without a final
// Enter ends when the script does, leaving the field as the last key left it.
struct Bench {
  HeadlessMachine machine;
  Console console{machine.platform()};

  void Press(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
      // A one-byte key, or one whose first byte is NUL, is pressed as a single key; any other
      // string goes to Type. An empty string also takes the Press branch, because key[0] of an
      // empty std::string is its terminating NUL.
      if (key.size() == 1 || key[0] == '\0') {
        machine.keyboard.Press(key);
      } else {
        machine.keyboard.Type(key);
      }
    }
  }
  // Runs `action` until the script ends; false when it ended by itself.
  template <class F>
  bool RunsOutOfKeys(F action) {
    // The editor is expected to throw ScriptEnded when it needs a key after the last one; for a
    // script without a final Enter, that is the normal end.
    try {
      action();
      return false;
    } catch (const ScriptEnded&) {
      return true;
    }
  }
  std::string Cells(int row, int col, int length) const {
    return console.screen.TextAt(row, col, length);
  }
  // Counts the refusal beeps in the speaker record, checking that each is the 1000, 1500
  // and 600 Hz triple of one tick per tone.
  int Beeps() const {
    const auto& tones = machine.sound.tones;
    // A beep is three tones, so a record whose length is not a multiple of three holds some other
    // sound, and the count is -1.
    if (tones.size() % 3 != 0) {
      ADD_FAILURE() << tones.size() << " tones is not a number of beeps";
      return -1;
    }
    const double pitches[] = {1000, 1500, 600};
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_NEAR(tones[i].frequency, pitches[i % 3], 1.0);
      // Each tone must last exactly one tick.
      EXPECT_NEAR(tones[i].end - tones[i].start, 1 / kTicksPerSecond, 1e-9);
    }
    return static_cast<int>(tones.size() / 3);
  }
};

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  const char* result;  // the returned text after Enter
  const char* field;   // row 5, columns 9-14: the marks and the four positions
  int cursor;          // the cursor column while the editor waits
  int beeps;
  bool overwrite;  // cursor shape 1-7 instead of 6-7
};

// Field at row 5, column 10, width 4: ► in 9, positions 10-13, ◄ in 14.
const KeyCase kKeyCases[] = {
    {"typing", {"123"}, "123", "►123 ◄", 13, 0, false},
    {"fifth character, insert", {"12345"}, "1234", "►1234◄", 14, 1, false},
    {"fifth character, overwrite", {kIns, "12345"}, "1234", "►1234◄", 14, 1, true},
    {"insert in the middle", {"123", kLeft, kLeft, "9"}, "1923", "►1923◄", 12, 0, false},
    {"overwrite in the middle", {"123", kIns, kLeft, kLeft, "9"}, "193", "►193 ◄", 12, 0, true},
    {"insert into a full field", {"1234", kHome, "9"}, "1234", "►1234◄", 10, 1, false},
    {"Ins twice is insert again", {kIns, kIns, "12", kHome, "9"}, "912", "►912 ◄", 11, 0, false},
    {"moves in an empty field", {kLeft, kRight, kHome, kEnd}, "", "►    ◄", 10, 4, false},
    {"Home, Right, End", {"12", kHome, kRight}, "12", "►12  ◄", 11, 0, false},
    {"End", {"12", kHome, kEnd}, "12", "►12  ◄", 12, 0, false},
    {"Left stops at the first column", {"1", kLeft, kLeft}, "1", "►1   ◄", 10, 1, false},
    {"Right stops at the end", {"12", kLeft, kRight, kRight}, "12", "►12  ◄", 12, 1, false},
    {"Del under the cursor", {"123", kHome, kDel}, "23", "►23  ◄", 10, 0, false},
    {"Del at the end", {"123", kDel}, "123", "►123 ◄", 13, 1, false},
    {"Backspace", {"123", kBackspace}, "12", "►12  ◄", 12, 0, false},
    {"Backspace in the middle", {"123", kLeft, kBackspace}, "13", "►13  ◄", 11, 0, false},
    {"Backspace at the first column", {"1", kBackspace, kBackspace}, "", "►    ◄", 10, 1, false},
    {"Esc clears and stays open", {"12", kEsc}, "", "►    ◄", 10, 0, false},
    {"Esc, then typing again", {"12", kEsc, "5"}, "5", "►5   ◄", 11, 0, false},
    {"Ctrl+D to the end", {"1234", kLeft, kLeft, kDeleteToEnd}, "12", "►12  ◄", 12, 0, false},
    {"Ctrl+D at the end", {"12", kDeleteToEnd}, "12", "►12  ◄", 12, 0, false},
    {"Ctrl+Left to the word start", {"ab c", kWordLeft}, "ab c", "►ab c◄", 13, 0, false},
    {"Ctrl+Left twice", {"ab c", kWordLeft, kWordLeft}, "ab c", "►ab c◄", 10, 0, false},
    {"Ctrl+Left too near", {"a", kWordLeft}, "a", "►a   ◄", 11, 1, false},
    {"Ctrl+Left empty", {kWordLeft}, "", "►    ◄", 10, 1, false},
    {"Ctrl+Right to the next word", {"ab c", kHome, kWordRight}, "ab c", "►ab c◄", 13, 0, false},
    {"Ctrl+Right to the end",
     {"ab c", kHome, kWordRight, kWordRight},
     "ab c",
     "►ab c◄",
     14,
     0,
     false},
    {"Ctrl+Right at the end", {"ab", kWordRight}, "ab", "►ab  ◄", 12, 1, false},
    {"Ctrl+T a word", {"ab c", kHome, kDeleteWord}, "c", "►c   ◄", 10, 0, false},
    {"Ctrl+T the last word", {"abc", kHome, kRight, kDeleteWord}, "a", "►a   ◄", 11, 0, false},
    {"Ctrl+T at the end", {"ab", kDeleteWord}, "ab", "►ab  ◄", 12, 1, false},
    {"keys outside the table", {kF1, "\t", "\x01", ExtendedKey(72)}, "", "►    ◄", 10, 4, false},
    {"blanks stay in the text", {" 5 "}, " 5 ", "► 5  ◄", 13, 0, false},
    {"upper code page characters", {"\xe6"}, "\xe6", "►µ   ◄", 11, 0, false},
    {"deleted characters leave the text", {"5kX", kBackspace}, "5k", "►5k  ◄", 12, 0, false},
};

// Each case runs twice: once left waiting, to check the field, the cursor and the beeps, and once
// with Enter added, to check the returned text. The width is positive, so the caller's "old" is
// not shown, and every field here opens empty.
TEST(EditField, KeyTable) {
  for (const auto& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    Bench open;
    open.Press(c.keys);
    std::string text = "old";
    // Row 5, column 10, width 4, colours 15 on 0, no label.
    EXPECT_TRUE(open.RunsOutOfKeys([&] { EditField(open.console, 5, 10, 4, 15, 0, "", text); }));
    const CursorState& cursor = open.console.screen.cursor;
    EXPECT_EQ(open.Cells(5, 9, 6), c.field);
    EXPECT_EQ(cursor.row, 5);
    EXPECT_EQ(cursor.col, c.cursor);
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.startLine, c.overwrite ? 1 : 6);
    EXPECT_EQ(cursor.stopLine, 7);
    EXPECT_EQ(open.Beeps(), c.beeps);

    Bench closed;
    closed.Press(c.keys);
    closed.Press({kEnter});
    EditField(closed.console, 5, 10, 4, 15, 0, "", text);
    EXPECT_EQ(text, c.result);
  }
}

TEST(EditField, DrawsTheFieldAndLeavesTheCursorHidden) {
  Bench bench;
  bench.console.screen.cursor.startLine = 2;
  bench.Press({kIns, "7", kEnter});
  std::string text;
  EditField(bench.console, 5, 10, 4, 14, 1, "", text);
  EXPECT_EQ(bench.Cells(5, 9, 6), "►7   ◄");
  // 30 packs foreground 14 on background 1 as 1∙16+14, so both marks and all four positions take
  // the field's colours.
  for (int col = 9; col <= 14; ++col) EXPECT_EQ(CellAttr(bench.console.screen.At(5, col)), 30);
  const Screen& screen = bench.console.screen;
  EXPECT_FALSE(screen.cursor.visible);
  EXPECT_EQ(screen.cursor.startLine, 6);
  EXPECT_EQ(screen.cursor.stopLine, 7);
  EXPECT_EQ(screen.foreground, 14);
  EXPECT_EQ(screen.background, 1);
  EXPECT_EQ(bench.machine.sound.tones.size(), 0u);
}

// Column 0 centres the field, and widths 4 and 5 both start at 38. With the label "Name" at column
// 0, the label starts at 35 and the field at 41: four letters plus two cells past the label. The
// same holds at column 20, where the field starts at 26. A width of -4 reports 4.
TEST(EditField, LabelAndCentring) {
  struct Case {
    int col;
    int width;
    const char* label;
    int placedCol;  // the column reported back
    int firstCol;   // the field's first position
  };
  const Case cases[] = {
      {0, 4, "", 38, 38},      {0, 5, "", 38, 38},  {0, 4, "Name", 35, 41},
      {20, 4, "Name", 20, 26}, {0, -4, "", 38, 38},
  };
  for (const auto& c : cases) {
    Bench bench;
    bench.Press({"1", kEnter});
    std::string text;
    FieldPlace place = EditField(bench.console, 5, c.col, c.width, 15, 0, c.label, text);
    EXPECT_EQ(place.col, c.placedCol) << c.label << c.col;
    EXPECT_EQ(place.width, std::abs(c.width));
    EXPECT_EQ(bench.Cells(5, c.firstCol - 1, 2), "►1");
    if (*c.label != '\0') {
      EXPECT_EQ(bench.Cells(5, c.placedCol, 4), c.label);
    }
  }
}

// A negative width opens the field with the caller's text: "12" shows with the cursor after it, so
// "3" appends. A text longer than the field comes back cut to the width, "123456" to "1234".
TEST(EditField, NegativeWidthEditsTheCallersText) {
  Bench bench;
  bench.Press({"3"});
  std::string text = "12";
  EXPECT_TRUE(bench.RunsOutOfKeys([&] { EditField(bench.console, 5, 10, -4, 15, 0, "", text); }));
  EXPECT_EQ(bench.Cells(5, 9, 6), "►123 ◄");
  EXPECT_EQ(bench.console.screen.cursor.col, 13);

  Bench tooLong;
  tooLong.Press({kEnter});
  text = "123456";
  EditField(tooLong.console, 5, 10, -4, 15, 0, "", text);
  EXPECT_EQ(text, "1234");
}

// Positions 77 to 80 fill the last columns. After End the cursor stays on column 80, and the fifth
// character is refused with one beep.
TEST(EditField, TheCursorNeverPassesColumn80) {
  Bench bench;
  bench.Press({"abcd", kEnd, "e"});
  std::string text;
  EXPECT_TRUE(bench.RunsOutOfKeys([&] { EditField(bench.console, 5, 77, 4, 15, 0, "", text); }));
  EXPECT_EQ(bench.Cells(5, 77, 4), "abcd");
  EXPECT_EQ(bench.console.screen.cursor.col, 80);
  EXPECT_EQ(bench.Beeps(), 1);  // a full field in insert mode
}

// At column 1 the ► mark would need column 0.
TEST(EditField, AFieldOffTheScreenIsAnIllegalCall) {
  Bench bench;
  std::string text;
  EXPECT_THROW(EditField(bench.console, 5, 1, 4, 15, 0, "", text), RuntimeError);
}

struct EntryCase {
  const char* typed;
  const char* text;  // the caller's text afterwards
  float value;
};

// For resistance, lower-case m reads as mega. Leading and trailing blanks are dropped from the
// kept text and inner ones close up, as "1 2k" becomes "12k". An exponent may come before the
// letter, so "9e9m" is 9e9∙1e6 = 9e15.
TEST(EnterResistance, ReadsKiloAndMega) {
  const EntryCase cases[] = {
      {"4.7k", "4.7k", 4700},    {"4.7K", "4.7K", 4700}, {"2.2M", "2.2M", 2200000},
      {"2.2m", "2.2m", 2200000}, {"100", "100", 100},    {"1e3", "1e3", 1000},
      {"1e3k", "1e3k", 1000000}, {"00", "00", 0},        {"0.0", "0.0", 0},
      {"0k", "0k", 0},           {" 0", "0", 0},         {"5k ", "5k", 5000},
      {"+5", "+5", 5},           {"-0", "-0", 0},        {"9e9m", "9e9m", 9e15f},
      {"1 2k", "12k", 12000},    {"-5", "-5", -5},
  };
  for (const auto& c : cases) {
    Bench bench;
    bench.Press({c.typed, kEnter});
    std::string text;
    float value = -1;
    // value starts at -1 so that a routine that never stored one would show; every case here
    // stores one.
    EnterResistance(bench.console, text, 5, 10, 4, 15, 0, value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(value, c.value) << c.typed;
  }
}

TEST(EnterResistance, EmptyAndZeroReopenTheFieldEmptyAndSilent) {
  Bench waiting;
  // Esc then Enter leaves the field empty, and "0" is refused. Both reopen the field without a
  // beep, and the script runs out with value still 3.
  waiting.Press({"12", kEsc, kEnter, "0", kEnter});
  std::string text;
  float value = 3;
  EXPECT_TRUE(waiting.RunsOutOfKeys(
      [&] { EnterResistance(waiting.console, text, 5, 10, 4, 15, 0, value); }));
  EXPECT_EQ(waiting.Cells(5, 9, 6), "►    ◄");
  EXPECT_EQ(waiting.console.screen.cursor.col, 10);
  EXPECT_EQ(waiting.machine.sound.tones.size(), 0u);
  EXPECT_EQ(value, 3);

  Bench accepted;
  accepted.Press({kEnter, "0", kEnter, "47", kEnter});
  EnterResistance(accepted.console, text, 5, 10, 4, 15, 0, value);
  EXPECT_EQ(text, "47");
  EXPECT_EQ(value, 47);
  // Every key was used: the empty Enter and "0" reopened the field, and "47" was accepted.
  EXPECT_EQ(accepted.machine.keyboard.Remaining(), 0u);
}

// For sources, m and M both scale by 1e-3, unlike resistance, where they mean mega. "1d-3" takes d
// as an exponent letter, and in "5 m" the blank closes up.
TEST(EnterSourceValue, ReadsTheSubUnitLetters) {
  const EntryCase cases[] = {
      {"12", "12", 12},
      {"5m", "5m", 0.005f},
      {"5M", "5m", 0.005f},  // milli, kept in lower case so that no echo reads "MV"
      {"3u", "3u", 3e-6f},
      {"2n", "2n", 2e-9f},
      {"7p", "7p", 7e-12f},
      // The divisor is 10^12 as a single, 999 999 995 904: 57p lands one step above 57e-12.
      {"57p", "57p", std::nextafter(57e-12f, 1.0f)},
      {"-5m", "-5m", -0.005f},  // the letter applies after the sign
      {".5", ".5", 0.5f},       // a leading point is a decimal point
      {".5m", ".5m", 0.0005f},
      {"-.5u", "-.5u", -5e-7f},
      {"+5", "+5", 5},
      {" 5", "5", 5},
      {"5 m", "5m", 0.005f},
      {"1d-3", "1d-3", 0.001f},
      {"600", "600", 600},
  };
  for (const auto& c : cases) {
    Bench bench;
    bench.Press({c.typed, kEnter});
    std::string text;
    float value = -1;
    EnterSourceValue(bench.console, text, 5, 10, 4, 15, 0, value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(value, c.value) << c.typed;
  }
}

// CheckEntry judges a text without any console. Zero and an empty text are refused for ohms, while
// zero and minus zero are accepted for volts. k is refused for volts and u for ohms.
TEST(CheckEntry, TextsEachFieldKindAcceptsOrRefuses) {
  const struct {
    FieldKind kind;
    const char* typed;
    bool accepted;
    double value;
    const char* reason;  // the start of the reason; "" for a silent refusal
  } cases[] = {
      {FieldKind::kResistance, "4.7k", true, 4700, ""},
      {FieldKind::kResistance, "1e3k", true, 1e6, ""},
      {FieldKind::kResistance, "1E-3", true, 1e-3, ""},
      {FieldKind::kResistance, ".5M", true, 5e5, ""},
      {FieldKind::kResistance, "5.", true, 5, ""},
      {FieldKind::kResistance, "0", false, 0, ""},
      {FieldKind::kResistance, "", false, 0, ""},
      {FieldKind::kResistance, "x10", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "2m2", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "5kk", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "1.2.3", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "2e", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, ".", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "-", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "&H1", false, 0, "Type a number of ohms"},
      {FieldKind::kResistance, "5u", false, 0, "\"u\" is not a unit for ohms"},
      {FieldKind::kResistance, "5V", false, 0, "\"V\" is not a unit for ohms"},
      {FieldKind::kResistance, "-1k", true, -1000, ""},
      {FieldKind::kSource, "-5m", true, -0.005, ""},
      {FieldKind::kSource, ".5", true, 0.5, ""},
      {FieldKind::kSource, "7p", true, 7 / static_cast<double>(1e12f), ""},
      {FieldKind::kSource, "0", true, 0, ""},
      {FieldKind::kSource, "-0", true, 0, ""},
      {FieldKind::kSource, "   ", false, 0, ""},
      {FieldKind::kSource, "2k", false, 0, "\"k\" is not a unit for volts"},
      {FieldKind::kSource, "5V", false, 0, "\"V\" is not a unit for volts"},
      {FieldKind::kSource, "x5", false, 0, "Type a number of volts"},
      {FieldKind::kSource, "k", false, 0, "Type a number of volts"},
      {FieldKind::kSource, "5mm", false, 0, "Type a number of volts"},
      {FieldKind::kSource, "--5", false, 0, "Type a number of volts"},
      {FieldKind::kSource, "&H1", false, 0, "Type a number of volts"},
      {FieldKind::kSource, "1e3m", true, 1, ""},
  };
  for (const auto& c : cases) {
    EntryCheck check = CheckEntry(c.typed, c.kind);
    EXPECT_EQ(check.accepted, c.accepted) << c.typed;
    if (c.accepted) {
      // The tolerance is 1e-12 of the expected value, so the zero cases must match exactly.
      EXPECT_NEAR(check.value, c.value, std::fabs(c.value) * 1e-12) << c.typed;
      EXPECT_EQ(check.reason, "") << c.typed;
    } else {
      // rfind at position 0 matches only at the start, so this is a prefix test, and an empty
      // prefix matches any reason. A reason must also fit on one 80-column row.
      EXPECT_EQ(check.reason.rfind(c.reason, 0), 0u) << c.typed << ": " << check.reason;
      EXPECT_LE(check.reason.size(), 80u) << c.typed;
    }
  }
}

TEST(EnterSourceValue, ARefusalBeepsAndGivesItsReasonUntilTheNextKey) {
  Bench bench;
  // The message row is filled with z in attribute 7, so that both the reason and the row's return
  // can be seen.
  FastPrint(bench.console.screen, std::string(80, 'z'), kMessageRow, 1, 7);
  bench.Press({"2k", kEnter});
  std::string text;
  float value = 3;
  EXPECT_TRUE(
      bench.RunsOutOfKeys([&] { EnterSourceValue(bench.console, text, 5, 10, 4, 15, 0, value); }));
  // The refused "2k" beeps once, writes its reason in 14 on 0 and reopens the field empty, with
  // value still 3.
  EXPECT_EQ(bench.Beeps(), 1);
  EXPECT_EQ(bench.Cells(kMessageRow, 1, 28), "\"k\" is not a unit for volts:");
  EXPECT_EQ(CellAttr(bench.console.screen.At(kMessageRow, 1)), AttributeOf(14, 0));
  EXPECT_EQ(bench.Cells(5, 9, 6), "►    ◄");
  EXPECT_EQ(value, 3);

  // The next key brings the row back; the entry then goes on as usual.
  Bench next;
  FastPrint(next.console.screen, std::string(80, 'z'), kMessageRow, 1, 7);
  // The second refusal, "x5", beeps again; the "5" after it restores the row and goes into the
  // field.
  next.Press({"2k", kEnter, "x5", kEnter, "5"});
  EXPECT_TRUE(
      next.RunsOutOfKeys([&] { EnterSourceValue(next.console, text, 5, 10, 4, 15, 0, value); }));
  EXPECT_EQ(next.Beeps(), 2);
  EXPECT_EQ(next.console.screen.RowText(kMessageRow), std::string(80, 'z'));
  EXPECT_EQ(CellAttr(next.console.screen.At(kMessageRow, 1)), 7);
  EXPECT_EQ(next.Cells(5, 9, 6), "►5   ◄");
}

TEST(EnterSourceValue, AnEmptyFieldReopensSilently) {
  // Blanks alone and an empty key both reach Enter with nothing to read, and neither one beeps.
  for (const char* empty : {"   ", ""}) {
    Bench waiting;
    waiting.Press({empty, kEnter});
    std::string text;
    float value = 3;
    EXPECT_TRUE(waiting.RunsOutOfKeys([&] {
      EnterSourceValue(waiting.console, text, 5, 10, 4, 15, 0, value);
    })) << empty;
    EXPECT_EQ(waiting.Cells(5, 9, 6), "►    ◄") << empty;
    EXPECT_EQ(waiting.machine.sound.tones.size(), 0u);
    EXPECT_EQ(value, 3);
  }
  Bench accepted;
  // Only "x5" beeps. "  " reopens the field silently, and "+5" is accepted with its sign kept in
  // the text.
  accepted.Press({"x5", kEnter, "  ", kEnter, "+5", kEnter});
  std::string text;
  float value = 3;
  EnterSourceValue(accepted.console, text, 5, 10, 4, 15, 0, value);
  EXPECT_EQ(text, "+5");
  EXPECT_EQ(value, 5);
  EXPECT_EQ(accepted.Beeps(), 1);
}

// With a negative width the refused text first fills the field. Enter refuses it, and the field
// reopens empty with the cursor at column 10 rather than showing the refused text.
TEST(ValueEntry, ARefusedPrefilledEntryReopensTheFieldEmpty) {
  using Entry = void (*)(Console&, std::string&, int, int, int, int, int, float&);
  const struct {
    Entry enter;
    const char* refused;
  } cases[] = {{EnterResistance, "0"}, {EnterSourceValue, "x5"}};
  for (const auto& c : cases) {
    Bench bench;
    bench.Press({kEnter});
    std::string text = c.refused;
    float value = 3;
    EXPECT_TRUE(
        bench.RunsOutOfKeys([&] { c.enter(bench.console, text, 5, 10, -4, 15, 0, value); }));
    EXPECT_EQ(bench.Cells(5, 9, 6), "►    ◄") << c.refused;
    EXPECT_EQ(bench.console.screen.cursor.col, 10) << c.refused;
    EXPECT_EQ(value, 3);
  }
}

// A repeat opens each field with the entry kept from the run before: Enter takes it again
// with the same value, Esc clears it for a new one, and the other keys edit it.
TEST(ValueEntry, APrefilledEntryIsKeptByEnterAndClearedByEsc) {
  using Entry = void (*)(Console&, std::string&, int, int, int, int, int, float&);
  const struct {
    const char* name;
    Entry enter;
    const char* kept;
    std::vector<std::string> keys;
    const char* text;
    float value;
  } cases[] = {
      {"resistance kept", EnterResistance, "4.7k", {kEnter}, "4.7k", 4700},
      {"source kept", EnterSourceValue, "250m", {kEnter}, "250m", 0.25f},
      {"negative source kept", EnterSourceValue, "-6", {kEnter}, "-6", -6},
      {"Esc, then a new value", EnterResistance, "4.7k", {kEsc, "22", kEnter}, "22", 22},
      {"typing goes on after the kept text", EnterResistance, "47", {"k", kEnter}, "47k", 47000},
      {"Backspace edits the kept text", EnterSourceValue, "12m", {kBackspace, "u", kEnter},
       "12u", 12e-6f},
      {"Home, then insert", EnterResistance, "5k", {kHome, "1", kEnter}, "15k", 15000},
  };
  // Each case starts from a kept text and ends accepted without a beep. "250m" is 0.25; Backspace
  // removes the m of "12m" before "u" gives 12e-6; Home and then "1" gives "15k".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    bench.Press(c.keys);
    std::string text = c.kept;
    float value = -1;
    c.enter(bench.console, text, 5, 10, -4, 15, 0, value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(bench.machine.sound.tones.size(), 0u);
  }
}

// With no keys pressed, the kept "4.7k" fills all four positions and the cursor waits at column
// 14, one past them.
TEST(ValueEntry, APrefilledFieldShowsItsTextWithTheCursorAfterIt) {
  Bench bench;
  std::string text = "4.7k";
  float value = 0;
  EXPECT_TRUE(
      bench.RunsOutOfKeys([&] { EnterResistance(bench.console, text, 5, 10, -4, 15, 0, value); }));
  EXPECT_EQ(bench.Cells(5, 9, 6), "►4.7k◄");
  EXPECT_EQ(bench.console.screen.cursor.col, 14);

  // Esc alone clears the kept text and brings the cursor back to the first position.
  Bench esc;
  esc.Press({kEsc});
  EXPECT_TRUE(
      esc.RunsOutOfKeys([&] { EnterResistance(esc.console, text, 5, 10, -4, 15, 0, value); }));
  EXPECT_EQ(esc.Cells(5, 9, 6), "►    ◄");
  EXPECT_EQ(esc.console.screen.cursor.col, 10);
}

TEST(ValueEntry, ValuesBeyondTheSingleRangeAreOverflowErrors) {
  using Entry = void (*)(Console&, std::string&, int, int, int, int, int, float&);
  // Writing Entry{...} gives both elements the pointer type, so the braced list deduces as a
  // single std::initializer_list<Entry>.
  for (Entry enter : {Entry{EnterResistance}, Entry{EnterSourceValue}}) {
    // Each of these exceeds the largest float, about 3.4e38. Each throws an overflow error out of
    // the routine instead of being refused, which keeps the typed text and leaves value at 123.
    for (const char* typed : {"9e99", "1e39", "9e38"}) {
      Bench bench;
      bench.Press({typed, kEnter});
      std::string text;
      float value = 123;
      try {
        enter(bench.console, text, 5, 10, 4, 15, 0, value);
        ADD_FAILURE() << typed << " was stored as " << value;
      } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::kOverflow);
      }
      EXPECT_EQ(text, typed);
      EXPECT_EQ(value, 123);
    }
  }
}

}  // namespace
}  // namespace orvex
