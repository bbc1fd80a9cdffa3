#pragma once
// The one-line result menus on row 25: repeat, last menu, main menu, exit.

#include "shell/Flow.h"

namespace orvex {

// Problem codes, as the result menu's repeat choice reads them.
namespace problem {
inline constexpr float kSuperposition = 3;
inline constexpr float kMillman = 4;
inline constexpr float kBridge = 5;
inline constexpr float kWyeToDelta = 6;
inline constexpr float kDeltaToWye = 7;
inline constexpr float kTheveninNorton = 11;
}  // namespace problem

void AddResultMenus(ScreenTable& table);

}  // namespace orvex
