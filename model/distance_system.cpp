#include "model/distance_system.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "model/int16.h"

namespace model {
namespace {

float Finite(float value) {
  if (!std::isfinite(value)) {
    throw std::overflow_error("Overflow: a number is too large for single precision.");
  }
  return value;
}

// The first row from r down with a nonzero entry in column k, or 0. Taking the largest entry, as
// is usual, would round differently and change the tenths shown.
int FindPivot(const DistanceSystem& system, int k, int r) {
  for (int i = r; i <= system.SystemSize; ++i) {
    if (system.SystemMatrix(i, k) != 0) {
      return i;
    }
  }
  return 0;
}

void SwapRows(DistanceSystem& system, int p, int r) {
  for (int j = 1; j <= 2 * system.SystemSize; ++j) {
    std::swap(system.SystemMatrix(p, j), system.SystemMatrix(r, j));
  }
}

void NormalizeRow(DistanceSystem& system, int r, int k) {
  Matrix& matrix = system.SystemMatrix;
  const float divisor = matrix(r, k);
  for (int j = 1; j <= 2 * system.SystemSize; ++j) {
    matrix(r, j) = Finite(matrix(r, j) / divisor);
  }
}

void EliminateColumn(DistanceSystem& system, int r, int k) {
  Matrix& matrix = system.SystemMatrix;
  for (int i = 1; i <= system.SystemSize; ++i) {
    const float factor = matrix(i, k);
    if (i == r || factor == 0) {
      continue;
    }
    for (int j = 1; j <= 2 * system.SystemSize; ++j) {
      // Rounded before the subtraction: a fused multiply-add would change the tenths shown.
      const float product = matrix(r, j) * factor;
      matrix(i, j) = Finite(matrix(i, j) - product);
    }
  }
}

}  // namespace

void BuildSystem(DistanceSystem& system, const ContourPoints& points) {
  system.PointCount = ContourPointCount;
  system.SystemSize = ToInt16(system.PointCount + 1);
  Matrix& matrix = system.SystemMatrix;
  const int border = system.SystemSize;

  for (int i = 1; i <= system.PointCount; ++i) {
    for (int j = 1; j <= system.PointCount; ++j) {
      const auto square =
          static_cast<float>(SquaredDistance(points, i, points.PointX.at(j), points.PointY.at(j)));
      matrix(i, j) = static_cast<float>(std::sqrt(static_cast<double>(square)));
    }
    matrix(i, border) = 1;
    matrix(border, i) = 1;
  }
  matrix(border, border) = 0;

  for (int i = 1; i <= system.SystemSize; ++i) {
    for (int j = 1; j <= system.SystemSize; ++j) {
      matrix(i, system.SystemSize + j) = i == j ? 1 : 0;
    }
  }
}

bool InvertSystem(DistanceSystem& system) {
  // A pass without a pivot ends the work, so pass k always works on row k.
  for (int k = 1; k <= system.SystemSize; ++k) {
    const int pivotRow = FindPivot(system, k, k);
    if (pivotRow == 0) {
      return false;
    }
    SwapRows(system, pivotRow, k);
    NormalizeRow(system, k, k);
    EliminateColumn(system, k, k);
  }
  return true;
}

}  // namespace model
