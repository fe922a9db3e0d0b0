#include "app/forms/qt_bridge.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace forms {

QImage ToQImage(const graphics::Image& image, const QRect& area) {
  QImage result(area.size(), QImage::Format_RGB32);
  if (result.size() != area.size()) {
    throw std::bad_alloc();
  }
  for (int y = 0; y < area.height(); ++y) {
    std::ranges::transform(image.Row(area.top() + y).subspan(area.left(), area.width()),
                           reinterpret_cast<QRgb*>(result.scanLine(y)), ToQRgb);
  }
  return result;
}

QImage BuiltInPicture(const std::string& name) {
  QImage picture(BuiltInPath(name));
  if (picture.isNull()) {
    throw std::runtime_error("The picture \"" + name + "\" could not be loaded.");
  }
  return picture;
}

}  // namespace forms
