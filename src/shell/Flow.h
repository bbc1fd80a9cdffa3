#pragma once
// The flow of screens: every entry point the screens jump to, and the loop that runs them.
// A screen routine performs its steps and returns the entry to go to next; nothing returns
// to the screen that entered it.

#include <map>

#include "shell/Program.h"

namespace orvex {

enum class Entry {
  kMainMenuA,  // after the title screen and the main menu's help page
  kMainMenuB,  // result menu "M" with return choice 1
  kMainMenuC,  // result menu "M" with return choice 2; conversions menu "3"
  kExit,       // the exit sequence
  kEnd,        // the program has ended

  kHelpMainMenu,
  kHelpPolarity,
  kHelpConversions,
  kHelpDeltaToWye,
  kHelpWyeToDelta,
  kHelpBridge,
  kHelpMillman,
  kHelpSuperposition,

  kResultMenu3,  // repeat, main menu, exit
  kResultMenu4,  // repeat, last menu, main menu, exit

  kTheveninNorton,    // from the main menu
  kTheveninPolarity,  // the polarity key wait (after its help page)
  kTheveninRepeat,    // result menu "R"

  kConversionsMenu,       // with its transition
  kConversionsMenuAgain,  // drawn again without the transition (after its help page)
  kDeltaToWye,
  kDeltaToWyeInput,
  kDeltaToWyeRepeat,
  kWyeToDelta,
  kWyeToDeltaInput,
  kWyeToDeltaRepeat,

  kBridge,
  kBridgeDataEntry,
  kBridgeRepeat,
  kMillman,
  kMillmanDataEntry,
  kMillmanRepeat,
  kSuperposition,
  kSuperpositionDataEntry,
  kSuperpositionRepeat,
};

using ScreenRoutine = Entry (*)(Program&);

class ScreenTable {
 public:
  void Add(Entry entry, ScreenRoutine routine) { routines_[entry] = routine; }
  void Merge(const ScreenTable& other);
  ScreenRoutine Find(Entry entry) const;

 private:
  std::map<Entry, ScreenRoutine> routines_;
};

// The shell's own screens: main menu, help pages, result menus, exit.
ScreenTable ShellScreens();

// Start-up: the program-wide images, the picture files, the colour scheme, the title screen.
void StartUp(Program& program);

// Runs screens from `first` until the program ends. An entry without a routine (a problem
// not yet available) goes back to the main menu.
void RunFrom(Program& program, const ScreenTable& screens, Entry first);

// Start-up, then the main menu, until the user leaves.
void RunProgram(Program& program, const ScreenTable& screens);

}  // namespace orvex
