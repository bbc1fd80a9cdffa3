/*
 * Plays note strings through the Speaker: TunePlayer reads one command at a time with NoteReader
 * and turns each note or rest into a PlayNote call with its length and sounding time. Tempo,
 * default length, octave and articulation live in the speaker's TuneSettings and so carry over to
 * the next tune; MF and MB set the speaker's mode. Any malformed element raises an illegal
 * function call.
 */
#include "effects/Tunes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/RuntimeError.h"

namespace orvex {
namespace {

constexpr int kNotes = 84;     // seven octaves of twelve
// Notes count from 1 at C of octave 0, so A of octave 3 is 3 * 12 + 9 + 1 = 46.
constexpr int kNoteA440 = 46;  // A of octave 3
constexpr int kHighestOctave = 6;

// Reads a note string: command letters upper-cased, blanks skipped between elements.
class NoteReader {
 public:
  explicit NoteReader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  char Take() {
    SkipBlanks();
    if (pos_ >= text_.size()) RaiseIllegalFunctionCall();
    return Upper(text_[pos_++]);
  }
  bool TakeIf(char wanted) {
    SkipBlanks();
    if (pos_ < text_.size() && Upper(text_[pos_]) == wanted) {
      ++pos_;
      return true;
    }
    return false;
  }
  // An unsigned number written in digits, when one follows.
  std::optional<int> Number() {
    SkipBlanks();
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return std::nullopt;
    long value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      // Capped at one million so long digit runs cannot overflow; every caller's range check then
      // rejects the value.
      value = std::min(value * 10 + (text_[pos_++] - '0'), 1000000L);
    }
    return static_cast<int>(value);
  }
  // A number that must follow and lie in [low, high].
  int Argument(int low, int high) {
    std::optional<int> n = Number();
    if (!n || *n < low || *n > high) RaiseIllegalFunctionCall();
    return *n;
  }
  int Dots() {
    int dots = 0;
    while (TakeIf('.')) ++dots;
    return dots;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Semitones above C of the letters A to G.
constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};

double NoteFrequency(int note) {
  return 440.0 * std::pow(2.0, (note - kNoteA440) / 12.0);
}

class TunePlayer {
 public:
  TunePlayer(Speaker& speaker, std::span<const std::string_view> references)
      : speaker_(speaker), tune_(speaker.tune), references_(references) {}

  void Play(std::string_view notes) {
    NoteReader reader(notes);
    while (!reader.AtEnd()) Command(reader);
  }

 private:
  void Command(NoteReader& r) {
    char c = r.Take();
    switch (c) {
      case 'T':
        tune_.tempo = r.Argument(32, 255);
        break;
      case 'L':
        tune_.length = r.Argument(1, 64);
        break;
      case 'O':
        tune_.octave = r.Argument(0, kHighestOctave);
        break;
      case '>':
        tune_.octave = std::min(tune_.octave + 1, kHighestOctave);
        break;
      case '<':
        tune_.octave = std::max(tune_.octave - 1, 0);
        break;
      case 'N': {
        int note = r.Argument(0, kNotes);
        Sound(note, tune_.length, r.Dots());
        break;
      }
      case 'P': {
        int length = r.Argument(1, 64);
        Sound(0, length, r.Dots());
        break;
      }
      case 'M':
        Mode(r.Take());
        break;
      case 'X':
        Reference();
        break;
      default:
        if (c < 'A' || c > 'G') RaiseIllegalFunctionCall();
        Letter(r, c);
    }
  }

  void Letter(NoteReader& r, char letter) {
    // Example: C in octave 4 is 4 * 12 + 0 + 1 = 49, C# 50 and C- 48; C- in octave 0 and B# in
    // octave 6 fall outside 1-84 and raise.
    int note = tune_.octave * 12 + kLetterSemitone[letter - 'A'] + 1;
    // Only one accidental is read; a second one is taken next as a command and raises.
    if (r.TakeIf('#') || r.TakeIf('+')) {
      ++note;
    } else if (r.TakeIf('-')) {
      --note;
    }
    if (note < 1 || note > kNotes) RaiseIllegalFunctionCall();
    std::optional<int> length = r.Number();
    if (length && (*length < 1 || *length > 64)) RaiseIllegalFunctionCall();
    Sound(note, length.value_or(tune_.length), r.Dots());
  }

  void Mode(char mode) {
    switch (mode) {
      case 'L':
        tune_.articulation = 1;
        break;
      case 'N':
        tune_.articulation = 7.0 / 8;
        break;
      case 'S':
        tune_.articulation = 3.0 / 4;
        break;
      case 'F':
        speaker_.SetBackground(false);
        break;
      case 'B':
        speaker_.SetBackground(true);
        break;
      default:
        RaiseIllegalFunctionCall();
    }
  }

  void Reference() {
    // References are used in order, one per X, including an X inside a referenced string; running
    // out raises.
    if (nextReference_ >= references_.size()) RaiseIllegalFunctionCall();
    Play(references_[nextReference_++]);
  }

  // Note 1-84 (0 a rest) of length 1/length of a whole note, each dot adding half again.
  void Sound(int note, int length, int dots) {
    // A whole note lasts 240 / tempo seconds. Example: tempo 120, length 4, one dot gives 240 /
    // 480 = 0.5 s times 1.5 = 0.75 s.
    double seconds = 240.0 / (tune_.tempo * length) * std::pow(1.5, dots);
    if (note == 0) {
      // A rest sounds for no time, so it only moves the queue's end.
      speaker_.PlayNote(0, seconds, 0);
    } else {
      // Only the articulated share sounds: 0.5 s at 7/8 sounds 0.4375 s and is silent for the
      // rest.
      speaker_.PlayNote(NoteFrequency(note), seconds, seconds * tune_.articulation);
    }
  }

  Speaker& speaker_;
  TuneSettings& tune_;
  std::span<const std::string_view> references_;
  std::size_t nextReference_ = 0;
};

}  // namespace

void PlayTune(Console& console, std::string_view notes,
              std::span<const std::string_view> references) {
  TunePlayer(console.speaker, references).Play(notes);
}

void WrongKeyTune(Console& console) {
  static constexpr std::string_view kBlip[] = {"gc"};
  // Plays G then C of octave 3 as 1/32 notes, 0.0625 s each at tempo 120, in background mode; the
  // settings it sets stay in effect for the next tune.
  PlayTune(console, "L32 MB T120 ML o3x", kBlip);
}

}  // namespace orvex
