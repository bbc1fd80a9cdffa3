#include "solvers/Screens.h"

namespace orvex {

ScreenTable AllScreens() {
  ScreenTable table = ShellScreens();
  return table;
}

}  // namespace orvex
