// An image with a pen and a brush, and the drawing done with them. Any position may be given:
// what falls outside the image is cut off.
#pragma once

#include "graphics/image.h"

namespace graphics {

struct DeviceContext {
  Image Surface;
  int DrawWidth = 1;        // the side of the square pen
  Color FillColor = Black;  // the solid brush
  int CurrentX = 0;         // where the last dot or line ended
  int CurrentY = 0;
};

// Draws a dot, and leaves the current position there.
void PSet(DeviceContext& dc, int x, int y, Color color);

// Draws a line from the current position, both ends included, and leaves the position at (x, y).
void Line(DeviceContext& dc, int x, int y, Color color);

inline constexpr Color NoColor = 0xFFFFFFFF;

// The pixel's colour, or NoColor outside the image.
inline Color GetPixel(const DeviceContext& dc, int x, int y) {
  return dc.Surface.Contains(x, y) ? dc.Surface(x, y) : NoColor;
}

// A border fill: paints in FillColor all that can be reached from (x, y) by steps to the four edge
// neighbours without touching the border colour. From a border pixel it paints nothing.
void ExtFloodFill(DeviceContext& dc, int x, int y, Color border);

}  // namespace graphics
