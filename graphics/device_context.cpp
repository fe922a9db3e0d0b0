#include "graphics/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace graphics {
namespace {

// The pixels of row Y from Begin up to, but not including, End.
struct Run {
  int Y;
  int Begin;
  int End;
};

void Paint(Image& image, const Run& run, Color color) {
  const std::span<Color> row = image.Row(run.Y);
  std::fill(row.begin() + run.Begin, row.begin() + run.End, color);
}

// Adds to the region each border-to-border run that overlaps the given one. A run that is taken
// gets the border colour for the time being, which keeps it from being taken twice. The fill
// colour could not do that, since the region may hold that colour already.
void TakeRuns(Image& image, const Run& overlapped, Color border, std::vector<Run>& region) {
  if (!image.Contains(overlapped.Begin, overlapped.Y)) {
    return;
  }
  const std::span<Color> row = image.Row(overlapped.Y);
  for (int x = overlapped.Begin; x < overlapped.End; ++x) {
    if (row[x] == border) {
      continue;
    }
    int begin = x;
    while (begin > 0 && row[begin - 1] != border) {
      --begin;
    }
    x = static_cast<int>(std::find(row.begin() + x, row.end(), border) - row.begin());
    region.push_back({overlapped.Y, begin, x});
    Paint(image, region.back(), border);
  }
}

}  // namespace

void PSet(DeviceContext& dc, int x, int y, Color color) {
  // A pen of even width has no middle pixel; it leans left and down.
  const int left = x - dc.DrawWidth / 2;
  const int top = y - (dc.DrawWidth - 1) / 2;
  for (int row = top; row < top + dc.DrawWidth; ++row) {
    for (int column = left; column < left + dc.DrawWidth; ++column) {
      if (dc.Surface.Contains(column, row)) {
        dc.Surface(column, row) = color;
      }
    }
  }
  dc.CurrentX = x;
  dc.CurrentY = y;
}

void Line(DeviceContext& dc, int x, int y, Color color) {
  const int fromX = dc.CurrentX;
  const int fromY = dc.CurrentY;
  const int steps = std::max({std::abs(x - fromX), std::abs(y - fromY), 1});
  for (int step = 0; step <= steps; ++step) {
    // Halves round upward, so a line covers the same pixels from whichever end it is drawn.
    const auto between = [&](int from, int to) {
      return from + static_cast<int>(std::floor(1.0 * (to - from) * step / steps + 0.5));
    };
    PSet(dc, between(fromX, x), between(fromY, y), color);
  }
}

void ExtFloodFill(DeviceContext& dc, int x, int y, Color border) {
  std::vector<Run> region;
  TakeRuns(dc.Surface, {y, x, x + 1}, border, region);
  for (std::size_t next = 0; next < region.size(); ++next) {
    const Run run = region[next];
    TakeRuns(dc.Surface, {run.Y - 1, run.Begin, run.End}, border, region);
    TakeRuns(dc.Surface, {run.Y + 1, run.Begin, run.End}, border, region);
  }
  for (const Run& run : region) {
    Paint(dc.Surface, run, dc.FillColor);
  }
}

}  // namespace graphics
