#include "platform/KeyDecoder.h"

#include <cctype>

#include "core/Cp437.h"

namespace orvex {
namespace {

constexpr char kEsc = '\x1b';

// A decoded key: below 256 a one-byte key text, from 256 on an extended key (256 + scan code).
constexpr int Ext(int scanCode) {
  return 256 + scanCode;
}

std::string KeyText(int key) {
  if (key < 256) return std::string(1, static_cast<char>(key));
  return std::string(1, '\0') + static_cast<char>(key - 256);
}

struct Sequence {
  std::string_view bytes;
  int key;
};

// Every byte sequence of a terminal key that has its own key text. Sequences with xterm's
// modifier parameter (ESC [ 1 ; 5 D and the like) are reduced to these before the look-up.
constexpr Sequence kSequences[] = {
    // F1-F4: xterm, VTE, tmux; then PuTTY and rxvt; F1-F5 of the Linux console.
    {"\x1bOP", Ext(59)},
    {"\x1bOQ", Ext(60)},
    {"\x1bOR", Ext(61)},
    {"\x1bOS", Ext(62)},
    {"\x1b[11~", Ext(59)},
    {"\x1b[12~", Ext(60)},
    {"\x1b[13~", Ext(61)},
    {"\x1b[14~", Ext(62)},
    {"\x1b[[A", Ext(59)},
    {"\x1b[[B", Ext(60)},
    {"\x1b[[C", Ext(61)},
    {"\x1b[[D", Ext(62)},
    {"\x1b[[E", Ext(63)},
    // F5-F12.
    {"\x1b[15~", Ext(63)},
    {"\x1b[17~", Ext(64)},
    {"\x1b[18~", Ext(65)},
    {"\x1b[19~", Ext(66)},
    {"\x1b[20~", Ext(67)},
    {"\x1b[21~", Ext(68)},
    {"\x1b[23~", Ext(133)},
    {"\x1b[24~", Ext(134)},
    // Home and End: xterm in normal and application mode, the VT220 keypad (tmux, screen,
    // PuTTY, the Linux console), rxvt.
    {"\x1b[H", Ext(71)},
    {"\x1bOH", Ext(71)},
    {"\x1b[1~", Ext(71)},
    {"\x1b[7~", Ext(71)},
    {"\x1b[F", Ext(79)},
    {"\x1bOF", Ext(79)},
    {"\x1b[4~", Ext(79)},
    {"\x1b[8~", Ext(79)},
    // Arrows in normal and application cursor mode.
    {"\x1b[A", Ext(72)},
    {"\x1b[B", Ext(80)},
    {"\x1b[C", Ext(77)},
    {"\x1b[D", Ext(75)},
    {"\x1bOA", Ext(72)},
    {"\x1bOB", Ext(80)},
    {"\x1bOC", Ext(77)},
    {"\x1bOD", Ext(75)},
    {"\x1b[5~", Ext(73)},
    {"\x1b[6~", Ext(81)},
    {"\x1b[2~", Ext(82)},
    {"\x1b[3~", Ext(83)},
    // Ctrl+Left and Ctrl+Right of older xterms, screen and rxvt.
    {"\x1bO5D", Ext(115)},
    {"\x1bO5C", Ext(116)},
    {"\x1b[5D", Ext(115)},
    {"\x1b[5C", Ext(116)},
    {"\x1bOd", Ext(115)},
    {"\x1bOc", Ext(116)},
    // Enter on the numeric keypad in application mode.
    {"\x1bOM", 13},
};

// An extended key with the PC scan codes it has together with Shift, Ctrl and Alt.
struct ModifiedKey {
  int scanCode;
  const char* name;
  int shift;
  int ctrl;
  int alt;
};

constexpr ModifiedKey kModifiedKeys[] = {
    {59, "F1", 84, 94, 104},    {60, "F2", 85, 95, 105},     {61, "F3", 86, 96, 106},
    {62, "F4", 87, 97, 107},    {63, "F5", 88, 98, 108},     {64, "F6", 89, 99, 109},
    {65, "F7", 90, 100, 110},   {66, "F8", 91, 101, 111},    {67, "F9", 92, 102, 112},
    {68, "F10", 93, 103, 113},  {133, "F11", 135, 137, 139}, {134, "F12", 136, 138, 140},
    {71, "Home", 71, 119, 151}, {72, "Up", 72, 141, 152},    {73, "PgUp", 73, 132, 153},
    {75, "Left", 75, 115, 155}, {77, "Right", 77, 116, 157}, {79, "End", 79, 117, 159},
    {80, "Down", 80, 145, 160}, {81, "PgDn", 81, 118, 161},  {82, "Ins", 82, 146, 162},
    {83, "Del", 83, 147, 163},
};

// The keys of the PC keyboard rows that Alt turns into extended keys, with the scan code of
// the first key of each run.
struct AltRun {
  std::string_view keys;
  int firstScanCode;
};
constexpr AltRun kAltRuns[] = {
    {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890-=", 120}};

int AltScanCode(char c) {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const AltRun& run : kAltRuns) {
    std::size_t at = run.keys.find(upper);
    if (at != std::string_view::npos) return run.firstScanCode + static_cast<int>(at);
  }
  return 0;
}

int LookUp(std::string_view bytes) {
  for (const Sequence& sequence : kSequences) {
    if (sequence.bytes == bytes) return sequence.key;
  }
  return -1;
}

// The key with xterm's modifier parameter m applied (m - 1: bit 0 Shift, 1 Alt, 2 Ctrl).
int ApplyModifier(int key, int modifier) {
  int bits = modifier - 1;
  for (const ModifiedKey& row : kModifiedKeys) {
    if (Ext(row.scanCode) != key) continue;
    if (bits & 4) return Ext(row.ctrl);
    if (bits & 2) return Ext(row.alt);
    if (bits & 1) return Ext(row.shift);
  }
  return key;
}

int ParseNumber(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9' || value > 1000) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

enum class Status { kKey, kDrop, kMore };
struct Decoded {
  Status status;
  std::size_t length = 0;
  int key = 0;
};

Decoded Key(std::size_t length, int key) {
  return {Status::kKey, length, key};
}
Decoded Drop(std::size_t length) {
  return {Status::kDrop, length, 0};
}
constexpr Decoded kMore{Status::kMore};

// A complete control sequence that the table lacks: a known key with a modifier parameter
// ("ESC [ 1 ; 5 D", "ESC [ 3 ; 2 ~", "ESC O 2 P"), or one to drop.
Decoded DecodeModified(std::string_view sequence) {
  char introducer = sequence[1];
  char final = sequence.back();
  std::string_view params = sequence.substr(2, sequence.size() - 3);
  std::size_t semicolon = params.rfind(';');
  std::string_view first;
  std::string_view modifier;
  if (semicolon != std::string_view::npos) {
    first = params.substr(0, params.find(';'));
    modifier = params.substr(semicolon + 1);
  } else if (introducer == 'O') {
    modifier = params;
  } else {
    return Drop(sequence.size());
  }
  int modifierNumber = ParseNumber(modifier);
  // A letter key carries the parameter 1 (or none) before its modifier; a private or other
  // report (ESC [ ? ..., ESC [ row ; col R) is no key.
  bool keyForm = final == '~' ? ParseNumber(first) > 0 : (first.empty() || first == "1");
  if (!keyForm || modifierNumber == 0) return Drop(sequence.size());
  std::string base{kEsc, introducer};
  if (final == '~') base += first;
  base += final;
  int key = LookUp(base);
  // xterm sends F1-F4 as ESC O P-S, but with a modifier as ESC [ 1 ; m P-S.
  if (key < 0 && final >= 'P' && final <= 'S') key = LookUp(std::string{kEsc, 'O', final});
  if (key < 0) return Drop(sequence.size());
  return Key(sequence.size(), ApplyModifier(key, modifierNumber));
}

// An Esc whose sequence cannot be finished: Esc O is Alt+O, anything else the Esc key, after
// which the following bytes count as typed.
Decoded EscapeAlone(std::string_view in) {
  if (in.size() >= 2 && in[1] == 'O') return Key(2, Ext(AltScanCode('O')));
  return Key(1, 27);
}

bool IsParameterByte(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsIntermediateByte(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool IsFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

// ESC [ ... or ESC O ...: finds the end of the sequence, then decodes it.
Decoded DecodeControlSequence(std::string_view in, bool settle) {
  std::size_t i = 2;
  if (in[1] == '[' && i < in.size() && in[i] == '[') {
    // The Linux console's ESC [ [ letter; the table has the keys it sends.
    if (in.size() < 4) return settle ? EscapeAlone(in) : kMore;
    return Drop(4);
  }
  while (i < in.size() && IsParameterByte(in[i])) ++i;
  while (i < in.size() && IsIntermediateByte(in[i])) ++i;
  if (i == in.size()) return settle ? EscapeAlone(in) : kMore;
  if (!IsFinalByte(in[i])) return EscapeAlone(in);
  return DecodeModified(in.substr(0, i + 1));
}

Decoded DecodeEscape(std::string_view in, bool settle) {
  if (in.size() == 1) return settle ? Key(1, 27) : kMore;
  const Sequence* best = nullptr;
  bool longerPossible = false;
  for (const Sequence& sequence : kSequences) {
    if (in.starts_with(sequence.bytes)) {
      if (!best || sequence.bytes.size() > best->bytes.size()) best = &sequence;
    } else if (sequence.bytes.starts_with(in)) {
      longerPossible = true;
    }
  }
  if (best) return Key(best->bytes.size(), best->key);
  if (longerPossible && !settle) return kMore;
  if (in[1] == '[' || in[1] == 'O') return DecodeControlSequence(in, settle);
  int scanCode = AltScanCode(in[1]);  // Alt+key arrives as Esc and the key
  if (scanCode > 0) return Key(2, Ext(scanCode));
  return Key(1, 27);
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A character typed as UTF-8 becomes its code page 437 byte; one the code page lacks is dropped.
Decoded DecodeUtf8Char(std::string_view in, bool settle) {
  std::size_t length = Utf8Length(static_cast<unsigned char>(in[0]));
  if (length == 0) return Drop(1);
  for (std::size_t i = 1; i < length && i < in.size(); ++i) {
    if ((static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) return Drop(i);
  }
  if (in.size() < length) return settle ? Drop(in.size()) : kMore;
  std::u32string chars = DecodeUtf8(in.substr(0, length));
  if (chars.size() != 1 || chars[0] == U'\uFFFD') return Drop(length);
  int byte = UnicodeToCp437(chars[0]);
  if (byte < 0) return Drop(length);
  return Key(length, byte);
}

Decoded DecodeOne(std::string_view in, bool settle) {
  unsigned char first = static_cast<unsigned char>(in[0]);
  if (first == kEsc) return DecodeEscape(in, settle);
  if (first >= 0x80) return DecodeUtf8Char(in, settle);
  if (first == 0x7F) return Key(1, 8);    // Backspace sends 127 or 8
  if (first == 0) return Key(1, Ext(3));  // Ctrl+Space (Ctrl+2 on the PC)
  return Key(1, first);
}

std::string ExtendedKeyName(int scanCode) {
  if (scanCode == 3) return "Ctrl+Space";
  for (const ModifiedKey& row : kModifiedKeys) {
    if (row.scanCode == scanCode) return row.name;
  }
  for (const ModifiedKey& row : kModifiedKeys) {
    if (row.shift == scanCode) return std::string("Shift+") + row.name;
    if (row.ctrl == scanCode) return std::string("Ctrl+") + row.name;
    if (row.alt == scanCode) return std::string("Alt+") + row.name;
  }
  for (const AltRun& run : kAltRuns) {
    int at = scanCode - run.firstScanCode;
    if (at >= 0 && at < static_cast<int>(run.keys.size())) {
      return std::string("Alt+") + run.keys[static_cast<std::size_t>(at)];
    }
  }
  return "?";
}

std::string ByteKeyName(unsigned char byte) {
  switch (byte) {
    case 8:
      return "Backspace";
    case 9:
      return "Tab";
    case 13:
      return "Enter";
    case 27:
      return "Esc";
    case 32:
      return "Space";
    default:
      break;
  }
  if (byte >= 1 && byte <= 26) return std::string("Ctrl+") + static_cast<char>('A' + byte - 1);
  return Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  buffer_.append(bytes);
}

std::string KeyDecoder::Next(bool settle) {
  while (!buffer_.empty()) {
    Decoded decoded = DecodeOne(buffer_, settle);
    if (decoded.status == Status::kMore) return {};
    buffer_.erase(0, decoded.length);
    if (decoded.status == Status::kKey) return KeyText(decoded.key);
  }
  return {};
}

std::string KeyName(std::string_view keyText) {
  if (keyText.size() == 2 && keyText[0] == '\0') {
    return ExtendedKeyName(static_cast<unsigned char>(keyText[1]));
  }
  if (keyText.size() == 1) return ByteKeyName(static_cast<unsigned char>(keyText[0]));
  return {};
}

}  // namespace orvex
