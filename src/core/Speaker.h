#pragma once
// The tone generator: one queue of timed tones and rests, played in foreground mode (each
// tone first waits for the sound queued before it) or background mode (queued at once).
// The queue's timing is kept here on the program's clock, so waits last as long whether or
// not a sound device exists; the SoundOutput only renders the tones it is told.

#include <cstddef>
#include <deque>
#include <functional>

#include "core/Platform.h"

namespace orvex {

// The note-string player's settings; they last from one tune to the next.
struct TuneSettings {
  int tempo = 120;                // quarter notes a minute
  int length = 4;                 // default note length: 1/length of a whole note
  int octave = 4;                 // 0-6; octave 3 begins at middle C
  double articulation = 7.0 / 8;  // share of a note's length that sounds
};

class Speaker {
 public:
  // Entries (tones, notes, rests) that may wait in the queue before the caller must wait.
  static constexpr std::size_t kQueueSize = 32;

  Speaker(Clock& clock, SoundOutput& output);

  // Plays `frequency` hertz for `ticks` clock ticks (fractions allowed). Frequency 0 is a
  // rest; 1-36 Hz and anything above 32767 Hz is an illegal function call; a duration of 0
  // stops all sound and empties the queue.
  void PlayTone(double frequency, double ticks);

  // Queues one note of a note string: `frequency` hertz (0 for a rest) that lasts `seconds`
  // and sounds for the first `soundSeconds` of them; the rest of it is silence.
  void PlayNote(double frequency, double seconds, double soundSeconds);

  // Queues a tone of `ticks` after everything queued, in either mode without ever holding
  // the caller up (the warning for keys the keyboard dropped).
  void Alert(double frequency, double ticks);

  // Stops all sound and empties the queue.
  void StopAll();

  void SetBackground(bool background) { background_ = background; }
  bool Background() const { return background_; }

  // Seconds of Clock::Now at which everything queued so far has sounded.
  double QueueEnd() const { return queueEnd_; }

  // The pitch the PC timer produces for a requested frequency (divisor 1193180 / f, rounded
  // down).
  static double TimerPitch(double frequency);

  // Called before the speaker holds its caller up and before a foreground tone starts, so
  // that the screen is shown first and what is drawn appears with its sound.
  std::function<void()> showScreen;

  TuneSettings tune;

 private:
  void ShowScreen();
  void WaitUntil(double t);
  void DropBegun(double now);
  void WaitForTurn();
  void Queue(double frequency, double seconds, double soundSeconds);

  Clock& clock_;
  SoundOutput& output_;
  bool background_ = false;
  double queueEnd_ = 0;
  std::deque<double> starts_;  // start times of queued entries that have not begun yet
};

}  // namespace orvex
