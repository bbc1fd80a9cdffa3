/*
 * Checks KeyDecoder, which turns terminal input bytes into key texts: a plain character, a single
 * control byte, or an extended key written as a NUL byte followed by a scan code. Bytes go in with
 * Feed, and each Next call returns one key text or an empty string. Next's argument says whether
 * input is settled, so that buffered bytes may be taken as complete, and Holding tells whether any
 * bytes are still buffered. The tests cover several terminals' sequences, dropped input, several
 * keys in one read, split reads, a lone Esc and KeyName.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyDecoder.h"

namespace orvex {
namespace {

// Builds a two-byte extended key text; KeyName below names Ext(59) F1 and Ext(115) Ctrl+Left.
std::string Ext(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// Every key text the decoder gives for the bytes, the bytes taken as all there is.
std::vector<std::string> DecodeAll(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  std::vector<std::string> keys;
  // Next(true) treats buffered bytes as complete, so a lone Esc or a cut-off sequence still comes
  // out; the empty string ends the loop.
  for (std::string key = decoder.Next(true); !key.empty(); key = decoder.Next(true)) {
    keys.push_back(key);
  }
  // Every byte must be used up or dropped, not left waiting.
  EXPECT_FALSE(decoder.Holding()) << "bytes left over";
  return keys;
}

// The terminal field only labels failures; key is the expected text and stays empty in the drop
// table.
struct KeyCase {
  const char* terminal;
  std::string bytes;
  std::string key;
};

TEST(KeyDecoder, TerminalSequencesGiveThePcKeyTexts) {
  const KeyCase cases[] = {
      {"xterm F1", "\x1bOP", Ext(59)},
      {"PuTTY/rxvt F1", "\x1b[11~", Ext(59)},
      {"Linux console F1", "\x1b[[A", Ext(59)},
      {"Linux console F5", "\x1b[[E", Ext(63)},
      {"xterm F4", "\x1bOS", Ext(62)},
      {"F5", "\x1b[15~", Ext(63)},
      {"F10", "\x1b[21~", Ext(68)},
      {"F12", "\x1b[24~", Ext(134)},
      {"xterm Shift+F1", "\x1b[1;2P", Ext(84)},
      {"xterm Shift+F3", "\x1b[1;2R", Ext(86)},
      {"old xterm Ctrl+F1", "\x1bO5P", Ext(94)},
      {"xterm Home", "\x1b[H", Ext(71)},
      {"xterm application Home", "\x1bOH", Ext(71)},
      {"tmux/screen/PuTTY Home", "\x1b[1~", Ext(71)},
      {"rxvt Home", "\x1b[7~", Ext(71)},
      {"xterm End", "\x1b[F", Ext(79)},
      {"xterm application End", "\x1bOF", Ext(79)},
      {"tmux End", "\x1b[4~", Ext(79)},
      {"rxvt End", "\x1b[8~", Ext(79)},
      {"Up", "\x1b[A", Ext(72)},
      {"Down", "\x1b[B", Ext(80)},
      {"Right", "\x1b[C", Ext(77)},
      {"Left", "\x1b[D", Ext(75)},
      {"application Up", "\x1bOA", Ext(72)},
      {"application Left", "\x1bOD", Ext(75)},
      {"PgUp", "\x1b[5~", Ext(73)},
      {"PgDn", "\x1b[6~", Ext(81)},
      {"Ins", "\x1b[2~", Ext(82)},
      {"Del", "\x1b[3~", Ext(83)},
      {"xterm Ctrl+Left", "\x1b[1;5D", Ext(115)},
      {"xterm Ctrl+Right", "\x1b[1;5C", Ext(116)},
      {"screen Ctrl+Left", "\x1bO5D", Ext(115)},
      {"old Ctrl+Right", "\x1b[5C", Ext(116)},
      {"rxvt Ctrl+Left", "\x1bOd", Ext(115)},
      {"rxvt Ctrl+Right", "\x1bOc", Ext(116)},
      {"Ctrl+Home", "\x1b[1;5H", Ext(119)},
      {"Ctrl+Del", "\x1b[3;5~", Ext(147)},
      {"Ctrl+Shift+Left counts as Ctrl", "\x1b[1;6D", Ext(115)},
      {"Shift+Left is Left", "\x1b[1;2D", Ext(75)},
      {"Alt+Up", "\x1b[1;3A", Ext(152)},
      {"Alt+N", "\x1bn", Ext(49)},
      {"Alt+Shift+N", "\x1bN", Ext(49)},
      {"Alt+Q", "\x1bq", Ext(16)},
      {"Alt+P", "\x1bp", Ext(25)},
      {"Alt+A",
       "\x1b"
       "a",
       Ext(30)},
      {"Alt+L", "\x1bl", Ext(38)},
      {"Alt+Z", "\x1bz", Ext(44)},
      {"Alt+M", "\x1bm", Ext(50)},
      {"Alt+1",
       "\x1b"
       "1",
       Ext(120)},
      {"Alt+0",
       "\x1b"
       "0",
       Ext(129)},
      {"keypad Enter", "\x1bOM", "\r"},
      {"Backspace as DEL", "\x7f", "\x08"},
      {"Backspace as BS", "\x08", "\x08"},
      {"Enter", "\r", "\r"},
      {"Tab", "\t", "\t"},
      {"Ctrl+D", "\x04", "\x04"},
      {"Ctrl+Space", std::string(1, '\0'), Ext(3)},
      {"plain letter", "A", "A"},
      {"semicolon", ";", ";"},
      {"lone Esc", "\x1b", "\x1b"},
      {"UTF-8 e acute", "\xc3\xa9", "\x82"},
      {"UTF-8 micro sign", "\xc2\xb5", "\xe6"},
      {"UTF-8 Omega", "\xce\xa9", "\xea"},
      {"UTF-8 black right pointer", "\xe2\x96\xba", "\x10"},
  };
  // Each case must give exactly one key. Ctrl+Space arrives as a NUL and leaves as Ext(3), both
  // DEL and BS give Backspace, and each UTF-8 character becomes one byte.
  for (const KeyCase& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), std::vector<std::string>{c.key}) << c.terminal;
  }
}

TEST(KeyDecoder, BytesThatFormNoKeyAreDropped) {
  const KeyCase cases[] = {
      {"unknown CSI sequence", "\x1b[?1;2c", ""},
      {"cursor position report", "\x1b[12;40R", ""},
      {"device attributes report", "\x1b[?1;2c", ""},
      {"unknown modified key", "\x1b[1;5Z", ""},
      {"unknown Linux console key", "\x1b[[Z", ""},
      {"Euro sign (not in the code page)", "\xe2\x82\xac", ""},
      {"stray continuation byte", "\x80", ""},
      {"invalid lead byte", "\xff", ""},
      {"truncated UTF-8", "\xe2\x96", ""},
      {"overlong UTF-8", "\xe0\x80\xaf", ""},
      {"UTF-8 surrogate", "\xed\xa0\x80", ""},
  };
  // Nothing comes out for these, and DecodeAll also checks that nothing is left held.
  for (const KeyCase& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), std::vector<std::string>{}) << c.terminal;
  }
}

TEST(KeyDecoder, SeveralKeysInOneReadComeOutInOrder) {
  // Keys in one read must not run into each other. The trailing Esc, with nothing after it, comes
  // out as the Esc key.
  EXPECT_EQ(DecodeAll("\x1bOPa\x1b[3~\x7f\r\x1b[1;5D;\x1b"),
            (std::vector<std::string>{Ext(59), "a", Ext(83), "\x08", "\r", Ext(115), ";", "\x1b"}));
  // A dropped sequence in the middle leaves its neighbours alone.
  EXPECT_EQ(DecodeAll("x\x1b[?62c\xe2\x82\xacy"), (std::vector<std::string>{"x", "y"}));
  // A UTF-8 sequence broken off by an ordinary character gives that character.
  EXPECT_EQ(DecodeAll("\xe2\x96"
                      "A\xc3"
                      "b"),
            (std::vector<std::string>{"A", "b"}));
  // Two Esc presses, and an Esc before an ordinary sequence.
  EXPECT_EQ(DecodeAll("\x1b\x1b"), (std::vector<std::string>{"\x1b", "\x1b"}));
  // An Esc followed by another Esc ends at once as the Esc key, and the second Esc starts a fresh
  // sequence.
  EXPECT_EQ(DecodeAll("\x1b\x1b[A"), (std::vector<std::string>{"\x1b", Ext(72)}));
}

TEST(KeyDecoder, SequencesSplitAcrossReadsWaitForTheirRest) {
  const std::string sequences[] = {"\x1bOP",  "\x1b[11~",     "\x1b[[A", "\x1b[1;5D",
                                   "\x1b[3~", "\xe2\x96\xba", "\x1bn"};
  for (const std::string& bytes : sequences) {
    KeyDecoder decoder;
    std::string key;
    // One byte per Feed with Next(false): until the last byte the decoder must keep waiting rather
    // than guess.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      EXPECT_TRUE(key.empty()) << "key before the last byte of " << bytes.substr(1);
      decoder.Feed(bytes.substr(i, 1));
      key = decoder.Next(false);
    }
    // Split feeding must end with the same key as feeding all the bytes together.
    EXPECT_EQ(key, DecodeAll(bytes).at(0)) << bytes.substr(1);
    EXPECT_FALSE(decoder.Holding());
  }
}

TEST(KeyDecoder, AnEscWithNothingAfterItIsTheEscKeyOnlyOnceSettled) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  // Unsettled, a lone Esc may be the start of a sequence, so it is held back.
  EXPECT_EQ(decoder.Next(false), "");
  EXPECT_TRUE(decoder.Holding());
  EXPECT_EQ(decoder.Next(true), "\x1b");
  EXPECT_FALSE(decoder.Holding());

  // An unfinished sequence that stops: Esc, then the rest as typed; Esc O alone is Alt+O.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"\x1b[", {"\x1b", "["}},
      {"\x1b[1", {"\x1b", "[", "1"}},
      {"\x1bO", {Ext(24)}},
  };
  for (const auto& [bytes, keys] : cases) {
    KeyDecoder d;
    d.Feed(bytes);
    EXPECT_EQ(d.Next(false), "") << bytes.substr(1);
    // The same bytes give nothing unsettled and the table's keys once settled, so only the flag
    // releases them.
    EXPECT_EQ(DecodeAll(bytes), keys) << bytes.substr(1);
  }
}

TEST(KeyDecoder, KeyNamesForTheKeysTool) {
  const std::pair<std::string, std::string> cases[] = {
      {Ext(59), "F1"},
      {Ext(84), "Shift+F1"},
      {Ext(115), "Ctrl+Left"},
      {Ext(116), "Ctrl+Right"},
      {Ext(71), "Home"},
      {Ext(83), "Del"},
      {Ext(49), "Alt+N"},
      {Ext(16), "Alt+Q"},
      {Ext(129), "Alt+0"},
      {Ext(160), "Alt+Down"},
      {Ext(3), "Ctrl+Space"},
      {Ext(200), "?"},
      {"\x08", "Backspace"},
      {"\r", "Enter"},
      {"\x1b", "Esc"},
      {"\x04", "Ctrl+D"},
      {"A", "A"},
      {" ", "Space"},
      {"\xea", "Ω"},
  };
  // An unknown scan code gets the name ?, the space is named Space, and a high byte is named by
  // the character it shows, as the Ω case shows.
  for (const auto& [key, name] : cases) EXPECT_EQ(KeyName(key), name);
}

}  // namespace
}  // namespace orvex
