#pragma once
// Every screen of the program, the shell's and the problems', and the loop that runs them.

#include <optional>
#include <span>

#include "problems/Problems.h"
#include "shell/Flow.h"

namespace orvex {

// Runs the screen of one entry and returns the entry to go to next.
Entry Dispatch(Entry entry, Program& program, Problems& problems);

// Runs screens from `first` until the program ends, or until an entry listed in `stops` is
// reached (not run); returns that entry.
std::optional<Entry> RunFrom(Program& program, Problems& problems, Entry first,
                             std::span<const Entry> stops = {});

// Start-up, then the main menu, until the user leaves (or a stop is reached).
std::optional<Entry> RunProgram(Program& program, Problems& problems,
                                std::span<const Entry> stops = {});

}  // namespace orvex
