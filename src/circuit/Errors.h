#pragma once
// The two ways a circuit can fail before it is solved: a netlist that is malformed or holds
// an invalid value, and a well-formed network that has no unique DC solution.

#include <stdexcept>
#include <string>

namespace orvex::circuit {

// A malformed netlist or an invalid value; the message starts with "FILE:LINE: " when the
// place is known.
class NetlistError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A network without a unique DC solution: a floating node, a loop of voltage sources, a
// current source in a cut set of current sources, a singular system.
class CircuitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvex::circuit
