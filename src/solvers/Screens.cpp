#include "solvers/Screens.h"

#include <algorithm>
#include <stdexcept>

#include "shell/Help.h"
#include "shell/MainMenu.h"
#include "shell/ResultMenu.h"
#include "solvers/Bridge.h"
#include "solvers/Conversions.h"
#include "solvers/Millman.h"
#include "solvers/Superposition.h"
#include "solvers/TheveninNorton.h"
#include "solvers/TheveninSolutions.h"

// Every entry has its own case: a new entry without a screen does not compile.
#pragma GCC diagnostic error "-Wswitch-enum"

namespace orvex {

// The Input and Repeat entries of a problem get the same Problems member, so a repeat finds the
// texts of the previous run. The two conversion directions keep separate members, deltaToWye and
// wyeToDelta.
Entry Dispatch(Entry entry, Program& p, Problems& problems) {
  switch (entry) {
    case Entry::kMainMenuA:
      return MainMenu(p, Background::kA);
    case Entry::kMainMenuB:
      return MainMenu(p, Background::kB);
    case Entry::kMainMenuC:
      return MainMenu(p, Background::kC);
    case Entry::kExit:
      return ExitSequence(p);
    // RunFrom's loop tests for kEnd before it dispatches, so this case is reached only when
    // Dispatch is called directly with kEnd.
    case Entry::kEnd:
      return Entry::kEnd;

    case Entry::kHelpMainMenu:
      return ShowHelpPage(p, help::kMainMenu);
    case Entry::kHelpPolarity:
      return ShowHelpPage(p, help::kPolarity);
    case Entry::kHelpConversions:
      return ShowHelpPage(p, help::kConversions);
    case Entry::kHelpDeltaToWye:
      return ShowHelpPage(p, help::kDeltaToWye);
    case Entry::kHelpWyeToDelta:
      return ShowHelpPage(p, help::kWyeToDelta);
    case Entry::kHelpBridge:
      return ShowHelpPage(p, help::kBridge);
    case Entry::kHelpMillman:
      return ShowHelpPage(p, help::kMillman);
    case Entry::kHelpSuperposition:
      return ShowHelpPage(p, help::kSuperposition);

    case Entry::kResultMenu3:
      return ThreeChoiceResultMenu(p, problems);
    case Entry::kResultMenu4:
      return FourChoiceResultMenu(p, problems);

    case Entry::kTheveninNorton:
      return TheveninNorton(p, problems.theveninNorton);
    case Entry::kTheveninPolarity:
      return TheveninPolarity(p, problems.theveninNorton);
    case Entry::kTheveninRepeat:
      return TheveninRepeat(p, problems.theveninNorton);
    // The Thevenin and Norton panel entries share SwitchEquivalent and differ only in the flag
    // they pass.
    case Entry::kTheveninPanel:
      return SwitchEquivalent(p, problems.theveninNorton, false);
    case Entry::kNortonPanel:
      return SwitchEquivalent(p, problems.theveninNorton, true);

    case Entry::kConversionsMenu:
      return ConversionsMenu(p);
    case Entry::kConversionsMenuAgain:
      return ConversionsMenuAgain(p);
    case Entry::kDeltaToWye:
      return DeltaToWye(p);
    case Entry::kDeltaToWyeInput:
      return DeltaToWyeInput(p, problems.deltaToWye);
    case Entry::kDeltaToWyeRepeat:
      return DeltaToWyeRepeat(p, problems.deltaToWye);
    case Entry::kWyeToDelta:
      return WyeToDelta(p);
    case Entry::kWyeToDeltaInput:
      return WyeToDeltaInput(p, problems.wyeToDelta);
    case Entry::kWyeToDeltaRepeat:
      return WyeToDeltaRepeat(p, problems.wyeToDelta);

    case Entry::kBridge:
      return Bridge(p);
    case Entry::kBridgeDataEntry:
      return BridgeDataEntry(p, problems.bridge);
    case Entry::kBridgeRepeat:
      return BridgeRepeat(p, problems.bridge);
    case Entry::kMillman:
      return Millman(p);
    case Entry::kMillmanDataEntry:
      return MillmanDataEntry(p, problems.millman);
    case Entry::kMillmanRepeat:
      return MillmanRepeat(p, problems.millman);
    case Entry::kSuperposition:
      return Superposition(p);
    case Entry::kSuperpositionDataEntry:
      return SuperpositionDataEntry(p, problems.superposition);
    case Entry::kSuperpositionRepeat:
      return SuperpositionRepeat(p, problems.superposition);
  }
  // Only a value outside the enumeration gets here.
  throw std::logic_error("no screen for this entry");
}

std::optional<Entry> RunFrom(Program& program, Problems& problems, Entry first,
                             std::span<const Entry> stops) {
  // The stop test also covers `first`: a first entry listed in `stops` is returned without
  // running. Because kEnd is tested in the loop condition before the search, a kEnd listed in
  // `stops` still ends the loop with nullopt.
  for (Entry next = first; next != Entry::kEnd; next = Dispatch(next, program, problems)) {
    if (std::ranges::find(stops, next) != stops.end()) return next;
  }
  // Reached only when a screen returned kEnd.
  return std::nullopt;
}

std::optional<Entry> RunProgram(Program& program, Problems& problems,
                                std::span<const Entry> stops) {
  // StartUp runs here and not in RunFrom, so RunFrom alone can start a run at any entry without
  // it.
  StartUp(program);
  return RunFrom(program, problems, Entry::kMainMenuA, stops);
}

}  // namespace orvex
