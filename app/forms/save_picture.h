#pragma once

#include <stdexcept>
#include <string>

#include "graphics/image.h"

namespace forms {

// Its text names the file and the reason.
struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes a Windows bitmap file, replacing any of that name that is not read-only. On failure
// throws SaveError, and leaves the directory as it was.
void SavePicture(const graphics::Image& image, const std::string& fileName);

}  // namespace forms
