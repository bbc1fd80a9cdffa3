/*
 * Builds the program's buffers and runs its key wait and error line; the key wait serves the clock
 * between keyboard polls.
 */
#include "shell/Program.h"

#include "core/Cp437.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/MainMenu.h"

namespace orvex {

// The image buffers and the page store carry one spare word at index 0, while the save buffer
// holds kCells words.
Program::Program(const Platform& platform, StartOptions startOptions)
    : console(platform),
      screen(console.screen),
      options(startOptions),
      convention(startOptions.conventional ? CurrentConvention::kConventional
                                           : CurrentConvention::kElectronFlow),
      blankScreen(kCells + 1, MakeCell(0, kPlainAttribute)),
      menuBackground(kCells + 1, 0),
      titlePicture(kCells + 1, 0),
      pageStore(kPageStoreCells + 1, 0),
      saveBuffer(kCells, 0) {}

std::span<const CellWord> Program::Page(int startCell) const {
  // An out-of-range start gives an empty span. A valid one runs to the end of the library, not to
  // the end of its slot.
  if (startCell < 1 || startCell > kPageStoreCells) return {};
  return std::span<const CellWord>(pageStore).subspan(static_cast<std::size_t>(startCell));
}

std::string Program::ReadKeyText() {
  for (;;) {
    ServeClock();
    std::string key = PollKey(console);
    if (!key.empty()) return key;
    // The screen is presented before sleeping so that what was drawn shows. The wait ends at the
    // next clock event, or waits only for a key when the timer is not on.
    console.Present();
    console.platform.keyboard.WaitForKey(timer.NextDue());
  }
}

void Program::ServeClock() {
  if (timer.TakeDue(console.platform.clock.Now())) ClockTick(*this);
}

void Program::ErrorTrap() {
  PrintAt(screen, kMessageRow, 14, 15, 0, " You have created an ERROR!  Please enter data again. ");
  WaitSeconds(console, 1);
}

}  // namespace orvex
