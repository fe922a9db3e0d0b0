#include "model/contour_points.h"

#include "model/int16.h"

namespace model {
namespace {

struct DigitisedPoint {
  std::int16_t X;
  std::int16_t Y;
  std::int16_t Value;
};

// The order is that of the elimination's rows, so it takes part in the digits shown.
// clang-format off
constexpr std::array<DigitisedPoint, ContourPointCount> DigitisedPoints{{
    {100,   0, 35},
    { 85,  10, 35},
    { 69,  22, 35},
    { 51,  30, 35},
    {147,   2, 30},
    {131,  20, 30},
    {121,  32, 30},
    {103,  54, 30},
    { 73,  76, 30},
    { 55,  88, 30},
    { 23, 100, 30},
    {121, 388, 10},
    {155, 380, 10},
    {185, 370, 10},
    {213, 358, 10},
    { 59, 266, 15},
    { 97, 260, 15},
    {139, 252, 15},
    {191, 240, 15},
    {219, 234, 15},
    {249, 224, 15},
    { 11, 196, 20},
    { 37, 194, 20},
    {105, 184, 20},
    {171, 174, 20},
    {211, 166, 20},
    {247, 158, 20},
    { 11, 154, 25},
    { 53, 140, 25},
    { 91, 126, 25},
    {137, 108, 25},
    {171,  94, 25},
    {213,  76, 25},
    {245,  60, 25},
}};

// How far down a line must move from where it was digitised to lie in its place on the map.
int ContourShift(int value) {
  switch (value) {
    case 10: return 28;
    case 15: return 17;
    case 20: return 12;
    case 25: return 8;
    case 30: return 5;
    default: return 0;
  }
}
// clang-format on

}  // namespace

void LoadData(ContourPoints& points) {
  for (int i = 1; i <= ContourPointCount; ++i) {
    const DigitisedPoint& point = DigitisedPoints.at(i - 1);
    points.PointX.at(i) = point.X;
    points.PointY.at(i) = ToInt16(point.Y + ContourShift(point.Value));
    points.PointValue.at(i) = point.Value;
  }
}

bool BeginsLine(const ContourPoints& points, int i) {
  return i == 1 || points.PointValue.at(i) != points.PointValue.at(i - 1);
}

}  // namespace model
