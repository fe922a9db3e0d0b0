/*
 * Checks how the distance system is built and inverted. The built-in points test the real 35-row
 * system against its defining product, and small hand-made systems single out the pivot choice,
 * the early stop and the errors.
 */
#include "model/distance_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

namespace model {
namespace {

DistanceSystem BuiltInSystem() {
  ContourPoints points;
  LoadData(points);
  DistanceSystem system;
  BuildSystem(system, points);
  return system;
}

// Each row lists the left block and then the right one.
DistanceSystem SystemOf(const std::vector<std::vector<float>>& rows) {
  // PointCount stays 0, which does no harm here because inversion reads SystemSize alone.
  DistanceSystem system;
  system.SystemSize = static_cast<std::int16_t>(rows.size());
  for (int i = 1; i <= system.SystemSize; ++i) {
    for (int j = 1; j <= 2 * system.SystemSize; ++j) {
      system.SystemMatrix(i, j) = rows.at(i - 1).at(j - 1);
    }
  }
  return system;
}

TEST(DistanceSystem, HoldsBorderedDistances) {
  const Matrix matrix = BuiltInSystem().SystemMatrix;
  // Points 1 and 2 are (100, 0) and (85, 10), so this is the root of 225 + 100.
  EXPECT_FLOAT_EQ(matrix(1, 2), 18.027756f);
  // Point 12 was digitised at y = 388 and is shifted down by 28 to 416, so the shift is tested
  // too.
  EXPECT_FLOAT_EQ(matrix(12, 1), 416.5297f);
  EXPECT_FLOAT_EQ(matrix(6, 7), 15.6205f);
  EXPECT_EQ(matrix(34, 35), 1);
  EXPECT_EQ(matrix(35, 34), 1);
  EXPECT_EQ(matrix(35, 35), 0);
}

TEST(DistanceSystem, InvertsTheBuiltInPoints) {
  // A separate copy, since inversion overwrites the left block that the product below needs.
  const Matrix built = BuiltInSystem().SystemMatrix;
  DistanceSystem system = BuiltInSystem();
  ASSERT_TRUE(InvertSystem(system));
  const Matrix& reduced = system.SystemMatrix;

  for (int i = 1; i <= 35; ++i) {
    for (int j = 1; j <= 35; ++j) {
      double product = 0;
      for (int k = 1; k <= 35; ++k) {
        product += static_cast<double>(built(i, k)) * reduced(k, 35 + j);
      }
      // The tolerance allows for single-precision rounding in the inverse. The left block, by
      // contrast, must come out as exactly the identity.
      ASSERT_NEAR(product, i == j ? 1 : 0, 0.0014) << i << ", " << j;
      ASSERT_EQ(reduced(i, j), i == j ? 1 : 0) << i << ", " << j;
    }
  }
  // Column 35 + j holds column j of the inverse, so columns 36, 69 and 70 are its columns 1, 34
  // and 35.
  EXPECT_NEAR(reduced(1, 36), -0.037464, 1e-6);
  EXPECT_NEAR(reduced(34, 69), -0.015937, 1e-6);
  EXPECT_NEAR(reduced(1, 70), 0.19575, 1e-5);
  EXPECT_NEAR(reduced(35, 70), -247.91, 1e-2);
}

TEST(DistanceSystem, PivotsOnTheFirstNonzeroEntryHoweverSmall) {
  // Dividing row 1 by 1e-9 makes its entries about 1e9, beside which the ones in row 2 are lost to
  // rounding.
  DistanceSystem system = SystemOf({{1e-9f, 1, 1, 0}, {1, 1, 0, 1}});
  ASSERT_TRUE(InvertSystem(system));
  // The tiny pivot cancels this entry away; the larger one below it would have given -1.
  EXPECT_EQ(system.SystemMatrix(1, 3), 0);
}

TEST(DistanceSystem, StopsAtThePassThatFindsNoPivot) {
  // Pass 1 halves row 1 and subtracts it from row 2, which clears column 2 there as well. Row 3
  // has -0 in that column, which compares equal to zero and so is no pivot either.
  DistanceSystem system = SystemOf({{2, 4, 0, 1, 0, 0}, {1, 2, 3, 0, 1, 0}, {0, -0.f, 5, 0, 0, 1}});
  const DistanceSystem afterOnePass =
      SystemOf({{1, 2, 0, .5, 0, 0}, {0, 0, 3, -.5, 1, 0}, {0, 0, 5, 0, 0, 1}});
  EXPECT_FALSE(InvertSystem(system));
  EXPECT_EQ(system.SystemMatrix, afterOnePass.SystemMatrix);
}

TEST(DistanceSystem, OverflowsAndBadIndicesAreErrors) {
  // The quotient 1e30 / 1e-30 is beyond a float, so normalising the row throws.
  DistanceSystem quotient = SystemOf({{1e-30f, 1e30f}});
  EXPECT_THROW(std::ignore = InvertSystem(quotient), std::overflow_error);
  // Here the division by 1 is harmless, and the product 1e30 * 1e30 overflows during elimination.
  DistanceSystem product = SystemOf({{1, 1e30f, 1, 0}, {1e30f, 1, 0, 1}});
  EXPECT_THROW(std::ignore = InvertSystem(product), std::overflow_error);
  DistanceSystem tooLarge = BuiltInSystem();
  // Twice 36 is 72, past the matrix's last column index of 70, so the first row swap throws.
  tooLarge.SystemSize = 36;
  EXPECT_THROW(std::ignore = InvertSystem(tooLarge), std::out_of_range);
}

}  // namespace
}  // namespace model
