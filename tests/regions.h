// Labels the regions of a map by union-find, so as to share nothing with the program's own fill.
#pragma once

#include <numeric>
#include <vector>

#include "graphics/image.h"

class Regions {
 public:
  explicit Regions(const graphics::Image& map) : Width(map.Width()), Parent(Width * map.Height()) {
    std::iota(Parent.begin(), Parent.end(), 0);
    const auto open = [&](int x, int y) { return map.Contains(x, y) && map(x, y) != 0; };
    for (int y = 0; y < map.Height(); ++y) {
      for (int x = 0; x < Width; ++x) {
        if (open(x, y) && open(x - 1, y)) {
          Parent[At(x, y)] = At(x - 1, y);
        }
        if (open(x, y) && open(x, y - 1)) {
          Parent[At(x, y)] = At(x, y - 1);
        }
      }
    }
  }

  // The same number for all pixels of a region. Each black pixel has a number to itself.
  int At(int x, int y) const {
    int label = y * Width + x;
    while (Parent[label] != label) {
      label = Parent[label];
    }
    return label;
  }

 private:
  int Width;
  std::vector<int> Parent;
};
