/*
 * Finds a county by colour alone: a flood fill marks the region under a pixel, and a scan of the
 * seeds shows which one took the mark.
 */
#include "counties/hit_test.h"

namespace counties {

HitTestState StartState(const CountyTable& table) {
  return {.LastCounty = NoCountyIndex,
          .LastSeedX = table.CountySeedX.at(NoCountyIndex),
          .LastSeedY = table.CountySeedY.at(NoCountyIndex)};
}

void RemoveMark(graphics::DeviceContext& map, int x, int y) {
  map.FillColor = CountyColor;
  ExtFloodFill(map, x, y, graphics::Black);
}

void MarkCountyAt(graphics::DeviceContext& map, HitTestState& state, std::int16_t x,
                  std::int16_t y) {
  map.FillColor = MarkColor;
  // Borders, background and an already marked county all fail this test, and the noted seed then
  // stays as it was.
  if (GetPixel(map, x, y) == CountyColor) {
    ExtFloodFill(map, x, y, graphics::Black);
    state.LastSeedX = x;
    state.LastSeedY = y;
  }
}

std::int16_t FindMarkedCounty(const graphics::DeviceContext& map, const CountyTable& table) {
  // Stops before the nameless entry, so a mark in Alexander gives 1, not 102.
  for (std::int16_t j = 0; j < NoCountyIndex; ++j) {
    if (GetPixel(map, table.CountySeedX.at(j), table.CountySeedY.at(j)) == MarkColor) {
      return j;
    }
  }
  return NoCountyIndex;
}

}  // namespace counties
