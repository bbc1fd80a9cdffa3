#include "quantities/ValueEntry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "core/Real.h"
#include "screen/Keys.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr char kFieldStartMark = 16;  // ►
constexpr char kFieldEndMark = 17;    // ◄

constexpr int kHome = 71, kLeft = 75, kRight = 77, kEnd = 79, kIns = 82, kDel = 83;
constexpr int kWordLeft = 115, kWordRight = 116;
constexpr char kBackspace = 8, kEsc = 27, kDeleteToEnd = 4, kDeleteWord = 20, kEnter = 13;

// The state of one open field: its text, the cursor column and the typing mode.
class FieldEditor {
 public:
  FieldEditor(Console& console, int row, int first, int last)
      : console_(console), screen_(console.screen), row_(row), first_(first), last_(last) {}

  std::string Edit(const std::string& prefill) {
    text_ = prefill;
    cursor_ = Capped(End());
    if (!text_.empty()) Redraw();
    for (;;) {
      SetCursorShape(screen_, true, insert_ ? 6 : 1, 7);
      MoveCursor(screen_, row_, cursor_);
      std::string key = WaitKey(console_);
      SetCursorShape(screen_, false, 6, 7);
      if (key == std::string(1, kEnter)) return text_;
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
      case kLeft:
        if (cursor_ <= first_) return false;
        --cursor_;
        return true;
      case kRight:
        if (cursor_ >= End()) return false;
        Advance();
        return true;
      case kHome:
      case kEnd:
        if (text_.empty()) return false;
        cursor_ = code == kHome ? first_ : Capped(End());
        return true;
      case kIns:
        insert_ = !insert_;
        return true;
      case kDel:
        if (cursor_ >= End() || cursor_ < first_) return false;
        text_.erase(Index(cursor_), 1);
        Redraw();
        return true;
      case kWordLeft:
        return WordLeft();
      case kWordRight:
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
      case kBackspace:
        if (cursor_ <= first_ || cursor_ <= 1) return false;
        --cursor_;
        if (cursor_ < End()) text_.erase(Index(cursor_), 1);
        break;
      case kEsc:
        text_.clear();
        break;
      case kDeleteToEnd:
        if (cursor_ < End()) text_.erase(Index(cursor_));
        break;
      case kDeleteWord:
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
  int cursor_ = 0;
  bool insert_ = true;
};

double ResistanceMultiplier(char last) {
  if (last == 'k' || last == 'K') return 1000;
  if (last == 'M' || last == 'm') return 1000000;
  return 1;
}

// The source value of a text without leading blanks; none when the entry is refused.
std::optional<double> SourceValue(const std::string& text) {
  double number = NumberFromText(text);
  if (text[0] == '-') return number;
  if (text[0] == '.') return number / 1000000;
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  switch (text.back()) {
    case 'p':
    case 'P':
      return number / static_cast<double>(1e12f);  // 999 999 995 904
    case 'n':
    case 'N':
      return number / 1000000000;
    case 'u':
    case 'U':
      return number / 1000000;
    case 'm':
    case 'M':
      return number / 1000;
    default:
      return number;
  }
}

}  // namespace

FieldPlace EditField(Console& console, int row, int col, int width, int fg, int bg,
                     std::string_view label, std::string& text) {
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
  PrintText(screen,
            kFieldStartMark + std::string(static_cast<std::size_t>(width), ' ') + kFieldEndMark);
  FieldEditor editor(console, row, first, last);
  text = editor.Edit(prefilled ? text.substr(0, static_cast<std::size_t>(width)) : "");
  return {col, width};
}

void EnterResistance(Console& console, std::string& text, int row, int col, int width, int fg,
                     int bg, float& value) {
  // The field's column and width come back from each call, so a refused pre-filled entry
  // re-opens the field empty.
  FieldPlace place{col, width};
  do {
    place = EditField(console, row, place.col, place.width, fg, bg, "", text);
  } while (text.empty() || text == "0");
  value = ToSingle(Real(NumberFromText(text) * ResistanceMultiplier(text.back())));
}

void EnterSourceValue(Console& console, std::string& text, int row, int col, int width, int fg,
                      int bg, float& value) {
  FieldPlace place{col, width};
  for (;;) {
    place = EditField(console, row, place.col, place.width, fg, bg, "", text);
    text.erase(0, text.find_first_not_of(' '));
    if (text.empty()) continue;
    std::optional<double> number = SourceValue(text);
    if (!number) continue;
    value = ToSingle(Real(*number));
    return;
  }
}

}  // namespace orvex
