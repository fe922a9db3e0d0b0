/*
 * Turns a pixel into a depth in inches, the depth into tenths, and the tenths into text. The depth
 * is a weighted sum of the point values, with weights from the inverse times the pixel's bordered
 * distances.
 */
#include "model/estimate.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "model/int16.h"

namespace model {

double KrigedDepth(const ContourPoints& points, const DistanceSystem& system, std::int16_t x,
                   std::int16_t y) {
  std::array<double, Matrix::Rows> distance{};
  for (int i = 1; i <= system.PointCount; ++i) {
    distance.at(i) = std::sqrt(SquaredDistance(points, i, x, y));
  }

  // With 34 points and a system of 35 this is column 70, the inverse's last.
  const int borderColumn = ToInt16(system.PointCount + 1 + system.SystemSize);
  double depth = 0;
  for (int k = 1; k <= system.PointCount; ++k) {
    // Row k, not column k: in single precision the inverse is not quite symmetric.
    double weight = 0;
    for (int i = 1; i <= system.PointCount; ++i) {
      weight += system.SystemMatrix(k, system.SystemSize + i) * distance.at(i);
    }
    // The distance vector ends in a one, so this term needs no factor.
    weight += system.SystemMatrix(k, borderColumn);
    depth += points.PointValue.at(k) * weight;
  }
  return depth;
}

std::int16_t ToTenths(double depth) {
  return ToInt16(depth * 10);
}

std::string DepthText(std::int16_t tenths) {
  // The absolute value is taken as an int, so -32768 gives 3276 and 8 without overflow.
  const int whole = std::abs(tenths) / 10;
  const int tenth = std::abs(tenths) % 10;
  std::string text = tenths < 0 ? "-" : " ";
  if (whole != 0 || tenth == 0) {
    text += std::to_string(whole);
  }
  if (tenth != 0) {
    text += '.';
    text += std::to_string(tenth);
  }
  return text;
}

}  // namespace model
