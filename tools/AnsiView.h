#pragma once
// Shows pictures and program screens in colour in a terminal with ANSI escape codes.

#include <string>

#include "tools/ArtCompiler.h"

namespace orvex {

// The picture's rectangle, row after row; with `keepOut` the keep-out cells are marked
// (red shading where the picture leaves them blank, a red block where it draws on them).
std::string PictureInAnsi(const ArtPicture& picture, bool keepOut);

// Runs the program headless on the data files of `dataFolder`, types `keys` ({F1},
// {Enter}, {Esc} and \r name special keys) and shows the screen when the keys run out.
std::string ScreenInAnsi(const std::string& dataFolder, const std::string& keys);

}  // namespace orvex
