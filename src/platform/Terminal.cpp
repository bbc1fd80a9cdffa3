#include "platform/Terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/CellStyle.h"
#include "platform/TerminalCapabilities.h"
#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

constexpr double kEscapeDelay = 0.025;  // an Esc with nothing after it for this long is Esc

// Keys arrive byte by byte, untranslated: no signals from Ctrl+C or Ctrl+Z, no flow control,
// Enter stays 13.
termios RawModes(termios modes) {
  modes.c_iflag &=
      ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
  modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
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

CursorStyles FindCursorStyles(const TerminalCapabilities& terminal) {
  const char* termVariable = std::getenv("TERM");
  std::string_view term = termVariable ? termVariable : "";
  if (!terminal.String("Ss").empty()) {
    // Style 0 brings back the shape the user configured; terminfo's Se often names a fixed
    // shape (a steady block) instead.
    return {terminal.Format("Ss", 0), terminal.Format("Ss", 4), terminal.Format("Ss", 2)};
  }
  if (TakesCursorStyle(term)) return {"\x1b[0 q", "\x1b[4 q", "\x1b[2 q"};
  if (StartsWith(term, "linux")) return {"\x1b[?0c", "\x1b[?2c", "\x1b[?6c"};
  return {};
}

// The bytes that give the terminal back (from a signal handler too, where nothing but
// writing prepared bytes is safe).
std::string RestoreBytes(const TerminalCapabilities& terminal, const std::string& ownStyle) {
  return terminal.String("sgr0") + ownStyle + terminal.String("cnorm") + terminal.String("rmcup");
}

// How many colours the screen is shown in: 16, 8 (bright foregrounds in bold), or 0 for the
// monochrome display (NO_COLOR set, or a terminal without 8 colours and 64 colour pairs).
int ColourCountOf(const TerminalCapabilities& terminal) {
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour && *noColour) return 0;
  if (terminal.String("setaf").empty() || terminal.String("setab").empty()) return 0;
  int colours = terminal.Number("colors");
  int pairs = terminal.Number("pairs");
  if (colours >= 16 && pairs >= 16 * 8) return 16;
  if (colours >= 8 && pairs >= 8 * 8) return 8;
  return 0;
}

}  // namespace

Terminal::Terminal(Clock& clock) : clock_(clock) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalError("ORVEX needs a terminal");
  }
  if (tcgetattr(STDIN_FILENO, &startModes_) != 0) throw TerminalError("ORVEX needs a terminal");
  cc_t interrupt = startModes_.c_cc[VINTR];
  // A control character other than Esc (which begins the keys' sequences); the interrupt
  // set to Delete would take Backspace, so it is left to Ctrl+C.
  if (interrupt != _POSIX_VDISABLE && interrupt < 0x20 && interrupt != 0x1b) {
    interruptKey_ = static_cast<char>(interrupt);
  }
  if (auto refusal = TerminalRefusal(DescribeTerminal())) throw TerminalError(*refusal);
  capabilities_ = std::make_unique<TerminalCapabilities>();
  colourCount_ = ColourCountOf(*capabilities_);
  int colourCount = colourCount_;
  writer_ = std::make_unique<ScreenWriter>(
      capabilities_->Controls(colourCount_), [colourCount](int attribute) {
        return colourCount == 0 ? MonochromeStyle(attribute) : ColourStyle(attribute, colourCount);
      });
  termios programModes = RawModes(startModes_);
  // The modes were just read from this terminal: setting them fails only when it has gone,
  // which the first read of keys reports (end of input ends the program).
  (void)tcsetattr(STDIN_FILENO, TCSANOW, &programModes);
  CursorStyles styles = FindCursorStyles(*capabilities_);
  cursorStyles_[0] = styles.own;
  cursorStyles_[1] = styles.underline;
  cursorStyles_[2] = styles.block;
  std::string enter = capabilities_->String("smcup");
  WriteToTerminal(enter.data(), enter.size());
  guard_.Arm({.restoreBytes = RestoreBytes(*capabilities_, styles.own),
              .restoreModes = startModes_,
              .resumeBytes = enter,
              .programModes = programModes});
  CheckSize();
  if (tooSmall_) {
    // Ask the terminal to make itself large enough; many terminals do.
    char request[32];
    int length = std::snprintf(request, sizeof request, "\x1b[8;%d;%dt", std::max(rows_, kRows),
                               std::max(cols_, kCols));
    WriteToTerminal(request, static_cast<std::size_t>(length));
  }
}

// The terminal is given back as well as it can be: a failure on the way out (the terminal
// has gone) leaves nobody to tell, so the result of tcsetattr is not looked at.
Terminal::~Terminal() {
  guard_.Disarm();
  std::string restore = RestoreBytes(*capabilities_, cursorStyles_[0]);
  WriteToTerminal(restore.data(), restore.size());
  (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &startModes_);
}

void Terminal::Write(const std::string& bytes) {
  WriteToTerminal(bytes.data(), bytes.size());
}

void Terminal::ShowCursor(const CursorState& cursor) {
  // Showing the cursor may reset its shape (the Linux console's cnorm does): send it again.
  if (cursor.visible && !cursorVisible_) cursorStyle_ = -1;
  cursorVisible_ = cursor.visible;
  // Scan lines from 6 on are the underline; a cursor starting higher is the block.
  if (cursor.visible) SendCursorStyle(cursor.startLine >= 6 ? 1 : 2);
}

void Terminal::SendCursorStyle(int style) {
  if (style == cursorStyle_ || cursorStyles_[style].empty()) return;
  Write(cursorStyles_[style]);
  cursorStyle_ = style;
}

void Terminal::ShowSizeMessage() {
  std::string bytes = writer_->Clear();
  std::vector<std::string> lines = SizeMessageLines(cols_, rows_);
  int top = std::max(0, (rows_ - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int column = std::max(0, (cols_ - static_cast<int>(lines[i].size())) / 2);
    bytes += capabilities_->Format("cup", top + static_cast<int>(i), column);
    bytes += lines[i].substr(0, static_cast<std::size_t>(cols_));
  }
  bytes += capabilities_->String("civis");
  Write(bytes);
  // The writer knows nothing of the message: the screen is drawn afresh when it comes back.
  writer_->Forget();
  cursorVisible_ = false;
}

void Terminal::Redraw() {
  if (tooSmall_) {
    ShowSizeMessage();
    return;
  }
  std::string bytes = writer_->Clear();
  bytes += writer_->Update(cells_, cursor_);
  Write(bytes);
  ShowCursor(cursor_);
}

void Terminal::CheckSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    cols_ = size.ws_col;
  }
  tooSmall_ = rows_ < kRows || cols_ < kCols;
  Redraw();
}

void Terminal::TakeSignals() {
  if (guard_.TakeWake()) CheckSize();
}

void Terminal::Present(const CellArray& cells, const CursorState& cursor) {
  TakeSignals();
  cells_ = cells;
  cursor_ = cursor;
  if (tooSmall_) return;
  Write(writer_->Update(cells, cursor));
  ShowCursor(cursor);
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
