#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace model {

// Rounds to the nearest 16-bit integer, ties to even. Throws if there is none.
inline std::int16_t ToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (rounded >= INT16_MIN && rounded <= INT16_MAX) {
    return static_cast<std::int16_t>(rounded);
  }
  throw std::overflow_error("Overflow: a number does not fit in 16 bits.");
}

}  // namespace model
