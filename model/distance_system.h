// The ordinary-kriging system of the contour points, whose variogram is the distance itself.
// It is built and inverted once; applying the inverse to a pixel is left to the estimate.
#pragma once

#include <array>
#include <cstdint>

#include "model/contour_points.h"

namespace model {

// Single-precision numbers, stored column after column. Row 0 and column 0 are not used.
// An index out of bounds throws.
class Matrix {
 public:
  static constexpr int Rows = 36;
  static constexpr int Columns = 71;

  float& operator()(int row, int column) { return Entries.at(column).at(row); }
  float operator()(int row, int column) const { return Entries.at(column).at(row); }
  bool operator==(const Matrix&) const = default;

 private:
  std::array<std::array<float, Rows>, Columns> Entries{};
};

struct DistanceSystem {
  std::int16_t PointCount = 0;
  std::int16_t SystemSize = 0;
  // Two square blocks of SystemSize, side by side. Inverting turns the right one into the inverse.
  Matrix SystemMatrix;
};

// Fills the left block with the distances between the points, bordered by ones with a zero corner,
// and the right block with the identity.
void BuildSystem(DistanceSystem& system, const ContourPoints& points);

// Gauss-Jordan elimination. Gives false when a pass finds no pivot, and leaves the matrix as that
// pass found it. Throws if an entry leaves the range of single precision.
[[nodiscard]] bool InvertSystem(DistanceSystem& system);

}  // namespace model
