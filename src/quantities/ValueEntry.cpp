#include "quantities/ValueEntry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "core/KeyCodes.h"
#include "core/Real.h"
#include "screen/Buffers.h"
#include "screen/Keys.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr char kFieldStartMark = 16;  // ►
constexpr char kFieldEndMark = 17;    // ◄

// The state of one open field: its text, the cursor column and the typing mode.
class FieldEditor {
 public:
  FieldEditor(Console& console, int row, int first, int last, std::function<void()> onFirstKey)
      : console_(console),
        screen_(console.screen),
        row_(row),
        first_(first),
        last_(last),
        onFirstKey_(std::move(onFirstKey)) {}

  std::string Edit(const std::string& prefill) {
    text_ = prefill;
    cursor_ = Capped(End());
    if (!text_.empty()) Redraw();
    for (;;) {
      SetCursorShape(screen_, true, insert_ ? 6 : 1, 7);
      MoveCursor(screen_, row_, cursor_);
      std::string key = WaitKey(console_);
      SetCursorShape(screen_, false, 6, 7);
      if (onFirstKey_) std::exchange(onFirstKey_, nullptr)();
      if (key == ByteKey(key::kEnter)) return text_;
      if (!Handle(key)) Beep(console_);
    }
  }

 private:
  static int Capped(int col) { return std::min(col, kCols); }
  int End() const { return first_ + static_cast<int>(text_.size()); }
  std::size_t Index(int col) const { return static_cast<std::size_t>(col - first_); }
  void Advance() { cursor_ = Capped(cursor_ + 1); }

  // The text from the first column, blanks up to the last; an empty text also brings the
  // cursor home.
  void Redraw() {
    MoveCursor(screen_, row_, first_);
    PrintText(screen_, text_ + std::string(Index(last_ + 1) - text_.size(), ' '));
    if (text_.empty()) cursor_ = first_;
  }

  bool Handle(const std::string& key) {
    auto byte = [&key](std::size_t i) { return static_cast<unsigned char>(key[i]); };
    if (key.size() == 1 && byte(0) >= 32) return Type(key[0]);
    if (key.size() == 2 && byte(0) == 0) return Extended(byte(1));
    if (key.size() == 1) return Control(key[0]);
    return false;
  }

  bool Type(char c) {
    if (cursor_ < first_ || cursor_ > last_) return false;
    if (cursor_ >= End()) {
      text_.resize(Index(cursor_), ' ');
      text_ += c;
    } else if (!insert_) {
      text_[Index(cursor_)] = c;
    } else {
      if (End() > last_) return false;
      text_.insert(Index(cursor_), 1, c);
      Advance();
      Redraw();
      return true;
    }
    MoveCursor(screen_, row_, cursor_);
    PrintText(screen_, std::string(1, c));
    Advance();
    return true;
  }

  bool Extended(int code) {
    switch (code) {
      case key::kLeft:
        if (cursor_ <= first_) return false;
        --cursor_;
        return true;
      case key::kRight:
        if (cursor_ >= End()) return false;
        Advance();
        return true;
      case key::kHome:
      case key::kEnd:
        if (text_.empty()) return false;
        cursor_ = code == key::kHome ? first_ : Capped(End());
        return true;
      case key::kInsert:
        insert_ = !insert_;
        return true;
      case key::kDelete:
        if (cursor_ >= End() || cursor_ < first_) return false;
        text_.erase(Index(cursor_), 1);
        Redraw();
        return true;
      case key::kCtrlLeft:
        return WordLeft();
      case key::kCtrlRight:
        return WordRight();
      default:
        return false;
    }
  }

  // To just after the blank found from two columns left of the cursor back to the first
  // column, or to the first column.
  bool WordLeft() {
    if (text_.empty() || cursor_ < first_ + 2) return false;
    int col = cursor_ - 2;
    while (col >= first_ && text_[Index(col)] != ' ') --col;
    cursor_ = col >= first_ ? col + 1 : first_;
    Redraw();
    return true;
  }

  // To just after the blank found from the cursor up to the last-but-one character, or to
  // the end of the text.
  bool WordRight() {
    if (text_.empty() || cursor_ >= End()) return false;
    int col = cursor_;
    while (col <= End() - 2 && text_[Index(col)] != ' ') ++col;
    cursor_ = Capped(col <= End() - 2 ? col + 1 : End());
    Redraw();
    return true;
  }

  bool Control(char code) {
    switch (code) {
      case key::kBackspace:
        if (cursor_ <= first_ || cursor_ <= 1) return false;
        --cursor_;
        if (cursor_ < End()) text_.erase(Index(cursor_), 1);
        break;
      case key::kEsc:
        text_.clear();
        break;
      case key::kCtrlD:  // delete to the end
        if (cursor_ < End()) text_.erase(Index(cursor_));
        break;
      case key::kCtrlT:  // delete a word
        return DeleteWord();
      default:
        return false;
    }
    Redraw();
    return true;
  }

  // Deletes from the cursor up to and including the next blank before the last character,
  // or to the end of the text when there is none.
  bool DeleteWord() {
    if (text_.empty() || cursor_ >= End()) return false;
    std::size_t from = Index(cursor_);
    std::size_t blank = text_.find(' ', from);
    bool beforeLast = blank != std::string::npos && blank + 1 < text_.size();
    text_.erase(from, beforeLast ? blank - from + 1 : std::string::npos);
    Redraw();
    return true;
  }

  Console& console_;
  Screen& screen_;
  int row_;
  int first_;
  int last_;
  std::string text_;
  std::function<void()> onFirstKey_;
  int cursor_ = 0;
  bool insert_ = true;
};

// The length of the number at the start of `text` (blanks removed): an optional sign, digits
// with at most one point, and an exponent that has digits. Zero when there is no number.
std::size_t NumberLength(std::string_view text) {
  auto digitsFrom = [&text](std::size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  };
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = i;
  i = digitsFrom(i);
  if (i < text.size() && text[i] == '.') i = digitsFrom(i + 1);
  if (i - mantissa == 0 || (i - mantissa == 1 && text[mantissa] == '.')) return 0;
  if (i < text.size() && std::strchr("eEdD", text[i]) != nullptr) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    std::size_t end = digitsFrom(exponent);
    if (end == exponent) return 0;  // "2e": an exponent without digits
    i = end;
  }
  return i;
}

// The number scaled by a unit letter of the field's kind: resistances multiply (k, M),
// sources divide (m, u, n, p). None for a letter the kind does not take.
std::optional<double> WithUnit(double number, char letter, FieldKind kind) {
  if (kind == FieldKind::kResistance) {
    if (letter == 'k' || letter == 'K') return number * 1000;
    if (letter == 'm' || letter == 'M') return number * 1000000;
    return std::nullopt;
  }
  switch (letter) {
    case 'm':
    case 'M':
      return number / 1000;
    case 'u':
    case 'U':
      return number / 1000000;
    case 'n':
    case 'N':
      return number / 1000000000;
    case 'p':
    case 'P':
      return number / static_cast<double>(1e12f);  // 999 999 995 904, the single nearest 10^12
    default:
      return std::nullopt;
  }
}

std::string RefusalReason(FieldKind kind) {
  return kind == FieldKind::kResistance
             ? "Type a number of ohms, then k (kilo) or M or m (mega) if needed"
             : "Type a number of volts, then m, u, n or p (milli, micro, nano, pico) if needed";
}

std::string LetterReason(char letter, FieldKind kind) {
  std::string quoted = "\"" + std::string(1, letter) + "\"";
  return kind == FieldKind::kResistance
             ? quoted + " is not a unit for ohms: use k (kilo) or M or m (mega)"
             : quoted + " is not a unit for volts: use m, u, n or p (milli, micro, nano, pico)";
}

EntryCheck Refused(std::string reason) {
  EntryCheck check;
  check.reason = std::move(reason);
  return check;
}

// Shows the reason on the message row until the next key brings the row back.
class ReasonLine {
 public:
  explicit ReasonLine(Screen& screen) : screen_(screen) {}

  void Show(const std::string& reason) {
    if (!shown_) SaveRect(screen_, saved_, kMessageRow, 1, kMessageRow, kCols);
    shown_ = true;
    std::string line = reason.substr(0, kCols);
    line.resize(kCols, ' ');
    FastPrint(screen_, line, kMessageRow, 1, AttributeOf(kYellow, kBlack));
  }

  // What the field editor calls on the first key after a refusal.
  std::function<void()> ClearOnKey() {
    if (!shown_) return nullptr;
    return [this] {
      RestoreRect(screen_, saved_, kMessageRow, 1, kMessageRow, kCols);
      shown_ = false;
    };
  }

 private:
  Screen& screen_;
  std::array<CellWord, kCols> saved_{};
  bool shown_ = false;
};

FieldPlace OpenField(Console& console, int row, int col, int width, int fg, int bg,
                     std::string_view label, std::string& text, std::function<void()> onFirstKey);

// Opens the field until CheckEntry accepts its text; refusals with a reason beep and show
// it. The field's column and width come back from each call, so a refused pre-filled entry
// re-opens the field empty.
EntryCheck AskUntilAccepted(Console& console, FieldKind kind, std::string& text, int row, int col,
                            int width, int fg, int bg) {
  FieldPlace place{col, width};
  ReasonLine reason(console.screen);
  for (;;) {
    place = OpenField(console, row, place.col, place.width, fg, bg, "", text, reason.ClearOnKey());
    EntryCheck check = CheckEntry(text, kind);
    text = check.text;
    if (check.accepted) return check;
    if (check.reason.empty()) continue;
    Beep(console);
    reason.Show(check.reason);
  }
}

}  // namespace

EntryCheck CheckEntry(std::string_view typed, FieldKind kind) {
  std::string text(typed);
  std::erase(text, ' ');
  if (text.empty()) return Refused("");
  if (kind == FieldKind::kResistance && typed == "0") return Refused("");
  const std::size_t numberLength = NumberLength(text);
  if (numberLength == 0 || text.size() > numberLength + 1) return Refused(RefusalReason(kind));
  // The sign is part of the number, so a letter applies after it: "-5m" is -0.005.
  std::optional<double> value = NumberFromText(text);
  if (numberLength < text.size()) {
    char& letter = text.back();
    value = WithUnit(*value, letter, kind);
    if (!value) return Refused(LetterReason(letter, kind));
    if (kind == FieldKind::kSource) letter = static_cast<char>(std::tolower(letter));
  }
  EntryCheck check;
  check.value = *value;
  check.accepted = true;
  check.text = std::move(text);
  return check;
}

FieldPlace EditField(Console& console, int row, int col, int width, int fg, int bg,
                     std::string_view label, std::string& text) {
  return OpenField(console, row, col, width, fg, bg, label, text, nullptr);
}

namespace {

FieldPlace OpenField(Console& console, int row, int col, int width, int fg, int bg,
                     std::string_view label, std::string& text, std::function<void()> onFirstKey) {
  Screen& screen = console.screen;
  SetColours(screen, fg, bg);
  bool prefilled = width < 0;
  width = std::abs(width);
  int labelRoom = label.empty() ? 0 : static_cast<int>(label.size()) + 2;
  if (col == 0) col = 40 - FloorToInteger((width + labelRoom) / 2.0);
  int first = col + labelRoom;
  int last = first + width - 1;
  // Printed at the cursor rather than with PrintAt, whose column 0 would mean centring: a
  // field whose mark falls off the screen is an illegal call.
  if (!label.empty()) {
    MoveCursor(screen, row, col);
    PrintText(screen, label);
  }
  MoveCursor(screen, row, first - 1);
  PrintText(screen, kFieldStartMark + Filled(width) + kFieldEndMark);
  FieldEditor editor(console, row, first, last, std::move(onFirstKey));
  text = editor.Edit(prefilled ? text.substr(0, static_cast<std::size_t>(width)) : "");
  return {col, width};
}

}  // namespace

void EnterResistance(Console& console, std::string& text, int row, int col, int width, int fg,
                     int bg, float& value) {
  EntryCheck check =
      AskUntilAccepted(console, FieldKind::kResistance, text, row, col, width, fg, bg);
  value = ToSingle(Real(check.value));
}

void EnterSourceValue(Console& console, std::string& text, int row, int col, int width, int fg,
                      int bg, float& value) {
  EntryCheck check = AskUntilAccepted(console, FieldKind::kSource, text, row, col, width, fg, bg);
  value = ToSingle(Real(check.value));
}

}  // namespace orvex
