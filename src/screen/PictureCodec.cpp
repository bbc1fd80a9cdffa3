/*
 * Codes rectangles of screen cells as a word stream of literal cells and mark, count, cell runs,
 * and checks how such a stream fills a rectangle. EncodePicture splits the cells into rows for
 * EncodeRow, and MeasureStream walks the stream row by row in the same way.
 */
#include "screen/PictureCodec.h"

namespace orvex {
namespace {

// Words a group of `count` equal cells costs: singles are one word each, a run three.
bool WorthARun(CellWord cell, int count) {
  // Two equal cells stay literal, which costs two words against three for a run. A cell equal to
  // the mark must be a run, or a reader would take it for the start of one.
  return cell == kRunMark || count >= 3;
}

void EncodeRow(std::span<const CellWord> row, std::vector<CellWord>& stream) {
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t end = i + 1;
    // A run is capped at kCols cells, the largest count MeasureStream accepts.
    while (end < row.size() && row[end] == row[i] && end - i < static_cast<std::size_t>(kCols)) {
      ++end;
    }
    int count = static_cast<int>(end - i);
    if (WorthARun(row[i], count)) {
      stream.push_back(kRunMark);
      stream.push_back(static_cast<CellWord>(count));
      stream.push_back(row[i]);
    } else {
      stream.insert(stream.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
                    row.begin() + static_cast<std::ptrdiff_t>(end));
    }
    i = end;
  }
}

}  // namespace

std::vector<CellWord> EncodePicture(std::span<const CellWord> cells, int width) {
  std::vector<CellWord> stream;
  if (width <= 0) return stream;
  auto rowWidth = static_cast<std::size_t>(width);
  for (std::size_t start = 0; start < cells.size(); start += rowWidth) {
    // The last row is shorter than width when the cell count is not a multiple of it.
    EncodeRow(cells.subspan(start, std::min(rowWidth, cells.size() - start)), stream);
  }
  return stream;
}

StreamMeasure MeasureStream(std::span<const CellWord> stream, int width, int height) {
  StreamMeasure measure;
  // Words is updated in place, so it holds the count consumed even on an early return. Example:
  // width 4 with the stream A, mark, 3, B fills the row in 4 words.
  std::size_t& next = measure.words;
  for (int row = 1; row <= height; ++row) {
    int left = width;
    while (left > 0) {
      if (next >= stream.size()) {
        measure.problem = "the stream ends before row " + std::to_string(row) + " is full";
        return measure;
      }
      if (stream[next++] != kRunMark) {
        --left;
        continue;
      }
      if (next + 1 >= stream.size()) {
        measure.problem = "a run is cut off by the end of the stream in row " + std::to_string(row);
        return measure;
      }
      // Only the low byte is read, as a signed count, so 200 becomes -56 and is refused.
      int count = static_cast<std::int8_t>(stream[next] & 0xFF);
      next += 2;
      if (count <= 0 || count > kCols) {
        measure.problem = "a run count of " + std::to_string(count) + " in row " +
                          std::to_string(row) + " would stop the drawing";
        return measure;
      }
      if (count > left) {
        measure.problem = "a run crosses the end of row " + std::to_string(row);
        return measure;
      }
      left -= count;
    }
  }
  measure.complete = true;
  return measure;
}

}  // namespace orvex
