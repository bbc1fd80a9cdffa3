#pragma once
// The program-wide state and the step mechanism every screen runs on.

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Real.h"
#include "core/RuntimeError.h"
#include "screen/Buffers.h"
#include "screen/Console.h"
#include "shell/Timer.h"

namespace orvex {

struct ColourScheme {
  int bannerColour = 6;       // background of the formula banners
  int hotKeyAttribute = 124;  // hot letters of the result menus
};

inline constexpr int kPageStoreCells = 15500;

class Program {
 public:
  explicit Program(const Platform& platform);

  Console console;
  Screen& screen;
  ColourScheme scheme;

  ScreenImage blankScreen;           // every cell character 0 on attribute 7
  ScreenImage menuBackground;        // from the main menu's image file
  ScreenImage titlePicture;          // from the title image file
  std::vector<CellWord> pageStore;   // cells 1-15500 of the page library (cell 0 unused)
  std::vector<CellWord> saveBuffer;  // one saved screen rectangle
  Timer timer;
  float problemCode = 0;  // which problem the result menu repeats
  int returnChoice = 1;   // which transition brings the main menu back (1 or 2)

  // The picture stream that starts at cell `startCell` of the page library.
  std::span<const CellWord> Page(int startCell) const;

  // Values a screen keeps for the whole run (zero until first set), one object per type.
  template <class T>
  T& Memory() {
    auto& slot = memory_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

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

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> memory_;
};

}  // namespace orvex
