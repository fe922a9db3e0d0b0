/*
 * Checks the pen and the border fill on small images written as text. FromSketch turns characters
 * into colours, the drawing runs on that image, and ToSketch turns it back for comparison, so a
 * failure prints as a picture.
 */
#include "graphics/device_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphics {
namespace {

// One character a pixel, whose code is its colour.
using Sketch = std::vector<std::string>;

// The first row sets the width, so there must be at least one row and all must be equally long.
DeviceContext FromSketch(const Sketch& sketch) {
  Image image(static_cast<int>(sketch.front().size()), static_cast<int>(sketch.size()), Black);
  for (int y = 0; y < image.Height(); ++y) {
    std::copy(sketch[y].begin(), sketch[y].end(), image.Row(y).begin());
  }
  return {.Surface = image};
}

Sketch ToSketch(DeviceContext& dc) {
  Sketch sketch;
  for (int y = 0; y < dc.Surface.Height(); ++y) {
    // Narrows each colour to a char, which loses nothing for colours that came from characters.
    sketch.emplace_back(dc.Surface.Row(y).begin(), dc.Surface.Row(y).end());
  }
  return sketch;
}

// clang-format off
TEST(Drawing, LinesGoOnFromTheLastPositionAndAreCutOffAtTheEdges) {
  DeviceContext dc = FromSketch(Sketch(5, "........."));
  PSet(dc, 0, 0, 'a');
  // Starts on the dot just drawn and paints over it, so no 'a' is left.
  Line(dc, 3, 1, 'b');
  Line(dc, 3, 9, 'c');
  dc.DrawWidth = 2;
  // The pen of width 2 covers columns 5 and 6 and rows 3 and 4. The next line repaints them all
  // from its first step.
  PSet(dc, 6, 3, 'd');
  Line(dc, 10, -1, 'e');
  // The pen's left column is -1 and its lower row is 5, so one pixel of the four remains.
  PSet(dc, 0, 4, 'f');
  EXPECT_EQ(ToSketch(dc), (Sketch{"bb......e",
                                  "..bc...ee",
                                  "...c..eee",
                                  "...c.eee.",
                                  "f..c.ee.."}));
}

TEST(BorderFill, WindsRoundBordersAndOverAnyColourButNeverCrossesACorner) {
  const Sketch before = {".#.o.#..",
                         ".#.#x#..",
                         "oo.#..#.",
                         "####.#.#",
                         "..o..#.."};
  const Sketch after =  {"o#ooo#..",
                         "o#o#o#..",
                         "ooo#oo#.",
                         "####o#.#",
                         "ooooo#.."};
  // clang-format on
  for (const auto& [x, y] : {std::pair{0, 0}, {3, 0}, {0, 4}, {5, 2}}) {
    // Each start lies in the same region, so each must give the same picture. The dot at (6, 3)
    // touches that region at a corner only and stays unpainted.
    DeviceContext dc = FromSketch(before);
    dc.FillColor = 'o';
    ExtFloodFill(dc, x, y, '#');
    EXPECT_EQ(ToSketch(dc), after) << "from " << x << ", " << y;
  }
}

TEST(BorderFill, PaintsNothingFromABorderOrFromOutside) {
  const Sketch sketch = {".#.", "..."};
  DeviceContext dc = FromSketch(sketch);
  dc.FillColor = 'o';
  ExtFloodFill(dc, 1, 0, '#');
  for (const auto& [x, y] : {std::pair{-1, 1}, {3, 0}, {0, -1}, {0, 2}}) {
    ExtFloodFill(dc, x, y, '#');
    EXPECT_EQ(GetPixel(dc, x, y), 0xFFFFFFFF);
  }
  EXPECT_EQ(ToSketch(dc), sketch);
}

TEST(BorderFill, CoversARegionTooDeepForRecursion) {
  // Each row is a run of its own, so a fill that called itself for each run would nest 500,000
  // deep.
  DeviceContext dc{.Surface = Image(1, 500'000, White), .FillColor = Red};
  ExtFloodFill(dc, 0, 0, Black);
  EXPECT_EQ(GetPixel(dc, 0, 499'999), Red);
}

}  // namespace
}  // namespace graphics
