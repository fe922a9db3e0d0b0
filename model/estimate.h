// The depth at a pixel, by ordinary kriging, and its text. Any pixel has an estimate: whether it
// lies in the state is not asked here.
#pragma once

#include <cstdint>
#include <string>

#include "model/contour_points.h"
#include "model/distance_system.h"

namespace model {

// The depth in inches, unrounded. The system's right block is taken for the inverse, unchecked.
double KrigedDepth(const ContourPoints& points, const DistanceSystem& system, std::int16_t x,
                   std::int16_t y);

// The nearest whole number of tenths, ties to even. Throws if that does not fit.
std::int16_t ToTenths(double depth);

// " 23.4", " 30", " .3" or "-.5", whatever the user's regional settings.
std::string DepthText(std::int16_t tenths);

}  // namespace model
