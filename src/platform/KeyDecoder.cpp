#include "platform/KeyDecoder.h"

#include <cctype>

#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "core/Utf8.h"

namespace orvex {
namespace {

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
    {"\x1bOP", Ext(key::kF1)},
    {"\x1bOQ", Ext(key::kF2)},
    {"\x1bOR", Ext(key::kF3)},
    {"\x1bOS", Ext(key::kF4)},
    {"\x1b[11~", Ext(key::kF1)},
    {"\x1b[12~", Ext(key::kF2)},
    {"\x1b[13~", Ext(key::kF3)},
    {"\x1b[14~", Ext(key::kF4)},
    {"\x1b[[A", Ext(key::kF1)},
    {"\x1b[[B", Ext(key::kF2)},
    {"\x1b[[C", Ext(key::kF3)},
    {"\x1b[[D", Ext(key::kF4)},
    {"\x1b[[E", Ext(key::kF5)},
    // F5-F12.
    {"\x1b[15~", Ext(key::kF5)},
    {"\x1b[17~", Ext(key::kF6)},
    {"\x1b[18~", Ext(key::kF7)},
    {"\x1b[19~", Ext(key::kF8)},
    {"\x1b[20~", Ext(key::kF9)},
    {"\x1b[21~", Ext(key::kF10)},
    {"\x1b[23~", Ext(key::kF11)},
    {"\x1b[24~", Ext(key::kF12)},
    // Home and End: xterm in normal and application mode, the VT220 keypad (tmux, screen,
    // PuTTY, the Linux console), rxvt.
    {"\x1b[H", Ext(key::kHome)},
    {"\x1bOH", Ext(key::kHome)},
    {"\x1b[1~", Ext(key::kHome)},
    {"\x1b[7~", Ext(key::kHome)},
    {"\x1b[F", Ext(key::kEnd)},
    {"\x1bOF", Ext(key::kEnd)},
    {"\x1b[4~", Ext(key::kEnd)},
    {"\x1b[8~", Ext(key::kEnd)},
    // Arrows in normal and application cursor mode.
    {"\x1b[A", Ext(key::kUp)},
    {"\x1b[B", Ext(key::kDown)},
    {"\x1b[C", Ext(key::kRight)},
    {"\x1b[D", Ext(key::kLeft)},
    {"\x1bOA", Ext(key::kUp)},
    {"\x1bOB", Ext(key::kDown)},
    {"\x1bOC", Ext(key::kRight)},
    {"\x1bOD", Ext(key::kLeft)},
    {"\x1b[5~", Ext(key::kPageUp)},
    {"\x1b[6~", Ext(key::kPageDown)},
    {"\x1b[2~", Ext(key::kInsert)},
    {"\x1b[3~", Ext(key::kDelete)},
    // Ctrl+Left and Ctrl+Right of older xterms, screen and rxvt.
    {"\x1bO5D", Ext(key::kCtrlLeft)},
    {"\x1bO5C", Ext(key::kCtrlRight)},
    {"\x1b[5D", Ext(key::kCtrlLeft)},
    {"\x1b[5C", Ext(key::kCtrlRight)},
    {"\x1bOd", Ext(key::kCtrlLeft)},
    {"\x1bOc", Ext(key::kCtrlRight)},
    // Enter on the numeric keypad in application mode.
    {"\x1bOM", key::kEnter},
};

// An extended key with the PC scan codes it has together with Shift, Ctrl and Alt.
struct ModifiedKey {
  int scanCode;
  const char* name;
  int shift;
  int ctrl;
  int alt;
};

// The base keys by name; their Shift, Ctrl and Alt forms have scan codes of their own, which
// only this table needs (Shift leaves the cursor keys as they are).
constexpr ModifiedKey kModifiedKeys[] = {
    {key::kF1, "F1", 84, 94, 104},
    {key::kF2, "F2", 85, 95, 105},
    {key::kF3, "F3", 86, 96, 106},
    {key::kF4, "F4", 87, 97, 107},
    {key::kF5, "F5", 88, 98, 108},
    {key::kF6, "F6", 89, 99, 109},
    {key::kF7, "F7", 90, 100, 110},
    {key::kF8, "F8", 91, 101, 111},
    {key::kF9, "F9", 92, 102, 112},
    {key::kF10, "F10", 93, 103, 113},
    {key::kF11, "F11", 135, 137, 139},
    {key::kF12, "F12", 136, 138, 140},
    {key::kHome, "Home", key::kHome, 119, 151},
    {key::kUp, "Up", key::kUp, 141, 152},
    {key::kPageUp, "PgUp", key::kPageUp, 132, 153},
    {key::kLeft, "Left", key::kLeft, key::kCtrlLeft, 155},
    {key::kRight, "Right", key::kRight, key::kCtrlRight, 157},
    {key::kEnd, "End", key::kEnd, 117, 159},
    {key::kDown, "Down", key::kDown, 145, 160},
    {key::kPageDown, "PgDn", key::kPageDown, 118, 161},
    {key::kInsert, "Ins", key::kInsert, 146, 162},
    {key::kDelete, "Del", key::kDelete, 147, 163},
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
  std::string base{key::kEsc, introducer};
  if (final == '~') base += first;
  base += final;
  int key = LookUp(base);
  // xterm sends F1-F4 as ESC O P-S, but with a modifier as ESC [ 1 ; m P-S.
  if (key < 0 && final >= 'P' && final <= 'S') key = LookUp(std::string{key::kEsc, 'O', final});
  if (key < 0) return Drop(sequence.size());
  return Key(sequence.size(), ApplyModifier(key, modifierNumber));
}

// An Esc whose sequence cannot be finished: Esc O is Alt+O, anything else the Esc key, after
// which the following bytes count as typed.
Decoded EscapeAlone(std::string_view in) {
  if (in.size() >= 2 && in[1] == 'O') return Key(2, Ext(AltScanCode('O')));
  return Key(1, key::kEsc);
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
  if (in.size() == 1) return settle ? Key(1, key::kEsc) : kMore;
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
  return Key(1, key::kEsc);
}

// A character typed as UTF-8 becomes its code page 437 byte; one the code page lacks is dropped,
// and so are bytes that form no character.
Decoded DecodeUtf8Char(std::string_view in, bool settle) {
  Utf8Step step = DecodeUtf8Step(in);
  switch (step.kind) {
    case Utf8Step::Kind::kMalformed:
      return Drop(step.length);
    case Utf8Step::Kind::kTruncated:
      return settle ? Drop(step.length) : kMore;
    case Utf8Step::Kind::kCharacter:
      break;
  }
  int byte = UnicodeToCp437(step.ch);
  if (byte < 0) return Drop(step.length);
  return Key(step.length, byte);
}

Decoded DecodeOne(std::string_view in, bool settle) {
  unsigned char first = static_cast<unsigned char>(in[0]);
  if (first == key::kEsc) return DecodeEscape(in, settle);
  if (first >= 0x80) return DecodeUtf8Char(in, settle);
  if (first == 0x7F) return Key(1, key::kBackspace);    // Backspace sends 127 or 8
  if (first == 0) return Key(1, Ext(key::kCtrlSpace));  // Ctrl+Space (Ctrl+2 on the PC)
  return Key(1, first);
}

std::string ExtendedKeyName(int scanCode) {
  if (scanCode == key::kCtrlSpace) return "Ctrl+Space";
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
    case key::kBackspace:
      return "Backspace";
    case key::kTab:
      return "Tab";
    case key::kEnter:
      return "Enter";
    case key::kEsc:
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
