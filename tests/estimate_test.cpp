/*
 * Checks the whole path from contour points to the text shown, then the rounding and the text on
 * their own. The fixture loads, builds and inverts in that order before each of its tests, because
 * KrigedDepth takes the right block for the inverse without checking.
 */
#include "model/estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/int16.h"

namespace model {
namespace {

struct Estimate : testing::Test {
  void SetUp() override {
    LoadData(Points);
    BuildSystem(System, Points);
    // A fatal failure in SetUp makes the framework skip the test body, so no depth is computed
    // from a half-reduced matrix.
    ASSERT_TRUE(InvertSystem(System));
  }
  double At(int x, int y) const { return KrigedDepth(Points, System, ToInt16(x), ToInt16(y)); }

  ContourPoints Points;
  DistanceSystem System;
};

TEST_F(Estimate, GivesEachContourPointItsOwnValue) {
  for (int i = 1; i <= ContourPointCount; ++i) {
    // At a contour point the distances equal that point's own column of the system, so its weight
    // is 1 and the others are 0, apart from rounding.
    EXPECT_NEAR(At(Points.PointX.at(i), Points.PointY.at(i)), Points.PointValue.at(i), 0.001) << i;
  }
}

TEST_F(Estimate, MatchesKnownDepths) {
  struct Case {
    int X;
    int Y;
    double Depth;
    const char* Text;
  };
  // The last four are the corners of the 260 by 425 map. The depth 9.962 becomes 100 tenths, which
  // prints without a decimal part.
  const std::vector<Case> cases = {
      {130, 200, 19.438, " 19.4"}, {200, 100, 24.479, " 24.5"}, {128, 212, 18.632, " 18.6"},
      {50, 300, 14.582, " 14.6"},  {60, 60, 32.322, " 32.3"},   {130, 416, 9.962, " 10"},
      {0, 0, 35.192, " 35.2"},     {255, 0, 27.309, " 27.3"},   {0, 424, 12.580, " 12.6"},
      {259, 424, 9.846, " 9.8"},
  };
  for (const auto& [x, y, depth, text] : cases) {
    EXPECT_NEAR(At(x, y), depth, 0.001);
    EXPECT_EQ(DepthText(ToTenths(At(x, y))), text);
  }
}

// The sum comes from an independent calculation. Another precision, pivot or order of operations
// changes the tenth at some dozens of pixels, which the few depths above would miss.
TEST_F(Estimate, IsExactOverTheWholeMap) {
  // The 110,500 pixels average about 197 tenths, so the sum fits easily in an int.
  int sum = 0;
  for (int y = 0; y < 425; ++y) {
    for (int x = 0; x < 260; ++x) {
      sum += ToTenths(At(x, y));
    }
  }
  EXPECT_EQ(sum, 21'803'428);
}

TEST(Rounding, TakesTiesToEvenAndRefusesWhatDoesNotFit) {
  // The lower limit is even, so the tie at -32768.5 rounds back into range.
  const std::vector<std::pair<double, int>> cases = {
      {12.5, 12}, {13.5, 14}, {-0.5, 0}, {-1.5, -2}, {32767.49, 32767}, {-32768.5, -32768}};
  for (const auto& [value, rounded] : cases) {
    EXPECT_EQ(ToInt16(value), rounded) << value;
  }
  // The tie at 32767.5 goes to the even 32768, one too many. NaN fails both range comparisons and
  // so throws as well.
  for (const double value : {32767.5, -32768.51, 1e300, std::nan("")}) {
    EXPECT_THROW(ToInt16(value), std::overflow_error) << value;
  }
  // 19.25 is exact in binary, so 192.5 is a true tie and goes to the even 192.
  EXPECT_EQ(ToTenths(19.25), 192);
}

TEST(DepthText, HasASignPositionAndNoNeedlessZero) {
  // The values cover a missing whole part, a missing tenth, zero, where the whole part must still
  // print, and both 16-bit limits.
  const std::vector<std::pair<std::int16_t, std::string>> cases = {
      {234, " 23.4"}, {300, " 30"},    {3, " .3"},         {0, " 0"},
      {-5, "-.5"},    {-123, "-12.3"}, {32767, " 3276.7"}, {-32768, "-3276.8"}};
  for (const auto& [tenths, text] : cases) {
    EXPECT_EQ(DepthText(tenths), text);
  }
}

}  // namespace
}  // namespace model
