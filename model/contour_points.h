// The points digitised along the six contour lines: the program's only source of depths.
// Positions are pixels of the map and values are inches. Drawing the lines is left to the caller.
#pragma once

#include <array>
#include <cstdint>

namespace model {

inline constexpr int ContourPointCount = 34;

// Points are numbered from 1, like the rows of the distance system; slots 0 and 35 stay empty.
// The points of one line follow one another.
struct ContourPoints {
  std::array<std::int16_t, ContourPointCount + 2> PointX{};
  std::array<std::int16_t, ContourPointCount + 2> PointY{};
  std::array<std::int16_t, ContourPointCount + 2> PointValue{};
};

void LoadData(ContourPoints& points);

// Whether point i begins a contour line, rather than continuing the line of the point before.
bool BeginsLine(const ContourPoints& points, int i);

// The squared distance from point i to the pixel (x, y). Exact, as all terms are whole numbers.
inline double SquaredDistance(const ContourPoints& points, int i, std::int16_t x, std::int16_t y) {
  const double dx = points.PointX.at(i) - x;
  const double dy = points.PointY.at(i) - y;
  return dx * dx + dy * dy;
}

}  // namespace model
