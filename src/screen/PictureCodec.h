#pragma once
// The run-length coding of picture streams, the counterpart of DrawPicture: encoding a
// rectangle of cells and measuring how much of a stream a rectangle consumes.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "screen/Buffers.h"

namespace orvex {

// Encodes `cells` (row after row, `width` cells a row) into a picture stream: three or more
// equal neighbours in a row become a run, every other cell is stored as itself, and a cell
// that equals the run mark is stored as a run of one. Runs never cross the end of a row.
std::vector<CellWord> EncodePicture(std::span<const CellWord> cells, int width);

// How a stream fills a rectangle of width x height cells.
struct StreamMeasure {
  bool complete = false;  // the rectangle was filled exactly, no run crossing a row end
  std::size_t words = 0;  // words consumed up to the end or up to the fault
  std::string problem;    // what went wrong when not complete
};
StreamMeasure MeasureStream(std::span<const CellWord> stream, int width, int height);

}  // namespace orvex
