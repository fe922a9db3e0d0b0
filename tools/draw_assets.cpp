// Draws the three maps and the icon from the border lines, the contour points and the seeds.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "counties/hit_test.h"
#include "graphics/device_context.h"
#include "model/contour_points.h"
#include "tools/bitmap_files.h"

namespace tools {
namespace {

using counties::CountyColor;
using graphics::Black;
using graphics::Color;
using graphics::DeviceContext;
using graphics::Image;
using graphics::Rgb;
using graphics::White;

constexpr Color OutsideColor = Rgb(119, 168, 136);

void DrawBorders(DeviceContext& dc, const std::filesystem::path& borders) {
  std::ifstream file(borders);
  for (std::string line; std::getline(file, line);) {
    std::istringstream numbers(line);
    double longitude = 0;
    double latitude = 0;
    for (auto* draw = graphics::PSet; numbers >> longitude >> latitude; draw = graphics::Line) {
      // This placement puts every seed well inside the county of its name.
      const double x = 129.7 + 55.5 * (longitude + 89.5);
      const double y = 190.6 - 72.4 * (latitude - 40);
      draw(dc, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), Black);
    }
    if (!numbers.eof()) {
      throw std::runtime_error("not a line of numbers: " + line);
    }
  }
  if (!file.eof()) {
    throw std::runtime_error("cannot read " + borders.string());
  }
}

Image CountyMap(const std::filesystem::path& borders) {
  constexpr Color unclaimed = Rgb(255, 0, 255);
  DeviceContext dc{.Surface = Image(262, 424, unclaimed)};
  DrawBorders(dc, borders);

  // Two white specks at the southern tip, closed in so that no fill reaches them.
  for (const auto& [x, y] : {std::pair{140, 404}, {147, 410}}) {
    dc.Surface(x - 1, y) = dc.Surface(x + 1, y) = Black;
    dc.Surface(x, y - 1) = dc.Surface(x, y + 1) = Black;
    dc.Surface(x, y) = White;
  }

  dc.FillColor = OutsideColor;
  ExtFloodFill(dc, 0, 0, Black);
  counties::CountyTable table;
  FillCountyTable(table);
  dc.FillColor = CountyColor;
  for (int i = 0; i < counties::NoCountyIndex; ++i) {
    ExtFloodFill(dc, table.CountySeedX.at(i), table.CountySeedY.at(i), Black);
  }

  // What is left are pockets of a few pixels in the bends of the rivers.
  for (int y = 0; y < dc.Surface.Height(); ++y) {
    std::ranges::replace(dc.Surface.Row(y), unclaimed, Black);
  }
  return dc.Surface;
}

// The county map in other colours, with the contour lines over it.
Image ContourMap(const Image& countyMap, Color county, Color outside) {
  const std::map<Color, Color> colors = {
      {CountyColor, county}, {OutsideColor, outside}, {Black, Black}, {White, White}};
  DeviceContext dc{.Surface = Image(260, 425, graphics::Silver), .DrawWidth = 2};
  for (int y = 0; y < countyMap.Height(); ++y) {
    for (int x = 0; x < dc.Surface.Width(); ++x) {
      dc.Surface(x, y) = colors.at(countyMap(x, y));
    }
  }

  model::ContourPoints points;
  LoadData(points);
  for (int i = 1; i <= model::ContourPointCount; ++i) {
    auto* const draw = BeginsLine(points, i) ? graphics::PSet : graphics::Line;
    draw(dc, points.PointX.at(i), points.PointY.at(i), graphics::Red);
  }
  return dc.Surface;
}

// Writes in figures 10 pixels high, behind all that is not paper.
void Letter(Image& image, Color paper, int left, int top, std::string_view text) {
  constexpr std::string_view characters = "01235\"";
  // clang-format off
  constexpr std::array<std::string_view, 5> font = {
      "###  #  ### ### ### # #",
      "# # ##    #   # #   # #",
      "# #  #  ### ### ###    ",
      "# #  #  #     #   #    ",
      "### ### ### ### ###    "};
  // clang-format on
  for (const char character : text) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 6; ++x) {
        Color& pixel = image(left + x, top + y);
        if (pixel == paper && font.at(y / 2).at(4 * characters.find(character) + x / 2) == '#') {
          pixel = Black;
        }
      }
    }
    left += 7;
  }
}

Image Background(const Image& countyMap) {
  constexpr Color outside = Rgb(117, 174, 132);
  Image image = ContourMap(countyMap, CountyColor, outside);
  Letter(image, outside, 26, 26, "35\"");
  Letter(image, outside, 3, 98, "30\"");
  Letter(image, outside, 2, 144, "25\"");
  Letter(image, outside, 4, 217, "20\"");
  Letter(image, outside, 34, 281, "15\"");
  Letter(image, outside, 96, 412, "10\"");
  return image;
}

// A plain window: a frame, a title bar and an empty client area.
Bitmap WindowIcon(int size, int bitsPerPixel, Color titleBar) {
  Image image(size, size, Black);
  for (int y = 1; y < size - 1; ++y) {
    std::ranges::fill(image.Row(y).subspan(1, size - 2), y < size / 4 ? titleBar : White);
  }
  // A black title bar adds nothing to the palette, which leaves two colours.
  return {image, bitsPerPixel, {{Black, 0}, {White, 1}, {titleBar, 2}}};
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void DrawAssets(const std::filesystem::path& borders, const std::filesystem::path& folder) {
  const Image countyMap = CountyMap(borders);
  const std::map<Color, int> palette = {
      {White, 1}, {Black, 2}, {counties::MarkColor, 28}, {OutsideColor, 41}, {CountyColor, 75}};
  constexpr Color navy = Rgb(0, 0, 128);

  Write(folder / "county_map.bmp",
        BmpFile(
            {.Pixels = countyMap, .BitsPerPixel = 8, .Palette = palette, .PixelsPerMetre = 4724}));
  Write(folder / "shown_map.bmp",
        BmpFile({ContourMap(countyMap, Rgb(194, 233, 254), Rgb(234, 247, 255))}));
  Write(folder / "background.bmp", BmpFile({Background(countyMap)}));
  Write(folder / "icon.ico",
        IcoFile({WindowIcon(32, 1, Black), WindowIcon(32, 4, navy), WindowIcon(16, 4, navy)}));
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
  try {
    if (argc != 3) {
      throw std::invalid_argument("give the file of border lines and the folder to draw into");
    }
    tools::DrawAssets(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "draw-assets: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
