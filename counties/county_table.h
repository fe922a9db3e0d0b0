// The names of the 102 counties, each with a seed: one pixel inside its region on the county map.
// The shapes are the map's business; the table knows nothing of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace counties {

// The entry after the last county. Its name is empty and its seed lies in Alexander, so that it
// can be shown and filled from like any other.
inline constexpr std::int16_t NoCountyIndex = 102;

struct CountyTable {
  std::array<std::string, NoCountyIndex + 1> CountyName;
  std::array<std::int16_t, NoCountyIndex + 1> CountySeedX{};
  std::array<std::int16_t, NoCountyIndex + 1> CountySeedY{};
};

void FillCountyTable(CountyTable& table);

}  // namespace counties
