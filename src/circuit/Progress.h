#pragma once
// Progress of the long phases of a solve (reading, factoring), for a caller that wants to
// show it. The engine reports; it never prints.

#include <string_view>

namespace orvex::circuit {

class Progress {
 public:
  virtual ~Progress() = default;
  // A new phase begins.
  virtual void Phase(std::string_view name) = 0;
  // The share of the current phase done, 0 to 1, for phases that can tell.
  virtual void Advance(double fraction) = 0;
};

}  // namespace orvex::circuit
