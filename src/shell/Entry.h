#pragma once
// Every entry point the screens jump to. A screen routine performs its steps and returns
// the entry to go to next; nothing returns to the screen that entered it.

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
  kTheveninPanel,     // result menu "T" after Thevenin-Norton: the other equivalent
  kNortonPanel,       // result menu "N" after Thevenin-Norton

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

}  // namespace orvex
