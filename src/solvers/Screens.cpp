#include "solvers/Screens.h"

#include "solvers/Bridge.h"
#include "solvers/Conversions.h"
#include "solvers/Millman.h"
#include "solvers/Superposition.h"
#include "solvers/TheveninNorton.h"

namespace orvex {

ScreenTable AllScreens() {
  ScreenTable table = ShellScreens();
  AddTheveninNortonScreens(table);
  AddConversionScreens(table);
  AddBridgeScreens(table);
  AddMillmanScreens(table);
  AddSuperpositionScreens(table);
  return table;
}

}  // namespace orvex
