#include "platform/Terminal.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/Cp437.h"
#include "platform/CellStyle.h"
#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

constexpr double kEscapeDelay = 0.025;  // an Esc with nothing after it for this long is Esc

// ncursesw needs a UTF-8 character type to show the code page's glyphs. Only the character
// type is taken from the environment: number formats must stay those of the C locale.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8")) return;
  std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// Keys arrive byte by byte, untranslated: no signals from Ctrl+C or Ctrl+Z, no flow control,
// Enter stays 13. The modes of this terminal were read once already, so reading and setting
// them again fails only when the terminal has gone, which the first read of keys reports
// (end of input ends the program); the results are not looked at.
void MakeRaw() {
  raw();
  noecho();
  nonl();
  termios modes{};
  (void)tcgetattr(STDIN_FILENO, &modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  (void)tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Terminals that take the DECSCUSR cursor style control even when their terminfo entry does
// not say so (tmux passes it on to the terminal it runs in).
bool TakesCursorStyle(std::string_view term) {
  constexpr std::string_view kFamilies[] = {
      "xterm", "tmux",  "screen", "rxvt-unicode", "vte",    "gnome", "konsole", "alacritty",
      "foot",  "kitty", "st-",    "wezterm",      "mintty", "iterm", "contour"};
  return std::any_of(std::begin(kFamilies), std::end(kFamilies),
                     [&](std::string_view family) { return StartsWith(term, family); });
}

struct CursorStyles {
  std::string own, underline, block;  // all empty when the terminal has no such control
};

CursorStyles FindCursorStyles() {
  const char* termVariable = std::getenv("TERM");
  std::string_view term = termVariable ? termVariable : "";
  std::string set = Capability("Ss");
  if (!set.empty()) {
    // Style 0 brings back the shape the user configured; terminfo's Se often names a fixed
    // shape (a steady block) instead.
    return {tiparm(set.c_str(), 0), tiparm(set.c_str(), 4), tiparm(set.c_str(), 2)};
  }
  if (TakesCursorStyle(term)) return {"\x1b[0 q", "\x1b[4 q", "\x1b[2 q"};
  if (StartsWith(term, "linux")) return {"\x1b[?0c", "\x1b[?2c", "\x1b[?6c"};
  return {};
}

// The bytes that give the terminal back from a signal handler, where ncurses cannot run.
std::string RestoreBytes(const std::string& ownCursorStyle) {
  return Capability("sgr0") + ownCursorStyle + Capability("cnorm") + Capability("rmcup");
}

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey) as curses colours.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The curses attributes of a cell style.
attr_t Attributes(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.underline) attributes |= A_UNDERLINE;
  return attributes;
}

}  // namespace

Terminal::Terminal(Clock& clock) : clock_(clock) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalError("ORVEX needs a terminal");
  }
  UseUtf8Characters();
  if (tcgetattr(STDIN_FILENO, &startModes_) != 0) throw TerminalError("ORVEX needs a terminal");
  cc_t interrupt = startModes_.c_cc[VINTR];
  // A control character other than Esc (which begins the keys' sequences); the interrupt
  // set to Delete would take Backspace, so it is left to Ctrl+C.
  if (interrupt != _POSIX_VDISABLE && interrupt < 0x20 && interrupt != 0x1b) {
    interruptKey_ = static_cast<char>(interrupt);
  }
  if (auto refusal = TerminalRefusal(DescribeTerminal())) throw TerminalError(*refusal);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    throw TerminalError(TerminalRefusal(TerminalTraits{.type = "?"}).value());
  }
  set_term(screen_);
  MakeRaw();
  typeahead(-1);  // never cut a screen update short because keys are waiting
  SetUpColours();
  CursorStyles styles = FindCursorStyles();
  cursorStyles_[0] = styles.own;
  cursorStyles_[1] = styles.underline;
  cursorStyles_[2] = styles.block;
  guard_.Arm(RestoreBytes(styles.own), startModes_);
  CheckSize();
  if (tooSmall_) {
    // Ask the terminal to make itself large enough; many terminals do.
    char request[32];
    int length = std::snprintf(request, sizeof request, "\x1b[8;%d;%dt", std::max(LINES, kRows),
                               std::max(COLS, kCols));
    WriteToTerminal(request, static_cast<std::size_t>(length));
  }
}

// The terminal is given back as well as it can be: a failure on the way out (the terminal
// has gone) leaves nobody to tell, so the results of these calls are not looked at.
Terminal::~Terminal() {
  (void)endwin();
  (void)std::fflush(stdout);
  if (cursorStyle_ > 0) SendCursorStyle(0);
  delscreen(screen_);
  (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &startModes_);
  guard_.Disarm();
}

void Terminal::SetUpColours() {
  const char* noColour = std::getenv("NO_COLOR");
  monochrome_ = (noColour && *noColour) || !has_colors();
  if (monochrome_) return;
  start_color();
  colourCount_ = (COLORS >= 16 && COLOR_PAIRS >= 16 * 8) ? 16 : 8;
  if (COLORS < 8 || COLOR_PAIRS < 8 * 8) {
    monochrome_ = true;
    return;
  }
  // Pair 0 (black on black) cannot be defined; it is set through the default colours.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < colourCount_; ++foreground) {
      int pair = foreground + colourCount_ * background;
      if (pair == 0) continue;
      short colour = static_cast<short>(kCursesColour[foreground & 7] + (foreground & 8));
      init_pair(static_cast<short>(pair), colour, kCursesColour[background]);
    }
  }
}

void Terminal::DrawCell(int index, CellWord cell) {
  CellStyle style =
      monochrome_ ? MonochromeStyle(CellAttr(cell)) : ColourStyle(CellAttr(cell), colourCount_);
  wchar_t text[2] = {L' ', L'\0'};
  if (!style.hidden) {
    text[0] = static_cast<wchar_t>(Cp437ToUnicode(static_cast<unsigned char>(CellChar(cell))));
  }
  cchar_t shown;
  setcchar(&shown, text, Attributes(style), style.pair, nullptr);
  // The bottom-right cell of the terminal reports an error (the cursor cannot advance past
  // it) but is drawn all the same.
  mvwadd_wch(stdscr, index / kCols, index % kCols, &shown);
}

void Terminal::ShowCursor(const CursorState& cursor) {
  wmove(stdscr, std::clamp(cursor.row, 1, kRows) - 1, std::clamp(cursor.col, 1, kCols) - 1);
  curs_set(cursor.visible ? 1 : 0);
  wnoutrefresh(stdscr);
  doupdate();
  std::fflush(stdout);
  // Scan lines from 6 on are the underline; a cursor starting higher is the block.
  if (cursor.visible) SendCursorStyle(cursor.startLine >= 6 ? 1 : 2);
}

void Terminal::SendCursorStyle(int style) {
  if (style == cursorStyle_ || cursorStyles_[style].empty()) return;
  WriteToTerminal(cursorStyles_[style].data(), cursorStyles_[style].size());
  cursorStyle_ = style;
}

void Terminal::ShowSizeMessage() {
  std::vector<std::string> lines = SizeMessageLines(COLS, LINES);
  int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  CellStyle style = monochrome_ ? MonochromeStyle(7) : ColourStyle(7, colourCount_);
  wattr_set(stdscr, Attributes(style), style.pair, nullptr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int column = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    mvwaddnstr(stdscr, top + static_cast<int>(i), column, lines[i].c_str(), COLS);
  }
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
}

void Terminal::Redraw() {
  clearok(curscr, TRUE);
  werase(stdscr);
  needFullDraw_ = true;
  if (tooSmall_) {
    ShowSizeMessage();
    return;
  }
  for (int i = 0; i < kCells; ++i) DrawCell(i, cells_[static_cast<std::size_t>(i)]);
  needFullDraw_ = false;
  ShowCursor(cursor_);
}

void Terminal::CheckSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  tooSmall_ = LINES < kRows || COLS < kCols;
  Redraw();
}

void Terminal::TakeSignals() {
  if (guard_.TakeWake()) CheckSize();
}

void Terminal::Present(const CellArray& cells, const CursorState& cursor) {
  TakeSignals();
  if (!tooSmall_) {
    for (int i = 0; i < kCells; ++i) {
      auto at = static_cast<std::size_t>(i);
      if (needFullDraw_ || cells[at] != cells_[at]) DrawCell(i, cells[at]);
    }
    needFullDraw_ = false;
  }
  cells_ = cells;
  cursor_ = cursor;
  if (!tooSmall_) ShowCursor(cursor);
}

// Reads what the terminal has sent, a chunk at a time, and decodes each chunk at once so
// that a long paste never piles up undecoded.
void Terminal::ReadAvailable() {
  for (;;) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&input, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    char bytes[256];
    ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) throw UserInterrupt();  // the terminal has gone
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)));
    escapeDeadline_ = clock_.Now() + kEscapeDelay;
    TakeKeys(false);
  }
}

// Moves the decoded keys into the type-ahead buffer; the interrupt key ends the program
// here, ahead of every key that waits.
void Terminal::TakeKeys(bool settle) {
  for (std::string key = decoder_.Next(settle); !key.empty(); key = decoder_.Next(settle)) {
    if (key == "\x03" || (interruptKey_ != 0 && key == std::string(1, interruptKey_))) {
      throw UserInterrupt();
    }
    typeAhead_.Add(std::move(key));
  }
}

void Terminal::Pump() {
  TakeSignals();
  ReadAvailable();
  TakeKeys(clock_.Now() >= escapeDeadline_);
}

// While the size message shows, keys stay in the type-ahead buffer: nobody can see what
// they would do.
std::string Terminal::Poll() {
  Pump();
  if (tooSmall_) return {};
  return typeAhead_.Take();
}

// Sleeps until input arrives, a signal wakes the program, or the clock reaches `deadline`
// (or the moment held Esc bytes settle into keys, when that comes first).
void Terminal::WaitForInput(double deadline) {
  if (decoder_.Holding()) deadline = std::min(deadline, escapeDeadline_);
  timespec timeout{};
  timespec* limit = nullptr;
  if (std::isfinite(deadline)) {
    double seconds = std::clamp(deadline - clock_.Now(), 0.0, 3600.0);
    timeout.tv_sec = static_cast<time_t>(seconds);
    timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
    limit = &timeout;
  }
  pollfd sources[2] = {{STDIN_FILENO, POLLIN, 0}, {guard_.WakeDescriptor(), POLLIN, 0}};
  // An error here is EINTR (a signal) or a lack of memory; either way the caller looks at
  // the keys and the clock again.
  (void)ppoll(sources, 2, limit, nullptr);
}

void Terminal::WaitForKey(double until) {
  for (;;) {
    Pump();
    if (KeyWaiting() || clock_.Now() >= until) return;
    WaitForInput(until);
  }
}

void Terminal::SleepUntil(double until) {
  for (;;) {
    Pump();
    if (clock_.Now() >= until) return;
    WaitForInput(until);
  }
}

}  // namespace orvex
