#pragma once
// The names of the program's three data files, shared by the program that reads them and
// the picture compiler that makes them.

namespace orvex::datafile {

inline constexpr const char* kMenuBackground = "SOLVE.BIN";  // the main menu's screen image
inline constexpr const char* kTitlePicture = "ORVEX.BIN";    // the title screen's image
inline constexpr const char* kPageLibrary = "ORVEX.PSL";     // pictures and help pages

}  // namespace orvex::datafile
