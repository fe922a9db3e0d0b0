/*
 * Turns bitmaps into the bytes of BMP and ICO files, built up as strings. Both formats share the
 * same core, a header with its palette followed by padded pixel rows. The pixel data is made
 * first, because its size goes into the header and the header's size into the offsets that lead to
 * the data.
 */
#include "tools/bitmap_files.h"

#include <cstddef>

namespace tools {
namespace {

// Low byte first. Bits above the requested bytes are dropped, so 256 in one byte gives 0.
std::string LittleEndian(std::size_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) {
    out += static_cast<char>(value >> (8 * i));
  }
  return out;
}

std::string Word(std::size_t value) {
  return LittleEndian(value, 2);
}

std::string Long(std::size_t value) {
  return LittleEndian(value, 4);
}

std::string BlueGreenRed(graphics::Color color) {
  return {static_cast<char>(color >> 16), static_cast<char>(color >> 8), static_cast<char>(color)};
}

std::size_t BytesPerRow(std::size_t width, int bitsPerPixel) {
  // Rounds up to whole 32-bit units: 262 pixels at 8 bits are 2096 bits, giving 264 bytes.
  return (width * bitsPerPixel + 31) / 32 * 4;
}

// Bottom row first, each filled up to a multiple of four bytes.
std::string PixelData(const Bitmap& bitmap) {
  const graphics::Image& image = bitmap.Pixels;
  std::string out;
  for (int y = image.Height() - 1; y >= 0; --y) {
    std::string row(BytesPerRow(image.Width(), bitmap.BitsPerPixel), '\0');
    for (int x = 0; x < image.Width(); ++x) {
      const int bit = x * bitmap.BitsPerPixel;
      if (bitmap.Palette.empty()) {
        row.replace(bit / 8, 3, BlueGreenRed(image(x, y)));
      } else {
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        // A colour missing from the palette throws.
        const int index = bitmap.Palette.at(image(x, y)) << (8 - bitmap.BitsPerPixel - bit % 8);
        row.at(bit / 8) = static_cast<char>(row.at(bit / 8) | index);
      }
    }
    out += row;
  }
  return out;
}

// The information header, followed by the palette if there is one.
std::string Information(const Bitmap& bitmap, int height, std::size_t dataSize) {
  // Four bytes for every possible index, named or not, since a colour count of 0 in the header
  // means a full palette.
  std::string palette(bitmap.Palette.empty() ? 0 : 4U << bitmap.BitsPerPixel, '\0');
  for (const auto& [color, index] : bitmap.Palette) {
    palette.replace(4 * index, 3, BlueGreenRed(color));
  }
  return Long(40) + Long(bitmap.Pixels.Width()) + Long(height) + Word(/*planes*/ 1) +
         Word(bitmap.BitsPerPixel) + Long(/*compression*/ 0) + Long(dataSize) +
         Long(bitmap.PixelsPerMetre) + Long(bitmap.PixelsPerMetre) + Long(/*colours used*/ 0) +
         Long(/*colours important*/ 0) + palette;
}

}  // namespace

std::string BmpFile(const Bitmap& bitmap) {
  const std::string data = PixelData(bitmap);
  const std::string information = Information(bitmap, bitmap.Pixels.Height(), data.size());
  // 14 is the size of the file header written below: 2 + 4 + 4 + 4.
  const std::size_t offset = 14 + information.size();
  return "BM" + Long(offset + data.size()) + Long(/*reserved*/ 0) + Long(offset) + information +
         data;
}

std::string IcoFile(const std::vector<Bitmap>& images) {
  std::string directory = Word(/*reserved*/ 0) + Word(/*type: icon*/ 1) + Word(images.size());
  // Taken before the loop lengthens the directory: three images give 6 + 48 = 54, where the first
  // body starts.
  const std::size_t directorySize = directory.size() + 16 * images.size();
  std::string bodies;
  for (const Bitmap& image : images) {
    const int width = image.Pixels.Width();
    const int height = image.Pixels.Height();
    // The pixels are followed by a one-bit transparency mask, and the header counts both heights.
    const std::string data = PixelData(image) + std::string(BytesPerRow(width, 1) * height, '\0');
    const std::string body = Information(image, 2 * height, data.size()) + data;
    // The offset relies on this body not yet being in bodies.
    directory += LittleEndian(width, 1) + LittleEndian(height, 1) +
                 Word(/*colours*/ 1U << image.BitsPerPixel) + Word(/*planes*/ 1) +
                 Word(image.BitsPerPixel) + Long(body.size()) + Long(directorySize + bodies.size());
    bodies += body;
  }
  return directory + bodies;
}

}  // namespace tools
