#pragma once
// Runs the whole program on the headless machine with a key script.

#include <memory>
#include <string>

#include "platform/Headless.h"
#include "solvers/Screens.h"

namespace orvex::testing {

// The line the error trap writes on row 25 from column 14.
inline const std::string kFormulaErrorLine =
    " You have created an ERROR!  Please enter data again. ";
inline constexpr int kFormulaErrorColumn = 14;

class Harness {
 public:
  explicit Harness(StartOptions options = {}) : program(machine.platform(), options) {}

  // Runs start-up and the main menu until the key script ends or the program does.
  // Returns true when the program ended by itself.
  bool Run() {
    return RunGuarded([&] { RunProgram(program, problems); });
  }
  // Runs from an entry (start-up skipped) until the script ends or the program does.
  bool RunFrom(Entry entry) {
    return RunGuarded([&] { orvex::RunFrom(program, problems, entry); });
  }

  std::string Row(int row) const { return program.screen.RowText(row); }
  std::string Text(int row, int col, int length) const {
    return program.screen.TextAt(row, col, length);
  }
  int Attr(int row, int col) const { return CellAttr(program.screen.At(row, col)); }
  // True while row 25 shows the error trap's line.
  bool ShowsErrorLine() const {
    return Text(25, kFormulaErrorColumn, static_cast<int>(kFormulaErrorLine.size())) ==
           kFormulaErrorLine;
  }

  HeadlessMachine machine;
  Program program;
  Problems problems;

 private:
  template <class F>
  bool RunGuarded(F&& run) {
    try {
      run();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
};

}  // namespace orvex::testing
