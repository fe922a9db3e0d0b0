// The steps that find the county at a pixel, without any geometry. On the county map every county
// is a region of one colour within black borders: mark the region at the pixel, and the seed that
// takes the mark names the county. The window owns the map and calls the steps in turn.
#pragma once

#include <cstdint>

#include "counties/county_table.h"
#include "graphics/device_context.h"

namespace counties {

inline constexpr graphics::Color CountyColor = graphics::Rgb(196, 252, 119);
inline constexpr graphics::Color MarkColor = graphics::Rgb(205, 171, 186);

struct HitTestState {
  std::int16_t LastCounty = 0;
  // Where the last mark was filled from. It is always in a county, so it is safe to paint back.
  std::int16_t LastSeedX = 0;
  std::int16_t LastSeedY = 0;
};

HitTestState StartState(const CountyTable& table);

// Paints the county at (x, y) back in CountyColor, whether it is marked or not.
void RemoveMark(graphics::DeviceContext& map, int x, int y);

// Paints the county at (x, y) in MarkColor and notes the place. Off the counties, does neither.
void MarkCountyAt(graphics::DeviceContext& map, HitTestState& state, std::int16_t x,
                  std::int16_t y);

// The index of the first county whose seed is marked, or NoCountyIndex.
std::int16_t FindMarkedCounty(const graphics::DeviceContext& map, const CountyTable& table);

}  // namespace counties
