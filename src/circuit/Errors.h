#pragma once
// The ways a circuit can fail to be solved: a netlist that is malformed or holds an invalid
// value, a well-formed network that has no unique DC solution, and one whose solution lies
// beyond double precision.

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

// A network with a solution that double precision cannot resolve: its conductances span so
// many decades that the results would not keep four correct digits.
class PrecisionError : public CircuitError {
 public:
  using CircuitError::CircuitError;
};

}  // namespace orvex::circuit
