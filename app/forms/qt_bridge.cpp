/*
 * Converts an image into Qt's form and reads built-in bitmaps, whole or just for their size. Both
 * reads go through BitmapReader and throw the same error when it fails.
 */
#include "app/forms/qt_bridge.h"

#include <QImageReader>
#include <algorithm>
#include <stdexcept>

namespace forms {
namespace {

struct BitmapReader : QImageReader {
  explicit BitmapReader(const std::string& name) : QImageReader(BuiltInPath(name), "BMP") {
    setAutoDetectImageFormat(false);  // or the start waits for every image plug-in to load
  }
};

std::runtime_error Unreadable(const std::string& name) {
  return std::runtime_error("The picture \"" + name + "\" could not be loaded.");
}

}  // namespace

QImage ToQImage(const graphics::Image& image) {
  QImage result(image.Width(), image.Height(), QImage::Format_RGB32);
  // A null result has no rows, so the loop is skipped and the caller gets the null image.
  for (int y = 0; y < result.height(); ++y) {
    std::ranges::transform(image.Row(y), reinterpret_cast<QRgb*>(result.scanLine(y)), ToQRgb);
  }
  return result;
}

QSize BuiltInPictureSize(const std::string& name) {
  const QSize size = BitmapReader(name).size();
  // The reader does not throw; a bitmap it cannot read gives an invalid size.
  if (!size.isValid()) {
    throw Unreadable(name);
  }
  return size;
}

QImage BuiltInPicture(const std::string& name) {
  QImage picture = BitmapReader(name).read();
  if (picture.isNull()) {
    throw Unreadable(name);
  }
  return picture;
}

}  // namespace forms
