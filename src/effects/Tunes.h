#pragma once
// Note strings (the PC's music macro language) and the program's tunes.

#include <span>
#include <string_view>

#include "screen/Console.h"

namespace orvex {

// Plays a note string on the console's speaker:
//   T n  tempo, n quarter notes a minute (32-255)      L n  default length 1/n (1-64)
//   O n  octave (0-6; octave 3 begins at middle C)      > <  one octave up / down (0-6)
//   A-G  a note of the octave, then # or + (sharp) or - (flat), a length 1-64 and dots
//   N n  note n of the 84 (0 a rest)                    P n  a rest of length 1/n (1-64)
//   ML MN MS  full, 7/8 or 3/4 of each note sounds      MF MB  foreground / background
//   X    plays the next of `references` as if its notes stood here
// Each dot after a length multiplies it by 3/2. Letters in either case; blanks are ignored.
// The settings and the mode carry over to later tunes. A string that cannot be played
// raises an illegal function call (the notes before the fault have been queued).
void PlayTune(Console& console, std::string_view notes,
              std::span<const std::string_view> references = {});

// The two-note blip that answers a key a menu does not offer (and selects background mode).
void WrongKeyTune(Console& console);

}  // namespace orvex
