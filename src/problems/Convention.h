#pragma once
// Which way the current arrows point. Electron flow (from - to + outside a source) is the
// program's default; conventional current (from + to -) is what most textbooks draw today.

namespace orvex {

enum class CurrentConvention { kElectronFlow, kConventional };

// The arrows of a current drawn in the conventional direction point the other way.
inline bool ArrowsReversed(CurrentConvention convention) {
  return convention == CurrentConvention::kConventional;
}

}  // namespace orvex
