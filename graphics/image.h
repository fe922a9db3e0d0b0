// Colours, and an image in memory. Files and screens are left to others.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace graphics {

using Color = std::uint32_t;  // 0x00BBGGRR

constexpr Color Rgb(Color red, Color green, Color blue) {
  return red + 256 * (green + 256 * blue);
}

inline constexpr Color Black = Rgb(0, 0, 0);
inline constexpr Color Silver = Rgb(192, 192, 192);
inline constexpr Color White = Rgb(255, 255, 255);
inline constexpr Color Red = Rgb(255, 0, 0);

// x counts rightward and y downward, from 0. A row or pixel outside the image throws.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color color) : Rows(height, std::vector<Color>(width, color)) {}

  int Width() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
  int Height() const { return static_cast<int>(Rows.size()); }
  bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }

  Color& operator()(int x, int y) { return Rows.at(y).at(x); }
  Color operator()(int x, int y) const { return Rows.at(y).at(x); }
  std::span<Color> Row(int y) { return Rows.at(y); }
  std::span<const Color> Row(int y) const { return Rows.at(y); }
  bool operator==(const Image&) const = default;

 private:
  std::vector<std::vector<Color>> Rows;
};

}  // namespace graphics
