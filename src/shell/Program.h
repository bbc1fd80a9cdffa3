#pragma once
// The program-wide state and the step mechanism every screen runs on.

#include <span>
#include <vector>

#include "core/Colours.h"
#include "core/Real.h"
#include "core/RuntimeError.h"
#include "problems/Convention.h"
#include "screen/Buffers.h"
#include "screen/Console.h"
#include "shell/Entry.h"
#include "shell/Timer.h"

namespace orvex {

struct ColourScheme {
  int bannerColour = kBrown;                     // background of the formula banners
  int hotKeyAttribute = kHotKeyColourAttribute;  // hot letters of the result menus
};

// Choices made when the program is started (on the command line).
struct StartOptions {
  bool title = true;          // show the title screen
  bool conventional = false;  // current arrows in the conventional direction (+ to -)
};

inline constexpr int kPageStoreCells = 15500;

// The problems the result menu's repeat can bring back; kNone until one has been solved.
enum class Problem {
  kNone,
  kSuperposition,
  kMillman,
  kBridge,
  kWyeToDelta,
  kDeltaToWye,
  kTheveninNorton
};

class Program {
 public:
  explicit Program(const Platform& platform, StartOptions startOptions = {});

  Console console;
  Screen& screen;
  ColourScheme scheme;
  StartOptions options;
  // Which way the problem screens draw their current arrows; "C" at the main menu switches.
  CurrentConvention convention;

  ScreenImage blankScreen;           // every cell character 0 on attribute 7
  ScreenImage menuBackground;        // from the main menu's image file
  ScreenImage titlePicture;          // from the title image file
  std::vector<CellWord> pageStore;   // cells 1-15500 of the page library (cell 0 unused)
  std::vector<CellWord> saveBuffer;  // one saved screen rectangle
  Timer timer;
  Problem problem = Problem::kNone;  // which problem the result menu repeats
  // Where the result menu's "M" goes: the main menu with one of its two return transitions.
  Entry mainMenuReturn = Entry::kMainMenuB;

  // The picture stream that starts at cell `startCell` of the page library.
  std::span<const CellWord> Page(int startCell) const;

  // One step of a screen: the clock event is delivered first; a run-time error inside the
  // body abandons the rest of it, shows the error line and waits a second.
  template <class Body>
  void Step(Body&& body) {
    ServeClock();
    try {
      body();
    } catch (const RuntimeError&) {
      ErrorTrap();
    }
  }

  // A formula step: the line is computed with checked arithmetic and stored rounded to
  // single precision; when it fails, the target keeps its previous value.
  template <class Line>
  void Formula(float& target, Line&& line) {
    Step([&] { target = ToSingle(line()); });
  }

  // Polls the keyboard until a key arrives, serving the clock event between polls; the
  // program sleeps in the operating system meanwhile.
  std::string ReadKeyText();

  // Runs ClockTick when a clock event is due and the timer is on.
  void ServeClock();
  void TimerOn() { timer.On(console.platform.clock.Now()); }

  // Shows the error line on row 25 and waits one second.
  void ErrorTrap();
};

}  // namespace orvex
