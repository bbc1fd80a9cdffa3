// terminal_bytes: counts the bytes ORVEX writes to a real terminal for the things a user does
// most (a typed character, a clock tick, a full repaint, each screen transition) and sets
// them against the least an encoder could send for the same change of cells.
//
// The program runs on the real terminal code inside a pseudo-terminal of 80 x 25. Its
// display and keyboard are wrapped so that after every screen update a marker (an OSC
// string no terminal shows) goes into the byte stream, carrying the minimal encoding of
// that update; the parent process reads the stream, drives the program with keys and
// signals, and splits the bytes at the markers.
//
// Usage: terminal_bytes [--build DIR] [--term TERM]...   (default: build, xterm-256color)

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colours.h"
#include "core/Cp437.h"
#include "core/Utf8.h"
#include "effects/Transitions.h"
#include "platform/KeyboardClock.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/PictureFiles.h"
#include "solvers/Screens.h"

namespace orvex {
namespace {

// ---- The minimal encoding -------------------------------------------------------------

int Digits(int n) {
  return n >= 10 ? 2 : 1;
}

// ESC [ row ; col H
long CursorMoveBytes(int row, int col) {
  return 4 + Digits(row) + Digits(col);
}

// One SGR that takes the pen from `from` (an attribute byte, or -1 when unknown) to `to`,
// naming only what changes: ESC [ p;p;p m. On an 8-colour terminal a bright foreground is
// bold.
long SgrBytes(int from, int to, int colourCount) {
  auto parts = [&](int attr, bool& bright, int& fg) {
    fg = ForegroundOf(attr);
    bright = colourCount < 16 && fg >= kDarkGrey;
    if (colourCount < 16) fg %= kDarkGrey;
  };
  bool toBright = false;
  int toFg = 0;
  parts(to, toBright, toFg);
  long params = 0;
  int count = 0;
  auto add = [&](int length) {
    params += length;
    ++count;
  };
  if (from < 0) {
    add(2);                  // foreground 3x or 9x
    add(2);                  // background 4x
    if (Blinks(to)) add(1);  // 5
    if (toBright) add(1);    // 1
  } else {
    bool fromBright = false;
    int fromFg = 0;
    parts(from, fromBright, fromFg);
    if (fromFg != toFg) add(2);
    if (BackgroundOf(from) != BackgroundOf(to)) add(2);
    if (Blinks(from) != Blinks(to)) add(Blinks(to) ? 1 : 2);  // 5 or 25
    if (fromBright != toBright) add(toBright ? 1 : 2);        // 1 or 22
  }
  if (count == 0) return 0;
  return 3 + params + (count - 1);
}

long GlyphBytes(CellWord cell) {
  return static_cast<long>(
      EncodeUtf8(Cp437ToUnicode(static_cast<unsigned char>(CellChar(cell)))).size());
}

// What a minimal encoder knows of the terminal between updates.
struct EncoderState {
  int pen = -1;  // the attribute last set; -1 before the first
  int row = 0;   // where the terminal's cursor is (0: unknown)
  int col = 0;
  bool visible = true;
  bool block = false;
};

// The least bytes that turn `before` into `after` on the terminal: one cursor move per run
// of changed cells on a row, one SGR per change of colour, the glyphs' UTF-8, and the cursor
// put in place (moved, shown or hidden, its shape) when it shows.
long MinimalBytes(const CellArray& before, const CellArray& after, const CursorState& cursor,
                  EncoderState& state, int colourCount) {
  long bytes = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      auto at = static_cast<std::size_t>(CellIndex(row, col));
      if (before[at] == after[at]) continue;
      if (state.row != row || state.col != col) bytes += CursorMoveBytes(row, col);
      int attr = CellAttr(after[at]);
      bytes += SgrBytes(state.pen, attr, colourCount);
      state.pen = attr;
      bytes += GlyphBytes(after[at]);
      state.row = row;
      state.col = col + 1;
    }
  }
  if (cursor.visible != state.visible) bytes += 6;  // ESC [ ? 25 h or l
  state.visible = cursor.visible;
  if (cursor.visible) {
    if (state.row != cursor.row || state.col != cursor.col) {
      bytes += CursorMoveBytes(cursor.row, cursor.col);
    }
    state.row = cursor.row;
    state.col = cursor.col;
    bool block = cursor.startLine < 6;
    if (block != state.block) bytes += 5;  // ESC [ n SP q
    state.block = block;
  }
  return bytes;
}

// ---- The child: the program with marked updates ----------------------------------------

void Mark(char kind, long minimal) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "\x1b]7777;%c;%ld\x07", kind, minimal);
  WriteToTerminal(text, static_cast<std::size_t>(length));
}

// The colours the terminal shows the 16 of the palette with: 16, or 8 with bold for bright
// (the parent reads it from the terminal description, as the terminal code does).
int ColourCount() {
  const char* count = std::getenv("ORVEX_BENCH_COLOURS");
  return count && std::atoi(count) >= 16 ? 16 : 8;
}

// Passes every update on to the terminal, then marks it with its minimal encoding.
class MarkedDisplay : public Display {
 public:
  MarkedDisplay(Display& inner, int colourCount) : inner_(inner), colourCount_(colourCount) {}
  void Present(const CellArray& cells, const CursorState& cursor) override {
    long minimal = MinimalBytes(shown_, cells, cursor, state_, colourCount_);
    inner_.Present(cells, cursor);
    shown_ = cells;
    cursor_ = cursor;
    Mark('P', minimal);
  }
  bool IsMonochrome() const override { return inner_.IsMonochrome(); }

  // The minimal encoding of the whole screen drawn afresh.
  long FullRepaintBytes() const {
    CellArray nothing;
    nothing.fill(0xFFFF);
    EncoderState fresh;
    return MinimalBytes(nothing, shown_, cursor_, fresh, colourCount_);
  }

 private:
  Display& inner_;
  int colourCount_;
  CellArray shown_{};
  CursorState cursor_;
  EncoderState state_;
};

// Marks the return from every keyboard call: bytes written inside one (a redraw after a
// resize) end at that marker.
class MarkedKeyboard : public Keyboard {
 public:
  MarkedKeyboard(Keyboard& inner, const MarkedDisplay& display)
      : inner_(inner), display_(display) {}
  std::string Poll() override {
    std::string key = inner_.Poll();
    Mark('K', display_.FullRepaintBytes());
    return key;
  }
  void WaitForKey(double until) override {
    inner_.WaitForKey(until);
    Mark('K', display_.FullRepaintBytes());
  }
  void SleepUntil(double until) override {
    inner_.SleepUntil(until);
    Mark('K', display_.FullRepaintBytes());
  }
  bool TakeOverflow() override { return inner_.TakeOverflow(); }
  bool KeyWaiting() const override { return inner_.KeyWaiting(); }

 private:
  Keyboard& inner_;
  const MarkedDisplay& display_;
};

class NoSound : public SoundOutput {
 public:
  void Play(double, double, double) override {}
  void Silence() override {}
};

// A screen transition as the program runs it: from one picture to another.
struct TransitionCase {
  const char* name;
  int mode;       // Dazzle mode, or -1 for DazzleSplit
  int direction;  // Dazzle direction, or the DazzleSplit mode
  enum Picture { kBlank, kTitle, kMenu } from, to;
};

constexpr TransitionCase kTransitions[] = {
    {"title: split outwards", -1, 2, TransitionCase::kBlank, TransitionCase::kTitle},
    {"main menu A: mode 2/2", 2, 2, TransitionCase::kTitle, TransitionCase::kMenu},
    {"main menu B: mode 6/2", 6, 2, TransitionCase::kTitle, TransitionCase::kMenu},
    {"main menu C: split outwards", -1, 2, TransitionCase::kTitle, TransitionCase::kMenu},
    {"Thevenin: mode 2/1", 2, 1, TransitionCase::kMenu, TransitionCase::kBlank},
    {"conversions: mode 1/2", 1, 2, TransitionCase::kMenu, TransitionCase::kBlank},
    {"bridge: mode 8/1", 8, 1, TransitionCase::kMenu, TransitionCase::kBlank},
    {"Millman: mode 5/2", 5, 2, TransitionCase::kMenu, TransitionCase::kBlank},
    {"superposition: split outwards", -1, 2, TransitionCase::kMenu, TransitionCase::kBlank},
};

const ScreenImage& PictureOf(Program& p, TransitionCase::Picture picture) {
  switch (picture) {
    case TransitionCase::kBlank:
      return p.blankScreen;
    case TransitionCase::kTitle:
      return p.titlePicture;
    case TransitionCase::kMenu:
      return p.menuBackground;
  }
  return p.blankScreen;
}

void RunTransitions(Program& p) {
  for (std::size_t i = 0; i < std::size(kTransitions); ++i) {
    const TransitionCase& c = kTransitions[i];
    const ScreenImage& from = PictureOf(p, c.from);
    for (int k = 0; k < kCells; ++k) p.screen.Store(k, from[static_cast<std::size_t>(k)]);
    p.console.Present();
    Mark('C', static_cast<long>(i));
    if (c.mode < 0) {
      DazzleSplit(p.console, c.direction, PictureOf(p, c.to));
    } else {
      Dazzle(p.console, c.mode, c.direction, PictureOf(p, c.to));
    }
    p.console.Present();
    Mark('E', static_cast<long>(i));
  }
}

int RunChild(std::string_view what) {
  SystemClock systemClock;
  DiskFiles files = DiskFiles::Standard();
  if (std::string problem = PictureFilesProblem(files); !problem.empty()) {
    std::fputs(problem.c_str(), stderr);
    return 1;
  }
  NoSound sound;
  Terminal terminal(systemClock);
  MarkedDisplay display(terminal, ColourCount());
  MarkedKeyboard keyboard(terminal, display);
  KeyboardClock clock(systemClock, keyboard);
  try {
    Program program(Platform{display, keyboard, clock, sound, files}, StartOptions{.title = false});
    if (what == "transitions") {
      LoadPictures(program);
      RunTransitions(program);
      Mark('D', 0);
      keyboard.WaitForKey(clock.Now() + 60);
    } else {
      Problems problems;
      RunProgram(program, problems);
    }
  } catch (const UserInterrupt&) {
  }
  return 0;
}

// ---- The parent: drives the program and reads its bytes --------------------------------

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Segment {
  char kind;          // P an update, K a keyboard call, C/E a transition's start and end, D done
  long bytes;         // what the program wrote since the previous marker
  long value;         // the minimal encoding (P, K) or the transition's number (C, E)
  double at;          // when the marker was read
  std::string shown;  // the bytes themselves, readable (with --show)
};

bool gShow = false;

// Control bytes as \ooo, the rest as they are.
std::string Readable(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text;
}

// The colours#, as the terminal description gives it.
int ColoursOf(const std::string& term) {
  std::string command = "tput -T '" + term + "' colors 2>/dev/null";
  FILE* tput = popen(command.c_str(), "r");
  if (tput == nullptr) return 8;
  int colours = 8;
  if (std::fscanf(tput, "%d", &colours) != 1) colours = 8;
  pclose(tput);
  return colours;
}

class Session {
 public:
  Session(const std::string& term, const char* what) {
    winsize size{};
    size.ws_row = kRows;
    size.ws_col = kCols;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) {
      std::perror("forkpty");
      std::exit(1);
    }
    if (child_ == 0) {
      setenv("TERM", term.c_str(), 1);
      setenv("ORVEX_BENCH_COLOURS", std::to_string(ColoursOf(term)).c_str(), 1);
      unsetenv("NO_COLOR");
      execl("/proc/self/exe", "terminal_bytes", "--child", what, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Session() {
    kill(child_, SIGTERM);
    Read(0.5);
    close(master_);
    waitpid(child_, nullptr, 0);
  }

  // Reads what the program writes for `seconds`.
  void Read(double seconds) {
    double end = Seconds() + seconds;
    for (double now = Seconds(); now < end; now = Seconds()) {
      pollfd source{master_, POLLIN, 0};
      int ready = poll(&source, 1, static_cast<int>((end - now) * 1000) + 1);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) continue;
      char bytes[4096];
      ssize_t count = read(master_, bytes, sizeof bytes);
      if (count <= 0) return;  // the program has ended
      Take(std::string_view(bytes, static_cast<std::size_t>(count)));
    }
  }

  void Send(std::string_view keys) {
    if (write(master_, keys.data(), keys.size()) < 0) std::perror("write");
  }
  void Signal(int signal) { kill(child_, signal); }

  // Reads until a marker of `kind` arrives (or `limit` seconds pass).
  bool ReadUntil(char kind, double limit) {
    double end = Seconds() + limit;
    std::size_t seen = segments.size();
    while (Seconds() < end) {
      Read(0.05);
      for (std::size_t i = seen; i < segments.size(); ++i) {
        if (segments[i].kind == kind) return true;
      }
    }
    return false;
  }

  std::vector<Segment> segments;

 private:
  void Take(std::string_view bytes) {
    pending_.append(bytes);
    constexpr std::string_view kOpen = "\x1b]7777;";
    for (;;) {
      std::size_t open = pending_.find(kOpen);
      if (open == std::string::npos) {
        // Keep a tail that may be the start of a marker.
        std::size_t keep = std::min(pending_.size(), kOpen.size());
        Count(std::string_view(pending_).substr(0, pending_.size() - keep));
        pending_.erase(0, pending_.size() - keep);
        return;
      }
      std::size_t close = pending_.find('\x07', open);
      if (close == std::string::npos) return;
      Count(std::string_view(pending_).substr(0, open));
      std::string body = pending_.substr(open + kOpen.size(), close - open - kOpen.size());
      segments.push_back({body[0], counted_, std::atol(body.c_str() + 2), Seconds(), shown_});
      counted_ = 0;
      shown_.clear();
      pending_.erase(0, close + 1);
    }
  }

  void Count(std::string_view bytes) {
    counted_ += static_cast<long>(bytes.size());
    if (gShow) shown_ += Readable(bytes);
  }

  pid_t child_ = -1;
  int master_ = -1;
  std::string pending_;
  long counted_ = 0;
  std::string shown_;
};

struct Row {
  std::string name;
  long bytes;
  long minimal;
  std::string shown;
};

// The P segments (updates) from index `from` on, added up.
Row SumUpdates(const std::string& name, const std::vector<Segment>& segments, std::size_t from,
               std::size_t to) {
  Row row{name, 0, 0, ""};
  for (std::size_t i = from; i < to && i < segments.size(); ++i) {
    row.bytes += segments[i].bytes;
    row.shown += segments[i].shown;
    if (segments[i].kind == 'P') row.minimal += segments[i].value;
  }
  return row;
}

std::vector<Row> MeasureProgram(const std::string& term) {
  std::vector<Row> rows;
  Session session(term, "program");
  session.Read(6);  // the main menu's transition, its texts, a few clock ticks
  // Clock ticks: each update while the menu waits, bytes of waiting calls included.
  std::size_t from = session.segments.size();
  session.Read(3.2);
  std::vector<Row> ticks;
  for (std::size_t i = from; i < session.segments.size(); ++i) {
    if (session.segments[i].kind != 'P') continue;
    std::size_t start = i;
    while (start > from && session.segments[start - 1].kind != 'P') --start;
    ticks.push_back(SumUpdates("", session.segments, start, i + 1));
  }
  if (!ticks.empty()) {
    std::sort(ticks.begin(), ticks.end(),
              [](const Row& a, const Row& b) { return a.bytes < b.bytes; });
    Row tick = ticks[ticks.size() / 2];
    tick.name = "clock tick at the main menu (median of " + std::to_string(ticks.size()) + ")";
    rows.push_back(tick);
  }
  // A full repaint: a resize signal makes the terminal draw every cell again.
  session.ReadUntil('P', 1.5);
  from = session.segments.size();
  session.Signal(SIGWINCH);
  session.Read(1.5);  // the redraw's bytes end at the marker of the wait they happen in
  for (std::size_t i = from; i < session.segments.size(); ++i) {
    if (session.segments[i].kind == 'K' && session.segments[i].bytes > 0) {
      rows.push_back({"full repaint (resize)", session.segments[i].bytes, session.segments[i].value,
                      session.segments[i].shown});
      break;
    }
  }
  // A typed character in an entry field: Thevenin-Norton, polarity 1, a digit for R1.
  session.Send("1");
  session.Read(5);
  session.Send("1");
  session.Read(2);
  session.ReadUntil('P', 1.5);
  from = session.segments.size();
  session.Send("5");
  session.Read(0.3);
  std::size_t to = from;
  while (to < session.segments.size() && session.segments[to].kind != 'P') ++to;
  rows.push_back(SumUpdates("typed character in an entry field", session.segments, from, to + 1));
  return rows;
}

std::vector<Row> MeasureTransitions(const std::string& term) {
  std::vector<Row> rows;
  Session session(term, "transitions");
  if (!session.ReadUntil('D', 120)) std::fputs("the transitions did not finish\n", stderr);
  const std::vector<Segment>& s = session.segments;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].kind != 'C') continue;
    std::size_t end = i + 1;
    while (end < s.size() && s[end].kind != 'E') ++end;
    rows.push_back(SumUpdates(kTransitions[s[i].value].name, s, i + 1, end));
  }
  return rows;
}

void PrintTable(const std::string& term, const std::vector<Row>& rows) {
  std::printf("\nTERM=%s\n\n", term.c_str());
  std::printf("| %-42s | %8s | %8s | %6s |\n", "case", "bytes", "minimal", "ratio");
  std::printf("|%s|%s|%s|%s|\n", std::string(44, '-').c_str(), std::string(10, '-').c_str(),
              std::string(10, '-').c_str(), std::string(8, '-').c_str());
  for (const Row& row : rows) {
    double ratio = row.minimal > 0 ? static_cast<double>(row.bytes) / row.minimal : 0;
    std::printf("| %-42s | %8ld | %8ld | %6.2f |\n", row.name.c_str(), row.bytes, row.minimal,
                ratio);
  }
  if (!gShow) return;
  for (const Row& row : rows) std::printf("\n%s:\n%s\n", row.name.c_str(), row.shown.c_str());
}

}  // namespace
}  // namespace orvex

int main(int argc, char** argv) {
  using namespace orvex;
  if (argc == 3 && std::string_view(argv[1]) == "--child") return RunChild(argv[2]);
  std::string build = "build";
  std::vector<std::string> terms;
  for (int i = 1; i < argc; i += 2) {
    std::string_view option = argv[i];
    if (option == "--show") {
      gShow = true;
      --i;
    } else if (option == "--build" && i + 1 < argc) {
      build = argv[i + 1];
    } else if (option == "--term" && i + 1 < argc) {
      terms.push_back(argv[i + 1]);
    } else {
      std::fprintf(stderr, "usage: terminal_bytes [--build DIR] [--term TERM]... [--show]\n");
      return 2;
    }
  }
  if (terms.empty()) terms = {"xterm-256color"};
  // The picture files are read from the current folder first.
  if (chdir(build.c_str()) != 0) {
    std::perror(build.c_str());
    return 1;
  }
  for (const std::string& term : terms) {
    std::vector<Row> rows = MeasureProgram(term);
    std::vector<Row> transitions = MeasureTransitions(term);
    rows.insert(rows.end(), transitions.begin(), transitions.end());
    PrintTable(term, rows);
  }
  return 0;
}
