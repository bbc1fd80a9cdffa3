#include "effects/Tunes.h"

namespace orvex {

// Placeholder until note strings land: G and C of octave 3, a 32nd note each at tempo 120.
void WrongKeyTune(Console& console) {
  console.speaker.SetBackground(true);
  console.speaker.PlayTone(392, 1.1379);
  console.speaker.PlayTone(262, 1.1379);
}

}  // namespace orvex
