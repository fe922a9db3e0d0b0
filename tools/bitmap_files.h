// The bytes of Windows bitmap and icon files. Written by hand so that every header field and
// palette index is fixed, and the same image always gives the same file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "graphics/image.h"

namespace tools {

struct Bitmap {
  graphics::Image Pixels;
  int BitsPerPixel = 24;
  // Up to 8 bits a pixel, each colour's index. The entries not named are black.
  std::map<graphics::Color, int> Palette = {};
  int PixelsPerMetre = 0;
};

std::string BmpFile(const Bitmap& bitmap);

// The images are opaque, and each has a palette.
std::string IcoFile(const std::vector<Bitmap>& images);

}  // namespace tools
